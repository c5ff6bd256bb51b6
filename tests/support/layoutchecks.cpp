#include "support/layoutchecks.h"

#include "core/printing/facsimile.h"
#include "core/printing/facsimilebuilder.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <optional>

namespace {

// Millimetres of texts as the printer sets them (600 dots to the inch).
struct Measure {
    QImage device{1, 1, QImage::Format_RGB32};
    Measure() {
        device.setDotsPerMeterX(qRound(600 / 0.0254));
        device.setDotsPerMeterY(qRound(600 / 0.0254));
    }
    QFontMetricsF metrics(double size, bool bold) const {
        QFont font(SheetFontFamily);
        font.setStyleHint(QFont::Serif);
        font.setPointSizeF(size);
        font.setBold(bold);
        return QFontMetricsF(font, &device);
    }
    // The area the letters of a text cover.
    QRectF letters(QPointF topLeft, const QString& text, double size, bool bold) const {
        const QFontMetricsF m = metrics(size, bold);
        const double mm = 25.4 / 600;
        const QRectF ink = m.tightBoundingRect(text);
        return QRectF(topLeft.x() + ink.left() * mm, topLeft.y() + (m.ascent() + ink.top()) * mm,
                      ink.width() * mm, ink.height() * mm);
    }
};

QString where(const RecordingSheet::Step& step, const QString& image) {
    return QStringLiteral("%1: %2").arg(image, lineOf(step));
}

// The form's own texts on a page: captions, labels, headings, and its boxes.
QList<std::pair<QRectF, QString>> formTexts(const Facsimile& form, const Measure& measure) {
    QList<std::pair<QRectF, QString>> texts;
    for (const Facsimile::Heading& heading : form.headings)
        texts.append({measure.letters(heading.at, heading.text, heading.pointSize, heading.bold),
                      heading.text});
    const double dataAscent = measure.metrics(FormDataSize, false).ascent() * 25.4 / 600;
    const double labelAscent = measure.metrics(FormCaptionSize, false).ascent() * 25.4 / 600;
    for (const Facsimile::Field& field : form.fields) {
        if (field.label.isEmpty())
            continue;
        const double width =
            measure.metrics(FormCaptionSize, false).horizontalAdvance(field.label) * 25.4 / 600;
        const QPointF top(field.at.x() - 1 - width, field.at.y() + dataAscent - labelAscent);
        texts.append({measure.letters(top, field.label, FormCaptionSize, false), field.label});
    }
    for (const QRectF& frame : form.frames)
        if (frame.width() == FormBoxSide)
            texts.append({frame, QStringLiteral("a box")});
    return texts;
}

} // namespace

QStringList layoutProblems(const RecordingSheet& sheet, double rightMargin) {
    const Measure measure;
    QStringList problems;
    QString image;
    std::optional<Facsimile> form;
    QList<std::pair<QRectF, QString>> texts;
    for (const RecordingSheet::Step& step : sheet.steps()) {
        if (step.kind == RecordingSheet::Kind::PageImage) {
            image = step.text;
            form = findFacsimile(image);
            if (!form) {
                problems << QStringLiteral("%1: no facsimile").arg(image);
                continue;
            }
            texts = formTexts(*form, measure);
            for (const Facsimile::Field& field : form->fields)
                if (field.at.x() + field.length > rightMargin + 0.01)
                    problems << QStringLiteral("%1: line at %2,%3 past the margin")
                                    .arg(image)
                                    .arg(field.at.x())
                                    .arg(field.at.y());
            // The form's own texts keep clear of its boxes.
            for (const Facsimile::Heading& heading : form->headings)
                for (const QRectF& frame : form->frames)
                    if (frame.width() == FormBoxSide &&
                        measure.letters(heading.at, heading.text, heading.pointSize, heading.bold)
                            .intersects(frame))
                        problems
                            << QStringLiteral("%1: \"%2\" over a box").arg(image, heading.text);
            for (const QLineF& rule : form->rules)
                if (qMax(rule.x1(), rule.x2()) > rightMargin + 0.01)
                    problems << QStringLiteral("%1: rule past the margin").arg(image);
            continue;
        }
        if (!form)
            continue;
        if (step.kind == RecordingSheet::Kind::CrossMark) {
            if (!form->frames.contains(formBox(step.at)))
                problems << where(step, image) + QStringLiteral(" has no box");
            continue;
        }
        if (step.kind != RecordingSheet::Kind::Text || step.text.trimmed().isEmpty())
            continue;
        const QRectF data =
            measure.letters(step.at, step.text, step.font.pointSize, step.font.bold);
        const auto field = std::find_if(form->fields.cbegin(), form->fields.cend(),
                                        [&](const Facsimile::Field& f) { return f.at == step.at; });
        const bool onHeadingLine =
            std::any_of(form->rules.cbegin(), form->rules.cend(),
                        [&](const QLineF& rule) { return rule.p1().x() == step.at.x(); });
        if (field == form->fields.cend() && !onHeadingLine)
            problems << where(step, image) + QStringLiteral(" is on no line");
        else if (field != form->fields.cend() && data.right() > field->at.x() + field->length + 1)
            problems << where(step, image) + QStringLiteral(" runs past its line");
        for (const auto& [rect, text] : texts) {
            const QRectF both = data.intersected(rect);
            if (both.width() >= 0.2 && both.height() >= 0.2)
                problems << where(step, image) + QStringLiteral(" covers \"%1\"").arg(text);
        }
    }
    return problems;
}
