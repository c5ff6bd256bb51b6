#include "forms/a3/modela3layout.h"

#include "core/printing/composedtexts.h"
#include "core/printing/offsetsheet.h"
#include "core/printing/sheet.h"

#include <algorithm>

namespace {

using Kind = ModelA3Item::Kind;
using S = ModelA3Sources;
using Condition = std::function<bool(const S&)>;
using Source = std::function<QString(const S&)>;

const QString& designerRole() {
    return assignmentRoles().at(0); // "Progettista architettonico"
}
const QString& surveyorRole() {
    return assignmentRoles().at(1); // "Rilevatore architettonico"
}

// A further technician takes part in the statements when chosen and given an
// architectural role; slots 1 and 2 hold those roles by themselves.
struct Candidate {
    int slot;
    QString role;
};

bool samePerson(const PracticeMemory& memory, int a, int b) {
    for (const char* field : {"cognome", "nome", "nanno"}) {
        const QString name = QString::fromLatin1(field);
        if (memory.field(ArchiveKind::Technicians, a, name) !=
            memory.field(ArchiveKind::Technicians, b, name))
            return false;
    }
    return true;
}

QString declarantField(const S& s, const char* field) {
    if (s.declarant.slot == 0)
        return QString();
    return s.memory.field(ArchiveKind::Technicians, s.declarant.slot, QString::fromLatin1(field));
}

bool declarantNamed(const S& s) {
    return s.declarant.slot > 0 && s.memory.slotFilled(ArchiveKind::Technicians, s.declarant.slot);
}

bool publicEmployee(const S& s) {
    return !s.model.txtPA.isEmpty();
}

bool freelance(const S& s) {
    return s.model.txtPA.isEmpty();
}

// Shorthands for the rows of the tables.
ModelA3Item text(double x, double y, Source source, const char* label, double length,
                 Condition printed = {}) {
    return {Kind::Text, {x, y}, std::move(printed), std::move(source), QString::fromUtf8(label),
            length};
}

ModelA3Item cross(double x, double y, Condition printed, const char* caption) {
    return {Kind::Cross, {x, y}, std::move(printed), {}, QString::fromUtf8(caption), 0};
}

Source field(const char* name) {
    return [name](const S& s) { return declarantField(s, name); };
}

QList<ModelA3Item> page1Items() {
    return {
        // The seat of the office, in the heading's font.
        {Kind::Heading,
         {160, 10},
         {},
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

        // The declarant, when the work names one.
        text(
            85, 121,
            [](const S& s) {
                return titledName(declarantField(s, "titolo"), declarantField(s, "cognome"),
                                  declarantField(s, "nome"));
            },
            "Il/La sottoscritto/a", 105, declarantNamed),
        text(27, 125, field("nascita"), "nato/a a", 78, declarantNamed),
        text(
            112, 125,
            [](const S& s) {
                return dashedDate(declarantField(s, "ngiorno"), declarantField(s, "nmese"),
                                  declarantField(s, "nanno"));
            },
            "il", 24, declarantNamed),
        text(145, 125, field("cf"), "C.F.", 45, declarantNamed),
        text(
            35, 129,
            [](const S& s) {
                return cityWithProvince(declarantField(s, "citta"), declarantField(s, "prov"));
            },
            "residente a", 56, declarantNamed),
        text(103, 129, field("indirizzo"), "via", 62, declarantNamed),
        text(178, 129, field("cap"), "CAP", 12, declarantNamed),
        text(
            40, 133,
            [](const S& s) {
                return cityWithProvince(declarantField(s, "cittadom"),
                                        declarantField(s, "provdom"));
            },
            "con studio in", 51, declarantNamed),
        text(103, 133, field("indirizzodom"), "via", 62, declarantNamed),
        text(178, 133, field("capdom"), "CAP", 12, declarantNamed),
        text(22, 138, field("tel"), "tel.", 32, declarantNamed),
        text(62, 138, field("cell"), "cell.", 34, declarantNamed),
        text(103, 138, field("fax"), "fax", 33, declarantNamed),
        text(145, 138, field("pec"), "PEC", 45, declarantNamed),

        // The roles in which the declarant signs.
        cross(
            34, 148, [](const S& s) { return s.declarant.designer; }, "Progettista architettonico"),
        cross(
            94, 148, [](const S& s) { return s.declarant.surveyor; }, "Rilevatore architettonico"),

        // Either a freelance member of a professional order...
        cross(16, 163, freelance, "libero professionista iscritto all'Ordine / Collegio dei"),
        text(86, 159.5, field("ordine"), "", 40, freelance),
        text(160, 159.5, field("provincia"), "della provincia di", 30, freelance),
        text(35, 165, field("sez"), "sezione", 15, freelance),
        text(70, 165, field("sett"), "settore", 15, freelance),
        text(125, 165, field("niscr"), "con il numero di iscrizione", 30, freelance),
        // ... or employed by a public administration.
        cross(16, 178, publicEmployee, "dipendente della Pubblica Amministrazione"),
        text(
            80, 174.5, [](const S& s) { return s.model.txtPA; }, "", 110, publicEmployee),

        // Who gave the assignment.
        cross(
            16, 199, [](const S& s) { return s.model.Option1; }, "Proprietario / Committente"),
        cross(
            76, 199, [](const S& s) { return s.model.Option2; }, "competente Settore regionale"),
        cross(
            136, 199, [](const S& s) { return s.model.Option3; }, "Collaudatore d'Ufficio"),

        // Raising and extension of an existing building.
        cross(
            16, 226, [](const S& s) { return s.model.Check20; },
            "non comporta la realizzazione di nuovi piani"),
        cross(
            96, 226, [](const S& s) { return s.model.Check21; },
            "comporta un nuovo piano, ma per la prima volta"),
        cross(
            16, 247, [](const S& s) { return s.model.Check22; }, "NON comporta ampliamento"),
        cross(
            96, 247, [](const S& s) { return s.model.Check23; },
            "comporta ampliamento dell'ultimo piano"),
    };
}

QList<ModelA3Item> page2Items() {
    QList<ModelA3Item> items{
        // The declarant again, so that the two sheets of a statement belong
        // together when several statements are filed.
        text(
            47, 27,
            [](const S& s) {
                return titledName(declarantField(s, "titolo"), declarantField(s, "cognome"),
                                  declarantField(s, "nome"));
            },
            "Il/La sottoscritto/a", 143, declarantNamed),
        cross(
            16, 50, [](const S& s) { return s.model.Check1; },
            "che gli elaborati progettuali architettonici sono identici a quelli presentati "
            "per il rilascio del titolo abilitativo"),
    };

    // The project drawings, first column then second.
    for (int i = 0; i < ModelA3DrawingCount; ++i) {
        const QPointF at = modelA3DrawingPlace(i);
        const bool firstColumn = i < ModelA3DrawingsPerColumn;
        items.append({Kind::Text,
                      at,
                      {},
                      [i](const S& s) { return s.model.cmbElab[std::size_t(i)]; },
                      QStringLiteral("%1.").arg(i + 1),
                      firstColumn ? 85.0 : 75.0});
    }

    items.append({
        // The identity document, printed whether or not a declarant is named.
        text(24, 183, field("tipodoc"), "tipo", 40),
        text(70, 183, field("ndoc"), "n.", 40),
        text(130, 183, field("dataril"), "rilasciato il", 22),
        text(159, 183, field("dachi"), "da", 31),

        // The date of the work, when the common data ask for it.
        text(
            30, 205,
            [](const S& s) {
                return workDate(s.common.txtgiorno, s.common.txtmese, s.common.txtanno, true)
                    .value_or(QString());
            },
            "Data", 40, [](const S& s) { return s.common.Check1; }),
    });
    return items;
}

void drawItems(Sheet& sheet, const QList<ModelA3Item>& items, const S& sources) {
    for (const ModelA3Item& item : items) {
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

// Every statement starts on a new sheet of the one job; the routine ends the
// job (or, in a print-all run, leaves it open) once, after the last one.
void drawModelA3(Sheet& sheet, const ModelA3State& model, const CommonData& common,
                 const PracticeMemory& memory, bool pageImages) {
    const QString page1 = pageImages ? ModelA3Page1Image : QString();
    const QString page2 = pageImages ? ModelA3Page2Image : QString();
    const QList<ModelA3Declarant> declarants = modelA3Declarants(common, memory);
    sheet.beginLayout(page1);
    for (qsizetype n = 0; n < declarants.size(); ++n) {
        const S sources{model, common, memory, declarants.at(n)};
        if (n > 0)
            sheet.nextPage(page1);
        drawItems(sheet, modelA3Items(1), sources);
        sheet.nextPage(page2);
        drawItems(sheet, modelA3Items(2), sources);
    }
    sheet.endLayout();
}

} // namespace

QList<ModelA3Declarant> modelA3Declarants(const CommonData& common, const PracticeMemory& memory) {
    const Candidate candidates[] = {
        {TechnicianSlot::ArchitecturalDesigner, designerRole()},
        {TechnicianSlot::ArchitecturalSurveyor, surveyorRole()},
        {TechnicianSlot::OtherTechnician1, common.cmbinc1},
        {TechnicianSlot::OtherTechnician2, common.cmbinc2},
    };
    QList<ModelA3Declarant> declarants;
    for (const Candidate& candidate : candidates) {
        const bool designer = candidate.role == designerRole();
        const bool surveyor = candidate.role == surveyorRole();
        if ((!designer && !surveyor) ||
            !memory.slotFilled(ArchiveKind::Technicians, candidate.slot))
            continue;
        auto same =
            std::find_if(declarants.begin(), declarants.end(), [&](const ModelA3Declarant& d) {
                return samePerson(memory, d.slot, candidate.slot);
            });
        if (same == declarants.end())
            same = declarants.insert(declarants.end(), ModelA3Declarant{candidate.slot});
        same->designer = same->designer || designer;
        same->surveyor = same->surveyor || surveyor;
    }
    if (declarants.isEmpty())
        declarants.append(ModelA3Declarant{});
    return declarants;
}

QPointF modelA3DrawingPlace(int index) {
    const int column = index / ModelA3DrawingsPerColumn;
    const int row = index % ModelA3DrawingsPerColumn;
    return {column == 0 ? 22.0 : 115.0, ModelA3DrawingListTop + row * ModelA3DrawingListStep};
}

const QList<ModelA3Item>& modelA3Items(int page) {
    static const QList<ModelA3Item> first = page1Items();
    static const QList<ModelA3Item> second = page2Items();
    return page == 2 ? second : first;
}

void printModelA3(Sheet& sheet, const ModelA3State& model, const CommonData& common,
                  const PracticeMemory& memory) {
    drawModelA3(sheet, model, common, memory, true);
}

void printModelA3PrePrinted(Sheet& sheet, const ModelA3State& model, const CommonData& common,
                            const PracticeMemory& memory, const PrintOffsets& offsets) {
    OffsetSheet paper(sheet, offsets);
    drawModelA3(paper, model, common, memory, false);
}
