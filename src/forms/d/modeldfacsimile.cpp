#include "forms/d/modeldfacsimile.h"

#include "core/printing/sheet.h"
#include "forms/d/modeldlayout.h"
#include "forms/d/personblocks.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <vector>

namespace {

// Sizes of the form's texts, in points.
constexpr double CaptionSize = 8; // captions and labels, as the facsimile painter draws them
constexpr double DataSize = 10;   // the data the layout prints
constexpr double HeadingSize = 9; // section headings
constexpr double SmallSize = 6;   // labels above a line

// Right end of the lines; the page frame runs a little further.
constexpr double RightEnd = 193;
const QRectF PageFrame(5, 2, 190, 285);

// ---- Measuring texts in millimetres ----------------------------------------------

// Texts are measured at the resolution the program prints at, so that the
// widths match the printed page closely.
QPaintDevice* measuringDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = qRound(600 / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return &device;
}

constexpr double MmPerDot = 25.4 / 600;

QFontMetricsF metrics(double pointSize, bool bold) {
    QFont font(SheetFontFamily);
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return QFontMetricsF(font, measuringDevice());
}

double widthMm(const QString& text, double pointSize, bool bold = false) {
    return metrics(pointSize, bold).horizontalAdvance(text) * MmPerDot;
}

double ascentMm(double pointSize, bool bold = false) {
    return metrics(pointSize, bold).ascent() * MmPerDot;
}

double heightMm(double pointSize, bool bold = false) {
    const QFontMetricsF m = metrics(pointSize, bold);
    return (m.ascent() + m.descent()) * MmPerDot;
}

// ---- One page under construction ---------------------------------------------------

// Collects the boxes, fields and texts of a page. Lines are given their
// length last: each runs to just before whatever stands next on its row.
class PageForm {
public:
    void box(QPointF anchor, const QString& caption) {
        for (const Placed& placed : m_boxes)
            if (placed.anchor == anchor)
                return; // several items share this box; the first names it
        m_boxes.push_back({anchor, caption});
        const QRectF square = modelDBox(anchor);
        m_form.frames << square;
        occupy(square);
        if (!caption.isEmpty())
            text(QPointF(anchor.x() + 5, anchor.y() - 3.1), caption, CaptionSize, false);
    }

    // The line for a text item whose line top is at `at`, with its label
    // before it (or above its start).
    void field(QPointF at, const QString& label, bool labelAbove = false) {
        for (const Facsimile::Field& existing : m_form.fields)
            if (existing.at == at)
                return;
        const double baseline = at.y() + ascentMm(DataSize);
        if (labelAbove) {
            text(QPointF(at.x(), at.y() + 0.7 - heightMm(SmallSize)), label, SmallSize, false);
            m_form.fields << Facsimile::Field{at, 0, QString()};
        } else {
            m_form.fields << Facsimile::Field{at, 0, label};
            if (!label.isEmpty()) {
                const double width = widthMm(label, CaptionSize);
                occupy(QRectF(at.x() - 1 - width, baseline - ascentMm(CaptionSize), width,
                              heightMm(CaptionSize)));
            }
        }
        // The start of the line stops the line of an item before it.
        occupy(QRectF(at.x(), at.y() + 0.5, 0.1, 3.5));
    }

    // The line under the heading item (size 12 bold), with a bold label.
    void headingField(QPointF at, const QString& label) {
        const double baseline = at.y() + ascentMm(12, true);
        const double width = widthMm(label, DataSize, true);
        text(QPointF(at.x() - 2 - width, baseline - ascentMm(DataSize, true)), label, DataSize,
             true);
        m_form.rules << QLineF(at.x(), baseline + 0.8, RightEnd, baseline + 0.8);
    }

    void text(QPointF topLeft, const QString& s, double pointSize, bool bold) {
        m_form.headings << Facsimile::Heading{topLeft, s, pointSize, bold};
        occupy(QRectF(topLeft, QSizeF(widthMm(s, pointSize, bold), heightMm(pointSize, bold))));
    }

