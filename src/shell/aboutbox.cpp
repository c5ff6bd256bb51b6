/*
 * Builds the "Informazioni" dialog at a fixed size and place given in twips. It shows a bold
 * yellow boxed title, the program picture beside the authors and version line, and an OK button at
 * the bottom right. The dialog is non-modal and deletes itself when closed, so the window that
 * opens it need neither wait for it nor free it.
 */
#include "shell/aboutbox.h"

#include "core/program/programinfo.h"
#include "shell/programicon.h"
#include "ui/twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmpcc"));
    setWindowTitle(QStringLiteral("Informazioni"));
    // Non-modal, so the main window stays usable while the box is open.
    setModal(false);
    // The dialog is freed when it closes, including through accept, which deletes a dialog that
    // has this flag set.
    setAttribute(Qt::WA_DeleteOnClose);
    // The size and position are converted from twips, so the box scales with the screen's
    // resolution.
    setFixedSize(twipsToPixels(6435), twipsToPixels(3750));
    move(twipsToPixels(1140), twipsToPixels(1740));

    auto* title = new QLabel(ProgramInfo::FullTitle, this);
    title->setObjectName(QStringLiteral("lbltitolo"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setAutoFillBackground(true);
    title->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette yellow = title->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    yellow.setColor(QPalette::WindowText, Qt::black);
    title->setPalette(yellow);
    QFont titleFont = title->font();
    // The title is four points larger than the label's default font, and bold.
    titleFont.setPointSize(titleFont.pointSize() + 4);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setContentsMargins(8, 10, 8, 10);

    auto* picture = new QLabel(this);
    picture->setPixmap(programPicture(48));
    auto* credits =
        new QLabel(ProgramInfo::Authors + QStringLiteral("\n") + ProgramInfo::versionLine(), this);
    credits->setObjectName(QStringLiteral("lblcrediti"));
    credits->setWordWrap(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    // OK is the default button, so Enter closes the box as well as a click.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* middle = new QHBoxLayout;
    middle->addWidget(picture);
    // Stretch factor 1 lets the credits take all the width the picture leaves.
    middle->addWidget(credits, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    // The middle row takes any spare height, which keeps the title at the top and the button at
    // the bottom.
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
}
