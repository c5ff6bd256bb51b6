/*
 * Draws the program's picture with QPainter on a 64-unit grid scaled to the requested pixel size,
 * and gathers six such pictures into one icon so that each size is painted directly rather than
 * scaled from another.
 */
#include "shell/programicon.h"

#include <QPainter>
#include <QPainterPath>

QPixmap programPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is on a 64 x 64 grid; at size 16 the factor is 0.25, so the tile's
    // 60-unit side becomes 15 pixels.
    painter.scale(size / 64.0, size / 64.0);

    // Rounded tile in the blue of technical drawings.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(31, 78, 140));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);

    // A building with a pitched roof.
    painter.setBrush(QColor(245, 245, 240));
    QPainterPath house;
    house.moveTo(14, 40);
    house.lineTo(14, 24);
    house.lineTo(32, 11);
    house.lineTo(50, 24);
    house.lineTo(50, 40);
    house.closeSubpath();
    painter.drawPath(house);
    painter.setBrush(QColor(31, 78, 140));
    painter.drawRect(QRectF(20, 27, 7, 6));
    painter.drawRect(QRectF(37, 27, 7, 6));
    painter.drawRect(QRectF(29, 31, 6, 9));

    // The seismic trace along the ground line.
    QPen trace(QColor(255, 196, 0), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(trace);
    painter.setBrush(Qt::NoBrush);
    const QPointF points[] = {{6, 49},  {18, 49}, {22, 42}, {27, 57}, {32, 44},
                              {37, 54}, {41, 47}, {45, 49}, {58, 49}};
    painter.drawPolyline(points, int(std::size(points)));
    return pixmap;
}

QIcon programIcon() {
    QIcon icon;
    // The icon picks among these sizes when it is shown, so each size stays sharp.
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(programPicture(size));
    return icon;
}
