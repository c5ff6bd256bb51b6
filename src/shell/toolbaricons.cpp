/*
 * Paints the toolbar pictures: each is drawn on a 24 x 24 grid scaled to the button's size, and
 * the button's name picks the drawing. A form's button with model letters gets a labelled sheet,
 * whatever its name. A name with no drawing gives a transparent picture. Small helpers for a
 * folded sheet and for text lines are shared by several drawings.
 */
#include "shell/toolbaricons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor Ink(40, 44, 52);
const QColor Paper(252, 252, 248);
const QColor Accent(31, 78, 140);
const QColor Folder(230, 178, 60);

// A sheet of paper with a folded corner, on the 24 x 24 grid.
void drawSheet(QPainter& p, const QRectF& r) {
    QPainterPath sheet;
    // The folded corner is 32% of the width: a 16-wide sheet folds 5.12 units in each direction.
    const qreal fold = r.width() * 0.32;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setBrush(Paper);
    p.setPen(QPen(Ink, 1.2));
    p.drawPath(sheet);
    // These two lines draw the crease of the corner; the path alone gives only the outline.
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void drawLines(QPainter& p, const QRectF& r, int count) {
    p.setPen(QPen(Ink.lighter(170), 1.0));
    for (int i = 0; i < count; ++i) {
        // Lines start 7 units below the rectangle's top, 3.2 apart, inset 3 from each side; three
        // lines on a sheet at top 7 fall at 14, 17.2 and 20.4.
        const qreal y = r.top() + 7 + i * 3.2;
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    }
}

// A form sheet labelled with the model's letters.
void drawModel(QPainter& p, const QString& label) {
    const QRectF sheet(4, 1.5, 16, 21);
    drawSheet(p, sheet);
    p.setBrush(Accent);
    p.setPen(Qt::NoPen);
    // The band covers the sheet's lower half and reaches past both of its sides, so the letters
    // get more width than the sheet.
    p.drawRoundedRect(QRectF(1.5, 11, 21, 10), 2, 2);
    QFont font(QStringLiteral("Liberation Sans"));
    // Two or more letters get a smaller font so they fit the 21-unit band.
    font.setPixelSize(label.size() > 1 ? 8 : 9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1.5, 11, 21, 10), Qt::AlignCenter, label);
}

void drawNew(QPainter& p) {
    drawSheet(p, QRectF(4, 1.5, 15, 20));
    p.setPen(QPen(QColor(40, 140, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 14), QPointF(17, 22));
    p.drawLine(QPointF(13, 18), QPointF(21, 18));
}

void drawOpen(QPainter& p) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Folder.darker(115));
    p.drawRoundedRect(QRectF(2, 5, 19, 15), 1.5, 1.5);
    QPainterPath front;
    front.moveTo(4.5, 10);
    front.lineTo(22.5, 10);
    front.lineTo(20, 20);
    front.lineTo(2, 20);
    front.closeSubpath();
    p.setBrush(Folder);
    p.drawPath(front);
}

void drawSave(QPainter& p) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 3, 11, 6.5));
    p.setBrush(QColor(220, 224, 230));
    p.drawRect(QRectF(6, 13, 12, 8));
}

void drawPrint(QPainter& p) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 2.5, 11, 7));
    p.setBrush(QColor(120, 128, 140));
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 14, 11, 8));
    // With a top of 10.5, the two lines fall at 17.5 and 20.7, on the sheet that comes out of the
    // printer.
    drawLines(p, QRectF(6.5, 10.5, 11, 10), 2);
}

void drawCut(QPainter& p) {
    p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 3), QPointF(15.5, 15));
    p.drawLine(QPointF(17, 3), QPointF(8.5, 15));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(190, 40, 40), 1.8));
    p.drawEllipse(QRectF(4, 15, 6, 6));
    p.drawEllipse(QRectF(14, 15, 6, 6));
}

void drawCopy(QPainter& p) {
    drawSheet(p, QRectF(3, 2, 12, 15));
    // The second sheet is drawn over the first, hiding its lower right part.
    drawSheet(p, QRectF(9, 7, 12, 15));
    drawLines(p, QRectF(9, 7, 12, 15), 3);
}

void drawPaste(QPainter& p) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(176, 128, 80));
    p.drawRoundedRect(QRectF(3.5, 3.5, 15, 18), 1.5, 1.5);
    p.setBrush(QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(7.5, 1.5, 7, 4), 1, 1);
    drawSheet(p, QRectF(10, 9, 11, 13));
}

void drawCommonData(QPainter& p) {
    drawSheet(p, QRectF(4, 1.5, 16, 21));
    p.setPen(QPen(Accent, 1.4));
    // Four rows of box and line, 4 units apart from 7: y is 7, 11, 15 and 19.
    for (int i = 0; i < 4; ++i) {
        const qreal y = 7 + i * 4;
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(6.5, y - 1.5, 3, 3));
        p.drawLine(QPointF(11, y), QPointF(17.5, y));
    }
}

} // namespace

// A sheet with a green tick: the work looked over before filing.
void drawCheck(QPainter& p) {
    drawSheet(p, QRectF(3.5, 2.5, 14, 19));
    drawLines(p, QRectF(3.5, 2.5, 14, 19), 3);
    p.setPen(QPen(QColor(34, 139, 34), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{QPointF(10, 15.5), QPointF(14, 20), QPointF(21.5, 9)});
}

// A calendar page: the register is about the practices' dates.
void drawRegister(QPainter& p) {
    const QRectF page(3, 4, 18, 17);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.fillRect(QRectF(3, 4, 18, 4.5), QColor(178, 34, 34));
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    for (int column = 1; column < 4; ++column)
        p.drawLine(QPointF(3 + 4.5 * column, 8.5), QPointF(3 + 4.5 * column, 21));
    for (int row = 1; row < 3; ++row)
        p.drawLine(QPointF(3, 8.5 + 4.2 * row), QPointF(21, 8.5 + 4.2 * row));
    p.setPen(QPen(QColor(60, 60, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 2.5), QPointF(8, 5.5));
    p.drawLine(QPointF(16, 2.5), QPointF(16, 5.5));
}

QPixmap toolbarPicture(const QString& name, const QString& modelLabel, const QSize& size,
                       qreal devicePixelRatio) {
    // The pixmap holds device pixels: a 24 x 24 button at ratio 2 gets 48 x 48, and setting the
    // ratio makes it paint back at 24 x 24 logical size.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Scaled by the logical size, since with the pixel ratio set the painter already works in
    // logical units.
    p.scale(size.width() / 24.0, size.height() / 24.0);

    if (!modelLabel.isEmpty())
        drawModel(p, modelLabel);
    else if (name == QLatin1String("imgnuovo"))
        drawNew(p);
    else if (name == QLatin1String("imgapri"))
        drawOpen(p);
    else if (name == QLatin1String("imgsalva"))
        drawSave(p);
    else if (name == QLatin1String("imgstampa"))
        drawPrint(p);
    else if (name == QLatin1String("imgtaglia"))
        drawCut(p);
    else if (name == QLatin1String("imgcopia"))
        drawCopy(p);
    else if (name == QLatin1String("imgincolla"))
        drawPaste(p);
    else if (name == QLatin1String("imgfsin"))
        drawCommonData(p);
    else if (name == QLatin1String("imgcontrollo"))
        drawCheck(p);
    else if (name == QLatin1String("imgregistro"))
        drawRegister(p);
    return pixmap;
}
