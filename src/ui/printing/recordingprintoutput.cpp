/*
 * Test output that records each command as a Call and runs each job on its own RecordingSheet, so
 * tests read both the order of commands and what each job drew.
 */
#include "ui/printing/recordingprintoutput.h"

// Installs itself at construction, keeping the output it replaced; the destructor puts that one
// back, so nested recorders unwind in order.
RecordingPrintOutput::RecordingPrintOutput()
    : m_previous(installPrintOutput(this)) {}

RecordingPrintOutput::~RecordingPrintOutput() {
    installPrintOutput(m_previous);
}

int RecordingPrintOutput::count(Kind kind) const {
    int n = 0;
    for (const Call& call : calls)
        n += call.kind == kind ? 1 : 0;
    return n;
}

QStringList RecordingPrintOutput::lastLines() const {
    return sheets.isEmpty() ? QStringList() : sheets.last()->lines();
}

bool RecordingPrintOutput::setupPrinter() {
    calls.append({Kind::Setup, QString()});
    return setupAnswer;
}

// Print, preview and export all run the job at once with no dialogs, so a test sees the drawn
// lines of every kind.
bool RecordingPrintOutput::run(Kind kind, const PrintJob& job) {
    calls.append({kind, job.title});
    auto sheet = std::make_shared<RecordingSheet>();
    sheets.append(sheet);
    return runPrintJob(job, *sheet);
}
