/*
 * Builds one archive window entirely from an ArchiveWindowDescription: a box for every record
 * field, a searchable sorted list of stored entries, and buttons to clear, store, delete and copy
 * records. buildBoxes runs first because buildFrames and buildChain find the boxes by objectName,
 * and buildChain needs the insert button that buildTop creates. Choosing a list line asks m_store
 * for the matching record, and showRecord copies its fields into the boxes. Storing reads the
 * boxes back through recordOnScreen. The flags m_fillingList, m_placeholderShown and
 * m_pressChangedLine stop changes the window makes to the list from being taken as the user's
 * choice.
 */
#include "ui/archives/archivewindow.h"

#include "core/program/searchwords.h"

#include "ui/archives/choosinglist.h"

#include "core/archives/listorder.h"
#include "core/archives/windows1252.h"
#include "core/program/programvalues.h"
#include "ui/archives/captionedframe.h"
#include "ui/archives/downarrowstop.h"
#include "ui/dialogs.h"
#include "ui/fieldconventions.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// The exclusive-address rule finds these boxes by objectName; if a description has no box by one
// of these names, that box gets no connection.
const QString PecBox = QStringLiteral("txtpec");
const QString EmailBox = QStringLiteral("txtpec2");

// Short boxes (postcodes, provinces, dates) are as wide as what they hold;
// longer ones take the room their frame gives them.
void sizeBox(QWidget* box, int characters) {
    // The width is that of `characters` wide letters plus 16 pixels. For 5 characters the box is
    // fixed at the width of "WWWWW" plus 16. Above 16 characters no limit is set, and buildFrame
    // then lets the box stretch.
    const QFontMetrics metrics = box->fontMetrics();
    const int width = metrics.horizontalAdvance(QString(characters, u'W')) + 16;
    if (characters <= 5)
        box->setFixedWidth(width);
    else if (characters <= 16)
        box->setMaximumWidth(width);
}

} // namespace

QWidget* ArchiveWindow::Box::widget() const {
    // For a drop-down list the whole combo is returned, so layout and focus act on it and not on
    // its inner line edit.
    return combo ? static_cast<QWidget*>(combo) : edit;
}

ArchiveWindow::ArchiveWindow(ArchiveWindowDescription description, QWidget* parent)
    : ChildWindow(description.windowName, parent)
    , m_description(std::move(description))
    , m_store(programValues().appDir, programValues().archiveCounts)
    , m_collator(displayCollator()) {
    // Must come first: the frames and the chain look up the boxes this creates.
    buildBoxes();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    // The list takes whatever height the frames leave.
    layout->addWidget(buildTop(), 1);
    layout->addWidget(buildFrames());
    layout->addWidget(buildBottom());
    buildChain();
    // The Enter chain ends on the insert button so that the keyboard reaches
    // it: Enter on a focused button presses it, as in the form windows.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);
    // Runs last, because it needs m_list and m_search from buildTop; the search is still empty, so
    // every line shows.
    fillList();
}

ArchiveWindow::~ArchiveWindow() = default;

void ArchiveWindow::buildBoxes() {
    const RecordLayout& record = recordLayout(m_description.kind);
    // Field numbers start at 1 and fieldNumber gives 0 for an unknown field, so field n lives at
    // index n - 1.
    m_boxes.resize(std::size_t(record.fieldCount()));
    for (const ArchiveWindowDescription::Control& control : std::as_const(m_description.controls)) {
        const int number = record.fieldNumber(control.field);
        Q_ASSERT_X(number > 0, "ArchiveWindow", "a box for a field the record does not have");
        // With assertions compiled out, a control naming an unknown field is skipped instead of
        // writing outside m_boxes.
        if (number == 0)
            continue;
        Box& box = m_boxes[std::size_t(number - 1)];
        box.name = control.name;
        if (control.choices.isEmpty()) {
            box.edit = new QLineEdit(this);
            box.edit->setObjectName(control.name);
            if (control.maxLength > 0)
                box.edit->setMaxLength(control.maxLength);
        } else {
            box.combo = new QComboBox(this);
            box.combo->setObjectName(control.name);
            box.combo->setEditable(true);
            // NoInsert keeps typed text out of the choices, and index -1 leaves the box empty
            // rather than showing the first choice.
            box.combo->setInsertPolicy(QComboBox::NoInsert);
            box.combo->addItems(control.choices);
            box.combo->setCurrentIndex(-1);
            // edit always points at something that holds text, so code that reads or writes boxes
            // treats both kinds alike.
            box.edit = box.combo->lineEdit();
        }
        sizeBox(box.widget(),
                control.maxLength > 0 ? control.maxLength : record.field(number).width);
    }
    // Every field needs a box, because showRecord, recordOnScreen, clearBoxes and copyToMemory
    // dereference edit at every index.
    for ([[maybe_unused]] const Box& box : m_boxes)
        Q_ASSERT_X(box.edit, "ArchiveWindow", "a record field without a box");

    // Typing into one address clears the other. That clearing fires the other box's textChanged
    // with empty text, so keepEmailsExclusive does nothing and there is no loop.
    if (m_description.exclusiveEmails) {
        if (const Box* pec = box(PecBox))
            connect(pec->edit, &QLineEdit::textChanged, this,
                    [this] { keepEmailsExclusive(PecBox, EmailBox); });
        if (const Box* email = box(EmailBox))
            connect(email->edit, &QLineEdit::textChanged, this,
                    [this] { keepEmailsExclusive(EmailBox, PecBox); });
    }
}

