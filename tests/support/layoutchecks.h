#pragma once

#include "core/printing/recordingsheet.h"

#include <QStringList>

// Checks a printed job against the built-in facsimiles of the page images it
// printed over, as a reader of the paper would: every text stands on a line
// of the form (or on the office's heading line) and ends before that line
// does, every cross falls in a box, no datum covers the form's own texts,
// its rules or another datum (nor do the form's texts cover its boxes), no
// datum reaches past the right margin or within 5 mm of the sheet's edges,
// none is set under 8 points or condensed under 75 %, and no line or rule of
// the form runs past the right margin or within 5 mm of the sheet's edges.
// Returns one Italian-free line per fault, empty when the job reads well.
QStringList layoutProblems(const RecordingSheet& sheet, double rightMargin = 190);

// The same for a job whose pages paint no image (printed onto pre-printed
// forms): page n of the job is read against the facsimile of
// pageImages[n - 1], the page images of the same job printed with the form.
QStringList layoutProblems(const RecordingSheet& sheet, const QStringList& pageImages,
                           double rightMargin = 190);

// The image painted on each page of a job, page by page ("" for a page that
// paints none).
QStringList pageImagesByPage(const RecordingSheet& sheet);