    // A text ending at `right`.
    void textEndingAt(double right, double top, const QString& s, double pointSize, bool bold) {
        text(QPointF(right - widthMm(s, pointSize, bold), top), s, pointSize, bold);
    }

    void sectionHeading(double y, const QString& s) { text(QPointF(10, y), s, HeadingSize, true); }

    void rule(QLineF line) {
        m_form.rules << line;
        occupy(QRectF(line.p1(), line.p2()).normalized().adjusted(0, -0.5, 0, 0.5));
    }
    void frame(const QRectF& rect) { m_form.frames << rect; }
    void title(const QRectF& rect, const QStringList& lines) {
        m_form.titleRect = rect;
        m_form.titleLines = lines;
    }

    // The drawing, with every line running to the next thing on its row.
    Facsimile finish() {
        for (Facsimile::Field& field : m_form.fields) {
            // The band of the data's letters and of the line under them.
            const double top = field.at.y() + 0.6;
            const double bottom = field.at.y() + ascentMm(DataSize) + 1.0;
            double end = RightEnd;
            for (const QRectF& taken : m_taken) {
                if (taken.left() <= field.at.x() + 0.05 || taken.top() >= bottom ||
                    taken.bottom() <= top)
                    continue;
                end = qMin(end, taken.left() - 1.5);
            }
            field.length = qMax(3.0, end - field.at.x());
        }
        return m_form;
    }

private:
    struct Placed {
        QPointF anchor;
        QString caption;
    };

    void occupy(const QRectF& rect) { m_taken.push_back(rect); }

