#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/program/printsettings.h"
#include "forms/a9/modela9state.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

class Sheet;

// What the Model A9 pages are printed from: the Model A9 window, the common
// data window and the technician who signs, taken from the practice memory.
struct ModelA9Sources {
    const ModelA9State& model;
    const CommonData& common;
    const PracticeMemory& memory;
};

// One item of the Model A9 pages, in printing order: its page, where it
// stands, when and what it prints, and how the blank form shows its place.
// The layout prints from this table and the built-in facsimile of the form is
// drawn from it, so that the data always land on the form's lines and boxes.
struct ModelA9Item {
    enum class Kind { Heading, Text, Cross };

    int page = 1;
    Kind kind = Kind::Text;
    // Top-left of a text's line, or the anchor of a cross mark (mm).
    QPointF at;
    // Whether the item is printed; empty: always.
    std::function<bool(const ModelA9Sources&)> printed;
    // The text printed; empty for cross marks.
    std::function<QString(const ModelA9Sources&)> text;
    // On the blank form: the label before a text's line, or the caption
    // right of a cross's box.
    QString formLabel;
    // Length of a text's line on the form (mm); 0 draws none.
    double lineLength = 0;
};

// The items of both pages, page 1 first, in the order they are printed.
const QList<ModelA9Item>& modelA9Items();

// Names of the page images of the blank form, page 1 and page 2.
inline const QStringList ModelA9PageImages = {QStringLiteral("ModA91.jpg"),
                                              QStringLiteral("ModA92.jpg")};

// The technician slot of who signs the statement, chosen in "Chi fa
// l'asseverazione": the architectural designer (1), the structural designer
// (3), the architectural surveyor (2) or the structural checker (4); 0 when
// no option is chosen.
int modelA9SignerSlot(const ModelA9State& model);

// Model A9, two pages over the images of the blank form, ending with EndLayout.
void printModelA9(Sheet& sheet, const ModelA9State& model, const CommonData& common,
                  const PracticeMemory& memory);

// The same items onto pre-printed forms: no page images, every item shifted
// by the print offsets the user set for the printer.
void printModelA9PrePrinted(Sheet& sheet, const ModelA9State& model, const CommonData& common,
                            const PracticeMemory& memory, const PrintOffsets& offsets);
