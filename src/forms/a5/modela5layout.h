#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/program/printsettings.h"
#include "forms/a5/modela5state.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <functional>

class Sheet;

// What the Model A5 page is printed from: the Model A5 window, the common
// data window and the geologist, technician slot 5 of the practice memory.
struct ModelA5Sources {
    const ModelA5State& model;
    const CommonData& common;
    const PracticeMemory& memory;
};

// One item of the Model A5 page, in printing order: where it stands, when and
// what it prints, and how the blank form shows its place. The layout prints
// from this table and the built-in facsimile of the form is drawn from it, so
// that the data always land on the form's lines and boxes.
struct ModelA5Item {
    enum class Kind { Heading, Text, Cross };

    Kind kind = Kind::Text;
    // Top-left of a text's line, or the anchor of a cross mark (mm).
    QPointF at;
    // Whether the item is printed; empty: always.
    std::function<bool(const ModelA5Sources&)> printed;
    // The text printed; empty for cross marks.
    std::function<QString(const ModelA5Sources&)> text;
    // On the blank form: the label before a text's line, or the caption
    // right of a cross's box. Items that share a place leave it empty.
    QString formLabel;
    // Length of a text's line on the form (mm); 0 draws none.
    double lineLength = 0;
};

// The items of the page, in the order they are printed.
const QList<ModelA5Item>& modelA5Items();

// The project documents stand in two columns of two lines, each line 4.5 mm
// below the one before, counted from a first line at 185 mm.
inline constexpr double ModelA5DrawingListTop = 185;
inline constexpr double ModelA5DrawingListStep = 4.5;

// Name of the page image of the blank form.
inline const QString ModelA5PageImage = QStringLiteral("ModA51.jpg");

// Model A5, one page over the image of the blank form, ending with EndLayout.
void printModelA5(Sheet& sheet, const ModelA5State& model, const CommonData& common,
                  const PracticeMemory& memory);

// The same items onto a pre-printed form: no page image, every item shifted
// by the print offsets the user set for the printer.
void printModelA5PrePrinted(Sheet& sheet, const ModelA5State& model, const CommonData& common,
                            const PracticeMemory& memory, const PrintOffsets& offsets);
