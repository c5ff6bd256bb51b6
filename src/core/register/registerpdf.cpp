/*
 * Writes the shown register table as an A4 landscape PDF at 300 dots per inch, with lengths given
 * in millimetres and turned into dots by dots(). columnWidths() fits the columns to the body
 * width, layOut() measures each row's wrapped height and splits the rows into pages, and
 * writeRegisterPdf() then paints each page: title, the header row again, that page's rows and a
 * page count. Output goes through a QSaveFile, so an early return leaves any existing file as it
 * was.
 */
#include "core/register/registerpdf.h"

#include "core/printing/paintersheet.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <numeric>

namespace {

constexpr int Resolution = 300;
constexpr qreal MarginMm = 12;
constexpr qreal CellPaddingMm = 1.2;
// Above this share of the width, a column wraps its text instead.
constexpr qreal WidestColumnShare = 0.3;

// For example the 12 mm margin is 12 × 300 / 25.4 ≈ 141.7 dots.
qreal dots(qreal millimetres) {
    return millimetres * Resolution / 25.4;
}

// The same font is used to measure in layOut() and to paint in paintRow(), so the measured heights
// match what is drawn; the header row is the bold one.
QFont listFont(bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    font.setBold(bold);
    return font;
}

// Column widths that fit the page: each column as wide as its widest text,
// the wide ones narrowed until the whole fits, as far as their longest word
// allows (their texts then wrap between words, never inside one).
QList<qreal> columnWidths(const QList<QStringList>& table, qreal available,
                          const QFontMetricsF& plain, const QFontMetricsF& bold) {
    const qsizetype columns = table.isEmpty() ? 0 : table.first().size();
    const qreal padding = 2 * dots(CellPaddingMm);
    // Every column is at least 8 mm (about 94.5 dots) both in its natural width and in its
    // narrowest.
    QList<qreal> widths(columns, dots(8));
    QList<qreal> narrowest(columns, dots(8));
    for (qsizetype r = 0; r < table.size(); ++r)
        for (qsizetype c = 0; c < columns && c < table[r].size(); ++c) {
            // The first row is the header row and is measured bold, as it is painted.
            const QFontMetricsF& metrics = r == 0 ? bold : plain;
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(table[r][c]) + padding);
            // Words are split only at spaces, so the longest word is the least width a column can
            // wrap down to.
            for (const QString& word : table[r][c].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                narrowest[c] = std::max(narrowest[c], metrics.horizontalAdvance(word) + padding);
        }
    for (qsizetype c = 0; c < columns; ++c) {
        // A column is capped at 30% of the width unless its longest word needs more. With 3000
        // dots available the cap is 900, so a 1500-dot text whose longest word is 400 becomes 900.
        // Clipping narrowest to the result keeps each column's spare width from going negative.
        widths[c] = std::min(widths[c], std::max(available * WidestColumnShare, narrowest[c]));
        narrowest[c] = std::min(narrowest[c], widths[c]);
    }
    const auto sum = [](const QList<qreal>& values) {
        return std::accumulate(values.cbegin(), values.cend(), qreal(0));
    };
    const qreal total = sum(widths);
    if (total > available) {
        // Each column gives up width in proportion to what it can spare.
        const qreal excess = total - available;
        const qreal spare = total - sum(narrowest);
        for (qsizetype c = 0; c < columns; ++c)
            widths[c] = spare >= excess ? widths[c] - excess * (widths[c] - narrowest[c]) / spare
                                        : narrowest[c] * available / sum(narrowest);
    } else if (total > 0) {
        // Leftover width is shared out equally among the columns.
        for (qreal& width : widths)
            width += (available - total) / qreal(columns);
    }
    return widths;
}

struct Layout {
    QList<qreal> widths;
    QList<qreal> heights;       // of each row, the headers first
    QList<QList<int>> pageRows; // the rows of each page, headers not counted
};

qreal rowHeight(const QStringList& row, const QList<qreal>& widths, const QFontMetricsF& metrics) {
    // The height of the tallest wrapped cell, measured in a box as wide as the cell's text area
    // and practically unlimited in height, plus padding above and below; never less than one line.
    qreal height = metrics.height();
    for (qsizetype c = 0; c < row.size() && c < widths.size(); ++c) {
        const QRectF box(0, 0, widths[c] - 2 * dots(CellPaddingMm), 1e6);
        height = std::max(height, metrics.boundingRect(box, Qt::TextWordWrap, row[c]).height());
    }
    return height + 2 * dots(CellPaddingMm);
}

Layout layOut(const QList<QStringList>& table, const QSizeF& body, QPaintDevice* device) {
    const QFontMetricsF plain(listFont(false), device);
    const QFontMetricsF bold(listFont(true), device);
    Layout layout;
    layout.widths = columnWidths(table, body.width(), plain, bold);
    for (qsizetype r = 0; r < table.size(); ++r)
        layout.heights << rowHeight(table[r], layout.widths, r == 0 ? bold : plain);
    // The header height is reserved on every page; value(0) gives 0 for an empty table.
    const qreal header = layout.heights.value(0);
    qreal used = header;
    // The first page always exists, so even a table with no data rows gives a one-page PDF.
    layout.pageRows << QList<int>{};
    for (int r = 1; r < int(table.size()); ++r) {
        // A row that does not fit starts a new page unless the current page is still empty: a row
        // taller than the body then stays alone on its page instead of opening page after page.
        if (used + layout.heights[r] > body.height() && !layout.pageRows.last().isEmpty()) {
            layout.pageRows << QList<int>{};
            used = header;
        }
        layout.pageRows.last() << r;
        used += layout.heights[r];
    }
    return layout;
}

void paintRow(QPainter& painter, const QStringList& row, const QList<qreal>& widths, qreal top,
              qreal height, bool header) {
    painter.setFont(listFont(header));
    qreal left = dots(MarginMm);
    for (qsizetype c = 0; c < widths.size(); ++c) {
        const QRectF cell(left, top, widths[c], height);
        if (header)
            painter.fillRect(cell, QColor(225, 225, 225));
        painter.drawRect(cell);
        painter.drawText(cell.adjusted(dots(CellPaddingMm), dots(CellPaddingMm),
                                       -dots(CellPaddingMm), -dots(CellPaddingMm)),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, row.value(c));
        left += widths[c];
    }
}

} // namespace

