/*
 * Lays out count numbered typing lists, named cmbElab(0) onward, inside a frame, filling ten rows
 * of a column before starting the next column to the right.
 */
#include "forms/shared/ui/drawingboxeswindow.h"

namespace {

// In twips, within the frame.
constexpr int ListHeight = 315;
constexpr int Rows = 10;
constexpr int FirstRow = 360;
constexpr int RowStep = 360;
constexpr int ColumnStep = 4800;
constexpr int NumberX = 240;
constexpr int NumberWidth = 360;
constexpr int BoxX = 660;
constexpr int BoxWidth = 4080;

} // namespace

void addDrawingBoxes(FormWindowDescription& window, const QString& frame, int count,
                     const QString& help) {
    using C = FormControl;
    for (int i = 0; i < count; ++i) {
        // Example: i = 13 falls in column 1, row 3, so x = 4800 and y = 1440, and its label reads
        // 14.
        const int x = ColumnStep * (i / Rows);
        const int y = FirstRow + RowStep * (i % Rows);
        const QString name = QStringLiteral("cmbElab(%1)").arg(i);
        window.controls << C::label(QString::number(i + 1),
                                    QRect(x + NumberX, y, NumberWidth, ListHeight), frame,
                                    Qt::AlignRight | Qt::AlignVCenter)
                        << C::typingList(name, QRect(x + BoxX, y, BoxWidth, ListHeight), frame,
                                         help);
        // The chain gets only the lists, not their number labels.
        window.chain << name;
    }
}
