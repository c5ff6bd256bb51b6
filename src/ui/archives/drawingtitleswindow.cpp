/*
 * Shows three lists of usual drawing titles side by side: architectural, structural and
 * geological. Each sits in a frame with a list, a box to type in, and add, remove and save
 * buttons. The constructor builds the frames from the Frames table and then loads each list from
 * the store. Adding and removing change only the list on screen; the file is written only by that
 * frame's save button. Choosing an item copies its text into the box, which add and remove then
 * read.
 */
#include "ui/archives/drawingtitleswindow.h"

#include "ui/archives/choosinglist.h"

#include "core/archives/listorder.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "ui/archives/captionedframe.h"
#include "ui/archives/downarrowstop.h"
#include "ui/dialogs.h"
#include "ui/fieldconventions.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The names and captions of one frame of the window.
struct FrameNames {
    DrawingTitleList list;
    const char* caption;
    const char* titles;
    const char* text;
    const char* add;
    const char* remove;
    const char* save;
};

// Rows follow the order of m_frames: the constructor and buildFrame pair m_frames[i] with
// Frames[i], and frame() indexes m_frames by the list's enum value, so the enumerators must follow
// this order.
constexpr FrameNames Frames[] = {
    {DrawingTitleList::Architectural, "Tavole grafiche progetto architettonico", "lstElenco",
     "txtvoce1", "Command3", "Command5", "Command6"},
    {DrawingTitleList::Structural, "Tavole grafiche progetto strutturale", "lstElenco2", "txtvoce2",
     "Command4", "Command8", "Command7"},
    {DrawingTitleList::Geological, "Tavole geologiche", "lstElenco3", "txtvoce3", "Command10",
     "Command1", "Command9"},
};

// The box takes more characters than a record holds, so a longer typed title reaches the record
// check in add and is refused there with a warning.
constexpr int MaxTypedCharacters = 50;

// Returns the texts in row order, top to bottom; used for the duplicate check, for saving and for
// titles().
QStringList itemTexts(const QListWidget* list) {
    QStringList texts;
    texts.reserve(list->count());
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

} // namespace

DrawingTitlesWindow::DrawingTitlesWindow(QWidget* parent)
    : ChildWindow(WindowNames::DrawingTitles, parent)
    , m_store(programValues().appDir)
    , m_collator(displayCollator()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* frames = new QHBoxLayout;
    // The list is set before buildFrame because the lambdas there capture the frame by reference;
    // the elements of m_frames keep their addresses for the window's life, so those references
    // stay valid.
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        m_frames[i].list = Frames[i].list;
        frames->addWidget(buildFrame(m_frames[i]), 1);
    }
    layout->addLayout(frames, 1);

    auto* exit = new QPushButton(QStringLiteral("Esci"), this);
    exit->setObjectName(QStringLiteral("Command2"));
    exit->setMinimumWidth(exit->sizeHint().width() * 2);
    connect(exit, &QPushButton::clicked, this, &ChildWindow::closeRequested);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(exit);
    layout->addLayout(bottom);

    // Loading comes after every frame exists; a frame that fails to load only warns and stays
    // empty while the others still load.
    for (Frame& frame : m_frames)
        load(frame);
}

