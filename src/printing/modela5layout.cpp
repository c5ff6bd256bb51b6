/*
 * Describes Model A5 as a fixed table of items: one heading, text rows and cross marks. Each item
 * has a position, an optional predicate that decides whether it prints, and an optional source
 * that takes its text from the model, the common data or the geologist's technician record.
 * modelA5Items builds the table once, and drawModelA5 walks it in order between beginLayout and
 * endLayout on a Sheet. printModelA5 draws over the page image. printModelA5PrePrinted draws with
 * no image, through an OffsetSheet that shifts everything by the print offsets for forms already
 * printed on paper.
 */
#include "printing/modela5layout.h"

#include "printing/composedtexts.h"
#include "printing/offsetsheet.h"
#include "printing/sheet.h"

namespace {

using Kind = ModelA5Item::Kind;
using S = ModelA5Sources;

// The geologist is always read from this one technician slot of the practice memory, whatever else
// the model holds.
constexpr int Geologist = TechnicianSlot::Geologist;

// Reads one named field of the geologist's record, such as "cognome" or "cf". The field name is
// given as a Latin-1 literal.
QString geologist(const S& s, const char* field) {
    return s.memory.field(ArchiveKind::Technicians, Geologist, QString::fromLatin1(field));
}

// Serves as the printed predicate of the geologist's personal rows, so those rows vanish when the
// slot holds no record.
bool geologistChosen(const S& s) {
    return s.memory.slotFilled(ArchiveKind::Technicians, Geologist);
}

// This and memberOfOrder test txtPA in opposite ways, so exactly one of the two crosses prints. A
// non-empty administration name marks the geologist as a public employee and hides the order rows.
bool publicEmployee(const S& s) {
    return !s.model.txtPA.isEmpty();
}

// An empty administration name means the geologist practises as a member of the order, so the
// order's region, section, sector and number print instead.
bool memberOfOrder(const S& s) {
    return s.model.txtPA.isEmpty();
}

double drawingLine(int line) {
    return ModelA5DrawingListTop + line * ModelA5DrawingListStep;
}

// The lambdas below capture nothing, so they convert to the plain function pointers that
// ModelA5Item stores. drawModelA5 reads only an item's kind, position, predicate and text source.
QList<ModelA5Item> buildItems() {
    // Shorthands for the three kinds of row of the table.
    const auto text = [](double x, double y, QString (*source)(const S&), const char* label,
                         double length, bool (*printed)(const S&) = nullptr) {
        // When `printed` is left as nullptr, the row prints every time.
        return ModelA5Item{Kind::Text, {x, y}, printed, source, QString::fromUtf8(label), length};
    };
    // A cross has no text source and no length, so its predicate alone decides whether the mark
    // appears.
    const auto cross = [](double x, double y, bool (*printed)(const S&), const char* caption) {
        return ModelA5Item{Kind::Cross, {x, y}, printed, nullptr, QString::fromUtf8(caption), 0};
    };

    // The order of this list is the drawing order; the rows are grouped by section of the page,
    // from top to bottom. The heading is built directly because the two shorthands cannot make a
    // Heading item.
    QList<ModelA5Item> items{
        // The seat of the office, in the heading's font.
        {Kind::Heading,
         {160, 10},
         nullptr,
         [](const S& s) { return s.common.cmbgenio; },
         QStringLiteral("Al Settore Provinciale del Genio Civile di"),
         32},

        // The works and their site.
        text(
            27, 74, [](const S& s) { return s.common.txtcomune; }, "Comune di", 128),
        text(
            168, 74, [](const S& s) { return s.common.txtcap; }, "CAP", 22),
        text(
            31, 79, [](const S& s) { return s.common.txtoggetto; }, "Lavori di", 159),
        text(
            50, 87, [](const S& s) { return s.common.txtvia; }, "Ubicazione: via/località", 140),
        text(
            50, 96, [](const S& s) { return s.common.txtf1; }, "foglio", 14),
        text(
            80, 96, [](const S& s) { return s.common.txtp1; }, "particelle", 110),
        text(
            50, 100, [](const S& s) { return s.common.txtf2; }, "foglio", 14),
        text(
            80, 100, [](const S& s) { return s.common.txtp2; }, "particelle", 110),
        text(
            66, 104, [](const S& s) { return s.common.txtf3; }, "foglio", 12),
        text(
            95, 104, [](const S& s) { return s.common.txtp3; }, "particella", 8),
        text(
            109, 104, [](const S& s) { return s.common.txts1; }, "sub", 81),
        text(
            66, 108, [](const S& s) { return s.common.txtf4; }, "foglio", 12),
        text(
            95, 108, [](const S& s) { return s.common.txtp4; }, "particella", 8),
        text(
            109, 108, [](const S& s) { return s.common.txts2; }, "sub", 81),
        cross(
            13, 99,
            [](const S& s) { return !s.common.txtf1.isEmpty() || !s.common.txtf2.isEmpty(); },
            "Catasto Terreni"),
        cross(
            13, 108,
            [](const S& s) { return !s.common.txtf3.isEmpty() || !s.common.txtf4.isEmpty(); },
            "Catasto Fabbricati"),

        // The geologist, when one was chosen.
        text(
            85, 121,
            [](const S& s) {
                // The name is composed from the title, surname and first name of the geologist's
                // record.
                return titledName(geologist(s, "titolo"), geologist(s, "cognome"),
                                  geologist(s, "nome"));
            },
            "Il/La sottoscritto/a", 105, geologistChosen),
        text(
            27, 125, [](const S& s) { return geologist(s, "nascita"); }, "nato/a a", 78,
            geologistChosen),
        text(
            112, 125,
            [](const S& s) {
                // The birth date is stored as separate day, month and year fields; dashedDate
                // joins them.
                return dashedDate(geologist(s, "ngiorno"), geologist(s, "nmese"),
                                  geologist(s, "nanno"));
            },
            "il", 24, geologistChosen),
        text(
            145, 125, [](const S& s) { return geologist(s, "cf"); }, "C.F.", 47, geologistChosen),
        text(
            35, 129,
            [](const S& s) {
                // This is the residence city with its province, taken from the "citta" and "prov"
                // fields.
                return cityWithProvince(geologist(s, "citta"), geologist(s, "prov"));
            },
            "residente a", 56, geologistChosen),
        text(
            103, 129, [](const S& s) { return geologist(s, "indirizzo"); }, "via", 62,
            geologistChosen),
        text(
            178, 129, [](const S& s) { return geologist(s, "cap"); }, "CAP", 14, geologistChosen),
        text(
            40, 133,
            [](const S& s) {
                // The office city uses the "dom" fields, which are kept apart from the residence
                // fields above.
                return cityWithProvince(geologist(s, "cittadom"), geologist(s, "provdom"));
            },
            "con studio in", 51, geologistChosen),
        text(
            103, 133, [](const S& s) { return geologist(s, "indirizzodom"); }, "via", 62,
            geologistChosen),
        text(
            178, 133, [](const S& s) { return geologist(s, "capdom"); }, "CAP", 14,
            geologistChosen),
        text(
            22, 138, [](const S& s) { return geologist(s, "tel"); }, "tel.", 32, geologistChosen),
        text(
            62, 138, [](const S& s) { return geologist(s, "cell"); }, "cell.", 34, geologistChosen),
        text(
            103, 138, [](const S& s) { return geologist(s, "fax"); }, "fax", 33, geologistChosen),
        text(
            145, 138, [](const S& s) { return geologist(s, "pec"); }, "PEC", 47, geologistChosen),

        // The order every geologist belongs to.
        text(
            100, 158, [](const S&) { return QStringLiteral("Geologi"); },
            "abilitato all'esercizio della professione e iscritto all'Ordine dei", 40),

        // Either employed by a public administration...
        cross(16, 180, publicEmployee, "in quanto dipendente della Pubblica Amministrazione"),
        text(
            130, 176, [](const S& s) { return s.model.txtPA; }, "denominazione", 60,
            publicEmployee),
        // ... or practising as a registered member of the order.
        cross(16, 168, memberOfOrder, "iscritto all'Albo"),
        text(
            95, 165, [](const S& s) { return geologist(s, "ordine"); }, "dell'Ordine dei Geologi della Regione", 58,
            memberOfOrder),
        text(
            168, 165, [](const S& s) { return geologist(s, "sez"); }, "sez.", 4, memberOfOrder),
        text(
            180, 165, [](const S& s) { return geologist(s, "sett"); }, "sett.", 12, memberOfOrder),
        text(
            22, 169, [](const S& s) { return geologist(s, "niscr"); }, "n.", 40, memberOfOrder),

        // The project documents, left column then right column.
        text(
            20, drawingLine(1), [](const S& s) { return s.model.cmbElab[0]; }, "1.", 88),
        text(
            20, drawingLine(2), [](const S& s) { return s.model.cmbElab[1]; }, "2.", 88),
        text(
            115, drawingLine(1), [](const S& s) { return s.model.cmbElab[2]; }, "3.", 77),
        text(
            115, drawingLine(2), [](const S& s) { return s.model.cmbElab[3]; }, "4.", 77),

        // The body of rules followed.
        cross(
            16, 248, [](const S& s) { return s.model.Option1; }, "D.M. 14 gennaio 2008"),
        cross(
            81, 248, [](const S& s) { return s.model.Option2; }, "D.M. 14 settembre 2005"),
        cross(
            126, 248, [](const S& s) { return s.model.Option3; },
            "Norme previgenti al D.M. 14 settembre 2005"),

        // The identity document, printed whether or not a geologist was chosen.
        text(
            24, 261, [](const S& s) { return geologist(s, "tipodoc"); }, "tipo", 40),
        text(
            70, 261, [](const S& s) { return geologist(s, "ndoc"); }, "n.", 48),
        text(
            138, 261, [](const S& s) { return geologist(s, "dataril"); }, "rilasciato il", 16),
        text(
            159, 261, [](const S& s) { return geologist(s, "dachi"); }, "da", 33),

        // The date of the work, when the common data ask for it.
        text(
            30, 273,
            [](const S& s) {
                // The final `true` is passed to workDate. An empty optional prints as an empty
                // string. The row itself prints only when Check1 of the common data is set.
                return workDate(s.common.txtgiorno, s.common.txtmese, s.common.txtanno, true)
                    .value_or(QString());
            },
            "Data", 40, [](const S& s) { return s.common.Check1; }),
    };
    // modelA5Items keeps the only lasting copy of this list, in its static.
    return items;
}

// Draws every item whose predicate allows it. `pageImage` is empty for pre-printed paper, so only
// the data goes on the sheet.
void drawModelA5(Sheet& sheet, const ModelA5Sources& sources, const QString& pageImage) {
    // Every drawing call must fall between beginLayout and the endLayout at the end.
    sheet.beginLayout(pageImage);
    for (const ModelA5Item& item : modelA5Items()) {
        // An item with no predicate always prints. Otherwise the item is skipped when its
        // predicate is false for these sources.
        if (item.printed && !item.printed(sources))
            continue;
        switch (item.kind) {
        case Kind::Heading:
            // A heading passes x and y separately, while textAt takes the point itself.
            sheet.headingAt(item.at.x(), item.at.y(), item.text(sources));
            break;
        case Kind::Text:
            sheet.textAt(item.at, item.text(sources));
            break;
        case Kind::Cross:
            // Crosses carry a null source, so only their position is used here and item.text is
            // never called.
            sheet.crossMark(item.at);
            break;
        }
    }
    sheet.endLayout();
}

} // namespace

// The function-local static is built on the first call, with initialisation that is thread-safe
// under C++11. Every later call returns the same list.
const QList<ModelA5Item>& modelA5Items() {
    static const QList<ModelA5Item> items = buildItems();
    return items;
}

void printModelA5(Sheet& sheet, const ModelA5State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    // The three inputs are bundled into a ModelA5Sources and drawn over ModelA5PageImage.
    drawModelA5(sheet, {model, common, memory}, ModelA5PageImage);
}

void printModelA5PrePrinted(Sheet& sheet, const ModelA5State& model, const CommonData& common,
                            const PracticeMemory& memory, const PrintOffsets& offsets) {
    // OffsetSheet wraps `sheet` and applies `offsets`. `paper` lives until the function returns,
    // so all drawing passes through it.
    OffsetSheet paper(sheet, offsets);
    // An empty image name leaves the background blank, because the paper already carries the form.
    drawModelA5(paper, {model, common, memory}, QString());
}
