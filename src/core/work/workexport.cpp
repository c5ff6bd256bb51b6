#include "core/work/workexport.h"

#include "core/practice/commondata.h"
#include "core/practice/rolelists.h"
#include "core/printing/paintersheet.h"
#include "core/printing/printjob.h"
#include "core/program/clock.h"
#include "core/program/printsettings.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "core/work/workfile.h"
#include "forms/formregistry.h"

#include <QFileInfo>

namespace {

PdfExportResult failure(const QString& error) {
    return {false, 0, QString(error).replace(QLatin1Char('\n'), QLatin1Char(' '))};
}

// The common data window as the work left it: what it shows when it opens,
// with the stored values on top.
CommonData commonDataOf(const WorkFile& work) {
    CommonData common = commonDataAtLoad(today(), work.memory);
    commonDataFields().apply(work.windows.value(WindowNames::CommonData), common);
    return common;
}

} // namespace

PdfExportResult exportWorkToPdf(const QString& workPath, const QString& pdfPath, bool prePrinted) {
    if (const QString refusal = pdfTargetRefusal(pdfPath); !refusal.isEmpty())
        return failure(refusal);
    const WorkFileResult read = readWorkFile(workPath);
    if (!read.work)
        return failure(read.error);
    const WorkFile& work = *read.work;
    // Every window's values are checked before anything is printed.
    if (!workValuesFit(work.windows))
        return failure(DamagedWorkMessage);

    // A missing "specroc" only means the usual width here.
    loadCrossLineWidth();
    const int printMode = prePrinted ? PrintModePrePrinted : PrintModeWithForm;
    const CommonData common = commonDataOf(work);
    const PracticeMemory& memory = work.memory;
    const PrintOffsets offsets = programValues().printOffsets;

    QList<PrintRoutine> routines;
    for (const FormEntry* form : formsInPrintOrder()) {
        const auto stored = work.windows.constFind(form->windowName);
        if (stored == work.windows.constEnd())
            continue;
        const FormValues values = openedValues(*form, common, *stored);
        routines << [form, values, printMode, &common, &memory, offsets](Sheet& sheet) {
            printForm(*form, sheet, printMode, values, common, memory, offsets);
        };
    }
    if (routines.isEmpty())
        return failure(QStringLiteral("Il lavoro non contiene modelli da stampare."));

    PdfSheet pdf(QFileInfo(pdfPath).absoluteFilePath(), QStringLiteral("Autorizzazione sismica"));
    pdf.setCrossLineWidth(programValues().crossLineWidth);
    runPrintAll(pdf, routines);
    if (pdf.failed() || !pdf.written())
        return failure(pdf.failed() ? pdf.failure()
                                    : QStringLiteral("Impossibile scrivere il file PDF."));
    return {true, pdf.pagesStarted(), {}};
}
