#include "forms/a6/modela6layout.h"

#include "core/printing/composedtexts.h"
#include "core/printing/offsetsheet.h"
#include "core/printing/sheet.h"

namespace {

using Kind = ModelA6Item::Kind;
using S = ModelA6Sources;

constexpr int Director = TechnicianSlot::WorksDirector;

QString director(const S& s, const char* field) {
    return s.memory.field(ArchiveKind::Technicians, Director, QString::fromLatin1(field));
}

bool directorChosen(const S& s) {
    return s.memory.slotFilled(ArchiveKind::Technicians, Director);
}

QString client(const S& s, const char* field) {
    return s.memory.field(ArchiveKind::Clients, ClientSlot::FirstClient,
                          QString::fromLatin1(field));
}

bool clientChosen(const S& s) {
    return s.memory.slotFilled(ArchiveKind::Clients, ClientSlot::FirstClient);
}

// Shorthands for the rows of the tables.
ModelA6Item text(double x, double y, QString (*source)(const S&), const char* label, double length,
                 bool (*printed)(const S&) = nullptr) {
    return {Kind::Text, {x, y}, printed, source, QString::fromUtf8(label), length};
}

ModelA6Item cross(double x, double y, bool (*printed)(const S&), const char* caption) {
    return {Kind::Cross, {x, y}, printed, nullptr, QString::fromUtf8(caption), 0};
}

QString directorName(const S& s) {
    return titledName(director(s, "titolo"), director(s, "cognome"), director(s, "nome"));
}

QList<ModelA6Item> page1Items() {
    return {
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

        // The works director, when one was chosen.
        text(85, 121, directorName, "Il/La sottoscritto/a", 105, directorChosen),
        text(
            27, 125, [](const S& s) { return director(s, "nascita"); }, "nato/a a", 78,
            directorChosen),
        text(
            112, 125,
            [](const S& s) {
                return dashedDate(director(s, "ngiorno"), director(s, "nmese"),
                                  director(s, "nanno"));
            },
            "il", 24, directorChosen),
        text(
            145, 125, [](const S& s) { return director(s, "cf"); }, "C.F.", 45, directorChosen),
        text(
            35, 129,
            [](const S& s) { return cityWithProvince(director(s, "citta"), director(s, "prov")); },
            "residente a", 56, directorChosen),
        text(
            103, 129, [](const S& s) { return director(s, "indirizzo"); }, "via", 62,
            directorChosen),
        text(
            178, 129, [](const S& s) { return director(s, "cap"); }, "CAP", 12, directorChosen),
        text(
            40, 133,
            [](const S& s) {
                return cityWithProvince(director(s, "cittadom"), director(s, "provdom"));
            },
            "con studio in", 51, directorChosen),
        text(
            103, 133, [](const S& s) { return director(s, "indirizzodom"); }, "via", 62,
            directorChosen),
        text(
            178, 133, [](const S& s) { return director(s, "capdom"); }, "CAP", 12, directorChosen),
        text(
            22, 138, [](const S& s) { return director(s, "tel"); }, "tel.", 32, directorChosen),
        text(
            62, 138, [](const S& s) { return director(s, "cell"); }, "cell.", 34, directorChosen),
        text(
            103, 138, [](const S& s) { return director(s, "fax"); }, "fax", 33, directorChosen),
        text(
            145, 138, [](const S& s) { return director(s, "pec"); }, "PEC", 45, directorChosen),
        text(
            62, 144, [](const S& s) { return director(s, "ordine"); },
            "iscritto all'Ordine / Collegio dei", 35, directorChosen),
        text(
            125, 144, [](const S& s) { return director(s, "provincia"); }, "della provincia di", 65,
            directorChosen),
        text(
            35, 149, [](const S& s) { return director(s, "sez"); }, "sezione", 15, directorChosen),
        text(
            70, 149, [](const S& s) { return director(s, "sett"); }, "settore", 15, directorChosen),
        text(
            125, 149, [](const S& s) { return director(s, "niscr"); },
            "con il numero di iscrizione", 30, directorChosen),

        // The client who gave the assignment.
        text(
            75, 155, [](const S& s) { return clientName(client(s, "cognome"), client(s, "nome")); },
            "incaricato dal Committente", 115, clientChosen),

        // The acceptance and the state of the works at that date.
        text(
            40, 176, [](const S& s) { return s.model.txtdata; }, "in data", 30),
        cross(
            16, 202, [](const S& s) { return s.model.Option1; }, "già iniziati"),
        cross(
            76, 202, [](const S& s) { return s.model.Option2; }, "non ancora iniziati"),

        // What the director declares feasible.
        cross(
            16, 220, [](const S& s) { return s.model.Option3; }, "i lavori progettati"),
        cross(
            16, 227, [](const S& s) { return s.model.Option4; },
            "i lavori che restano da eseguire, avendo preso atto delle opere "
            "effettivamente realizzate"),
    };
}

QList<ModelA6Item> page2Items() {
    return {
        // The director again, so that the two sheets belong together.
        text(47, 27, directorName, "Il/La sottoscritto/a", 143, directorChosen),

        // A director taking over from an earlier one names the seismic
        // authorisations the works hold so far.
        cross(
            16, 50, [](const S& s) { return takesOverFromEarlierDirector(s.model); },
            "subentra ad un precedente Direttore dei Lavori, per i lavori autorizzati con i "
            "seguenti provvedimenti sismici:"),
        text(
            90, 55, [](const S& s) { return s.model.txtnorigine; },
            "provvedimento sismico originario n.", 60),
        text(
            90, 61, [](const S& s) { return s.model.txtnprec1; },
            "provvedimenti in variante/integrazione n.", 45),
        text(
            145, 61, [](const S& s) { return s.model.txtnprec2; }, "n.", 45),
        text(
            90, 67, [](const S& s) { return s.model.txtnprec3; }, "n.", 45),
        text(
            145, 67, [](const S& s) { return s.model.txtnprec4; }, "n.", 45),

        // The identity document, printed whether or not a director was chosen.
        text(
            24, 117, [](const S& s) { return director(s, "tipodoc"); }, "tipo", 40),
        text(
            70, 117, [](const S& s) { return director(s, "ndoc"); }, "n.", 40),
        text(
            130, 117, [](const S& s) { return director(s, "dataril"); }, "rilasciato il", 22),
        text(
            159, 117, [](const S& s) { return director(s, "dachi"); }, "da", 31),

        // The date of the work, when the common data ask for it.
        text(
            30, 140,
            [](const S& s) {
                return workDate(s.common.txtgiorno, s.common.txtmese, s.common.txtanno, true)
                    .value_or(QString());
            },
            "Data", 40, [](const S& s) { return s.common.Check1; }),
    };
}

void drawItems(Sheet& sheet, const QList<ModelA6Item>& items, const S& sources) {
    for (const ModelA6Item& item : items) {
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
}

void drawModelA6(Sheet& sheet, const S& sources, bool pageImages) {
    sheet.beginLayout(pageImages ? ModelA6Page1Image : QString());
    drawItems(sheet, modelA6Items(1), sources);
    sheet.nextPage(pageImages ? ModelA6Page2Image : QString());
    drawItems(sheet, modelA6Items(2), sources);
    sheet.endLayout();
}

} // namespace

const QList<ModelA6Item>& modelA6Items(int page) {
    static const QList<ModelA6Item> first = page1Items();
    static const QList<ModelA6Item> second = page2Items();
    return page == 2 ? second : first;
}

void printModelA6(Sheet& sheet, const ModelA6State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    drawModelA6(sheet, {model, common, memory}, true);
}

void printModelA6PrePrinted(Sheet& sheet, const ModelA6State& model, const CommonData& common,
                            const PracticeMemory& memory, const PrintOffsets& offsets) {
    OffsetSheet paper(sheet, offsets);
    drawModelA6(paper, {model, common, memory}, false);
}
