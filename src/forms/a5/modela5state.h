#pragma once

#include "core/program/formfields.h"
#include <QString>

#include <array>

// The values of the Model A5 window "frmModA5" (the geologist's statement),
// one member per control and named as the control. A default-constructed
// value is what a freshly loaded window shows.
struct ModelA5State {
    // The public administration that employs the geologist; empty when the
    // geologist practises freely and signs as a member of the order.
    QString txtPA;
    // Up to four project documents of the geologist, as shown in the lists
    // (typed or chosen; empty until then, one blank for the blank entry).
    std::array<QString, 4> cmbElab;
    // The body of rules the study followed; exactly one is chosen.
    bool Option1 = true;  // "DM 14-1-2008"
    bool Option2 = false; // "DM 14-9-2005"
    bool Option3 = false; // "Norme previgenti al DM2005"

    friend bool operator==(const ModelA5State&, const ModelA5State&) = default;
};

// The window's controls, named as in the work file.
const FormFields<ModelA5State>& modelA5Fields();