QString writeRegisterPdf(const QString& path, const QList<QStringList>& table, QDate day) {
    const QString notWritten =
        QStringLiteral("Impossibile scrivere il file \"%1\".").arg(QDir::toNativeSeparators(path));
    // Both checks run before anything is opened, so a refused target is never touched; an existing
    // file that is not a PDF is not replaced.
    if (const QString refusal = pdfTargetRefusal(path); !refusal.isEmpty())
        return refusal;
    if (holdsOtherThanPdf(path))
        return QStringLiteral("\"%1\" esiste e non è un PDF: non è stato sostituito.")
            .arg(QDir::toNativeSeparators(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return notWritten;
    QPdfWriter writer(&file);
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer.setResolution(Resolution);
    // Zero page margins make writer.width() and height() the whole sheet; the margins are left by
    // hand with MarginMm.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    const QString title = QStringLiteral("Registro delle pratiche al %1")
                              .arg(day.toString(QStringLiteral("dd/MM/yyyy")));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Pratelia"));

    const QSizeF page(writer.width(), writer.height());
    const qreal titleHeight = dots(10);
    const qreal footerHeight = dots(8);
    // The body is the sheet less the margins on each side and the title and footer bands: the
    // space that layOut() fills with the header and data rows.
    const QSizeF body(page.width() - 2 * dots(MarginMm),
                      page.height() - 2 * dots(MarginMm) - titleHeight - footerHeight);
    const Layout layout = layOut(table, body, &writer);

    QPainter painter;
    // Returning here leaves the QSaveFile uncommitted, so the target file is not replaced.
    if (!painter.begin(&writer))
        return notWritten;
    painter.setPen(QPen(Qt::black, dots(0.2)));
    const qsizetype pages = layout.pageRows.size();
    for (qsizetype p = 0; p < pages; ++p) {
        // The writer starts with one page already, so a new page is asked for only from the second
        // on.
        if (p > 0)
            writer.newPage();
        QFont heading = listFont(true);
        heading.setPointSizeF(12);
        painter.setFont(heading);
        painter.drawText(QRectF(dots(MarginMm), dots(MarginMm), body.width(), titleHeight),
                         Qt::AlignLeft | Qt::AlignTop, title);
        qreal top = dots(MarginMm) + titleHeight;
        if (!table.isEmpty()) {
            paintRow(painter, table.first(), layout.widths, top, layout.heights.first(), true);
            top += layout.heights.first();
        }
        for (const int r : layout.pageRows[p]) {
            paintRow(painter, table[r], layout.widths, top, layout.heights[r], false);
            top += layout.heights[r];
        }
        painter.setFont(listFont(false));
        painter.drawText(
            QRectF(dots(MarginMm), page.height() - dots(MarginMm) - footerHeight, body.width(),
                   footerHeight),
            Qt::AlignRight | Qt::AlignBottom,
            QStringLiteral("Registro delle pratiche – pagina %1 di %2").arg(p + 1).arg(pages));
    }
    // The commit follows painter.end(), which finishes the PDF in the file; if either fails,
    // nothing replaces the target.
    if (!painter.end() || !file.commit())
        return notWritten;
    return {};
}
