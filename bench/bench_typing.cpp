// Typing into a form window of the stress work (every field at full length,
// every window open): what one keystroke costs the work's "modified" state,
// kept as the controls change, beside a full comparison of the work as a
// save or a question before leaving it makes, and beside comparing the work
// written out as a file twice. Goal: at most 1 ms a keystroke.

#include "app/programwindows.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "core/work/workfile.h"
#include "forms/forms.h"
#include "shell/mainwindow.h"
#include "shell/worksession.h"
#include "ui/windowregistry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

struct Figures {
    double median = 0;
    double worst = 0;
};

// Milliseconds of each of `runs` runs: the median and the slowest.
Figures timed(int runs, const std::function<void(int)>& step) {
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        step(run);
        times << double(timer.nsecsElapsed()) / 1e6;
    }
    std::sort(times.begin(), times.end());
    return {times.at(times.size() / 2), times.last()};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    programValues().appDir = dir.path();
    QFile specroc(QDir(dir.path()).filePath(QStringLiteral("specroc")));
    if (!specroc.open(QIODevice::WriteOnly) || specroc.write("2\r\n") != 3)
        qFatal("cannot write the print settings");
    specroc.close();

    MainWindow window;
    registerProgramWindows(window);
    auto* session = window.findChild<WorkSession*>();
    if (!session ||
        !session->openFile(QStringLiteral(PRATELIA_SOURCE_DIR "/tests/e2e/works/stress.pratelia"),
                           false))
        qFatal("cannot open the stress work");
    // Every window of the work open, as a user filling in a dossier has them.
    for (const QString& name : programForms().windowsDependingOnCommonData())
        window.openModelWindow(name);
    window.openModelWindow(ModelDForm::WindowName);
    ChildWindow* modelD = window.registry().window(ModelDForm::WindowName);
    // The measure that started the procedure: a text of the work file.
    QLineEdit* edit = modelD ? modelD->findChild<QLineEdit*>(QStringLiteral("Text13")) : nullptr;
    if (!edit)
        qFatal("no text box Text13 in Model D");
    const QString before = edit->text();

    const Figures keystroke = timed(400, [&](int run) {
        // The box is full: the last letter is typed over.
        edit->setText(before.chopped(1) + QString::number(run % 10));
        QCoreApplication::processEvents();
    });
    const Figures full = timed(50, [&](int) {
        if (!session->isModified())
            qFatal("the typed text is no change");
    });
    // What a comparison of the work written out as files costs, for scale.
    const WorkFile work = session->currentWork();
    const Figures serialised = timed(50, [&](int) {
        if (workFileBytes(session->currentWork()) != workFileBytes(work))
            qFatal("the work changed while measured");
    });
    std::printf("keystroke, modified state kept: median %.3f ms, slowest %.3f ms (goal <= 1 ms)\n",
                keystroke.median, keystroke.worst);
    std::printf("comparison as written files:   median %.3f ms, slowest %.3f ms\n",
                serialised.median, serialised.worst);
    std::printf("full comparison of the work:   median %.3f ms, slowest %.3f ms\n", full.median,
                full.worst);
    return 0;
}
