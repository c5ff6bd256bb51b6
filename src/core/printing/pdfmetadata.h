#pragma once

#include <QString>

// What a filing office and the user's signing software read about a PDF
// besides its pages.
struct PdfMetadata {
    QString author;  // who signs the document
    QString subject; // the works it is about
    QString language = QStringLiteral("it-IT");
};

// Adds the author, subject and language to a PDF/A file the program wrote
// (whose title and creator the writer already set), both in the document
// information and in the XMP packet, which PDF/A wants to agree. The file is
// extended with an incremental update: nothing already in it is rewritten.
// Returns an empty string, or an Italian message saying why it failed.
QString addPdfMetadata(const QString& path, const PdfMetadata& metadata);
