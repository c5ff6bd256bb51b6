#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/program/printsettings.h"
#include "forms/a6/modela6state.h"

#include <QList>
#include <QPointF>
#include <QString>

class Sheet;

// What the Model A6 pages are printed from: the Model A6 window, the common
// data window and the practice memory, whose technician slot 6 holds the
// works director and client slot 1 the client who gave the assignment.
struct ModelA6Sources {
    const ModelA6State& model;
    const CommonData& common;
    const PracticeMemory& memory;
};

// One item of a Model A6 page, in printing order: where it stands, when and
// what it prints, and how the blank form shows its place. The layout prints
// from these tables and the built-in facsimile of the form is drawn from them,
// so that the data always land on the form's lines and boxes.
struct ModelA6Item {
    enum class Kind { Heading, Text, Cross };

    Kind kind = Kind::Text;
    // Top-left of a text's line, or the anchor of a cross mark (mm).
    QPointF at;
    // Whether the item is printed; null: always.
    bool (*printed)(const ModelA6Sources&) = nullptr;
    // The text printed; null for cross marks.
    QString (*text)(const ModelA6Sources&) = nullptr;
    // On the blank form: the label before a text's line, or the caption
    // right of a cross's box.
    QString formLabel;
    // Length of a text's line on the form (mm); 0 draws none.
    double lineLength = 0;
};

// The items of page 1 or 2.
const QList<ModelA6Item>& modelA6Items(int page);

// Names of the page images of the blank form.
inline const QString ModelA6Page1Image = QStringLiteral("ModA61.jpg");
inline const QString ModelA6Page2Image = QStringLiteral("ModA62.jpg");

// Model A6, two pages over the images of the blank form, then EndLayout.
void printModelA6(Sheet& sheet, const ModelA6State& model, const CommonData& common,
                  const PracticeMemory& memory);

// The same pages onto pre-printed forms: no page images, every item shifted
// by the print offsets the user set for the printer.
void printModelA6PrePrinted(Sheet& sheet, const ModelA6State& model, const CommonData& common,
                            const PracticeMemory& memory, const PrintOffsets& offsets);
