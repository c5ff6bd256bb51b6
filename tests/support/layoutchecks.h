#pragma once

#include "core/printing/recordingsheet.h"

#include <QStringList>

// Checks a printed job against the built-in facsimiles of the page images it
// printed over, as a reader of the paper would: every text stands on a line
// of the form (or on the office's heading line) and ends before that line
// does, every cross falls in a box, no datum covers the form's own texts
// (nor do they cover its boxes),
// and no line or rule of the form runs past the right margin. Returns one
// Italian-free line per fault, empty when the job reads well.
QStringList layoutProblems(const RecordingSheet& sheet, double rightMargin = 190);
