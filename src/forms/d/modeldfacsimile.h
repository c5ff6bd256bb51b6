#pragma once

#include "core/printing/facsimile.h"

// The program's own blank Model D, page by page, for when no scan of the form
// is installed. Every box and every line comes from the layout's item tables
// and the person-block placements, so each datum prints in its box; captions,
// section headings and the title block are added around them.

// The facsimile of page 1 to 5.
Facsimile modelDFacsimile(int page);

// The box drawn at every cross anchor, in millimetres: centred on the 5 mm
// square of the cross but a little smaller, so that the boxes of rows 4 mm
// apart stay apart; the cross covers it with its tips just outside.
inline constexpr double ModelDBoxSide = 3.6;
inline QRectF modelDBox(QPointF anchor) {
    const QPointF centre(anchor.x() + 1.5, anchor.y() - 1.5);
    return QRectF(centre.x() - ModelDBoxSide / 2, centre.y() - ModelDBoxSide / 2, ModelDBoxSide,
                  ModelDBoxSide);
}
