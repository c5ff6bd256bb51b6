/*
 * Keeps the one list of form entries and builds on it the lookups, print orders, load and check of
 * stored values, print dispatch and facsimile registration the rest of the program uses. Each
 * routine works only through the entry's fields and function members, so a form added to
 * formEntries() takes part everywhere with no other change. The pointers the lookups return point
 * into that static list and stay valid for the life of the program.
 */
#include "forms/formregistry.h"

#include "core/printing/offsetsheet.h"
#include "core/program/windowcatalog.h"

#include "forms/a1/modela1form.h"
#include "forms/a10/modela10form.h"
#include "forms/a2/modela2form.h"
#include "forms/a3/modela3form.h"
#include "forms/a4/modela4form.h"
#include "forms/a5/modela5form.h"
#include "forms/a6/modela6form.h"
#include "forms/a7/modela7form.h"
#include "forms/a8/modela8form.h"
#include "forms/a9/modela9form.h"
#include "forms/b9b10/modelb9b10form.h"
#include "forms/d/modeldform.h"
#include "forms/istanza/istanzaform.h"

#include <algorithm>

// Built on the first call and never changed afterwards, so references and pointers into it stay
// valid.
const QList<FormEntry>& formEntries() {
    // In the order of the commands of the Models menus; the Window menu goes
    // by the number of its entries.
    static const QList<FormEntry> forms{
        modelDForm(),  modelA1Form(),  modelA2Form(),    modelA3Form(), modelA4Form(),
        modelA5Form(), modelA6Form(),  modelA7Form(),    modelA8Form(), modelA9Form(),
        istanzaForm(), modelA10Form(), modelB9B10Form(),
    };
    return forms;
}

const FormEntry* formEntry(const QString& windowName) {
    // Linear search that returns the first entry with that window name.
    for (const FormEntry& form : formEntries())
        if (form.windowName == windowName)
            return &form;
    return nullptr;
}

QList<const FormEntry*> formsInPrintAllOrder() {
    QList<const FormEntry*> forms;
    for (const FormEntry& form : formEntries())
        if (form.built() && !form.printAllRows.isEmpty())
            forms << &form;
    // The sort key is the first row only, so a form naming rows {3, 7} sorts at 3 and appears
    // once; stable_sort keeps formEntries() order for equal first rows.
    std::stable_sort(forms.begin(), forms.end(), [](const FormEntry* a, const FormEntry* b) {
        return a->printAllRows.constFirst() < b->printAllRows.constFirst();
    });
    return forms;
}

QList<const FormEntry*> formsInPrintOrder() {
    QList<const FormEntry*> forms = formsInPrintAllOrder();
    // The forms with no print-all row follow in formEntries() order.
    for (const FormEntry& form : formEntries())
        if (form.built() && form.printAllRows.isEmpty())
            forms << &form;
    return forms;
}

FormValues openedValues(const FormEntry& form, const CommonData& common, const FormValues& stored) {
    // Without atLoad the window starts empty, and then no stored value is taken either.
    FormValues values = form.atLoad ? form.atLoad(common) : FormValues();
    // Only keys the window has at load take a stored value; other stored keys are dropped.
    // Example: at load {a:1, b:2}, stored {b:5, c:9} gives {a:1, b:5}.
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
        if (values.contains(it.key()))
            values.insert(it.key(), it.value());
    return values;
}

bool workValuesFit(const QMap<QString, FormValues>& windows) {
    for (auto it = windows.constBegin(); it != windows.constEnd(); ++it) {
        QString wrongKey;
        // Common data has no entry, so its values are applied to a throwaway CommonData only to
        // learn the first key of the wrong type.
        if (it.key() == WindowNames::CommonData) {
            CommonData scratch;
            wrongKey = commonDataFields().apply(it.value(), scratch);
        } else if (const FormEntry* form = formEntry(it.key()); form && form->built()) {
            // Unknown windows and unbuilt forms leave wrongKey empty and pass; the first window
            // with a wrong key makes the whole map fail, and an empty map fits.
            wrongKey = form->check(it.value());
        }
        if (!wrongKey.isEmpty())
            return false;
    }
    return true;
}

void printForm(const FormEntry& form, Sheet& sheet, int printMode, const FormValues& values,
               const CommonData& common, const PracticeMemory& memory,
               const PrintOffsets& offsets) {
    // In pre-printed mode the form's own print routine is handed to printPrePrinted together with
    // the offsets.
    if (printMode == PrintModePrePrinted)
        printPrePrinted(sheet, offsets, form.print, values, common, memory);
    else
        form.print(sheet, values, common, memory);
}

void printFormForRow(const FormEntry& form, int row, Sheet& sheet, int printMode,
                     const FormValues& values, const CommonData& common,
                     const PracticeMemory& memory, const PrintOffsets& offsets) {
    // A form without per-row printing prints whole for any row.
    if (!form.printAllRow) {
        printForm(form, sheet, printMode, values, common, memory, offsets);
        return;
    }
    // Binding the row gives the lambda the same signature as print, so printPrePrinted can take it
    // too.
    const auto printRow = [&form, row](Sheet& target, const FormValues& v, const CommonData& c,
                                       const PracticeMemory& m) {
        form.printAllRow(target, row, v, c, m);
    };
    if (printMode == PrintModePrePrinted)
        printPrePrinted(sheet, offsets, printRow, values, common, memory);
    else
        printRow(sheet, values, common, memory);
}

// The program's own drawing of every page of every built form.
void registerBuiltInFacsimiles() {
    // Forms without a facsimile register nothing; page index 0 is drawn as page 1, one
    // registration for each page image.
    for (const FormEntry& form : formEntries())
        if (form.facsimile)
            for (qsizetype page = 0; page < form.pageImages.size(); ++page)
                registerFacsimile(form.pageImages.at(page), form.facsimile(int(page) + 1));
}

QString signerInSlot(const PracticeMemory& memory, ArchiveKind kind, int slot) {
    // An empty slot gives "" before any field is read.
    if (!memory.slotFilled(kind, slot))
        return {};
    const auto field = [&](const char* name) {
        // simplified() trims and collapses inner runs of blanks in each field.
        return memory.field(kind, slot, QString::fromLatin1(name)).simplified();
    };
    if (kind == ArchiveKind::Firms)
        return field("responsabile");
    // The outer trimmed() drops the joining space when one part is empty: cognome "X" with an
    // empty nome gives "X".
    return QStringList{field("cognome"), field("nome")}.join(QLatin1Char(' ')).trimmed();
}
