#pragma once

#include <QByteArray>
#include <QString>

// A PDF of pages first to last (from 1) of `whole`, a PDF/A-1b file that this
// program's PDF writer made, titled `title`: every object those pages need and
// the catalog's other entries (the output intent, the XMP metadata), numbered
// anew from 1, and nothing of the other pages. The document information keeps
// everything but the title, the XMP packet gets the same title, and the file a
// fresh identifier, so that each cut is a document of its own. Stream data is
// copied byte for byte: the pages are never painted again.
// Empty when `whole` is not such a file or the range is not within it.
QByteArray pdfPages(const QByteArray& whole, int first, int last, const QString& title);
