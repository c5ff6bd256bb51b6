#pragma once

#include "core/forms/finding.h"
#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"
#include "core/printing/facsimile.h"
#include "core/program/formfields.h"
#include "core/program/printsettings.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class Sheet;

// Where a form window reads the common data window when it needs it (on
// load, or on a button that copies from it).
using CommonDataSource = std::function<CommonData()>;

// What a form reads of a work besides its own values.
using FormRule =
    std::function<QString(const FormValues&, const CommonData&, const PracticeMemory&)>;

// A row of the print-all window that prints a form, or one declaration of it.
struct PrintAllPart {
    int row = 0; // 1 to the number of rows, top to bottom
    // The name work files give the row: the form's key, followed by ".1",
    // ".2" ... when the form has several rows ("A4.2"). Set by the catalog.
    QString key;
    QString caption; // caption of the row's check box
    int group = 0;   // rows of one group exclude one another; 0 = none
    // The title of what the row prints, when it is one declaration of the
    // form ("Modello A1.2"); "": the form's documentTitle.
    QString title;
    // The line of the right-hand frame when the row is ticked: what prints,
    // with its pages.
    FormRule assembly;
    // The role list (its control in the common data window) that the row
    // cannot print without when it names nobody; "" when someone signs or
    // the row needs nobody.
    FormRule unsignedRole;
    // Whether the row starts ticked when the print-all window opens with the
    // form's window loaded, given the values of every loaded form window;
    // unset: it does. Rows are ticked in row order, so that of an exclusive
    // group the last one ticked stays.
    std::function<bool(const QMap<QString, FormValues>& loaded, const CommonDataSource& common)>
        tickedAtOpen;
};

// The procedure a form is filed in: an authorisation, or the simplified
// examination of minor works; a few forms go with either.
enum class FilingProcedure { Authorisation, MinorWorks, Either };

// The form's button on the toolbar, in twips from the strip's left.
struct ToolbarPlace {
    QString button; // objectName; "" when the form has no button
    int left = 0;
    int width = 375;
    int height = 375;
    QString statusText;
    QString tip;
    int tipWidth = 900;
    QString iconLabel; // the model's letters drawn on the button
};

// One form of the dossier as the rest of the program knows it: everything a
// form adds to the program. The window wiring, the Window menu, the menus and
// the toolbar, the print dispatch, the work files, the built-in facsimiles,
// the command line, print-all, the completeness check and the contract test
// go over these entries; nothing else names the forms one by one.
struct FormEntry {
    // How work files name the form when they say what a work files: never
    // changed once released, whatever the menus or print-all make of it.
    QString key;           // e.g. "A5"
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
    ToolbarPlace toolbar;
    // File > Stampa prints it after the printer dialog; the other forms
    // print from their window's button and the toolbar.
    bool printsFromFileMenu = false;
    // The rows of the print-all window that print it, in row order.
    QList<PrintAllPart> printAll;
    FilingProcedure procedure = FilingProcedure::Authorisation;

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

    // What the work lacks for the form to print in full, in one Italian
    // sentence (the red line of its window); "" when nothing is missing.
    FormRule missing;
    // What the completeness check finds in the form's own values, beyond
    // the people and the common data every form shares: the values alone,
    // or against the common data and the people of the practice.
    std::function<QList<Finding>(const FormValues&, const CommonData&, const PracticeMemory&)>
        findings;
    // Whether the form prints the person or firm of a role slot: their
    // findings are listed under the first loaded form that does.
    std::function<bool(ArchiveKind, int slot)> printsPerson;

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
    // The title of each copy a print makes, in print order, where the copies
    // are different forms ("Modello B9", "Modello B10"); empty: the row's.
    QStringList copyTitles;
    // Who signs each copy a print makes, in print order (surname and name,
    // "" where the work names nobody); unset: the work's clients sign it.
    std::function<QStringList(const FormValues&, const CommonData&, const PracticeMemory&)>
        copySigners;

    QList<int> printAllRows() const;
    bool inPrintAll() const { return !printAll.isEmpty(); }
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

// A rule of the form read on its own state (see FormRule).
template<class State>
FormRule stateRule(const FormFields<State>& fields,
                   QString (*rule)(const State&, const CommonData&, const PracticeMemory&)) {
    return [&fields, rule](const FormValues& values, const CommonData& common,
                           const PracticeMemory& memory) {
        return rule(fields.fromValues(values), common, memory);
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

// The print-all line of `count` copies of a model of `pagesEach` pages:
// "1 Modello A3 (2 pagine)", "2 Modelli A3 (tutto 4 pagine)".
QString printAllCopies(int count, const QString& model, int pagesEach);

// A print-all row whose line the form computes itself (`assembly`).
PrintAllPart printAllRow(int row, const QString& caption, FormRule assembly,
                         const QString& roleList = QString(), int group = 0);
// A print-all row of a form printed once, `pages` long.
PrintAllPart printAllRow(int row, const QString& caption, const QString& model, int pages,
                         const QString& roleList = QString(), int group = 0);

// The role list `list` when it names nobody, as a row's unsignedRole; "".
QString unsignedList(const CommonData& common, const QString& list);

// The surname and name of the person or the firm's representative in a
// slot, as a copy's signer; "" for an empty slot.
QString signerInSlot(const PracticeMemory& memory, ArchiveKind kind, int slot);

// The values a form's window shows once opened beside `common` with the
// stored values of a work file on top (keys absent keep the value at load).
FormValues openedValues(const FormEntry& form, const CommonData& common, const FormValues& stored);

// Prints a form in a print mode: over the image of the form, or onto a
// pre-printed form with the data alone, shifted by the user's offsets.
void printForm(const FormEntry& form, Sheet& sheet, int printMode, const FormValues& values,
               const CommonData& common, const PracticeMemory& memory, const PrintOffsets& offsets);

// What a print-all row prints of a form, in a print mode: the row's part of
// it where the form has one, otherwise the whole form as printForm() does.
void printFormForRow(const FormEntry& form, int row, Sheet& sheet, int printMode,
                     const FormValues& values, const CommonData& common,
                     const PracticeMemory& memory, const PrintOffsets& offsets);
