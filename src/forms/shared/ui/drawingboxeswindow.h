#pragma once

#include "ui/describedformwindow.h"

#include <QString>

// The drawing boxes of a statement window: `count` typing lists "cmbElab(0)"
// onwards in the frame `frame`, in columns of ten from the top left, each
// with its number before it. Enter runs down each column, on to the top of
// the next, and from the last box to "Stampa".
void addDrawingBoxes(FormWindowDescription& window, const QString& frame, int count,
                     const QString& help);
