/*
 * Draws the program's vector facsimile of a blank form page and keeps the facsimiles by page name.
 * paintFacsimile turns millimetre descriptions into device dots through FormPainter. It draws the
 * title block, frames, rules, headings, footer and field lines in that order, then restores the
 * painter. A page is registered either as a ready facsimile or as a maker. findFacsimile runs the
 * maker on the first look-up and stores its result, so later look-ups return the stored copy.
 */
#include "core/printing/facsimile.h"

#include "core/printing/sheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

namespace {

// The form is drawn in a dark grey so that the data printed over it stand out.
const QColor FormInk(70, 70, 70);
constexpr double FormLineWidthMm = 0.2;
constexpr double CaptionSize = 8;

struct FormPainter {
    QPainter& painter;
    double dotsPerMm;

    // Both overloads only multiply by dotsPerMm and keep the origin at the page's top-left: at 12
    // dots/mm, the point (10, 281) mm lands at (120, 3372) dots.
    QPointF dots(QPointF mm) const { return mm * dotsPerMm; }
    QRectF dots(const QRectF& mm) const {
        return QRectF(dots(mm.topLeft()), mm.size() * dotsPerMm);
    }

    void useFont(double pointSize, bool bold) const {
        QFont font(SheetFontFamily);
        font.setStyleHint(QFont::Serif);
        font.setPointSizeF(pointSize);
        font.setBold(bold);
        painter.setFont(font);
    }

    // Text whose line top is at "top" (mm), left edge at x (mm).
    void text(QPointF topLeft, const QString& s) const {
        // Adding the ascent turns the line top into the baseline drawText expects. The metrics are
        // taken on the painter's device, so the ascent is measured in its dots.
        const QFontMetricsF metrics(painter.font(), painter.device());
        painter.drawText(dots(topLeft) + QPointF(0, metrics.ascent()), s);
    }

    // Text ending at "right" (mm) on the baseline given in dots.
    void textEndingAt(double rightMm, double baselineDots, const QString& s) const {
        const QFontMetricsF metrics(painter.font(), painter.device());
        // Subtracting the text's advance right-aligns it, so the last letter ends at rightMm.
        painter.drawText(QPointF(rightMm * dotsPerMm - metrics.horizontalAdvance(s), baselineDots),
                         s);
    }
};

QHash<QString, Facsimile>& registry() {
    static QHash<QString, Facsimile> facsimiles;
    return facsimiles;
}

// Pages not drawn yet: most runs print a few forms of the many known, and
// describing a page measures its texts.
QHash<QString, std::function<Facsimile()>>& sources() {
    static QHash<QString, std::function<Facsimile()>> makers;
    return makers;
}

} // namespace

QString footerText(const QString& model, PageNumber number) {
    return QStringLiteral("%1 – pagina %2 di %3").arg(model).arg(number.page).arg(number.pages);
}

void paintFacsimile(QPainter& painter, const Facsimile& facsimile, double dotsPerMm,
                    PageNumber printed) {
    painter.save();
    const FormPainter form{painter, dotsPerMm};
    // The pen width is given in millimetres and scaled here, so form lines keep the same thickness
    // at any resolution.
    painter.setPen(QPen(FormInk, FormLineWidthMm * dotsPerMm));
    painter.setBrush(Qt::NoBrush);

    if (!facsimile.titleLines.isEmpty()) {
        const QRectF block = form.dots(facsimile.titleRect);
        painter.drawRect(block);
        form.useFont(11, true);
        const QFontMetricsF metrics(painter.font(), painter.device());
        const double lineHeight = metrics.lineSpacing();
        double baseline =
            block.center().y() - lineHeight * facsimile.titleLines.size() / 2 + metrics.ascent();
        for (const QString& line : facsimile.titleLines) {
            painter.drawText(
                QPointF(block.center().x() - metrics.horizontalAdvance(line) / 2, baseline), line);
            baseline += lineHeight;
        }
    }

    for (const QRectF& frame : facsimile.frames)
        painter.drawRect(form.dots(frame));
    for (const QLineF& rule : facsimile.rules)
        painter.drawLine(QLineF(form.dots(rule.p1()), form.dots(rule.p2())));

    for (const Facsimile::Heading& heading : facsimile.headings) {
        form.useFont(heading.pointSize, heading.bold);
        form.text(heading.at, heading.text);
    }
    if (!facsimile.footerModel.isEmpty()) {
        form.useFont(FooterSize, false);
        form.text(FooterAt, footerText(facsimile.footerModel,
                                       printed.isSet() ? printed : facsimile.footerNumber));
    }

    // The line under a field lies just below the baseline of the data text
    // (10 point) that the layout prints at the field's position.
    QFont dataFont(SheetFontFamily);
    dataFont.setPointSizeF(10);
    const double dataAscent = QFontMetricsF(dataFont, painter.device()).ascent();
    const double underBaseline = 0.8 * dotsPerMm;
    for (const Facsimile::Field& field : facsimile.fields) {
        const QPointF start = form.dots(field.at);
        const double baseline = start.y() + dataAscent;
        painter.drawLine(QLineF(start.x(), baseline + underBaseline,
                                start.x() + field.length * dotsPerMm, baseline + underBaseline));
        if (!field.label.isEmpty())
            form.textEndingAt(field.at.x() - 1, baseline, field.label);
    }
    // Restoring undoes the save at the start, so the pen, brush and font set here do not carry
    // over to the caller's later drawing.
    painter.restore();
}

void registerFacsimile(const QString& pageName, const Facsimile& facsimile) {
    // Each registration removes the other kind of entry for the name, so a ready facsimile
    // replaces a maker and a maker replaces a ready facsimile.
    sources().remove(pageName);
    registry().insert(pageName, facsimile);
}

void registerFacsimile(const QString& pageName, std::function<Facsimile()> make) {
    registry().remove(pageName);
    sources().insert(pageName, std::move(make));
}

std::optional<Facsimile> findFacsimile(const QString& pageName) {
    // The stored facsimiles are checked first, so a maker runs only while its page has no stored
    // result.
    if (const auto it = registry().constFind(pageName); it != registry().cend())
        return *it;
    const auto source = sources().constFind(pageName);
    if (source == sources().cend())
        return std::nullopt;
    // The made facsimile is stored before it is returned, so the maker is not run again for this
    // name.
    const Facsimile made = (*source)();
    registry().insert(pageName, made);
    return made;
}
