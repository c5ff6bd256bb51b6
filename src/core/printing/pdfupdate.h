#pragma once

#include "core/printing/pdfstructure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <initializer_list>
#include <utility>

// Pieces of an incremental update: objects written again after the end of a
// file this program reads with PdfDocument, a cross-reference table for them
// and a trailer pointing back at the table before. The file's own bytes stay
// as they were.

// The object a dictionary's `key` refers to, 0 when it holds no reference.
// The object must be within the file's numbers, or the update could not list
// it.
qint64 pdfReferenceIn(const PdfDocument& document, const PdfNode& dictionary, QByteArrayView key,
                      qint64 size);

// The dictionary written again without the entries `replaced` and with
// `added`: the other values are copied as they were, references and all.
QByteArray pdfDictionaryWith(const PdfDocument& document, const PdfNode& dictionary,
                             std::initializer_list<QByteArrayView> replaced,
                             const QByteArray& added);

// The table of the objects written at `offsets` (object number, offset), the
// trailer with `trailerEntries` and /Prev, and the closing lines; `tableAt`
// is the offset where the table itself begins.
QByteArray pdfUpdateTable(QList<std::pair<qint64, qint64>> offsets, qint64 tableAt,
                          const QByteArray& trailerEntries, const PdfDocument& document);
