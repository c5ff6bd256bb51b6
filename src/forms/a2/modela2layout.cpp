/*
 * Builds the printable item tables of Model A2 and prints one two-page declaration for each firm.
 * Every item reads ModelA2Sources, whose firm member picks both the firms-archive slot that holds
 * the representative's details and the per-firm values the window holds. printModelA2 walks
 * modelA2Firms, builds a sources value for each firm and draws the same two tables for each, so
 * the tables themselves never hold a firm.
 */
#include "forms/a2/modela2layout.h"

#include "core/printing/composedtexts.h"
#include "core/printing/formblocks.h"
#include "core/printing/sheet.h"

namespace {

using S = ModelA2Sources;
using Condition = FormItem<S>::Condition;
using Source = FormItem<S>::Source;

// Reads a named field of the current firm's archive slot; the name is the archive's own field
// name, such as "responsabile" or "pec".
QString firmField(const S& s, const char* name) {
    return s.memory.field(ArchiveKind::Firms, s.firm, QString::fromLatin1(name));
}

Source field(const char* name) {
    return [name](const S& s) { return firmField(s, name); };
}

bool firmNamed(const S& s) {
    return s.memory.slotFilled(ArchiveKind::Firms, s.firm);
}

// Picks this firm's row of the window's per-firm values and then the given member. This is why the
// P.IVA, works, acceptance date and site director can differ from firm to firm.
Source windowValue(QString ModelA2FirmValues::*value) {
    return [value](const S& s) { return modelA2FirmValues(s.model, s.firm).*value; };
}

Condition ticked(bool ModelA2State::*box) {
    return [box](const S& s) { return s.model.*box; };
}

FormItems<S> page1Items() {
    // The representative block is drawn only when the firm's slot is filled. The P.IVA and the
    // items below it come from the window and print even for an empty slot.
    return joined<S>({
        {officeHeading<S>()},
        siteBlock<S>(),
        // The firm and its legal representative, who signs.
        whenAll<S>(firmNamed,
                   {
                       textItem<S>(47, 121, "Il/La sottoscritto/a", field("responsabile")),
                       textItem<S>(27, 125, "nato/a a", field("nascita")),
                       textItem<S>(112, 125, "il",
                                   [](const S& s) {
                                       // The birth date is put together from the three archive
                                       // fields ngiorno, nmese and nanno.
                                       return dashedDate(firmField(s, "ngiorno"),
                                                         firmField(s, "nmese"),
                                                         firmField(s, "nanno"));
                                   }),
                       textItem<S>(145, 125, "C.F.", field("cf")),
                       textItem<S>(82, 130.5, "in qualità di legale rappresentante della Ditta",
                                   field("denominazione")),
                       textItem<S>(40, 135.5, "con sede in",
                                   [](const S& s) {
                                       // City and province are two archive fields joined into one
                                       // text for the line.
                                       return cityWithProvince(firmField(s, "citta"),
                                                               firmField(s, "prov"));
                                   }),
                       textItem<S>(103, 135.5, "via", field("indirizzo")),
                       textItem<S>(178, 135.5, "CAP", field("cap")),
                       textItem<S>(50, 140.5, "iscritta alla C.C.I.A.A. di", field("provincia")),
                       textItem<S>(103, 140.5, "n.", field("niscr")),
                       // The certified mail takes up to forty characters: it
                       // gets the longest line of the row.
                       textItem<S>(22, 145.5, "tel.", field("tel")),
                       textItem<S>(56, 145.5, "cell.", field("cell")),
                       textItem<S>(89, 145.5, "fax", field("fax")),
                       textItem<S>(121, 145.5, "PEC", field("pec")),
                   }),
        {
            textItem<S>(152, 140.5, "P.IVA", windowValue(&ModelA2FirmValues::iva)),
            textItem<S>(24, 166, "opere", windowValue(&ModelA2FirmValues::works)),
            textItem<S>(42, 172, "data di accettazione", windowValue(&ModelA2FirmValues::accepted)),
            textItem<S>(76, 180, "che il direttore tecnico del cantiere è",
                        windowValue(&ModelA2FirmValues::siteDirector)),
            crossItem<S>(16, 194,
                         "di aver preso visione del progetto strutturale autorizzato e di "
                         "eseguire le opere in conformità ad esso",
                         ticked(&ModelA2State::Check1)),
            crossItem<S>(16, 201,
                         "di tenere in cantiere copia del progetto autorizzato, "
                         "dell'autorizzazione sismica e del giornale dei lavori",
                         ticked(&ModelA2State::Check2)),
            crossItem<S>(16, 208,
                         "che le opere comprendono strutture in conglomerato cementizio armato "
                         "o metalliche",
                         ticked(&ModelA2State::Check3)),
        },
    });
}

FormItems<S> page2Items() {
    // Only the name and firm lines test firmNamed; the identity-document lines read the archive
    // without that test.
    return {
        // The signer and the firm again, so that the two sheets of a
        // declaration belong together when several firms sign.
        textItem<S>(47, 27, "Il/La sottoscritto/a", field("responsabile"), firmNamed),
        textItem<S>(115, 27, "per la Ditta", field("denominazione"), firmNamed),
        // The representative's identity document, as the firms archive holds it.
        textItem<S>(24, 96, "tipo", field("tipodoc")),
        textItem<S>(70, 96, "n.", field("ndoc")),
        textItem<S>(130, 96, "rilasciato il", field("dataril")),
        textItem<S>(159, 96, "da", field("dachi")),
        dateLine<S>(108),
    };
}

} // namespace

const FormItems<ModelA2Sources>& modelA2Items(int page) {
    // Both tables are built on the first call and shared by every firm and every print.
    static const FormItems<S> first = page1Items();
    static const FormItems<S> second = page2Items();
    return page == 2 ? second : first;
}

void printModelA2(Sheet& sheet, const ModelA2State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    // With no firms the loop never runs, and the layout is opened and closed with nothing drawn.
    const QList<int> firms = modelA2Firms(common);
    sheet.beginLayout(ModelA2Page1Image);
    // For firms in slots 4 and 9, the sheet runs: page 1 of firm 4, opened by beginLayout, then
    // its page 2, then pages 1 and 2 of firm 9 through nextPage, four pages in all.
    for (qsizetype n = 0; n < firms.size(); ++n) {
        const S sources{model, common, memory, firms.at(n)};
        // The first firm's page 1 was already opened by beginLayout, so only later firms need
        // nextPage to start their page 1.
        if (n > 0)
            sheet.nextPage(ModelA2Page1Image);
        drawItems(sheet, modelA2Items(1), sources);
        sheet.nextPage(ModelA2Page2Image);
        drawItems(sheet, modelA2Items(2), sources);
    }
    sheet.endLayout();
}
