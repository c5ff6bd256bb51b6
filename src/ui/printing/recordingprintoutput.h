#pragma once

#include "core/printing/recordingsheet.h"
#include "ui/printing/printoutput.h"

#include <QList>
#include <QString>

#include <memory>

// A print output for tests: installed on construction (removed on
// destruction), it answers the printer dialog as told and runs every job on a
// recording sheet of its own, so that a test sees which command sent what.
class RecordingPrintOutput final : public PrintOutput {
public:
    enum class Kind { Setup, Print, Preview, ExportPdf };
    struct Call {
        Kind kind;
        QString title; // of the job; empty for Setup
    };

    RecordingPrintOutput();
    ~RecordingPrintOutput() override;
    RecordingPrintOutput(const RecordingPrintOutput&) = delete;
    RecordingPrintOutput& operator=(const RecordingPrintOutput&) = delete;

    bool printerInstalled = true;
    bool setupAnswer = true; // OK in the printer dialog

    QList<Call> calls;
    // One sheet per job run, in order.
    QList<std::shared_ptr<RecordingSheet>> sheets;
    int count(Kind kind) const;
    // The lines of the last job's sheet (empty when none ran).
    QStringList lastLines() const;

    bool hasPrinter() const override { return printerInstalled; }
    bool setupPrinter() override;
    bool print(const PrintJob& job) override { return run(Kind::Print, job); }
    bool preview(const PrintJob& job) override { return run(Kind::Preview, job); }
    bool exportPdf(const PrintJob& job) override { return run(Kind::ExportPdf, job); }

private:
    bool run(Kind kind, const PrintJob& job);
    PrintOutput* m_previous = nullptr;
};
