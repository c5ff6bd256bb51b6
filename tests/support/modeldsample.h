/*
 * Builds a fully filled Model D sample for tests as a ModelDSample, which bundles the form state,
 * the common practice data and the practice memory. realisticModelD sets the form state partly
 * through clickModelDOption and partly by assigning fields directly, then fills the common data,
 * then writes archive records into the memory. The helpers in modeldsample write those records,
 * one archive slot per call, through a shared fill routine. Each helper fixes most of a record's
 * fields and takes only the varying ones as arguments. The sample is returned by value, so each
 * caller gets its own copy to change.
 */
#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "forms/d/modeldrules.h"
#include "forms/d/modeldstate.h"

#include <initializer_list>
#include <utility>

// A realistic, fully used Model D: an amnesty procedure started by a measure
// of the office, improvement works with raising and enlargement, a variant
// requested by the office, every kind of technician, two firms and three
// clients, documents, annexes and delegates. Each block sits alone in its
// place (no two roles sharing a block, no firm or client with both addresses),
// as on a form filled for a real work. Layout, facsimile and PDF tests
// print it.
struct ModelDSample {
    // Form state; realisticModelD sets it partly through clickModelDOption and partly by assigning
    // its Text, Check and Combo fields directly.
    ModelDState model;
    CommonData common;
    PracticeMemory memory;
};

namespace modeldsample {

using Fields = std::initializer_list<std::pair<const char*, const char*>>;

// Writes each name/value pair into the given slot of the given archive, in list order. Names go
// through Latin-1 and values through UTF-8, so accented values keep their characters. An empty
// value is still passed to setField as an empty string.
inline void fill(PracticeMemory& memory, ArchiveKind table, int slot, Fields fields) {
    for (const auto& [name, value] : fields)
        memory.setField(table, slot, QString::fromLatin1(name), QString::fromUtf8(value));
}

// Only the title, names, order, section and province vary. Every other field is fixed, so all
// technicians written this way share the same registration number, birth data, codes, addresses
// and contacts.
inline void technician(PracticeMemory& memory, int slot, const char* title, const char* surname,
                       const char* name, const char* order, const char* section,
                       const char* province) {
    // "sett" is derived from the section's first character: "A" gives "a", while "-" gives "". An
    // empty section reads its terminating zero and also gives "". The section must not be null.
    fill(memory, ArchiveKind::Technicians, slot,
         {{"titolo", title},
          {"cognome", surname},
          {"nome", name},
          {"ordine", order},
          {"sez", section},
          {"sett", section[0] == 'A' ? "a" : ""},
          {"provincia", province},
          {"niscr", "15234"},
          {"nascita", "Napoli"},
          {"ngiorno", "12"},
          {"nmese", "04"},
          {"nanno", "1971"},
          {"cf", "SPSGNR71D12F839K"},
          {"citta", "Napoli"},
          {"prov", "NA"},
          {"indirizzo", "Via Caracciolo 12"},
          {"cap", "80122"},
          {"cittadom", "Pozzuoli"},
          {"provdom", "NA"},
          {"indirizzodom", "Via Napoli 33"},
          {"capdom", "80078"},
          {"tel", "081 5551234"},
          {"cell", "333 1234567"},
          {"fax", "081 5551235"},
          {"pec", "studio.tecnico@pec.it"}});
}

// Every field is fixed except the name, pec and email, so the two firms can differ in which
// contact they carry.
inline void firm(PracticeMemory& memory, int slot, const char* name, const char* pec,
                 const char* email) {
    fill(memory, ArchiveKind::Firms, slot,
         {{"denominazione", name},
          {"provincia", "Napoli"},
          {"niscr", "NA-654321"},
          {"citta", "Pozzuoli"},
          {"prov", "NA"},
          {"indirizzo", "Via Campana 221"},
          {"cap", "80078"},
          {"responsabile", "Scotto Di Luzio Ciro"},
          {"nascita", "Pozzuoli"},
          {"ngiorno", "03"},
          {"nmese", "09"},
          {"nanno", "1965"},
          {"cf", "SCTCRI65P03G964W"},
          {"tel", "081 5261234"},
          {"cell", "335 7654321"},
          {"fax", "081 5261235"},
          {"pec", pec},
          {"email", email}});
}

// pec and email default to empty strings, so a client written with only two names gets both fields
// empty.
inline void client(PracticeMemory& memory, int slot, const char* surname, const char* name,
                   const char* pec = "", const char* email = "") {
    fill(memory, ArchiveKind::Clients, slot,
         {{"cognome", surname},
          {"nome", name},
          {"nascita", "Pozzuoli"},
          {"ngiorno", "22"},
          {"nmese", "11"},
          {"nanno", "1958"},
          {"citta", "Pozzuoli"},
          {"prov", "NA"},
          {"indirizzo", "Via Domitiana 145"},
          {"cap", "80078"},
          {"cf", "CMUGPP58S22G964T"},
          {"cittadom", "Pozzuoli"},
          {"provdom", "NA"},
          {"indirizzodom", "Via Domitiana 145"},
          {"capdom", "80078"},
          {"tel", "081 8041234"},
          {"cell", "347 7654321"},
          {"fax", "081 8041235"},
          {"pec", pec},
          {"email", email}});
}

} // namespace modeldsample

