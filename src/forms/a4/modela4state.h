#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/program/formfields.h"

#include <QString>

#include <array>

// How many structural drawings the Model A4 window lists.
inline constexpr int ModelA4DrawingCount = 30;

// Which statement a Model A4 prints: the structural designer's (A4.1) or the
// structural verifier's, who assesses an existing structure (A4.2).
enum class ModelA4Kind { Designer, Verifier };

// The values of the Model A4 window "frmModA4" (the statement of the
// structural designer or verifier), one member per control and named as the
// control. A default-constructed value is a window loaded while the common
// data window names no structural verifier and has none of its raising or
// extension cases ticked; atLoad() gives the window loaded beside a given
// common data window.
struct ModelA4State {
    // The public administration that employs the signer; empty when none.
    QString txtPA;
    // Who gave the assignment ("Incarico ricevuto da"); exactly one is chosen.
    bool Option1 = true;  // "Proprietario / Committente"
    bool Option2 = false; // "competente Settore regionale"
    bool Option3 = false; // "Collaudatore d'Ufficio"
    // The statement the window prints ("Asseverazione del").
    bool Option4 = true;  // "Progettista strutturale (Mod. A4.1)"
    bool Option5 = false; // "Verificatore strutturale (Mod. A4.2)"
    // Kind of works ("Tipo di intervento").
    bool Option6 = true;  // "Nuova costruzione"
    bool Option7 = false; // "Adeguamento sismico"
    bool Option8 = false; // "Miglioramento sismico"
    bool Option9 = false; // "Riparazione o intervento locale"
    // Load-bearing structure ("Struttura portante").
    bool Option10 = false; // "Muratura ordinaria"
    bool Option11 = false; // "Muratura armata"
    bool Option12 = true;  // "Cemento armato"
    bool Option13 = false; // "C.a. precompresso"
    bool Option14 = false; // "Acciaio"
    bool Option15 = false; // "Legno"
    // The rules the structures are designed or assessed by ("Norme applicate").
    bool Option16 = true;  // "D.M. 14 gennaio 2008 (NTC 2008)"
    bool Option17 = false; // "D.M. 17 gennaio 2018 (NTC 2018)"
    bool Option18 = false; // "Altre norme"
    QString txtnorme;      // the other rules, when Option18 is chosen
    // Design parameters ("Parametri di progetto").
    QString txtzona;   // seismic zone
    QString txtclasse; // use class
    QString txtvita;   // nominal life, in years
    QString txtsuolo;  // subsoil category
    QString txttopo;   // topography category
    // Raising ("Caso di sopraelevazione") and extension ("Caso di ampliamento").
    bool Check20 = false; // "Intervento che non comporta nuovi piani"
    bool Check21 = false; // "Intervento comporta nuovo piano ma per prima volta"
    bool Check22 = false; // "Intervento che NON comporta ampliamento"
    bool Check23 = false; // "Intervento che comporta ampliamento ultimo piano"
    // The structural drawings "1" to "30", as the boxes show them.
    std::array<QString, ModelA4DrawingCount> cmbElab;

    // The window as it loads: the statement is the verifier's when the common
    // data window names a structural verifier, the designer's otherwise; the
    // four cases are taken over from the common data boxes of the same names.
    static ModelA4State atLoad(const CommonData& common);

    ModelA4Kind kind() const { return Option5 ? ModelA4Kind::Verifier : ModelA4Kind::Designer; }

    friend bool operator==(const ModelA4State&, const ModelA4State&) = default;
};

// The window's controls, named as in the work file.
const FormFields<ModelA4State>& modelA4Fields();

// The kind of works and the structure the Model D window chose, as this
// window's options ("Metallica" there is "Acciaio" here). A group Model D
// leaves without a choice is not taken.
FormValues modelA4ChoicesOfModelD(const FormValues& modelD);
