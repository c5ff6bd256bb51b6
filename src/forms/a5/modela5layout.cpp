#include "forms/a5/modela5layout.h"

#include "core/printing/composedtexts.h"
#include "core/printing/offsetsheet.h"
#include "core/printing/sheet.h"

namespace {

using Kind = ModelA5Item::Kind;
using S = ModelA5Sources;
using Source = std::function<QString(const S&)>;
using Condition = std::function<bool(const S&)>;

constexpr int Geologist = TechnicianSlot::Geologist;

QString geologist(const S& s, const char* field) {
    return s.memory.field(ArchiveKind::Technicians, Geologist, QString::fromLatin1(field));
}

// Sources of the items: a field of the geologist, of the common data, of the
// model window.
Source geologistField(const char* field) {
    return [field](const S& s) { return geologist(s, field); };
}

Source commonField(QString CommonData::*field) {
    return [field](const S& s) { return s.common.*field; };
}

Source drawing(std::size_t i) {
    return [i](const S& s) { return s.model.cmbElab[i]; };
}

Condition optionChosen(bool ModelA5State::*option) {
    return [option](const S& s) { return s.model.*option; };
}

bool geologistChosen(const S& s) {
    return s.memory.slotFilled(ArchiveKind::Technicians, Geologist);
}

bool publicEmployee(const S& s) {
    return !s.model.txtPA.isEmpty();
}

bool memberOfOrder(const S& s) {
    return s.model.txtPA.isEmpty();
}

// The rows of the table: a text with the label and line length of its place
// on the form, a cross with the caption of its box, and a condition added to
// either.
ModelA5Item text(double x, double y, const char* label, double length, Source source) {
    return {Kind::Text, {x, y}, {}, std::move(source), QString::fromUtf8(label), length};
}

ModelA5Item cross(double x, double y, const char* caption, Condition printed) {
    return {Kind::Cross, {x, y}, std::move(printed), {}, QString::fromUtf8(caption), 0};
}

ModelA5Item when(Condition printed, ModelA5Item item) {
    item.printed = std::move(printed);
    return item;
}

double drawingLine(int line) {
    return ModelA5DrawingListTop + line * ModelA5DrawingListStep;
}

QList<ModelA5Item> buildItems() {
    return {
        // The seat of the office, in the heading's font.
        {Kind::Heading,
         {160, 10},
         {},
         commonField(&CommonData::cmbgenio),
         QStringLiteral("Al Settore Provinciale del Genio Civile di"),
         32},

        // The works and their site.
        text(27, 74, "Comune di", 128, commonField(&CommonData::txtcomune)),
        text(168, 74, "CAP", 22, commonField(&CommonData::txtcap)),
        text(31, 79, "Lavori di", 159, commonField(&CommonData::txtoggetto)),
        text(50, 87, "Ubicazione: via/località", 140, commonField(&CommonData::txtvia)),
        text(50, 96, "foglio", 14, commonField(&CommonData::txtf1)),
        text(80, 96, "particelle", 110, commonField(&CommonData::txtp1)),
        text(50, 100, "foglio", 14, commonField(&CommonData::txtf2)),
        text(80, 100, "particelle", 110, commonField(&CommonData::txtp2)),
        text(66, 104, "foglio", 12, commonField(&CommonData::txtf3)),
        text(95, 104, "particella", 8, commonField(&CommonData::txtp3)),
        text(109, 104, "sub", 81, commonField(&CommonData::txts1)),
        text(66, 108, "foglio", 12, commonField(&CommonData::txtf4)),
        text(95, 108, "particella", 8, commonField(&CommonData::txtp4)),
        text(109, 108, "sub", 81, commonField(&CommonData::txts2)),
        cross(13, 99, "Catasto Terreni",
              [](const S& s) { return !s.common.txtf1.isEmpty() || !s.common.txtf2.isEmpty(); }),
        cross(13, 108, "Catasto Fabbricati",
              [](const S& s) { return !s.common.txtf3.isEmpty() || !s.common.txtf4.isEmpty(); }),

        // The geologist, when one was chosen.
        when(geologistChosen, text(85, 121, "Il/La sottoscritto/a", 105,
                                   [](const S& s) {
                                       return titledName(geologist(s, "titolo"),
                                                         geologist(s, "cognome"),
                                                         geologist(s, "nome"));
                                   })),
        when(geologistChosen, text(27, 125, "nato/a a", 78, geologistField("nascita"))),
        when(geologistChosen, text(112, 125, "il", 24,
                                   [](const S& s) {
                                       return dashedDate(geologist(s, "ngiorno"),
                                                         geologist(s, "nmese"),
                                                         geologist(s, "nanno"));
                                   })),
        when(geologistChosen, text(145, 125, "C.F.", 47, geologistField("cf"))),
        when(geologistChosen, text(35, 129, "residente a", 56,
                                   [](const S& s) {
                                       return cityWithProvince(geologist(s, "citta"),
                                                               geologist(s, "prov"));
                                   })),
        when(geologistChosen, text(103, 129, "via", 62, geologistField("indirizzo"))),
        when(geologistChosen, text(178, 129, "CAP", 14, geologistField("cap"))),
        when(geologistChosen, text(40, 133, "con studio in", 51,
                                   [](const S& s) {
                                       return cityWithProvince(geologist(s, "cittadom"),
                                                               geologist(s, "provdom"));
                                   })),
        when(geologistChosen, text(103, 133, "via", 62, geologistField("indirizzodom"))),
        when(geologistChosen, text(178, 133, "CAP", 14, geologistField("capdom"))),
        when(geologistChosen, text(22, 138, "tel.", 32, geologistField("tel"))),
        when(geologistChosen, text(62, 138, "cell.", 34, geologistField("cell"))),
        when(geologistChosen, text(103, 138, "fax", 33, geologistField("fax"))),
        when(geologistChosen, text(145, 138, "PEC", 47, geologistField("pec"))),

        // The order every geologist belongs to.
        text(100, 158, "abilitato all'esercizio della professione e iscritto all'Ordine dei", 40,
             [](const S&) { return QStringLiteral("Geologi"); }),

        // Either employed by a public administration...
        cross(16, 180, "in quanto dipendente della Pubblica Amministrazione", publicEmployee),
        when(publicEmployee,
             text(130, 176, "denominazione", 60, [](const S& s) { return s.model.txtPA; })),
        // ... or practising as a registered member of the order.
        cross(16, 168, "iscritto all'Albo", memberOfOrder),
        when(memberOfOrder,
             text(95, 165, "dell'Ordine dei Geologi della Regione", 58, geologistField("ordine"))),
        when(memberOfOrder, text(168, 165, "sez.", 4, geologistField("sez"))),
        when(memberOfOrder, text(180, 165, "sett.", 12, geologistField("sett"))),
        when(memberOfOrder, text(22, 169, "n.", 40, geologistField("niscr"))),

        // The project documents, left column then right column.
        text(20, drawingLine(1), "1.", 88, drawing(0)),
        text(20, drawingLine(2), "2.", 88, drawing(1)),
        text(115, drawingLine(1), "3.", 77, drawing(2)),
        text(115, drawingLine(2), "4.", 77, drawing(3)),

        // The body of rules followed.
        cross(16, 248, "D.M. 14 gennaio 2008", optionChosen(&ModelA5State::Option1)),
        cross(81, 248, "D.M. 14 settembre 2005", optionChosen(&ModelA5State::Option2)),
        cross(126, 248, "Norme previgenti al D.M. 14 settembre 2005",
              optionChosen(&ModelA5State::Option3)),

        // The identity document, printed whether or not a geologist was chosen.
        text(24, 261, "tipo", 40, geologistField("tipodoc")),
        text(70, 261, "n.", 48, geologistField("ndoc")),
        text(138, 261, "rilasciato il", 16, geologistField("dataril")),
        text(159, 261, "da", 33, geologistField("dachi")),

        // The date of the work, when the common data ask for it.
        text(30, 273, "Data", 40,
             [](const S& s) {
                 return workDate(s.common.txtgiorno, s.common.txtmese, s.common.txtanno,
                                 s.common.Check1)
                     .value_or(QString());
             }),
    };
}

void drawModelA5(Sheet& sheet, const ModelA5Sources& sources, const QString& pageImage) {
    sheet.beginLayout(pageImage);
    for (const ModelA5Item& item : modelA5Items()) {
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
    sheet.endLayout();
}

} // namespace

const QList<ModelA5Item>& modelA5Items() {
    static const QList<ModelA5Item> items = buildItems();
    return items;
}

void printModelA5(Sheet& sheet, const ModelA5State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    drawModelA5(sheet, {model, common, memory}, ModelA5PageImage);
}

void printModelA5PrePrinted(Sheet& sheet, const ModelA5State& model, const CommonData& common,
                            const PracticeMemory& memory, const PrintOffsets& offsets) {
    OffsetSheet paper(sheet, offsets);
    drawModelA5(paper, {model, common, memory}, QString());
}
