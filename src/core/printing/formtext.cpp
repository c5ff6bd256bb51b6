/*
 * Measures form texts in millimetres: it builds a font of the sheet family at the given size and
 * weight, reads its metrics on a one-pixel image set to the print resolution, and converts those
 * dots with MmPerDot.
 */
#include "core/printing/formtext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

namespace {

QPaintDevice* measuringDevice() {
    // Built once, on the first call, and shared by every later measurement. At 720 dpi it holds
    // qRound(720 / 0.0254) = 28346 dots per metre.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = qRound(PrintResolution / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return &device;
}

constexpr double MmPerDot = 25.4 / PrintResolution;

QFontMetricsF metrics(double pointSize, bool bold) {
    QFont font(SheetFontFamily);
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return QFontMetricsF(font, measuringDevice());
}

} // namespace

double formTextWidthMm(const QString& text, double pointSize, bool bold) {
    return metrics(pointSize, bold).horizontalAdvance(text) * MmPerDot;
}

double formTextAscentMm(double pointSize, bool bold) {
    return metrics(pointSize, bold).ascent() * MmPerDot;
}

double formTextHeightMm(double pointSize, bool bold) {
    const QFontMetricsF m = metrics(pointSize, bold);
    return (m.ascent() + m.descent()) * MmPerDot;
}
