#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/formitems.h"
#include "forms/a8/modela8state.h"

#include <QPointF>
#include <QString>

class Sheet;

// What the statement is printed from.
struct ModelA8Sources {
    const ModelA8State& model;
    const CommonData& common;
    const PracticeMemory& memory;
};

inline constexpr int ModelA8PageCount = 3;

// The items of page 1 to 3, in printing order; the layout prints from these
// tables and the built-in facsimile is drawn from them.
const FormItems<ModelA8Sources>& modelA8Items(int page);

// The block of one signer: its heading stands at `top` on page `page`.
struct ModelA8Block {
    int page;
    double top;
    int slot;              // technician slot of the signer
    const char* heading;   // "IL PROGETTISTA ARCHITETTONICO"
    const char* statement; // what the signer states of the variant, in two lines
    const char* statement2;
    const char* signature; // "Il Progettista architettonico"
};
// The architectural designer's, the structural designer's and the
// geologist's, in printing order.
const QList<ModelA8Block>& modelA8Blocks();
// Height of a block, from its heading to below its signature.
inline constexpr double ModelA8BlockHeight = 80;

// The replaced drawings stand on page 1 in two columns of six lines.
inline constexpr int ModelA8DrawingsPerColumn = 6;
QPointF modelA8DrawingPlace(int index);

// Names of the page images of the blank form.
inline const QString ModelA8Page1Image = QStringLiteral("ModA81.jpg");
inline const QString ModelA8Page2Image = QStringLiteral("ModA82.jpg");
inline const QString ModelA8Page3Image = QStringLiteral("ModA83.jpg");

// Model A8 over the images of the blank form, from BeginLayout to EndLayout.
void printModelA8(Sheet& sheet, const ModelA8State& model, const CommonData& common,
                  const PracticeMemory& memory);
