#include "forms/formregistry.h"

#include "core/printing/offsetsheet.h"

#include "forms/a3/modela3form.h"
#include "forms/a5/modela5form.h"
#include "forms/a6/modela6form.h"
#include "forms/a9/modela9form.h"
#include "forms/d/modeldform.h"

#include <algorithm>

namespace {

// A form of the dossier whose window is still to be built: the Window menu and
// the print-all window already name it.
FormEntry plannedForm(const char* windowName, const char* windowCaption, const char* entryName,
                      const char* entryCaption, const char* documentTitle, QList<int> rows = {}) {
    FormEntry form;
    form.windowName = QString::fromLatin1(windowName);
    form.windowCaption = QString::fromUtf8(windowCaption);
    form.entryName = QString::fromLatin1(entryName);
    form.entryCaption = QString::fromUtf8(entryCaption);
    form.documentTitle = QString::fromUtf8(documentTitle);
    form.printAllRows = std::move(rows);
    return form;
}

} // namespace

const QList<FormEntry>& formEntries() {
    static const QList<FormEntry> forms{
        modelDForm(),
        plannedForm("frmModA1", "Modello A1 - Dichiarazione dei committenti", "mnuf3",
                    "Autorizzazione - Modello A1", "Modello A1", {2, 3, 4}),
        plannedForm("frmModA2", "Modello A2 - Dichiarazione del costruttore", "mnuf4",
                    "Autorizzazione - Modello A2", "Modello A2", {5}),
        modelA3Form(),
        plannedForm("frmModA4", "Modello A4 - Asseverazione del progettista strutturale", "mnuf6",
                    "Autorizzazione - Modello A4", "Modello A4", {7, 8}),
        modelA5Form(),
        modelA6Form(),
        plannedForm("frmModA7", "Modello A7 - Accettazione incarico del Collaudatore", "mnuf9",
                    "Autorizzazione - Modello A7", "Modello A7", {11}),
        plannedForm("frmModA8", "Modello A8 - Asseverazione per lavori in variante", "mnuf10",
                    "Autorizzazione - Modello A8", "Modello A8", {12}),
        modelA9Form(),
        plannedForm("frmModA10", "Lavori minori - Modello A10 - Asseverazione del collaudatore",
                    "mnuf13", "Lavori minori - Modello A10", "Modello A10"),
        plannedForm("frmIstanza", "Lavori minori - Istanza dei committenti", "mnuf14",
                    "Istanza Committenti Lavori minori", "Istanza"),
        plannedForm("frmModB9B10",
                    "Modelli geotecnici B9 e B10 - Dichiarazione Committente e Progettista",
                    "mnuf15", "Modello geotecnico B9 e B10", "Modelli B9 e B10"),
    };
    return forms;
}

const FormEntry* formEntry(const QString& windowName) {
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
    std::stable_sort(forms.begin(), forms.end(), [](const FormEntry* a, const FormEntry* b) {
        return a->printAllRows.constFirst() < b->printAllRows.constFirst();
    });
    return forms;
}

FormValues openedValues(const FormEntry& form, const CommonData& common, const FormValues& stored) {
    FormValues values = form.atLoad ? form.atLoad(common) : FormValues();
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
        if (values.contains(it.key()))
            values.insert(it.key(), it.value());
    return values;
}

void printForm(const FormEntry& form, Sheet& sheet, int printMode, const FormValues& values,
               const CommonData& common, const PracticeMemory& memory,
               const PrintOffsets& offsets) {
    if (printMode == PrintModePrePrinted) {
        OffsetSheet paper(sheet, offsets);
        form.print(paper, values, common, memory);
    } else {
        form.print(sheet, values, common, memory);
    }
}

// The program's own drawing of every page of every built form.
void registerBuiltInFacsimiles() {
    for (const FormEntry& form : formEntries())
        if (form.facsimile)
            for (qsizetype page = 0; page < form.pageImages.size(); ++page)
                registerFacsimile(form.pageImages.at(page), form.facsimile(int(page) + 1));
}
