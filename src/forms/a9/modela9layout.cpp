#include "forms/a9/modela9layout.h"

#include "core/printing/composedtexts.h"
#include "core/printing/offsetsheet.h"
#include "core/printing/sheet.h"

namespace {

using Kind = ModelA9Item::Kind;
using S = ModelA9Sources;
using Source = std::function<QString(const S&)>;
using Condition = std::function<bool(const S&)>;

QString signer(const S& s, const char* field) {
    const int slot = modelA9SignerSlot(s.model);
    return slot == 0 ? QString()
                     : s.memory.field(ArchiveKind::Technicians, slot, QString::fromLatin1(field));
}

bool signerChosen(const S& s) {
    const int slot = modelA9SignerSlot(s.model);
    return slot != 0 && s.memory.slotFilled(ArchiveKind::Technicians, slot);
}

QString signerName(const S& s) {
    return titledName(signer(s, "titolo"), signer(s, "cognome"), signer(s, "nome"));
}

// Sources of the items: a field of who signs, of the common data, of the
// model window.
Source signerField(const char* field) {
    return [field](const S& s) { return signer(s, field); };
}

Source commonField(QString CommonData::*field) {
    return [field](const S& s) { return s.common.*field; };
}

Source modelField(QString ModelA9State::*field) {
    return [field](const S& s) { return s.model.*field; };
}

Source amount(std::size_t i) {
    return [i](const S& s) { return s.model.txtcontr[i]; };
}

Condition chosen(bool ModelA9State::*option) {
    return [option](const S& s) { return s.model.*option; };
}

// The rows of the table: a text with the label and line length of its place
// on the form, a cross with the caption of its box, and a condition added to
// either.
ModelA9Item text(int page, double x, double y, const char* label, double length, Source source) {
    return {page, Kind::Text, {x, y}, {}, std::move(source), QString::fromUtf8(label), length};
}

ModelA9Item cross(int page, double x, double y, const char* caption, Condition printed) {
    return {page, Kind::Cross, {x, y}, std::move(printed), {}, QString::fromUtf8(caption), 0};
}

ModelA9Item when(Condition printed, ModelA9Item item) {
    item.printed = std::move(printed);
    return item;
}

// On page 2 the amounts stand in one column, each level with the caption of
// its code's box, a little above the box's anchor.
constexpr double AmountX = 165;
constexpr double AmountAboveAnchor = 3.5;

ModelA9Item amountBeside(double anchorY, const char* label, std::size_t i) {
    return text(2, AmountX, anchorY - AmountAboveAnchor, label, 25, amount(i));
}

QList<ModelA9Item> buildItems() {
    return {
        // ---- Page 1: office, works, who signs, category ----------------------
        {1,
         Kind::Heading,
         {160, 10},
         {},
         commonField(&CommonData::cmbgenio),
         QStringLiteral("Al Settore Provinciale del Genio Civile di"),
         32},

        text(1, 27, 58, "Comune di", 128, commonField(&CommonData::txtcomune)),
        text(1, 168, 58, "CAP", 22, commonField(&CommonData::txtcap)),
        text(1, 31, 63, "Lavori di", 159, commonField(&CommonData::txtoggetto)),
        text(1, 50, 68, "Ubicazione: via/località", 140, commonField(&CommonData::txtvia)),
        text(1, 50, 75, "foglio", 14, commonField(&CommonData::txtf1)),
        text(1, 80, 75, "particelle", 110, commonField(&CommonData::txtp1)),
        text(1, 50, 79, "foglio", 14, commonField(&CommonData::txtf2)),
        text(1, 80, 79, "particelle", 110, commonField(&CommonData::txtp2)),
        text(1, 66, 84, "foglio", 12, commonField(&CommonData::txtf3)),
        text(1, 95, 84, "particella", 8, commonField(&CommonData::txtp3)),
        text(1, 109, 84, "sub", 81, commonField(&CommonData::txts1)),
        text(1, 66, 88, "foglio", 12, commonField(&CommonData::txtf4)),
        text(1, 95, 88, "particella", 8, commonField(&CommonData::txtp4)),
        text(1, 109, 88, "sub", 81, commonField(&CommonData::txts2)),
        cross(1, 13, 78, "Catasto Terreni",
              [](const S& s) { return !s.common.txtf1.isEmpty() || !s.common.txtf2.isEmpty(); }),
        cross(1, 13, 87, "Catasto Fabbricati",
              [](const S& s) { return !s.common.txtf3.isEmpty() || !s.common.txtf4.isEmpty(); }),

        // Who signs, when the chosen role's slot holds someone.
        when(signerChosen, text(1, 85, 104, "Il/La sottoscritto/a", 105, signerName)),
        when(signerChosen, text(1, 27, 109, "nato/a a", 78, signerField("nascita"))),
        when(signerChosen, text(1, 112, 109, "il", 24,
                                [](const S& s) {
                                    return dashedDate(signer(s, "ngiorno"), signer(s, "nmese"),
                                                      signer(s, "nanno"));
                                })),
        when(signerChosen, text(1, 145, 109, "C.F.", 47, signerField("cf"))),
        when(signerChosen, text(1, 35, 114, "residente a", 56,
                                [](const S& s) {
                                    return cityWithProvince(signer(s, "citta"), signer(s, "prov"));
                                })),
        when(signerChosen, text(1, 103, 114, "via", 62, signerField("indirizzo"))),
        when(signerChosen, text(1, 178, 114, "CAP", 14, signerField("cap"))),
        when(signerChosen, text(1, 40, 119, "con studio in", 51,
                                [](const S& s) {
                                    return cityWithProvince(signer(s, "cittadom"),
                                                            signer(s, "provdom"));
                                })),
        when(signerChosen, text(1, 103, 119, "via", 62, signerField("indirizzodom"))),
        when(signerChosen, text(1, 178, 119, "CAP", 14, signerField("capdom"))),
        when(signerChosen, text(1, 22, 124, "tel.", 32, signerField("tel"))),
        when(signerChosen, text(1, 62, 124, "cell.", 34, signerField("cell"))),
        when(signerChosen, text(1, 103, 124, "fax", 33, signerField("fax"))),
        when(signerChosen, text(1, 145, 124, "PEC", 47, signerField("pec"))),
        when(signerChosen,
             text(1, 62, 130, "iscritto all'Ordine/Collegio dei", 45, signerField("ordine"))),
        when(signerChosen, text(1, 133, 130, "della provincia di", 30, signerField("provincia"))),
        when(signerChosen, text(1, 170, 130, "al n.", 22, signerField("niscr"))),

        // In which role the technician signs.
        cross(1, 16, 144, "Progettista architettonico", chosen(&ModelA9State::Option15)),
        cross(1, 96, 144, "Progettista strutturale", chosen(&ModelA9State::Option16)),
        cross(1, 16, 151, "Rilevatore architettonico", chosen(&ModelA9State::Option17)),
        cross(1, 96, 151, "Verificatore strutturale", chosen(&ModelA9State::Option18)),

        // The category of the works.
        cross(1, 16, 168, "Lavori quantificabili in volumetria", chosen(&ModelA9State::Option1)),
        cross(1, 96, 168, "Lavori non quantificabili per volumetria",
              chosen(&ModelA9State::Option2)),
        cross(1, 16, 175, "Varianti senza incremento di volumetria",
              chosen(&ModelA9State::Option3)),
        cross(1, 96, 175, "Altro", chosen(&ModelA9State::Option4)),

        // ---- Page 2: the codes, the totals, the date -------------------------
        // Code A: volume, amount, class.
        text(2, 60, 38, "Volume strutturale [mc]", 30, modelField(&ModelA9State::txtvolume1)),
        text(2, AmountX, 38, "€", 25, amount(0)),
        cross(2, 16, 47, "A1 (V < 100 mc)", chosen(&ModelA9State::Option5)),
        cross(2, 56, 47, "A2 (100 ≤ V < 1000 mc)", chosen(&ModelA9State::Option6)),
        cross(2, 101, 47, "A3 (1000 ≤ V ≤ 5000 mc)", chosen(&ModelA9State::Option7)),
        cross(2, 146, 47, "A4 (V > 5000 mc)", chosen(&ModelA9State::Option8)),
        // Code B: the same.
        text(2, 60, 66, "Volume strutturale [mc]", 30, modelField(&ModelA9State::txtvolume2)),
        text(2, AmountX, 66, "€", 25, amount(1)),
        cross(2, 16, 75, "B1 (V < 100 mc)", chosen(&ModelA9State::Option9)),
        cross(2, 56, 75, "B2 (100 ≤ V < 1000 mc)", chosen(&ModelA9State::Option10)),
        cross(2, 101, 75, "B3 (1000 ≤ V ≤ 5000 mc)", chosen(&ModelA9State::Option11)),
        cross(2, 146, 75, "B4 (V > 5000 mc)", chosen(&ModelA9State::Option12)),
        // Codes C to G: the tick and the amount; code F has only its amount.
        cross(2, 16, 87,
              "Codice C - Riparazione o intervento locale, altri lavori minori quantificabili "
              "per volumetria",
              chosen(&ModelA9State::Check1)),
        amountBeside(87, "€", 2),
        cross(2, 16, 95,
              "Codice D - Riparazione o intervento locale, altri lavori minori non "
              "quantificabili per volumetria",
              chosen(&ModelA9State::Check2)),
        amountBeside(95, "€", 3),
        cross(2, 16, 103, "Codice E - Lavori non quantificabili come minori",
              chosen(&ModelA9State::Check3)),
        amountBeside(103, "€", 4),
        amountBeside(111, "(50% del contributo versato con l'originaria denuncia)  €", 5),
        cross(2, 16, 119, "Codice G - Altro", chosen(&ModelA9State::Check4)),
        amountBeside(119, "€", 6),

        // The totals and the doubling.
        text(2, AmountX, 131, "Somma dei contributi dei codici identificativi  €", 25,
             modelField(&ModelA9State::txttot1)),
        cross(2, 16, 142, "L'importo va raddoppiato perché i lavori sono in sanatoria",
              chosen(&ModelA9State::Option13)),
        cross(2, 16, 149, "L'importo non va raddoppiato", chosen(&ModelA9State::Option14)),
        text(2, AmountX, 155, "Importo totale del contributo (compreso l'eventuale raddoppio)  €",
             25, modelField(&ModelA9State::txttot2)),
        cross(2, 16, 168, "Si allega il calcolo delle volumetrie", chosen(&ModelA9State::Check5)),

        // The date of the work, when the common data ask for it, and who signs.
        text(2, 30, 190, "Data", 40,
             [](const S& s) {
                 return workDate(s.common.txtgiorno, s.common.txtmese, s.common.txtanno,
                                 s.common.Check1)
                     .value_or(QString());
             }),
        when(signerChosen, text(2, 125, 196, "", 65, signerName)),
    };
}

void drawModelA9(Sheet& sheet, const ModelA9Sources& sources, bool withImages) {
    const auto image = [withImages](int page) {
        return withImages ? ModelA9PageImages.at(page - 1) : QString();
    };
    sheet.beginLayout(image(1));
    int page = 1;
    for (const ModelA9Item& item : modelA9Items()) {
        while (page < item.page)
            sheet.nextPage(image(++page));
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
    while (page < ModelA9PageImages.size())
        sheet.nextPage(image(++page));
    sheet.endLayout();
}

} // namespace

const QList<ModelA9Item>& modelA9Items() {
    static const QList<ModelA9Item> items = buildItems();
    return items;
}

int modelA9SignerSlot(const ModelA9State& model) {
    if (model.Option15)
        return TechnicianSlot::ArchitecturalDesigner;
    if (model.Option16)
        return TechnicianSlot::StructuralDesigner;
    if (model.Option17)
        return TechnicianSlot::ArchitecturalSurveyor;
    if (model.Option18)
        return TechnicianSlot::StructuralChecker;
    return 0;
}

void printModelA9(Sheet& sheet, const ModelA9State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    drawModelA9(sheet, {model, common, memory}, true);
}

void printModelA9PrePrinted(Sheet& sheet, const ModelA9State& model, const CommonData& common,
                            const PracticeMemory& memory, const PrintOffsets& offsets) {
    OffsetSheet paper(sheet, offsets);
    drawModelA9(paper, {model, common, memory}, false);
}
