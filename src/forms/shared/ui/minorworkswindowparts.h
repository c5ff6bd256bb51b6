#pragma once

#include "ui/describedformwindow.h"

// The parts the minor-works windows (the request and Model A10) share: the
// item of the list of minor works with its description ("txtvoce",
// "txtdescrizione") and the use class ("Option1" to "Option4"), two frames
// on the left of the window from `top` (twips), 1935 twips high together.
void addMinorWorksItem(FormWindowDescription& window, int top);