    Facsimile m_form;
    std::vector<Placed> m_boxes;
    std::vector<QRectF> m_taken;
};

// ---- Items of the layout tables --------------------------------------------------------

void addItems(PageForm& form, const FormItems<ModelDSources>& items) {
    using Kind = FormItem<ModelDSources>::Kind;
    for (const FormItem<ModelDSources>& item : items) {
        switch (item.kind) {
        case Kind::Heading:
            form.headingField(item.at, item.formLabel);
            break;
        case Kind::Cross:
            form.box(item.at, item.formLabel);
            break;
        case Kind::Text:
            form.field(item.at, item.formLabel);
            break;
        case Kind::Draw:
            break; // the blocks are drawn from their placements
        }
    }
}

void addBlock(PageForm& form, const PlacedBlock& block) {
    for (const PlacedItem& item : block) {
        if (item.cross) {
            form.box(*item.cross, item.label);
            form.field(item.text, QString());
        } else {
            form.field(item.text, item.label, item.labelAbove);
        }
    }
}

// The name of a block's role on its first row, left of the name's label.
void blockHeading(PageForm& form, double base, const QString& role) {
    form.text(QPointF(10, base + 4 + ascentMm(DataSize) - ascentMm(CaptionSize, true)), role,
              CaptionSize, true);
}

void pageHeader(PageForm& form, int page) {
    form.frame(PageFrame);
    if (page > 1)
        form.text(QPointF(10, 3.5),
                  QStringLiteral("Modello D - Denuncia dei lavori per l'autorizzazione sismica - "
                                 "pagina %1")
                      .arg(page),
                  7, false);
}

void signatures(PageForm& form, double top, const QString& who) {
    form.text(QPointF(125, top), who, CaptionSize, false);
    for (double y : {top + 10, top + 18})
        form.rule(QLineF(115, y, 190, y));
}

// ---- The pages -------------------------------------------------------------------------

Facsimile page1() {
    PageForm form;
    pageHeader(form, 1);
    form.title(QRectF(10, 6, 180, 22),
               {QStringLiteral("REGIONE CAMPANIA"),
                QStringLiteral("MODELLO D - DENUNCIA DEI LAVORI"),
                QStringLiteral("per l'autorizzazione sismica (L.R. 7 gennaio 1983, n. 9)")});

    form.frame(QRectF(10, 34, 75, 30));
    form.text(QPointF(13, 36), QStringLiteral("Spazio riservato all'Ufficio"), CaptionSize, true);
    form.text(QPointF(13, 46), QStringLiteral("Pratica n."), CaptionSize, false);
    form.rule(QLineF(28, 49, 82, 49));
    form.text(QPointF(13, 54), QStringLiteral("Protocollo n."), CaptionSize, false);
    form.rule(QLineF(32, 57, 82, 57));

    form.text(QPointF(100, 56), QStringLiteral("Alla Giunta Regionale della Campania"), HeadingSize,
              false);
    form.text(QPointF(100, 63), QStringLiteral("Settore Provinciale del"), HeadingSize, false);

    form.text(QPointF(55, 85), QStringLiteral("DENUNCIA DEI LAVORI"), 12, true);
    form.text(QPointF(10, 93),
              QStringLiteral("I sottoscritti, committenti dei lavori descritti di seguito, "
                             "denunciano i lavori e chiedono il rilascio"),
              CaptionSize, false);
    form.text(QPointF(10, 97),
              QStringLiteral("dell'autorizzazione sismica; i dati dei committenti e dei tecnici "
                             "sono alle pagine seguenti."),
              CaptionSize, false);

    form.sectionHeading(103.5, QStringLiteral("TIPO DI PROCEDIMENTO"));
    form.text(QPointF(16, 121.5), QStringLiteral("Per le sanatorie, a seguito di:"), CaptionSize,
              false);
    form.sectionHeading(155, QStringLiteral("TIPO DI INTERVENTO"));
    form.text(QPointF(60, 176.9), QStringLiteral("che comporta:"), CaptionSize, false);
    form.sectionHeading(180.3, QStringLiteral("TIPO DI DENUNCIA"));
    form.text(QPointF(10, 196.9), QStringLiteral("La variante o integrazione è stata:"),
              CaptionSize, false);
    form.sectionHeading(221, QStringLiteral("UBICAZIONE DELL'INTERVENTO"));
    form.text(QPointF(10, 241.9), QStringLiteral("Riferimenti catastali:"), CaptionSize, false);
    form.sectionHeading(258.8, QStringLiteral("STRUTTURA PORTANTE PRINCIPALE"));

    addItems(form, modelDPageItems(1));
    return form.finish();
}

Facsimile page2() {
    PageForm form;
    pageHeader(form, 2);
    form.sectionHeading(9, QStringLiteral("CARATTERISTICHE DEL SITO E DELL'OPERA"));
    form.text(QPointF(10, 16.9), QStringLiteral("Classificazione sismica del Comune: zona"),
              CaptionSize, false);
    form.text(QPointF(10, 21.9),
              QStringLiteral("Sito compreso negli abitati ammessi a consolidamento"), CaptionSize,
              false);
    form.text(QPointF(10, 34), QStringLiteral("Edifici o infrastrutture strategiche o rilevanti:"),
              CaptionSize, true);
    form.text(QPointF(10, 39.9), QStringLiteral("di interesse statale"), CaptionSize, false);
    form.text(QPointF(10, 44.9), QStringLiteral("di interesse regionale"), CaptionSize, false);

    form.sectionHeading(49.3, QStringLiteral("COMMITTENTE"));
    addBlock(form, clientBlockPage2());
    form.text(QPointF(10, 78.9), QStringLiteral("Committente:"), CaptionSize, true);
    form.text(QPointF(10, 104.9), QStringLiteral("Struttura:"), CaptionSize, true);

    form.sectionHeading(120, QStringLiteral("TECNICI INCARICATI"));
    const auto places = techniciansPage2();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const TechnicianPlace& place = places[i];
        const bool sharesBlock = (i + 1 < places.size() && places[i + 1].base == place.base) ||
                                 (i > 0 && places[i - 1].base == place.base);
        const bool firstOfPair =
            sharesBlock && i + 1 < places.size() && places[i + 1].base == place.base;
        if (place.roleCross) {
            // Two roles share the block: the first role's noun is enough
            // beside the first box ("Progettista" / "Rilevatore architettonico").
            const QString caption =
                firstOfPair ? place.role.section(QLatin1Char(' '), 0, 0) : place.role;
            form.box(*place.roleCross, caption);
        } else {
            blockHeading(form, place.base, place.role.toUpper());
        }
        if (!sharesBlock || firstOfPair)
            addBlock(form, technicianBlock(2, place.slot, place.base));
    }
    addItems(form, modelDPageItems(2));
    return form.finish();
}

