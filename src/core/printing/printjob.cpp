/*
 * Runs layout routines on a sheet as print jobs, and dry-runs a job on a recording sheet to check
 * it first. runPrintJob copies the program's print-all flag and cross width onto the sheet before
 * the routine runs, and ends the document afterwards. checkPrintJob reuses runPrintJob and then
 * looks at each distinct page image that was recorded.
 */
#include "core/printing/printjob.h"

#include "core/printing/pageimages.h"
#include "core/printing/recordingsheet.h"
#include "core/program/programvalues.h"

namespace {

// Restores PrintAllRun (the program's and the sheet's) when the run is over,
// however it ended.
class PrintAllRunScope {
public:
    explicit PrintAllRunScope(Sheet& sheet)
        : m_sheet(sheet)
        , m_sheetBefore(sheet.printAllRun()) {
        // Both the program's flag and the sheet's are set, so a layout that reads either one sees
        // a print-all run.
        programValues().printAllRun = true;
        sheet.setPrintAllRun(true);
    }
    ~PrintAllRunScope() {
        programValues().printAllRun = false;
        m_sheet.setPrintAllRun(m_sheetBefore);
    }
    PrintAllRunScope(const PrintAllRunScope&) = delete;
    PrintAllRunScope& operator=(const PrintAllRunScope&) = delete;

private:
    Sheet& m_sheet;
    bool m_sheetBefore;
};

} // namespace

bool runPrintJob(const PrintJob& job, Sheet& sheet) {
    sheet.setPrintAllRun(programValues().printAllRun);
    sheet.setCrossLineWidth(programValues().crossLineWidth);
    if (job.routine)
        job.routine(sheet);
    sheet.endDocument();
    return !sheet.failed();
}

void runPrintAll(Sheet& sheet, const QList<PrintRoutine>& routines) {
    {
        // The scope closes before endDocument, so the sheet's PrintAllRun is already restored when
        // the job ends; endDocument then drops any pending page.
        const PrintAllRunScope scope(sheet);
        for (const PrintRoutine& routine : routines) {
            if (sheet.failed())
                break;
            if (routine)
                routine(sheet);
        }
    }
    sheet.endDocument();
}

PrintCheck checkPrintJob(const PrintJob& job) {
    RecordingSheet dryRun;
    runPrintJob(job, dryRun);
    PrintCheck check;
    check.printsSomething = dryRun.pageCount() > 0;
    if (dryRun.failed()) {
        check.problem = dryRun.failure();
        return check;
    }
    QStringList seen;
    // Each name is checked once, in the order it was painted, and the first non-empty problem ends
    // the check.
    for (const QString& name : dryRun.pageImages()) {
        if (seen.contains(name))
            continue;
        seen << name;
        check.problem = pageImageProblem(name);
        if (!check.problem.isEmpty())
            break;
    }
    return check;
}
