#pragma once

#include "core/program/printsettings.h"

// "Spessore crocette": asks for the width with the current one as default
// answer, then stores it in programValues() and in "specroc". Cancel leaves
// both as they were. When "specroc" cannot be written the new width holds for
// this run and a message says so. Returns true when the width was changed.
bool promptCrossLineWidth();

// One of the eight "Spostamento stampa" entries: asks for the offset with its
// current value as default answer and stores the answer in
// programValues().printOffsets. Cancel leaves it unchanged. Returns true when
// the value was changed.
bool promptPrintOffset(PrintOffset which);
