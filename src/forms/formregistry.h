#pragma once

#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/facsimile.h"
#include "core/program/printsettings.h"
#include "core/work/formfields.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class Sheet;

// One form of the dossier as the rest of the program knows it. The window
// wiring, the Window menu, the print dispatch, the work files, the built-in
// facsimiles, the command-line export, the print-all window and the contract
// test go over these entries; nothing else names the forms one by one.
//
// A form whose window is not built yet has only its names and print-all rows.
struct FormEntry {
    QString windowName;    // objectName of the window, e.g. "frmModA5"
    QString windowCaption; // caption of the window
    QString entryName;     // objectName of its Window-menu entry, e.g. "mnuf7"
    QString entryCaption;  // caption of that entry
    QString documentTitle; // name of its print job, e.g. "Modello A5"
    // The command that opens it: its menu ("mnuop", "mnumin", "mnugeo"), its
    // objectName and caption there, and its toolbar button, if any.
    QString menuName;
    QString commandName;
    QString commandCaption;
    QString toolbarButton;
    // The rows of the print-all window that print it (1 to 13).
    QList<int> printAllRows;

    // ---- Built forms only ----------------------------------------------------
    // Page images of the blank form, in page order.
    QStringList pageImages;
    // The controls of the window, named as in the work file.
    QList<FormField> fields;
    // The values of the window right after it was loaded beside this common data.
    std::function<FormValues(const CommonData&)> atLoad;
    // Checks the types of stored values; the first key of the wrong type, or "".
    std::function<QString(const FormValues&)> check;
    // Prints the form with the window's values, from BeginLayout to
    // EndLayout. On a sheet for pre-printed forms (OffsetSheet) the same
    // routine prints the data alone, shifted by the user's offsets.
    std::function<void(Sheet&, const FormValues&, const CommonData&, const PracticeMemory&)> print;
    // The built-in drawing of page n (from 1) of the blank form.
    std::function<Facsimile(int page)> facsimile;
    // A form that several print-all rows name prints there what the row asks
    // for (one of its declarations); empty: every row prints `print`.
    std::function<void(Sheet&, int row, const FormValues&, const CommonData&,
                       const PracticeMemory&)>
        printAllRow;

    // A window that repeats choices made in another form's window takes them
    // when it loads beside that window: its name, and the values to take
    // from that window's values.
    QString takesFrom;
    std::function<FormValues(const FormValues&)> takenValues;

    // ---- The dossier: one file per copy signed on its own ---------------------
    // A print starts a new copy on the first page image, on any page whose
    // image comes back (one statement per signer), and on these images: the
    // first pages of declarations that follow one another in one print.
    QStringList copyFirstPages;
    // Who signs each copy a print makes, in print order (surname and name,
    // "" where the work names nobody); unset: the work's clients sign it.
    std::function<QStringList(const FormValues&, const CommonData&, const PracticeMemory&)>
        copySigners;

    bool built() const { return bool(print); }
};

// Ties a form's typed pieces (its state struct with its field table, the
// values at load and the layout) to the entry the program works with.
template<class State>
void defineForm(FormEntry& entry, const FormFields<State>& fields,
                State (*atLoad)(const CommonData&),
                void (*print)(Sheet&, const State&, const CommonData&, const PracticeMemory&)) {
    entry.fields = fields.controls();
    entry.atLoad = [&fields, atLoad](const CommonData& common) {
        return fields.toValues(atLoad ? atLoad(common) : State());
    };
    entry.check = [&fields](const FormValues& values) {
        State scratch;
        return fields.apply(values, scratch);
    };
    entry.print = [&fields, print](Sheet& sheet, const FormValues& values, const CommonData& common,
                                   const PracticeMemory& memory) {
        print(sheet, fields.fromValues(values), common, memory);
    };
}

// Ties the print of a form's print-all rows to the entry (see printAllRow).
template<class State>
void definePrintAllRow(FormEntry& entry, const FormFields<State>& fields,
                       void (*print)(Sheet&, int, const State&, const CommonData&,
                                     const PracticeMemory&)) {
    entry.printAllRow = [&fields, print](Sheet& sheet, int row, const FormValues& values,
                                         const CommonData& common, const PracticeMemory& memory) {
        print(sheet, row, fields.fromValues(values), common, memory);
    };
}

// Ties the signers of a form's copies to the entry (see copySigners).
template<class State>
void defineCopySigners(FormEntry& entry, const FormFields<State>& fields,
                       QStringList (*signers)(const State&, const CommonData&,
                                              const PracticeMemory&)) {
    entry.copySigners = [&fields, signers](const FormValues& values, const CommonData& common,
                                           const PracticeMemory& memory) {
        return signers(fields.fromValues(values), common, memory);
    };
}

// The surname and name of the person or the firm's representative in a
// slot, as a copy's signer; "" for an empty slot.
QString signerInSlot(const PracticeMemory& memory, ArchiveKind kind, int slot);

// The values a form's window shows once opened beside `common` with the
// stored values of a work file on top (keys absent keep the value at load).
FormValues openedValues(const FormEntry& form, const CommonData& common, const FormValues& stored);

// Whether the values a work file stores for each window have the types its
// controls take; windows the program does not know are ignored.
bool workValuesFit(const QMap<QString, FormValues>& windows);

// Prints a form in a print mode: over the image of the form, or onto a
// pre-printed form with the data alone, shifted by the user's offsets.
void printForm(const FormEntry& form, Sheet& sheet, int printMode, const FormValues& values,
               const CommonData& common, const PracticeMemory& memory, const PrintOffsets& offsets);

// What a print-all row prints of a form, in a print mode: the row's part of
// it where the form has one, otherwise the whole form as printForm() does.
void printFormForRow(const FormEntry& form, int row, Sheet& sheet, int printMode,
                     const FormValues& values, const CommonData& common,
                     const PracticeMemory& memory, const PrintOffsets& offsets);

// Every form, in the order of the Window menu.
const QList<FormEntry>& formEntries();
// The form of a window, or nullptr when the window is no form.
const FormEntry* formEntry(const QString& windowName);
// The built forms that print-all rows print, in row order, each once.
QList<const FormEntry*> formsInPrintAllOrder();
// Every built form, as a whole work prints: those of print-all in its order,
// then the forms outside the authorisation dossier (minor works, geotechnical
// works) in the order of the Models menus.
QList<const FormEntry*> formsInPrintOrder();
