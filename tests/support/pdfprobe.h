#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

// Reads printed PDF files back with the poppler and mupdf command-line tools:
// where texts, stroked lines and images landed on each page, in millimetres
// from the top-left corner of the page.
namespace pdfprobe {

inline constexpr double MmPerPoint = 25.4 / 72;

struct Word {
    QString text;      // as printed, entities decoded
    double left = 0;   // mm
    double top = 0;    // mm; pdftotext's top is the line top the program uses
    double right = 0;  // mm
    double bottom = 0; // mm
    int page = 0;      // from 1
};

struct Segment {
    QLineF line; // mm
    double widthMm = 0;
};

struct PlacedImage {
    QRectF rect; // mm
};

// Path of a tool, empty when it is not installed.
QString tool(const QString& name);
// The tools the probes need that are missing ("pdftotext", "mutool", ...).
QStringList missingTools();
// Standard output of a program, empty when it failed.
QString run(const QString& program, const QStringList& arguments);

// Every word of every page (pdftotext -bbox); its top matches the top of the
// line the program placed it on.
QList<Word> wordsOf(const QString& pdf);
// What a page draws in device space (mutool trace), page from 1.
QString traceOf(const QString& pdf, int page);
QTransform transformOf(const QString& text);
QList<Segment> segmentsOf(const QString& trace);
QList<PlacedImage> imagesOf(const QString& trace);
int pageCountOf(const QString& pdf);

} // namespace pdfprobe