QWidget* ArchiveWindow::buildTop() {
    auto* top = new QWidget(this);
    auto* layout = new QHBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* listColumn = new QVBoxLayout;
    auto* title = new QLabel(m_description.listTitle, top);
    m_list = new ChoosingList(top);
    m_list->setObjectName(QStringLiteral("lstElenco"));
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is at least six text lines tall.
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 6);
    // The filter resets m_pressChangedLine on each press; see eventFilter.
    m_list->viewport()->installEventFilter(this);
    title->setBuddy(m_list);
    // Thousands of records are found by typing a part of them, not by
    // scrolling.
    m_search = new QLineEdit(top);
    m_search->setObjectName(QStringLiteral("txtCerca"));
    m_search->setPlaceholderText(QStringLiteral("Cerca nell'elenco"));
    m_search->setClearButtonEnabled(true);
    m_search->setToolTip(QStringLiteral("Mostra solo le righe che contengono tutte le parole "
                                        "scritte, senza badare a maiuscole e accenti."));
    connect(m_search, &QLineEdit::textChanged, this, &ArchiveWindow::applySearch);
    listColumn->addWidget(title);
    listColumn->addWidget(m_search);
    listColumn->addWidget(m_list, 1);
    layout->addLayout(listColumn, 3);

    // A press that moves the current line shows its record here and sets the flag, so the
    // itemClicked that follows does not read the record a second time. Keyboard moves also arrive
    // here.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_fillingList)
            return;
        m_pressChangedLine = true;
        chooseLine(row);
    });
    // A click on the line that was already current changes no row, so the flag is still false and
    // the record is read again. This discards whatever was typed into the boxes.
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!m_pressChangedLine)
            chooseLine(m_list->row(item));
        m_pressChangedLine = false;
    });

    if (!m_description.deleteAllCaption.isEmpty()) {
        auto* deleteAll = new QPushButton(m_description.deleteAllCaption, top);
        deleteAll->setObjectName(QStringLiteral("Command9"));
        connect(deleteAll, &QPushButton::clicked, this, &ArchiveWindow::deleteAll);
        auto* column = new QVBoxLayout;
        // Moves the button down by the title's height, so its top is level with the search box.
        column->addSpacing(title->sizeHint().height() + column->spacing());
        column->addWidget(deleteAll);
        column->addStretch();
        layout->addLayout(column);
    }

    auto* frame = new CaptionedFrame(QStringLiteral("Pulsanti di gestione elenco"), top);
    auto* buttons = new QVBoxLayout(frame->content());
    buttons->setContentsMargins(0, 0, 0, 0);
    // Pairs each objectName with a pointer to its caption in m_description, which outlives the
    // loop.
    const std::pair<const char*, const QString*> commands[] = {
        {"Command1", &m_description.newCaption},
        {"Command2", &m_description.deleteCaption},
        {"Command3", &m_description.insertCaption},
    };
    for (const auto& [name, caption] : commands) {
        auto* button = new QPushButton(*caption, frame->content());
        button->setObjectName(QLatin1StringView(name));
        buttons->addWidget(button);
        // The buttons are told apart by name. The third one stores records and is kept for
        // buildChain, which ends the keyboard chain on it.
        if (button->objectName() == u"Command1")
            connect(button, &QPushButton::clicked, this, &ArchiveWindow::clearBoxes);
        else if (button->objectName() == u"Command2")
            connect(button, &QPushButton::clicked, this, &ArchiveWindow::deleteRecord);
        else {
            connect(button, &QPushButton::clicked, this, &ArchiveWindow::insertRecord);
            m_insertButton = button;
        }
    }
    buttons->addStretch();
    layout->addWidget(frame, 1, Qt::AlignTop);
    return top;
}

