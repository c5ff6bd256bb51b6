#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/program/formfields.h"

#include <QList>
#include <QString>

// The values of the Model A1 window "frmModA1" (the clients' declarations),
// one member per control and named as the control. A default-constructed
// value is what a freshly loaded window shows.
//
// The window serves three declarations: the private clients' (A1.1), the
// public client's (A1.2, as soon as `txtPA` names the public body) and the
// tester appointed by the office (A1.3, as soon as `txta21` names the
// appointing measure).
struct ModelA1State {
    // ---- A1.1: the private clients -------------------------------------------------
    // "Titolo dei committenti": exactly one is chosen.
    bool Option1 = true;  // "Proprietari"
    bool Option2 = false; // "Titolari di altro diritto"
    QString txttitolo;    // which right: usufruct, lease, ...
    // "Titolo abilitativo edilizio": kind and number, and its date.
    QString txtpermesso;
    QString txtdatap;
    // "Stato dei lavori": exactly one is chosen.
    bool Option3 = true;  // "Non ancora iniziati"
    bool Option4 = false; // "Già eseguiti (sanatoria)"
    // The report that found the works done without authorisation (the
    // sanatoria case and the tester appointed by the office).
    QString txtverbale;
    // "Contributo per l'istruttoria versato", with the payment's reference.
    bool Check1 = false;
    QString txtversamento;

    // ---- A1.2: the public client ---------------------------------------------------
    QString txtPA;   // the public body
    QString txtcfPA; // its C.F. or P.IVA
    // The capacity in which the first client of the work signs for the body.
    bool Option5 = true;  // "Legale rappresentante"
    bool Option6 = false; // "Responsabile del procedimento"
    QString txtatto;      // the act that approved the project
    bool Check2 = true;   // "Imposta di bollo assolta"

    // ---- A1.3: the tester appointed by the office ----------------------------------
    QString txta21;   // the appointing measure: number
    QString txtdatan; // and date

    friend bool operator==(const ModelA1State&, const ModelA1State&) = default;
};

// The three declarations of the window.
enum class ModelA1Kind { PrivateClients, PublicClient, OfficeTester };

// What the window prints: the private clients' declaration when neither
// `txtPA` nor `txta21` holds a text; otherwise the public client's when
// `txtPA` does, then the office tester's when `txta21` does. A text of blanks
// counts as a text here.
QList<ModelA1Kind> modelA1Kinds(const ModelA1State& values);

// What the window lacks to print a declaration in full, in one Italian line;
// empty when nothing is missing.
QString modelA1Missing(const ModelA1State& values, const CommonData& common,
                       const PracticeMemory& memory);

// The window's controls, named as in the work file.
const FormFields<ModelA1State>& modelA1Fields();
