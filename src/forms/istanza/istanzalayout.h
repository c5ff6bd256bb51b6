#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/formitems.h"
#include "forms/istanza/istanzastate.h"

#include <QList>
#include <QString>

class Sheet;

// What the minor-works request is printed from: its window, the common data
// window and the practice memory, with the clients who sign (client slots,
// see clientsOnRecord()).
struct IstanzaSources {
    const IstanzaState& model;
    const CommonData& common;
    const PracticeMemory& memory;
    QList<int> clients;
};

// The request names up to seven clients, one row each on the first page and
// one signature row each on the second.
inline constexpr int IstanzaClientRows = 7;

// The items of page 1 or 2, in printing order. The layout prints from these
// tables and the built-in facsimile of the form is drawn from them, so that
// the data always land on the form's lines and boxes.
const FormItems<IstanzaSources>& istanzaItems(int page);

// Names of the page images of the blank form.
inline const QString IstanzaPage1Image = QStringLiteral("Istanza1.jpg");
inline const QString IstanzaPage2Image = QStringLiteral("Istanza2.jpg");

// The request, two pages over the images of the blank form, then EndLayout.
void printIstanza(Sheet& sheet, const IstanzaState& model, const CommonData& common,
                  const PracticeMemory& memory);