QWidget* ArchiveWindow::buildFrames() {
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    int columns = 0;
    for (const ArchiveWindowDescription::Frame& frame : std::as_const(m_description.frames)) {
        const ArchiveWindowDescription::Cell& cell = frame.cell;
        grid->addWidget(buildFrame(frame), cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        // columns is the right edge of the widest frame. A cell at column 1 spanning 2 gives 3
        // columns, and every column then gets equal stretch.
        columns = qMax(columns, cell.column + cell.columnSpan);
    }
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);
    return area;
}

QGroupBox* ArchiveWindow::buildFrame(const ArchiveWindowDescription::Frame& described) {
    auto* frame = new CaptionedFrame(described.caption, this);
    QWidget* content = frame->content();
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    int row = 0;
    for (const ArchiveWindowDescription::Line& line : described.lines) {
        // An empty line takes no grid row.
        if (line.items.isEmpty())
            continue;
        const bool headed = !line.heading.isEmpty();
        // Without a heading, the first item's label becomes the heading. For items "CAP" and
        // "Città", "CAP" heads the line and is the first box's buddy, and "Città" gets an inline
        // label after an 8-pixel gap.
        auto* heading = new QLabel(headed ? line.heading : line.items.first().label, content);
        grid->addWidget(heading, row, 0);
        auto* boxes = new QHBoxLayout;
        for (qsizetype i = 0; i < line.items.size(); ++i) {
            const ArchiveWindowDescription::Item& item = line.items.at(i);
            QWidget* box = boxWidget(item.control);
            Q_ASSERT_X(box, "ArchiveWindow", "a frame names a box that does not exist");
            if (!box)
                continue;
            // The box was created as a child of the window in buildBoxes; here it moves into the
            // frame it is laid out in.
            box->setParent(content);
            if (headed || i > 0) {
                if (i > 0)
                    boxes->addSpacing(8);
                auto* label = new QLabel(item.label, content);
                label->setBuddy(box);
                boxes->addWidget(label);
                boxes->addSpacing(3);
            } else {
                heading->setBuddy(box);
            }
            // Only boxes that sizeBox left without a maximum width, those over 16 characters, take
            // spare width.
            boxes->addWidget(box, box->maximumWidth() == QWIDGETSIZE_MAX ? 1 : 0);
        }
        boxes->addStretch();
        grid->addLayout(boxes, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // An empty last row takes the spare height, so the lines stay at the top of the frame.
    grid->setRowStretch(row, 1);
    return frame;
}

QWidget* ArchiveWindow::buildBottom() {
    auto* bottom = new QWidget(this);
    auto* layout = new QHBoxLayout(bottom);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* frame = new CaptionedFrame(m_description.memoryFrameCaption, bottom);
    auto* grid = new QGridLayout(frame->content());
    grid->setContentsMargins(0, 0, 0, 0);
    // Guards the division below against a column count of 0.
    const int columns = qMax(1, m_description.memoryColumns);
    for (qsizetype i = 0; i < m_description.memoryButtons.size(); ++i) {
        const ArchiveWindowDescription::MemoryButton& memory = m_description.memoryButtons.at(i);
        auto* button = new QPushButton(memory.caption, frame->content());
        button->setObjectName(memory.name);
        // Buttons fill the grid row by row: with 2 columns, button 3 goes to row 1, column 1.
        grid->addWidget(button, int(i) / columns, int(i) % columns);
        connect(button, &QPushButton::clicked, this,
                [this, i] { copyToMemory(m_description.memoryButtons.at(i)); });
    }
    layout->addWidget(frame, 1);

    auto* close = new QPushButton(QStringLiteral("Chiudi finestra"), bottom);
    close->setObjectName(QStringLiteral("Command7"));
    connect(close, &QPushButton::clicked, this, &ChildWindow::closeRequested);
    layout->addWidget(close, 0, Qt::AlignBottom);
    return bottom;
}

void ArchiveWindow::buildChain() {
    QList<QWidget*> chain;
    for (const QString& name : std::as_const(m_description.chain)) {
        // Chain names that match no box are dropped.
        if (QWidget* widget = boxWidget(name))
            chain.append(widget);
    }
    fields().setChain(chain, m_insertButton);
    // Tab goes the way Enter does, whatever the order the boxes were built in.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
    if (!chain.isEmpty() && m_insertButton)
        QWidget::setTabOrder(chain.last(), m_insertButton);
    if (!m_description.downLeavesLastBox && !chain.isEmpty()) {
        // Installed after the conventions, so it sees the key first.
        chain.last()->installEventFilter(new DownArrowStop(chain.last()));
    }
}

const ArchiveWindow::Box* ArchiveWindow::box(const QString& name) const {
    // A linear search by objectName that returns the first match; callers treat nullptr as "no
    // such box".
    for (const Box& candidate : m_boxes) {
        if (candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

QWidget* ArchiveWindow::boxWidget(const QString& name) const {
    const Box* found = box(name);
    return found ? found->widget() : nullptr;
}

QWidget* ArchiveWindow::initialFocus() const {
    // The first box of the keyboard chain, or no widget when the chain is empty.
    return m_description.chain.isEmpty() ? nullptr : boxWidget(m_description.chain.first());
}

QString ArchiveWindow::boxText(const QString& name) const {
    const Box* found = box(name);
    // An unknown name reads as empty text, and setBoxText ignores it.
    return found ? found->edit->text() : QString();
}

void ArchiveWindow::setBoxText(const QString& name, const QString& text) {
    if (const Box* found = box(name))
        found->edit->setText(text);
}

QStringList ArchiveWindow::listLines() const {
    QStringList lines;
    lines.reserve(m_list->count());
    for (int row = 0; row < m_list->count(); ++row)
        lines.append(m_list->item(row)->text());
    return lines;
}

bool ArchiveWindow::eventFilter(QObject* watched, QEvent* event) {
    // Every press clears the flag, so the itemClicked that follows the press decides whether to
    // show the line again.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress)
        m_pressChangedLine = false;
    return ChildWindow::eventFilter(watched, event);
}

// ---- the list ---------------------------------------------------------------

void ArchiveWindow::fillList() {
    // A failed read leaves an empty list and a warning; an archive with no entries shows the
    // placeholder instead.
    const ArchiveResult<QStringList> entries = m_store.loadListEntries(m_description.kind);
    if (!entries) {
        setListLines({});
        warn(entries.message());
        return;
    }
    if (entries->isEmpty())
        showPlaceholder();
    else
        setListLines(sortedForDisplay(*entries));
}

void ArchiveWindow::setListLines(const QStringList& lines) {
    // Clearing and refilling moves the current row; the flag makes currentRowChanged ignore those
    // moves.
    m_fillingList = true;
    m_list->clear();
    m_list->addItems(lines);
    m_fillingList = false;
    m_placeholderShown = false;
    applySearch();
}

void ArchiveWindow::applySearch() {
    const QString query = m_search ? m_search->text() : QString();
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        // Each line is tested on its own. The placeholder is never hidden, whatever is typed.
        item->setHidden(!m_placeholderShown && !rowMatches({item->text()}, query));
    }
}

QStringList ArchiveWindow::shownLines() const {
    QStringList lines;
    for (int row = 0; row < m_list->count(); ++row)
        if (!m_list->item(row)->isHidden())
            lines << m_list->item(row)->text();
    return lines;
}

void ArchiveWindow::showPlaceholder() {
    // setListLines clears m_placeholderShown and filters, so the flag is set afterwards and the
    // search applied again. This brings the placeholder back if the query hid it.
    setListLines({m_description.placeholder});
    m_placeholderShown = true;
    applySearch();
}

void ArchiveWindow::insertListLine(const QString& line) {
    // The placeholder goes first, or it would be counted among the lines the new one is sorted
    // against.
    if (m_placeholderShown)
        setListLines({});
    // Finds the row where the new line belongs among the existing texts, compared with the
    // window's collator, so the list keeps display order without a full re-sort.
    const qsizetype row = displayInsertPosition(
        m_list->count(), [this](qsizetype i) { return m_list->item(int(i))->text(); }, line,
        m_collator);
    // Covers the insertion and setCurrentRow(-1) below, neither of which must choose a line.
    m_fillingList = true;
    m_list->insertItem(int(row), line);
    // No line stays marked: the one marked before is not what was stored,
    // and the new one is not chosen. The new one comes into sight instead,
    // even where the search would hide it.
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
    m_list->item(int(row))->setHidden(false);
    m_list->scrollToItem(m_list->item(int(row)));
    m_fillingList = false;
}

int ArchiveWindow::storedLineCount() const {
    // While the placeholder is shown the list has one item but no stored record, so the count is
    // 0.
    return m_placeholderShown ? 0 : m_list->count();
}

void ArchiveWindow::chooseLine(int row) {
    // The placeholder stands for no record, even when a firm bears its text.
    if (row < 0 || row >= m_list->count() || m_placeholderShown)
        return;
    const QString line = m_list->item(row)->text();
    // An empty line clears the boxes instead of looking up a record.
    if (line.isEmpty()) {
        clearBoxes();
        return;
    }
    const ArchiveResult<std::optional<int>> found =
        m_store.findRecordByEntry(m_description.kind, line);
    if (!found) {
        warn(found.message());
        return;
    }
    // No record matches the entry: the boxes keep what they hold.
    if (!found->has_value())
        return;
    // The first dereference unwraps the result, the second the optional record number.
    const ArchiveResult<ArchiveRecord> record = m_store.readRecord(m_description.kind, **found);
    if (!record) {
        warn(record.message());
        return;
    }
    showRecord(*record);
    // Such characters come from other programs that wrote the archive; the
    // boxes show blanks instead, and storing the record again keeps them so.
    if (record->controlsBlanked())
        emit statusText(QStringLiteral("Il nominativo conteneva caratteri di controllo non "
                                       "stampabili: sono mostrati come spazi."));
}

// ---- the boxes --------------------------------------------------------------

void ArchiveWindow::showRecord(const ArchiveRecord& record) {
    // In field order: the certified address is put on screen before the
    // ordinary one, and the rule that keeps them exclusive runs as it would
    // for typing.
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i].edit->setText(record.field(int(i) + 1));
}

void ArchiveWindow::showForCorrection(const ArchiveRecord& record, const QString& field) {
    showRecord(record);
    // Pairs control i with box i. This holds because controls list every field in record order,
    // matching m_boxes.
    for (std::size_t i = 0; i < m_boxes.size() && i < std::size_t(m_description.controls.size());
         ++i)
        if (m_description.controls.at(qsizetype(i)).field == field) {
            m_boxes[i].widget()->setFocus(Qt::OtherFocusReason);
            m_boxes[i].edit->selectAll();
        }
    emit statusText(QStringLiteral("Correggere il dato, poi \"%1\" per conservarlo in archivio e "
                                   "il pulsante del ruolo per riportarlo nel lavoro.")
                        .arg(QString(m_description.insertCaption).remove(QLatin1Char('&'))));
}

void ArchiveWindow::clearBoxes() {
    for (const Box& box : m_boxes) {
        if (box.combo)
            box.combo->setCurrentIndex(-1);
        // The index is reset before the text is cleared, so a drop-down list ends up empty.
        box.edit->clear();
    }
}

ArchiveRecord ArchiveWindow::recordOnScreen() const {
    ArchiveRecord record(m_description.kind);
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        record.setField(int(i) + 1, trimBlanks(m_boxes[i].edit->text()));
    return record;
}

QString ArchiveWindow::fieldText(QStringView field) const {
    const int number = recordLayout(m_description.kind).fieldNumber(field);
    // A field the record lacks reads as empty text.
    return number > 0 ? m_boxes[std::size_t(number - 1)].edit->text() : QString();
}

QWidget* ArchiveWindow::keyBox() const {
    // Firms are named by denominazione, every other kind by cognome.
    const QStringView key =
        m_description.kind == ArchiveKind::Firms ? u"denominazione" : u"cognome";
    return m_boxes[std::size_t(recordLayout(m_description.kind).fieldNumber(key) - 1)].widget();
}

void ArchiveWindow::keepEmailsExclusive(const QString& changed, const QString& other) {
    // Only text in the changed box clears the other one; emptying a box leaves its partner alone.
    if (!boxText(changed).isEmpty())
        setBoxText(other, QString());
}

// ---- the commands -----------------------------------------------------------

void ArchiveWindow::insertRecord() {
    for (const ArchiveWindowDescription::Required& required :
         std::as_const(m_description.insertRequired)) {
        // The check is on the text as typed, before trimming, so a box holding only blanks counts
        // as filled.
        if (boxText(required.control).isEmpty()) {
            warn(required.message);
            return;
        }
    }
    const ArchiveRecord record = recordOnScreen();
    // Taken before the append, so that the result can be compared with it. With 4 stored lines, an
    // append that returns 5 adds one line; any other number reloads the list.
    const int linesBefore = storedLineCount();
    const ArchiveResult<int> appended = m_store.appendRecord(record);
    if (!appended) {
        warn(appended.message());
        return;
    }
    // The store may have found the archive shorter than its count; the list
    // then no longer matches it and is read again.
    if (*appended == linesBefore + 1)
        insertListLine(listEntryOf(record));
    else
        fillList();
    clearBoxes();
    // Clears the boxes for the next record and puts the cursor on the box that names it.
    keyBox()->setFocus(Qt::OtherFocusReason);
}

void ArchiveWindow::deleteRecord() {
    for (const QString& key : std::as_const(m_description.deleteKeys)) {
        if (boxText(key).isEmpty()) {
            warn(m_description.deleteKeysMessage);
            return;
        }
    }
    // The store's count for this kind; 0 means there is nothing to delete.
    if (m_store.counts().count(m_description.kind) <= 0) {
        warn(m_description.emptyArchiveMessage);
        return;
    }
    // Who goes, said in the question: the boxes may hold another record
    // than the line marked in the list.
    const QString who = listEntryOf(recordOnScreen()).simplified();
    const QString question = who.isEmpty()
                                 ? m_description.deleteQuestion
                                 : m_description.deleteQuestion + QStringLiteral("\n\n") + who;
    if (!dialogs().question(question, DeletionQuestionTitle))
        return;

    // Firms are matched by name alone; the other kinds by cognome, nome and nanno, read from the
    // boxes as typed.
    const ArchiveStatus deleted =
        m_description.kind == ArchiveKind::Firms
            ? m_store.deleteRecordByKeys(m_description.kind, fieldText(u"denominazione"))
            : m_store.deleteRecordByKeys(
                  m_description.kind,
                  PersonKeys{fieldText(u"cognome"), fieldText(u"nome"), fieldText(u"nanno")});
    // Checked before the general failure, so an unknown record gets the window's own message
    // instead of the store's.
    if (deleted.error() == ArchiveError::NoSuchRecord) {
        warn(m_description.notStoredMessage);
        return;
    }
    if (!deleted) {
        warn(deleted.message());
        // Only a count left unwritten means the record is gone all the same.
        if (deleted.error() != ArchiveError::CountNotWritten)
            return;
    }
    // The list is read again in full rather than losing one line.
    fillList();
    // What was deleted is no longer on screen, nor in the window opened again.
    clearBoxes();
    keyBox()->setFocus(Qt::OtherFocusReason);
}

void ArchiveWindow::deleteAll() {
    if (!dialogs().question(DeleteAllQuestion, DeletionQuestionTitle))
        return;
    // As in deleteRecord, CountNotWritten still counts as deleted, so the placeholder is shown
    // after the warning.
    const ArchiveStatus deleted = m_store.deleteAllRecords(m_description.kind);
    if (!deleted) {
        warn(deleted.message());
        if (deleted.error() != ArchiveError::CountNotWritten)
            return;
    }
    showPlaceholder();
}

void ArchiveWindow::copyToMemory(const ArchiveWindowDescription::MemoryButton& button) {
    const QString key = m_description.kind == ArchiveKind::Firms ? fieldText(u"denominazione")
                                                                 : fieldText(u"cognome");
    // The warning does not stop the copy: the slot is filled even without a key.
    if (key.isEmpty())
        warn(button.emptyKeyMessage);
    PracticeMemory& memory = programValues().practiceMemory;
    // Every field goes into the button's slot for this kind, trimmed as in recordOnScreen. Nothing
    // is written to the archive.
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        memory.setField(m_description.kind, button.slot, int(i) + 1,
                        trimBlanks(m_boxes[i].edit->text()));
}
