#pragma once

#include "core/practice/commondata.h"
#include "core/program/formfields.h"

#include <QString>

#include <span>

// The values of the Model D window "frmModDA", one member per control and
// named as the control: an option button is selected or not, a check box
// ticked or not, a text box holds its text, a delegation list the text of its
// chosen entry (empty before a choice).
//
// A default-constructed value is what a freshly loaded window shows, but for
// Text13, which the window copies from the common data window when it loads:
// atLoad() gives that.
struct ModelDState {
    // Kind of procedure ("Tipo di procedimento").
    bool Option1 = true;  // "Ordinario"
    bool Option2 = false; // "in sanatoria con lavori"
    bool Option3 = false; // "in sanatoria senza lavori a farsi"
    bool Option4 = false; // "in sanatoria con collaudo"
    // Amnesty measure ("Per le sanatorie"); none selected at load.
    bool Option5 = false; // "Autodenuncia"
    bool Option6 = false; // "Provvedimento del GC protocollo"
    bool Option7 = false; // "Provvedimento Comune Tipo"
    bool Option8 = false; // "Verbale di"
    bool Option9 = false; // "Sentenza tribunale di"
    // Kind of works ("Tipo di denuncia").
    bool Option10 = true;  // "Nuova costruzione"
    bool Option11 = false; // "adeguamento"
    bool Option12 = false; // "miglioramento"
    bool Option13 = false; // "riparazione o intervento locale"
    // Notification.
    bool Option14 = true;  // "Prima denuncia"
    bool Option15 = false; // "Variante"
    bool Option16 = false; // "Integrazione"
    // Load-bearing structure; none selected while Text14 holds text.
    bool Option17 = false; // "Muratura ordinaria"
    bool Option18 = false; // "Muratura armata"
    bool Option19 = true;  // "Cemento armato"
    bool Option20 = false; // "c.a. precompresso"
    bool Option21 = false; // "Metallica"
    bool Option22 = false; // "Legno"
    // Seismic class of the municipality.
    bool Option23 = false; // "1"
    bool Option24 = true;  // "2"
    bool Option25 = false; // "3"
    // Site to be consolidated.
    bool Option26 = false; // "Sì"
    bool Option27 = true;  // "No"
    // State interest.
    bool Option28 = false; // "Sì"
    bool Option29 = true;  // "No"
    // Regional interest.
    bool Option30 = false; // "Sì"
    bool Option31 = true;  // "No"
    // Kind of client.
    bool Option32 = true;  // "privato"
    bool Option33 = false; // "costruttore"
    bool Option34 = false; // "pubblico"
    bool Option35 = false; // "Collaudatore d'ufficio"

    // Sub-cases of works on an existing building.
    bool Check1 = false; // "Sopraelevazione"
    bool Check2 = false; // "Ampliamento"
    bool Check3 = false; // "Altro"
    bool Check4 = true;  // "Legge 1086"
    // Architectural project.
    bool Check5 = true;  // "Relazione tecnica"
    bool Check6 = true;  // "Planimetria catastale"
    bool Check8 = false; // "Planimetria inquadramento"
    bool Check9 = true;  // "Piante, prospetti, sezioni"
    // Structural project.
    bool Check11 = true;  // "Relazione generale/calcolo"
    bool Check12 = true;  // "Relazione geologica"
    bool Check13 = true;  // "Relazione geotecnica"
    bool Check14 = true;  // "Relazione sulle fondazioni"
    bool Check15 = true;  // "Relazione sui materiali"
    bool Check16 = true;  // "Fascicolo calcoli"
    bool Check17 = true;  // "Elaborati grafici"
    bool Check18 = true;  // "Particolari costruttivi"
    bool Check19 = true;  // "Piano manutenzione"
    bool Check20 = false; // "Relazione omissione ver.sism."
    bool Check21 = false; // "Plan. con estremi denunce"
    bool Check22 = true;  // "Relazione modell.sismica"
    // Annexes.
    bool Check25 = true;  // "Dichiarazione committ.privato"
    bool Check26 = false; // "Dich. committ. pubblico"
    bool Check27 = false; // "Dich.collaudatore d'ufficio"
    bool Check28 = true;  // "Dichiarazione costruttore"
    bool Check29 = true;  // "Asseverazione prog.arch."
    bool Check30 = true;  // "Asseverazione strutturista"
    bool Check31 = false; // "Asseverazione verificatore"
    bool Check32 = true;  // "Asseverazione geologo"
    bool Check33 = true;  // "Accettazione incarico D.L."
    bool Check34 = true;  // "Accettazione collaudatore"
    bool Check35 = false; // "Asseverazione per variante"
    bool Check36 = true;  // "Asseverazione per contributo"
    bool Check37 = true;  // "Ricevuta pagamento contr."
    bool Check38 = false; // "Nota Ordine per terna"
    bool Check39 = true;  // "Documento committente"

    // Amnesty references: the office's measure (number, date), the
    // municipality's measure (kind, number, date), the report (issuer, date),
    // the judgement (court, number, date).
    QString Text1;
    QString Text2;
    QString Text3;
    QString Text4;
    QString Text5;
    QString Text6;
    QString Text7;
    QString Text8;
    QString Text9;
    QString Text10;
    // Variant or integration: the office's request (protocol, date) and the
    // number of the first seismic measure.
    QString Text11;
    QString Text12;
    QString Text13;
    // Another kind of load-bearing structure, in words.
    QString Text14;
    // Further documents and the numbers of sheets.
    QString Text15; // another architectural document
    QString Text16; // another architectural document
    QString Text17; // "N. tavole"
    QString Text18; // another structural document
    QString Text19; // another structural document
    QString Text20; // "N. fascicoli calcoli"
    QString Text21; // "N. elaborati grafici"
    QString Text22; // "N. tavole particolari"
    QString Text23; // "Totale elaborati"
    QString Text24; // "n. fascicoli"
    QString Text25; // "n. tavole grafiche"
    QString Text26; // another annex

    // Delegates for delivery ("Per consegna") and for collection ("Per ritiro").
    QString Combo1;
    QString Combo2;

    // What the window shows right after it was loaded beside this common data.
    static ModelDState atLoad(const CommonData& common);

    friend bool operator==(const ModelDState&, const ModelDState&) = default;
};

// The controls of the window by name, so that the window, its tests and the
// rules can go over them without listing them again.
struct ModelDFlag {
    const char* name; // "Option1", "Check25"
    bool ModelDState::*value;
};
struct ModelDText {
    const char* name; // "Text1", "Combo1"
    QString ModelDState::*value;
};

// Option1 to Option35, in number order (option n at index n - 1).
std::span<const ModelDFlag> modelDOptions();
// The check boxes in number order (there are no Check7, Check10, Check23, Check24).
std::span<const ModelDFlag> modelDChecks();
// Text1 to Text26, in number order.
std::span<const ModelDText> modelDTexts();
// Combo1 and Combo2.
std::span<const ModelDText> modelDLists();

// The window's controls, named as in the work file.
const FormFields<ModelDState>& modelDFields();

// The exclusive group an option belongs to, as the numbers of its first and
// last option: Option1-4, 5-9, 10-13, 14-16, 17-22, 23-25, 26-27, 28-29,
// 30-31, 32-35.
struct OptionGroup {
    int first = 0;
    int last = 0;
};
OptionGroup modelDOptionGroup(int option);
