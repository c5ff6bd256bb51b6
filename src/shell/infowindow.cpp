#include "shell/infowindow.h"

#include "core/archives/countsfile.h"
#include "core/program/programinfo.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "shell/programicon.h"
#include "ui/dialogs.h"

#include <QLabel>
#include <QVBoxLayout>

InfoWindow::InfoWindow(QWidget* parent)
    : ChildWindow(WindowNames::Information, parent) {
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(background);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(programPicture(96));
    picture->setAlignment(Qt::AlignCenter);

    auto* title = new QLabel(ProgramInfo::FullTitle, this);
    title->setObjectName(QStringLiteral("lbltitolo"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setFrameStyle(QFrame::Box | QFrame::Plain);
    title->setAutoFillBackground(true);
    QPalette green = title->palette();
    green.setColor(QPalette::Window, QColor(0, 255, 0));
    green.setColor(QPalette::WindowText, Qt::black);
    title->setPalette(green);
    QFont titleFont = title->font();
    titleFont.setPointSize(28);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setContentsMargins(24, 16, 24, 16);

    auto* credits = new QLabel(ProgramInfo::Credits, this);
    credits->setObjectName(QStringLiteral("lblcrediti"));
    credits->setAlignment(Qt::AlignCenter);
    QFont creditsFont = credits->font();
    creditsFont.setPointSize(creditsFont.pointSize() + 2);
    credits->setFont(creditsFont);

    auto* authors =
        new QLabel(ProgramInfo::Authors + QStringLiteral("\n") + ProgramInfo::versionLine(), this);
    authors->setObjectName(QStringLiteral("lblautori"));
    authors->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(60, 30, 60, 30);
    layout->setSpacing(22);
    layout->addWidget(picture);
    layout->addWidget(title);
    layout->addWidget(credits);
    layout->addStretch(1);
    layout->addWidget(authors);

    for (QLabel* label : findChildren<QLabel*>())
        label->setMouseTracking(true);

    loadCounts();
}

void InfoWindow::loadCounts() {
    const LoadedCounts loaded = loadArchiveCounts(programValues().appDir);
    programValues().archiveCounts = loaded.counts;
    // A counts file that can be neither read nor rewritten leaves the archives
    // looking empty: say why instead of letting the user think them lost.
    if (loaded.error != ArchiveError::None)
        warn(errorMessage(loaded.error));
    // Counts rebuilt from the archives: the file is put right now, so the
    // next start-up finds it sound and says nothing.
    else if (loaded.rebuilt)
        warn(countsRebuiltMessage(loaded.counts));
    // Records the counts left out were moved aside: say where they are.
    for (const ArchiveExcess& excess : loaded.excess)
        warn(archiveExcessMessage(excess));
}

void InfoWindow::activated() {
    programValues().activeWindowKind = 0;
}

void InfoWindow::mouseMoveEvent(QMouseEvent* event) {
    // The status line empties as it does over the main window's own
    // background.
    emit statusText(QString());
    ChildWindow::mouseMoveEvent(event);
}
