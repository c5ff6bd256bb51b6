#pragma once

#include "core/forms/formentry.h"

#include <QList>
#include <QMap>
#include <QString>

class FormCatalog;

// Which forms a work files: the rows of the print-all window.
//
// The user ticks them in the print-all window and the work keeps the ticks;
// until then each row's own rule decides, over the windows that hold part of
// the work (a window opened only to be looked at holds nothing of it).

// The rows that file the work when the user chose none, in row order: each
// row whose form's window is among `windows` (their values as they open) and
// whose own rule ticks it, the last ticked of an exclusive group winning.
// The minor-works forms and the authorisation forms are two filings: when
// rows of both would be ticked, the authorisation keeps its rows and the
// minor-works rows wait for the user's tick.
QList<int> defaultFiledRows(const FormCatalog& forms, const QMap<QString, FormValues>& windows,
                            const CommonDataSource& common);

// One print of the filing: a form, as a row of print-all prints it.
struct FiledPrint {
    const FormEntry* form = nullptr;
    int row = 0;
};

// The prints of the ticked rows in row order. Rows a form has no part of
// its own for print the whole form once (see printFormForRow()).
QList<FiledPrint> filedPrints(const FormCatalog& forms, const QList<int>& rows);
