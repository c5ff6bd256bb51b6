#pragma once

#include <QByteArray>
#include <QList>

#include <array>

// A signature of a PDF as its dictionary gives it: the byte range it covers
// and the signature held in the /Contents hole between the two parts.
struct PdfSignature {
    std::array<qint64, 4> byteRange{}; // offset and length of each covered part
    QByteArray signature;              // the DER signature (trailing room included)
};

struct PdfSignatures {
    QList<PdfSignature> signatures; // in the order of the file
    bool malformed = false;         // a signature dictionary that does not add up
};

// The signatures of a PDF. A signature dictionary is found by its
// /ByteRange, wherever it is, and then checked against the bytes: the range
// must start the file, stay within it and leave out exactly a hex string,
// its /Contents. That holds whatever the file's cross-reference form is, as
// a signature's hole must lie in the file itself, never in a compressed
// stream; a range that names no such hole makes the file malformed, not
// unsigned. The bytes may be hostile: every read stays within them.
PdfSignatures readPdfSignatures(const QByteArray& pdf);

// The bytes a signature covers.
QByteArray coveredBytes(const QByteArray& pdf, const PdfSignature& signature);
