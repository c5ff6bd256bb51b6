/*
 * Describes the two pages of Model A9 as a fixed item table. Each item has a page number, a kind
 * (heading, text or cross), a position, an optional printed predicate and an optional text source.
 * The signer comes from the technician slot that matches the first chosen role option, and the
 * signer's rows print only when that slot is filled. drawModelA9 walks the table in order and
 * turns pages as the items' page numbers rise. printModelA9 draws over the page images, and
 * printModelA9PrePrinted draws without them through an OffsetSheet.
 */
#include "printing/modela9layout.h"

#include "printing/composedtexts.h"
#include "printing/offsetsheet.h"
#include "printing/sheet.h"

namespace {

using Kind = ModelA9Item::Kind;
using S = ModelA9Sources;

// Reads one field of the signer's record. With no role chosen the slot is 0, so an empty string is
// returned without reading the memory.
QString signer(const S& s, const char* field) {
    // The slot is worked out again on every field read, straight from the role options of the
    // model.
    const int slot = modelA9SignerSlot(s.model);
    return slot == 0 ? QString()
                     : s.memory.field(ArchiveKind::Technicians, slot, QString::fromLatin1(field));
}

bool signerChosen(const S& s) {
    const int slot = modelA9SignerSlot(s.model);
    // The signer's rows need both a chosen role and a filled slot. A role whose technician slot is
    // empty prints no personal data.
    return slot != 0 && s.memory.slotFilled(ArchiveKind::Technicians, slot);
}

// This name is used twice: on page 1 after "Il/La sottoscritto/a", and at the signature on page 2.
QString signerName(const S& s) {
    return titledName(signer(s, "titolo"), signer(s, "cognome"), signer(s, "nome"));
}

// Rows of the codes on page 2: a code's amount stands level with the caption
// of its box, a little above the box's anchor.
constexpr double AmountX = 165;
// Codes C to G place their amount at the box's y minus this, so code C, with its box at 87, gets
// its amount at 83.5. Codes A and B instead print their amount level with the volume row.
constexpr double AmountAboveAnchor = 3.5;

// The items must stay in non-decreasing page order, because drawModelA9 only turns pages forward.
// An item for page 1 placed after page-2 items would be drawn on page 2.
QList<ModelA9Item> buildItems() {
    const auto text = [](int page, double x, double y, QString (*source)(const S&),
                         const char* label, double length, bool (*printed)(const S&) = nullptr) {
        // Leaving `printed` as nullptr makes the row print every time.
        return ModelA9Item{page,  Kind::Text, {x, y}, printed, source, QString::fromUtf8(label),
                           length};
    };
    // A cross has no source and zero length; its predicate alone decides the mark.
    const auto cross = [](int page, double x, double y, bool (*printed)(const S&),
                          const char* caption) {
        return ModelA9Item{page, Kind::Cross, {x, y}, printed, nullptr, QString::fromUtf8(caption),
                           0};
    };

    // The brace list converts directly to the returned QList, and its order is the drawing order.
    return {
        // ---- Page 1: office, works, who signs, category ----------------------
        {1,
         Kind::Heading,
         {160, 10},
         nullptr,
         [](const S& s) { return s.common.cmbgenio; },
         QStringLiteral("Al Settore Provinciale del Genio Civile di"),
         32},

        text(
            1, 27, 58, [](const S& s) { return s.common.txtcomune; }, "Comune di", 128),
        text(
            1, 168, 58, [](const S& s) { return s.common.txtcap; }, "CAP", 22),
        text(
            1, 31, 63, [](const S& s) { return s.common.txtoggetto; }, "Lavori di", 159),
        text(
            1, 50, 68, [](const S& s) { return s.common.txtvia; }, "Ubicazione: via/località", 140),
        text(
            1, 50, 75, [](const S& s) { return s.common.txtf1; }, "foglio", 14),
        text(
            1, 80, 75, [](const S& s) { return s.common.txtp1; }, "particelle", 110),
        text(
            1, 50, 79, [](const S& s) { return s.common.txtf2; }, "foglio", 14),
        text(
            1, 80, 79, [](const S& s) { return s.common.txtp2; }, "particelle", 110),
        text(
            1, 66, 84, [](const S& s) { return s.common.txtf3; }, "foglio", 12),
        text(
            1, 95, 84, [](const S& s) { return s.common.txtp3; }, "particella", 8),
        text(
            1, 109, 84, [](const S& s) { return s.common.txts1; }, "sub", 81),
        text(
            1, 66, 88, [](const S& s) { return s.common.txtf4; }, "foglio", 12),
        text(
            1, 95, 88, [](const S& s) { return s.common.txtp4; }, "particella", 8),
        text(
            1, 109, 88, [](const S& s) { return s.common.txts2; }, "sub", 81),
        cross(
            1, 13, 78,
            [](const S& s) { return !s.common.txtf1.isEmpty() || !s.common.txtf2.isEmpty(); },
            "Catasto Terreni"),
        cross(
            1, 13, 87,
            [](const S& s) { return !s.common.txtf3.isEmpty() || !s.common.txtf4.isEmpty(); },
            "Catasto Fabbricati"),

        text(1, 85, 104, signerName, "Il/La sottoscritto/a", 105, signerChosen),
        text(
            1, 27, 109, [](const S& s) { return signer(s, "nascita"); }, "nato/a a", 78,
            signerChosen),
        text(
            1, 112, 109,
            [](const S& s) {
                // The birth date is joined from the separate day, month and year fields of the
                // signer's record.
                return dashedDate(signer(s, "ngiorno"), signer(s, "nmese"), signer(s, "nanno"));
            },
            "il", 24, signerChosen),
        text(
            1, 145, 109, [](const S& s) { return signer(s, "cf"); }, "C.F.", 47, signerChosen),
        text(
            1, 35, 114,
            [](const S& s) { return cityWithProvince(signer(s, "citta"), signer(s, "prov")); },
            "residente a", 56, signerChosen),
        text(
            1, 103, 114, [](const S& s) { return signer(s, "indirizzo"); }, "via", 62,
            signerChosen),
        text(
            1, 178, 114, [](const S& s) { return signer(s, "cap"); }, "CAP", 14, signerChosen),
        text(
            1, 40, 119,
            [](const S& s) {
                // The office city with its province comes from the "dom" fields, which are kept
                // apart from the residence fields.
                return cityWithProvince(signer(s, "cittadom"), signer(s, "provdom"));
            },
            "con studio in", 51, signerChosen),
        text(
            1, 103, 119, [](const S& s) { return signer(s, "indirizzodom"); }, "via", 62,
            signerChosen),
        text(
            1, 178, 119, [](const S& s) { return signer(s, "capdom"); }, "CAP", 14, signerChosen),
        text(
            1, 22, 124, [](const S& s) { return signer(s, "tel"); }, "tel.", 32, signerChosen),
        text(
            1, 62, 124, [](const S& s) { return signer(s, "cell"); }, "cell.", 34, signerChosen),
        text(
            1, 103, 124, [](const S& s) { return signer(s, "fax"); }, "fax", 33, signerChosen),
        text(
            1, 145, 124, [](const S& s) { return signer(s, "pec"); }, "PEC", 47, signerChosen),
        text(
            1, 62, 130, [](const S& s) { return signer(s, "ordine"); },
            "iscritto all'Ordine/Collegio dei", 45, signerChosen),
        text(
            1, 133, 130, [](const S& s) { return signer(s, "provincia"); }, "della provincia di",
            30, signerChosen),
        text(
            1, 170, 130, [](const S& s) { return signer(s, "niscr"); }, "al n.", 22, signerChosen),

        // In which role the technician signs.
        cross(
            1, 16, 144, [](const S& s) { return s.model.Option15; }, "Progettista architettonico"),
        cross(
            1, 96, 144, [](const S& s) { return s.model.Option16; }, "Progettista strutturale"),
        cross(
            1, 16, 151, [](const S& s) { return s.model.Option17; }, "Rilevatore architettonico"),
        cross(
            1, 96, 151, [](const S& s) { return s.model.Option18; }, "Verificatore strutturale"),

        // The category of the works.
        cross(
            1, 16, 168, [](const S& s) { return s.model.Option1; },
            "Lavori quantificabili in volumetria"),
        cross(
            1, 96, 168, [](const S& s) { return s.model.Option2; },
            "Lavori non quantificabili per volumetria"),
        cross(
            1, 16, 175, [](const S& s) { return s.model.Option3; },
            "Varianti senza incremento di volumetria"),
        cross(
            1, 96, 175, [](const S& s) { return s.model.Option4; }, "Altro"),

        // ---- Page 2: the codes, the totals, the date -------------------------
        // Code A: volume, class, amount.
        text(
            2, 60, 38, [](const S& s) { return s.model.txtvolume1; }, "Volume strutturale [mc]",
            30),
        text(
            2, AmountX, 38, [](const S& s) { return s.model.txtcontr[0]; }, "€", 25),
        cross(
            2, 16, 47, [](const S& s) { return s.model.Option5; }, "A1 (V < 100 mc)"),
        cross(
            2, 56, 47, [](const S& s) { return s.model.Option6; }, "A2 (100 ≤ V < 1000 mc)"),
        cross(
            2, 101, 47, [](const S& s) { return s.model.Option7; }, "A3 (1000 ≤ V ≤ 5000 mc)"),
        cross(
            2, 146, 47, [](const S& s) { return s.model.Option8; }, "A4 (V > 5000 mc)"),
        // Code B: the same.
        text(
            2, 60, 66, [](const S& s) { return s.model.txtvolume2; }, "Volume strutturale [mc]",
            30),
        text(
            2, AmountX, 66, [](const S& s) { return s.model.txtcontr[1]; }, "€", 25),
        cross(
            2, 16, 75, [](const S& s) { return s.model.Option9; }, "B1 (V < 100 mc)"),
        cross(
            2, 56, 75, [](const S& s) { return s.model.Option10; }, "B2 (100 ≤ V < 1000 mc)"),
        cross(
            2, 101, 75, [](const S& s) { return s.model.Option11; }, "B3 (1000 ≤ V ≤ 5000 mc)"),
        cross(
            2, 146, 75, [](const S& s) { return s.model.Option12; }, "B4 (V > 5000 mc)"),
        // Codes C to G: the tick and the amount.
        cross(
            2, 16, 87, [](const S& s) { return s.model.Check1; },
            "Codice C - Riparazione o intervento locale, altri lavori minori quantificabili "
            "per volumetria"),
        text(
            2, AmountX, 87 - AmountAboveAnchor, [](const S& s) { return s.model.txtcontr[2]; }, "€",
            25),
        cross(
            2, 16, 95, [](const S& s) { return s.model.Check2; },
            "Codice D - Riparazione o intervento locale, altri lavori minori non "
            "quantificabili per volumetria"),
        text(
            2, AmountX, 95 - AmountAboveAnchor, [](const S& s) { return s.model.txtcontr[3]; }, "€",
            25),
        cross(
            2, 16, 103, [](const S& s) { return s.model.Check3; },
            "Codice E - Lavori non quantificabili come minori"),
        text(
            2, AmountX, 103 - AmountAboveAnchor, [](const S& s) { return s.model.txtcontr[4]; },
            "€", 25),
        text(
            2, AmountX, 111 - AmountAboveAnchor, [](const S& s) { return s.model.txtcontr[5]; },
            "(50% del contributo versato con l'originaria denuncia)  €", 25),
        cross(
            2, 16, 119, [](const S& s) { return s.model.Check4; }, "Codice G - Altro"),
        text(
            2, AmountX, 119 - AmountAboveAnchor, [](const S& s) { return s.model.txtcontr[6]; },
            "€", 25),

        // The totals and the doubling.
        text(
            2, AmountX, 131, [](const S& s) { return s.model.txttot1; },
            "Somma dei contributi dei codici identificativi  €", 25),
        cross(
            2, 16, 142, [](const S& s) { return s.model.Option13; },
            "L'importo va raddoppiato perché i lavori sono in sanatoria"),
        cross(
            2, 16, 149, [](const S& s) { return s.model.Option14; },
            "L'importo non va raddoppiato"),
        text(
            2, AmountX, 155, [](const S& s) { return s.model.txttot2; },
            "Importo totale del contributo (compreso l'eventuale raddoppio)  €", 25),
        cross(
            2, 16, 168, [](const S& s) { return s.model.Check5; },
            "Si allega il calcolo delle volumetrie"),

        // The date of the work, when the common data ask for it, and who signs.
        text(
            2, 30, 190,
            [](const S& s) {
                // An absent work date prints as an empty string. The row prints only when Check1
                // of the common data is set.
                return workDate(s.common.txtgiorno, s.common.txtmese, s.common.txtanno, true)
                    .value_or(QString());
            },
            "Data", 40, [](const S& s) { return s.common.Check1; }),
        text(2, 125, 196, signerName, "", 65, signerChosen),
    };
}

// `withImages` chooses between the page images and blank backgrounds, page by page.
void drawModelA9(Sheet& sheet, const ModelA9Sources& sources, bool withImages) {
    const auto image = [withImages](int page) {
        // Page numbers start at 1, while ModelA9PageImages starts at 0, so page 2 uses
        // ModelA9PageImages.at(1).
        return withImages ? ModelA9PageImages.at(page - 1) : QString();
    };
    // Only the first page opens with beginLayout; each later page comes from nextPage.
    sheet.beginLayout(image(1));
    // Holds the page now being drawn, which starts at the first.
    int page = 1;
    for (const ModelA9Item& item : modelA9Items()) {
        // The page turns before the predicate check, so it happens even when the first item of a
        // new page is skipped. A gap turns page by page: an item on page 3 after page 1 turns
        // twice.
        while (page < item.page)
            sheet.nextPage(image(++page));
        // An item with no predicate always prints; the others are skipped when their predicate
        // returns false.
        if (item.printed && !item.printed(sources))
            continue;
        switch (item.kind) {
        case Kind::Heading:
            sheet.headingAt(item.at.x(), item.at.y(), item.text(sources));
            break;
        case Kind::Text:
            sheet.textAt(item.at, item.text(sources));
            break;
        case Kind::Cross:
            sheet.crossMark(item.at);
            break;
        }
    }
    // The remaining pages are turned so the output has as many pages as ModelA9PageImages holds,
    // even if the table ends early. This also holds for blank pre-printed output.
    while (page < ModelA9PageImages.size())
        sheet.nextPage(image(++page));
    sheet.endLayout();
}

} // namespace

