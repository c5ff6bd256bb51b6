// Times the printing of a five-page document with page images into a PDF
// file: once over built-in facsimiles, once over JPEG scans, and a twelve-page
// print-all run over facsimiles. Prints the time and the file size of each.

#include "core/printing/facsimile.h"
#include "core/printing/facsimilebuilder.h"
#include "core/printing/paintersheet.h"
#include "core/printing/printjob.h"
#include "core/program/programvalues.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A form page about as busy as a real one: title, sections, boxes, fields.
Facsimile busyFacsimile(int page) {
    Facsimile f;
    f.titleLines << QStringLiteral("MODELLO DI PROVA") << QStringLiteral("Pagina %1").arg(page);
    // Twenty rows 12 apart, from y = 40 to y = 268. Each row adds two boxes, two headings set 3.1
    // above the row and two fields 4 below it, so a page carries 40 of each.
    for (int row = 0; row < 20; ++row) {
        const double y = 40 + row * 12;
        f.frames << formBox({10, y}) << formBox({110, y});
        f.headings << Facsimile::Heading{
            {15, y - 3.1}, QStringLiteral("Voce di scelta numero %1").arg(row), 8, false};
        f.headings << Facsimile::Heading{
            {115, y - 3.1}, QStringLiteral("Altra voce %1").arg(row), 8, false};
        f.fields << Facsimile::Field{{40, y + 4}, 50, QStringLiteral("Campo %1").arg(row)};
        f.fields << Facsimile::Field{{140, y + 4}, 45, QStringLiteral("Dato")};
    }
    // Four section bands 60 apart, each framed 58 high: the first spans 30 to 88 and the last 210
    // to 268, ending on the last row's line.
    for (int s = 0; s < 4; ++s) {
        f.headings << Facsimile::Heading{
            {10, 32.0 + s * 60}, QStringLiteral("SEZIONE %1").arg(s + 1), 10, true};
        f.frames << QRectF(8, 30.0 + s * 60, 184, 58);
    }
    return f;
}

// A scan-like grey page at 200 dots to the inch, with lines and noise so that
// it compresses like a real scan.
void writeScan(const QString& path) {
    QImage image(1575, 2283, QImage::Format_RGB32);
    image.fill(QColor(248, 246, 240));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    // Rules every 45 pixels from 100 give 47 lines. The text, every 90 from 130, gives 23 lines,
    // each numbered by its own y.
    for (int y = 100; y < 2200; y += 45)
        painter.drawLine(80, y, 1500, y);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(28);
    painter.setFont(font);
    for (int y = 130; y < 2200; y += 90)
        painter.drawText(90, y,
                         QStringLiteral("Testo del modulo stampato in grigio, riga %1").arg(y));
    painter.end();
    // A fixed seed makes every call draw the same page and noise, so all five scans come out alike
    // and runs compare. The 60000 grey dots touch under 2 % of the 3,595,725 pixels.
    QRandomGenerator random(7);
    for (int i = 0; i < 60000; ++i)
        image.setPixel(int(random.bounded(1575)), int(random.bounded(2283)), qRgb(200, 200, 200));
    image.save(path, "JPG", 75);
}

// Writes onto the spots busyFacsimile laid out: a cross at the left box on rows 0, 3, ..., 18
// (seven marks), and two texts per row at the two field positions.
void fillPage(Sheet& sheet) {
    for (int row = 0; row < 20; ++row) {
        const double y = 40 + row * 12;
        sheet.crossMarkIf(row % 3 == 0, 10, y);
        sheet.textAt(40, y + 4, QStringLiteral("Valore %1").arg(row));
        sheet.textAt(140, y + 4, QStringLiteral("Napoli(NA)"));
    }
}

// The prefix is copied into the routine. "Fac" names the registered facsimiles; "Scan" names the
// JPEG files main writes into the folder set as appDir.
PrintRoutine fivePages(const QString& prefix) {
    return [prefix](Sheet& sheet) {
        sheet.beginLayout(prefix + QStringLiteral("1.jpg"));
        sheet.headingAt(158, 74, QStringLiteral("Napoli"));
        fillPage(sheet);
        // Page one opens the layout with the town heading. Pages two to five each move on with
        // nextPage, and endLayout closes after the fifth.
        for (int page = 2; page <= 5; ++page) {
            sheet.nextPage(prefix + QString::number(page) + QStringLiteral(".jpg"));
            fillPage(sheet);
        }
        sheet.endLayout();
    };
}

// The timer starts before the PDF sheet is made, so opening it and the whole job are counted. The
// size is read afterwards, and the row is marked when the sheet reports nothing written.
void measure(const char* what, const QString& path, const PrintRoutine& routine) {
    QElapsedTimer timer;
    timer.start();
    PdfSheet sheet(path, QStringLiteral("Prova"));
    runPrintJob(PrintJob{QStringLiteral("Prova"), routine}, sheet);
    const qint64 ms = timer.elapsed();
    std::printf("%-44s %6lld ms %8.1f KB %s\n", what, static_cast<long long>(ms),
                QFileInfo(path).size() / 1024.0, sheet.written() ? "" : "NOT WRITTEN");
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    // The temporary folder stands as the program folder, so the scans and every PDF go when main
    // returns.
    programValues().appDir = dir.path();
    programValues().crossLineWidth = 15;
    // Fac1.jpg to Fac5.jpg and Scan1.jpg to Scan5.jpg match what fivePages asks for with either
    // prefix.
    for (int page = 1; page <= 5; ++page) {
        registerFacsimile(QStringLiteral("Fac%1.jpg").arg(page), busyFacsimile(page));
        writeScan(dir.filePath(QStringLiteral("Scan%1.jpg").arg(page)));
    }
    // Scan1 stands for all five, as writeScan draws every file alike.
    std::printf("scan JPEG: %.1f KB each\n",
                QFileInfo(dir.filePath(QStringLiteral("Scan1.jpg"))).size() / 1024.0);

    // Warm-up: font database, image plug-ins.
    measure("warm-up (5 facsimile pages)", dir.filePath(QStringLiteral("w.pdf")),
            fivePages(QStringLiteral("Fac")));
    measure("5 pages over built-in facsimiles", dir.filePath(QStringLiteral("f.pdf")),
            fivePages(QStringLiteral("Fac")));
    measure("5 pages over JPEG scans", dir.filePath(QStringLiteral("s.pdf")),
            fivePages(QStringLiteral("Scan")));
    measure("print-all run, 12 facsimile pages", dir.filePath(QStringLiteral("a.pdf")),
            [](Sheet& sheet) {
                // Two five-page routines and one two-page routine run as one print-all job: 5 + 5
                // + 2 = 12 pages.
                runPrintAll(sheet, {fivePages(QStringLiteral("Fac")),
                                    fivePages(QStringLiteral("Fac")), [](Sheet& s) {
                                        s.beginLayout(QStringLiteral("Fac1.jpg"));
                                        fillPage(s);
                                        s.nextPage(QStringLiteral("Fac2.jpg"));
                                        fillPage(s);
                                        s.endLayout();
                                    }});
            });
    return 0;
}
