#pragma once

#include "core/practice/commondata.h"
#include "core/program/formfields.h"

#include <QString>

#include <array>

// How many project drawings the Model A3 window lists.
inline constexpr int ModelA3DrawingCount = 30;

// The values of the Model A3 window "frmModA3" (the statement of the
// architectural designer or surveyor), one member per control and named as
// the control. A default-constructed value is a window loaded while the
// common data window has none of its raising or extension cases ticked;
// atLoad() gives the window loaded beside a given common data window.
struct ModelA3State {
    // The public administration that employs the designer; empty when none.
    QString txtPA;
    // Who gave the assignment ("Incarico ricevuto da"); exactly one is chosen.
    bool Option1 = true;  // "Proprietario"
    bool Option2 = false; // "competente Settore regionale"
    bool Option3 = false; // "Collaudatore d'Ufficio"
    // Raising ("Caso di sopraelevazione") and extension ("Caso di ampliamento").
    bool Check20 = false; // "Intervento che non comporta nuovi piani"
    bool Check21 = false; // "Intervento comporta nuovo piano ma per prima volta"
    bool Check22 = false; // "Intervento che NON comporta ampliamento"
    bool Check23 = false; // "Intervento che comporta ampliamento ultimo piano"
    // "Gli elaborati sono identici a quelli presentati per il rilascio del
    // titolo abilitativo".
    bool Check1 = true;
    // The project drawings "1" to "30", as the boxes show them (typed or
    // chosen; empty until then, one blank for the blank entry).
    std::array<QString, ModelA3DrawingCount> cmbElab;

    // The window as it loads: the four cases are taken over from the common
    // data window's boxes of the same names, ticked where those are ticked.
    static ModelA3State atLoad(const CommonData& common);

    friend bool operator==(const ModelA3State&, const ModelA3State&) = default;
};

// The window's controls, named as in the work file.
const FormFields<ModelA3State>& modelA3Fields();