inline ModelDSample realisticModelD() {
    using namespace modeldsample;
    ModelDSample s;
    ModelDState& m = s.model;
    clickModelDOption(m, 2); // in sanatoria con lavori
    clickModelDOption(m, 6); // measure of the office
    m.Text1 = QStringLiteral("4567");
    m.Text2 = QStringLiteral("12/01/2023");
    clickModelDOption(m, 12); // miglioramento
    m.Check1 = true;
    m.Check2 = true;
    clickModelDOption(m, 15); // variante
    m.Text11 = QStringLiteral("98765");
    m.Text12 = QStringLiteral("03/02/2024");
    m.Text13 = QStringLiteral("2019/1234");
    clickModelDOption(m, 19);
    clickModelDOption(m, 23);
    clickModelDOption(m, 26);
    clickModelDOption(m, 34);
    m.Check8 = true;
    m.Check20 = true;
    m.Check21 = true;
    m.Text15 = QStringLiteral("Rilievo fotografico");
    m.Text16 = QStringLiteral("Computo metrico");
    m.Text17 = QStringLiteral("8");
    m.Text18 = QStringLiteral("Relazione sui carichi");
    m.Text19 = QStringLiteral("Verifiche locali");
    m.Text20 = QStringLiteral("2");
    m.Text21 = QStringLiteral("14");
    m.Text22 = QStringLiteral("6");
    m.Text23 = QStringLiteral("31");
    m.Text24 = QStringLiteral("3");
    m.Text25 = QStringLiteral("20");
    m.Check26 = true;
    m.Check31 = true;
    m.Check35 = true;
    m.Check38 = true;
    m.Text26 = QStringLiteral("Visura camerale");
    // at() requires modelDDelegates() to return at least four entries. Combo1 and Combo2 take the
    // first and the fourth.
    m.Combo1 = modelDDelegates().at(0);
    m.Combo2 = modelDDelegates().at(3);

    CommonData& c = s.common;
    c.cmbgenio = QStringLiteral("Napoli");
    c.txtcomune = QStringLiteral("Pozzuoli");
    c.txtcap = QStringLiteral("80078");
    c.txtoggetto = QStringLiteral("Miglioramento sismico e ampliamento di edificio residenziale");
    c.txtvia = QStringLiteral("Via Domitiana 145, località Arco Felice");
    c.txtf1 = QStringLiteral("12");
    c.txtp1 = QStringLiteral("345, 346, 347");
    c.txtf2 = QStringLiteral("13");
    c.txtp2 = QStringLiteral("1021");
    c.txtf3 = QStringLiteral("7");
    c.txtp3 = QStringLiteral("1021");
    c.txts1 = QStringLiteral("3, 4, 5");
    c.txtf4 = QStringLiteral("8");
    c.txtp4 = QStringLiteral("233");
    c.txts2 = QStringLiteral("1");
    c.txtnorigine = QStringLiteral("2019/1234");
    c.txtnprec1 = QStringLiteral("2020/567");
    c.txtnprec2 = QStringLiteral("2021/88");
    c.txtnprec3 = QStringLiteral("2022/19");
    c.txtnprec4 = QStringLiteral("2023/7");
    // The date is kept as three separate strings, with day and month written without leading
    // zeros.
    c.txtgiorno = QStringLiteral("5");
    c.txtmese = QStringLiteral("3");
    c.txtanno = QStringLiteral("2024");
    c.Check1 = true;
    // The combo values join surname, name and birth year with three spaces between each.
    c.cmb1 = QStringLiteral("Esposito   Gennaro   1971");
    c.cmbinc1 = QStringLiteral("Progettista strutturale");
    c.cmbinc2 = QStringLiteral("Rilevatore architettonico");
    c.Combo1 = QStringLiteral("Cuomo   Giuseppe   1958");
    c.Combo2 = QStringLiteral("Cuomo   Maria   1961");
    c.Combo3 = QStringLiteral("Cuomo   Antonio   1990");

    // Technicians go into slots 1, 3 and 5 to 9, leaving slots 2 and 4 empty. Firms fill slots 1
    // and 2, and clients slots 1 to 3.
    PracticeMemory& p = s.memory;
    technician(p, 1, "Arch.", "Esposito", "Gennaro", "Architetti", "A", "Napoli");
    technician(p, 3, "Ing.", "De Simone", "Paolo", "Ingegneri", "A", "Napoli");
    technician(p, 5, "Dott. Geol.", "Russo", "Carla", "Geologi", "A", "Campania");
    technician(p, 6, "Ing.", "Marino", "Luigi", "Ingegneri", "A", "Napoli");
    technician(p, 7, "Ing.", "Ferrara", "Anna", "Ingegneri", "A", "Salerno");
    technician(p, 8, "Ing.", "Romano", "Vincenzo", "Ingegneri", "A", "Napoli");
    // Section "-" makes this the one technician whose "sett" field is empty.
    technician(p, 9, "Geom.", "Gallo", "Pietro", "Geometri", "-", "Napoli");
    // The first firm carries only a pec and the second only an email, so both contact kinds
    // appear.
    firm(p, 1, "Costruzioni Flegree S.r.l.", "flegree@pec.it", "");
    firm(p, 2, "Impianti Campani S.n.c.", "", "info@impianticampani.it");
    client(p, 1, "Cuomo", "Giuseppe", "g.cuomo@pec.it");
    client(p, 2, "Cuomo", "Maria", "", "maria.cuomo@mail.it");
    // With the defaults left in place, this client has neither pec nor email.
    client(p, 3, "Cuomo", "Antonio");
    return s;
}