Facsimile page3() {
    PageForm form;
    pageHeader(form, 3);
    for (const FirmPlace& place : firmsPage3()) {
        const PlacedBlock block = firmBlock(place.slot, place.base);
        // The heading goes before the firm's name when the name leaves room
        // for it, else on a line of its own above the block.
        const double nameLabelLeft =
            block.front().text.x() - 1 - widthMm(block.front().label, CaptionSize);
        const QString heading = place.role.toUpper();
        if (10 + widthMm(heading, CaptionSize, true) + 3 < nameLabelLeft)
            blockHeading(form, place.base, heading);
        else
            form.sectionHeading(place.base - 6, heading);
        addBlock(form, block);
    }
    form.sectionHeading(39.3, QStringLiteral("EVENTUALI ALTRI TECNICI"));
    for (const TechnicianPlace& place : techniciansPage3()) {
        form.field(QPointF(AssignmentX, place.base + AssignmentOffset), QStringLiteral("quale"));
        addBlock(form, technicianBlock(3, place.slot, place.base));
    }

    form.sectionHeading(152, QStringLiteral("ELABORATI DEL PROGETTO ALLEGATI ALLA DENUNCIA"));
    form.text(QPointF(10, 162.5), QStringLiteral("Progetto architettonico:"), CaptionSize, true);
    form.text(QPointF(10, 191.3), QStringLiteral("Progetto strutturale:"), CaptionSize, true);
    addItems(form, modelDPageItems(3));
    return form.finish();
}

Facsimile page4() {
    PageForm form;
    pageHeader(form, 4);
    form.sectionHeading(10, QStringLiteral("ALLEGATI ALLA DENUNCIA"));
    form.sectionHeading(90, QStringLiteral("DELEGA PER LA CONSEGNA"));
    form.text(QPointF(10, 95),
              QStringLiteral("I sottoscritti committenti delegano alla consegna della presente "
                             "denuncia presso l'Ufficio:"),
              CaptionSize, false);
    form.text(QPointF(10, 116), QStringLiteral("Firma del delegato"), CaptionSize, false);
    form.rule(QLineF(36, 119, 100, 119));
    form.sectionHeading(157, QStringLiteral("DELEGA PER IL RITIRO"));
    form.text(QPointF(10, 162),
              QStringLiteral("I sottoscritti committenti delegano al ritiro dell'autorizzazione "
                             "sismica:"),
              CaptionSize, false);
    form.text(QPointF(10, 183), QStringLiteral("Firma del delegato"), CaptionSize, false);
    form.rule(QLineF(36, 186, 100, 186));
    signatures(form, 222, QStringLiteral("Firma dei committenti"));
    signatures(form, 250, QStringLiteral("Timbro e firma del progettista"));
    addItems(form, modelDPageItems(4));
    // "Altro" has a line to write on by hand: its text is not printed.
    form.rule(QLineF(118, 82.8, 190, 82.8));
    return form.finish();
}

Facsimile page5() {
    PageForm form;
    pageHeader(form, 5);
    form.text(QPointF(50, 30), QStringLiteral("ELENCO DEI COMMITTENTI"), 12, true);
    form.text(QPointF(10, 40),
              QStringLiteral("Allegato alla denuncia dei lavori quando i committenti sono più di "
                             "uno: i dati di ciascun committente."),
              CaptionSize, false);
    const auto bases = clientBasesPage5();
    for (std::size_t i = 0; i < bases.size(); ++i) {
        blockHeading(form, bases[i], QStringLiteral("COMMITTENTE %1").arg(i + 1));
        addBlock(form, clientBlockPage5(bases[i]));
    }
    signatures(form, 250, QStringLiteral("Firma dei committenti"));
    addItems(form, modelDPageItems(5));
    return form.finish();
}

} // namespace

Facsimile modelDFacsimile(int page) {
    switch (page) {
    case 1:
        return page1();
    case 2:
        return page2();
    case 3:
        return page3();
    case 4:
        return page4();
    case 5:
        return page5();
    default:
        break;
    }
    return {};
}