// The static is built on the first call and shared by every later caller.
const QList<ModelA9Item>& modelA9Items() {
    static const QList<ModelA9Item> items = buildItems();
    return items;
}

// The first chosen role in the order Option15, Option16, Option17, Option18 wins. With both
// Option16 and Option18 set, the result is StructuralDesigner.
int modelA9SignerSlot(const ModelA9State& model) {
    if (model.Option15)
        return TechnicianSlot::ArchitecturalDesigner;
    if (model.Option16)
        return TechnicianSlot::StructuralDesigner;
    if (model.Option17)
        return TechnicianSlot::ArchitecturalSurveyor;
    if (model.Option18)
        return TechnicianSlot::StructuralChecker;
    // With no role chosen the result is 0, which signer and signerChosen treat as having no
    // signer.
    return 0;
}

void printModelA9(Sheet& sheet, const ModelA9State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    // Passing `true` draws every page over its image.
    drawModelA9(sheet, {model, common, memory}, true);
}

void printModelA9PrePrinted(Sheet& sheet, const ModelA9State& model, const CommonData& common,
                            const PracticeMemory& memory, const PrintOffsets& offsets) {
    // All drawing goes through `paper`, which shifts it by `offsets` and lives until the function
    // returns.
    OffsetSheet paper(sheet, offsets);
    // Passing `false` leaves every background blank, because the paper already carries the form.
    drawModelA9(paper, {model, common, memory}, false);
}
