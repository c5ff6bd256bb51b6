#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reading back the PDF files the program writes, with the poppler tools
// (package poppler-utils): where each word landed and how many pages there
// are. Positions are in millimetres from the page's top-left corner.
namespace PdfReading {

inline constexpr double MmPerPoint = 25.4 / 72;

struct Word {
    QString text;      // as printed, entities decoded
    double left = 0;   // mm
    double top = 0;    // mm; pdftotext's top is the line top the program uses
    double right = 0;  // mm
    double bottom = 0; // mm
    int page = 0;      // from 1
};

// Full path of a program on the PATH; empty when it is not installed.
QString tool(const QString& name);
// Runs a program and returns its standard output; empty on failure.
QString run(const QString& program, const QStringList& arguments);

// Every word of the file in reading order, with `pdftotext -bbox`.
QList<Word> wordsOf(const QString& pdf);
// Page count, with `pdfinfo`.
int pageCountOf(const QString& pdf);

} // namespace PdfReading