QWidget* DrawingTitlesWindow::buildFrame(Frame& frame) {
    // The frame's index comes from its address, so buildFrame must be given an element of
    // m_frames.
    const FrameNames& names = Frames[std::size_t(&frame - m_frames.data())];
    auto* box = new CaptionedFrame(QString::fromUtf8(names.caption), this);
    QWidget* content = box->content();
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    frame.titles = new ChoosingList(content);
    frame.titles->setObjectName(QLatin1StringView(names.titles));
    frame.titles->setUniformItemSizes(true);
    layout->addWidget(frame.titles, 1);

    frame.text = new QLineEdit(content);
    frame.text->setObjectName(QLatin1StringView(names.text));
    frame.text->setMaxLength(MaxTypedCharacters);
    layout->addWidget(frame.text);

    const auto button = [&](const char* name, const QString& caption) {
        auto* pushButton = new QPushButton(caption, content);
        pushButton->setObjectName(QLatin1StringView(name));
        layout->addWidget(pushButton);
        return pushButton;
    };
    frame.add = button(names.add, QStringLiteral("Aggiungi voce all'elenco"));
    QPushButton* removeButton = button(names.remove, QStringLiteral("Cancella voce dall'elenco"));
    QPushButton* saveButton = button(names.save, QStringLiteral("Salva elenco aggiornato"));

    // Both signals are needed: currentItemChanged may pass null when the list loses its current
    // item, and itemClicked catches a click on the item that is already current after the box was
    // edited.
    const auto copyChosen = [&frame](QListWidgetItem* item) {
        if (item)
            frame.text->setText(item->text());
    };
    connect(frame.titles, &QListWidget::currentItemChanged, this, copyChosen);
    connect(frame.titles, &QListWidget::itemClicked, this, copyChosen);
    connect(frame.add, &QPushButton::clicked, this, [this, &frame] { add(frame); });
    connect(removeButton, &QPushButton::clicked, this, [this, &frame] { remove(frame); });
    connect(saveButton, &QPushButton::clicked, this, [this, &frame] { save(frame); });

    // Select-all on focus; Enter leads to the frame's add button.
    fields().watch(frame.text);
    fields().setNext(frame.text, frame.add);
    frame.text->installEventFilter(new DownArrowStop(frame.text));
    return box;
}

QWidget* DrawingTitlesWindow::initialFocus() const {
    return m_frames.front().text;
}

DrawingTitlesWindow::Frame& DrawingTitlesWindow::frame(DrawingTitleList list) {
    return m_frames[std::size_t(list)];
}

const DrawingTitlesWindow::Frame& DrawingTitlesWindow::frame(DrawingTitleList list) const {
    return m_frames[std::size_t(list)];
}

QStringList DrawingTitlesWindow::titles(DrawingTitleList list) const {
    return itemTexts(frame(list).titles);
}

void DrawingTitlesWindow::load(Frame& frame) {
    const ArchiveResult<DrawingTitles> read = m_store.load(frame.list);
    if (!read) {
        warn(DrawingTitleTexts::NotRead);
        return;
    }
    // The file's titles are sorted for display, so later inserts through displayInsertPosition
    // keep the same order.
    frame.titles->addItems(sortedForDisplay(read->titles));
    if (read->cut)
        warn(DrawingTitleTexts::TooMany.arg(MaxDrawingTitles));
}

void DrawingTitlesWindow::add(Frame& frame) {
    // Taken as typed: blanks count, and so does letter case.
    const QString title = frame.text->text();
    // The match is exact: "Pianta" and "pianta " count as different titles.
    if (itemTexts(frame.titles).contains(title)) {
        warn(DrawingTitleTexts::AlreadyListed);
        return;
    }
    // A record holds 46 characters; a longer title is refused rather than
    // stored cut short.
    if (!DrawingTitleRecord::fits(title)) {
        warn(DrawingTitleTexts::TooLong);
        return;
    }
    const QListWidget* list = frame.titles;
    // The row comes from the collator, so the new title lands where the sorted list would put it.
    const qsizetype row = displayInsertPosition(
        list->count(), [list](qsizetype i) { return list->item(int(i))->text(); }, title,
        m_collator);
    frame.titles->insertItem(int(row), title);
    frame.text->clear();
    frame.text->setFocus(Qt::OtherFocusReason);
}

void DrawingTitlesWindow::remove(Frame& frame) {
    const QString title = frame.text->text();
    // Removing the chosen item chooses another; the text must stay as it is.
    const QSignalBlocker quiet(frame.titles);
    // Walking from the end lets takeItem drop a row without shifting the rows still to be checked.
    // Every row equal to the text is removed, and a text that matches no row removes nothing.
    for (int row = frame.titles->count() - 1; row >= 0; --row) {
        if (frame.titles->item(row)->text() == title)
            delete frame.titles->takeItem(row);
    }
}

void DrawingTitlesWindow::save(const Frame& frame) {
    // Saves the rows in the order shown; on failure the list on screen is left as it was.
    if (!m_store.save(frame.list, itemTexts(frame.titles)))
        warn(DrawingTitleTexts::NotSaved);
}
