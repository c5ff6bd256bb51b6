/*
 * A child window that shows where an authorisation practice stands, its next deadline and its list
 * of events, and lets the user add an event, undo the last one, or archive and reopen the
 * practice. It never holds the record: refresh() and every command read it through the read
 * callback and pass the whole changed record to the write callback. The form shows only the fields
 * of the chosen event kind, and eventInForm() copies only those into the event. A refusal from
 * eventRefusal() appears in red under the form and is cleared as soon as any field or choice
 * changes.
 */
#include "ui/register/practicestatewindow.h"

#include "core/program/clock.h"
#include "core/register/registertexts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");

// The term the office usually gives: thirty days for documents, ten to
// answer a notice of refusal.
int usualTermDays(EventKind kind) {
    // Every kind other than RefusalNotice gets 30; the value only seeds the term spinner in
    // kindChanged() and is used only for kinds with a term.
    return kind == EventKind::RefusalNotice ? 10 : 30;
}

bool hasProtocol(EventKind kind) {
    // Filing and DocumentsSent are the only kinds whose protocol row is shown and whose protocol
    // text goes into the event.
    return kind == EventKind::Filing || kind == EventKind::DocumentsSent;
}

// All date editors share one display format and a calendar popup, and none accepts a date before
// 1900-01-01.
QDateEdit* dateEdit(const QString& name, QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(DateFormat);
    edit->setCalendarPopup(true);
    edit->setMinimumDate(QDate(1900, 1, 1));
    return edit;
}

// Caps what the user can type: 60 characters for protocol and number, 120 for the office, 500 for
// the note.
QLineEdit* lineEdit(const QString& name, int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

// The read and write callbacks may be empty: reads then yield a default PracticeRecord and writes
// are skipped, so the window still shows and validates.
PracticeStateWindow::PracticeStateWindow(RecordSource read, RecordSink write, QWidget* parent)
    : ChildWindow(QStringLiteral("frmStatoPratica"), parent)
    , m_read(std::move(read))
    , m_write(std::move(write))
    , m_state(new QLabel(this))
    , m_deadline(new QLabel(this))
    , m_events(new QTreeWidget(this))
    , m_kind(new QComboBox(this))
    , m_date(dateEdit(QStringLiteral("datEvento"), this))
    , m_protocol(lineEdit(QStringLiteral("txtProtocollo"), 60, this))
    , m_office(lineEdit(QStringLiteral("txtUfficio"), 120, this))
    , m_number(lineEdit(QStringLiteral("txtNumero"), 60, this))
    , m_byTerm(new QRadioButton(QStringLiteral("Termine in giorni"), this))
    , m_byDueDate(new QRadioButton(QStringLiteral("Data di scadenza"), this))
    , m_term(new QSpinBox(this))
    , m_dueDate(dateEdit(QStringLiteral("datScadenza"), this))
    , m_note(lineEdit(QStringLiteral("txtNota"), 500, this))
    , m_refusal(new QLabel(this))
    , m_add(new QPushButton(QStringLiteral("Aggiungi"), this))
    , m_undo(new QPushButton(QStringLiteral("Annulla ultimo"), this))
    , m_archive(new QPushButton(this)) {
    setWindowTitle(QStringLiteral("Autorizzazioni - Stato della pratica"));

    m_state->setObjectName(QStringLiteral("lblStato"));
    QFont bigger = m_state->font();
    bigger.setBold(true);
    // The state caption is bold and a quarter larger than the window's font.
    bigger.setPointSizeF(bigger.pointSizeF() * 1.25);
    m_state->setFont(bigger);
    m_deadline->setObjectName(QStringLiteral("lblScadenza"));

    m_events->setObjectName(QStringLiteral("lstEventi"));
    m_events->setRootIsDecorated(false);
    m_events->setHeaderLabels(
        {QStringLiteral("Data"), QStringLiteral("Evento"), QStringLiteral("Dati")});
    m_events->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_events->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_events->header()->setStretchLastSection(true);
    // The list only displays the record; events are changed only through the buttons.
    m_events->setSelectionMode(QAbstractItemView::NoSelection);

    m_kind->setObjectName(QStringLiteral("cmbTipoEvento"));
    // Each item keeps the kind's integer value as its data, which kindChanged() and eventInForm()
    // convert back to EventKind.
    for (const EventKind kind : eventKinds())
        m_kind->addItem(eventCaption(kind), int(kind));
    m_byTerm->setObjectName(QStringLiteral("optTermine"));
    m_byDueDate->setObjectName(QStringLiteral("optScadenza"));
    // The group makes the two radios exclusive, so the toggled signal of m_byTerm alone covers
    // both switches.
    auto* termChoice = new QButtonGroup(this);
    termChoice->addButton(m_byTerm);
    termChoice->addButton(m_byDueDate);
    m_byTerm->setChecked(true);
    m_term->setObjectName(QStringLiteral("spnTermine"));
    // Values outside MinTermDays..MaxTermDays, including the usual terms set in kindChanged(), are
    // clamped by the spinner.
    m_term->setRange(MinTermDays, MaxTermDays);
    m_term->setSuffix(QStringLiteral(" giorni"));

    m_refusal->setObjectName(QStringLiteral("lblRifiuto"));
    m_refusal->setWordWrap(true);
    QPalette red = m_refusal->palette();
    red.setColor(QPalette::WindowText, QColor(190, 0, 0));
    m_refusal->setPalette(red);

    m_add->setObjectName(QStringLiteral("cmdAggiungi"));
    m_undo->setObjectName(QStringLiteral("cmdAnnullaUltimo"));
    m_archive->setObjectName(QStringLiteral("cmdArchivia"));
    auto* exitButton = new QPushButton(QStringLiteral("Esci"), this);
    exitButton->setObjectName(QStringLiteral("cmdEsci"));

    // Where the practice stands.
    auto* stateBox = new QGroupBox(QStringLiteral("Stato attuale"), this);
    auto* stateLines = new QVBoxLayout(stateBox);
    stateLines->addWidget(m_state);
    stateLines->addWidget(m_deadline);

    // The new event.
    auto* eventBox = new QGroupBox(QStringLiteral("Nuovo evento"), this);
    // Kept as a member because kindChanged() hides rows by their field, and m_termRow because the
    // term row is a layout, not a widget.
    m_form = new QFormLayout;
    // Dates and kinds are short: only the texts are given room to grow.
    m_form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // Example: an average character width of 7 pixels gives a 420 pixel minimum for each text
    // field.
    const int textWidth = fontMetrics().averageCharWidth() * 60;
    for (QLineEdit* edit : {m_protocol, m_office, m_number, m_note})
        edit->setMinimumWidth(textWidth);
    m_form->addRow(QStringLiteral("Tipo di evento"), m_kind);
    m_form->addRow(QStringLiteral("Data"), m_date);
    m_form->addRow(QStringLiteral("Protocollo"), m_protocol);
    m_form->addRow(QStringLiteral("Ufficio"), m_office);
    m_form->addRow(QStringLiteral("Numero"), m_number);
    auto* termRow = new QHBoxLayout;
    termRow->addWidget(m_byTerm);
    termRow->addWidget(m_term);
    termRow->addSpacing(16);
    termRow->addWidget(m_byDueDate);
    termRow->addWidget(m_dueDate);
    termRow->addStretch();
    m_form->addRow(QStringLiteral("Termine"), termRow);
    m_termRow = termRow;
    m_form->addRow(QStringLiteral("Nota"), m_note);
    auto* eventButtons = new QHBoxLayout;
    eventButtons->addWidget(m_add);
    eventButtons->addStretch();
    auto* eventLayout = new QVBoxLayout(eventBox);
    eventLayout->addLayout(m_form);
    eventLayout->addWidget(m_refusal);
    eventLayout->addLayout(eventButtons);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_undo);
    buttons->addWidget(m_archive);
    buttons->addStretch();
    buttons->addWidget(exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stateBox);
    layout->addWidget(new QLabel(QStringLiteral("Eventi della pratica"), this));
    // Stretch factor 1: the event list takes any spare height.
    layout->addWidget(m_events, 1);
    layout->addWidget(eventBox);
    layout->addLayout(buttons);

    // The items were added before this connection, so the initial index fires nothing; the
    // explicit kindChanged() call below sets the form up.
    connect(m_kind, &QComboBox::currentIndexChanged, this, &PracticeStateWindow::kindChanged);
    connect(m_byTerm, &QRadioButton::toggled, this, &PracticeStateWindow::termChoiceChanged);
    connect(m_add, &QPushButton::clicked, this, &PracticeStateWindow::addEvent);
    connect(m_undo, &QPushButton::clicked, this, &PracticeStateWindow::undoLastEvent);
    connect(m_archive, &QPushButton::clicked, this, &PracticeStateWindow::toggleArchived);
    // Esci only forwards ChildWindow's close request.
    connect(exitButton, &QPushButton::clicked, this, &ChildWindow::closeRequested);
    // A refusal speaks of the event as it was; it goes once the event changes.
    for (QLineEdit* edit : {m_protocol, m_office, m_number, m_note})
        connect(edit, &QLineEdit::textEdited, this, [this] { showRefusal({}); });
    connect(m_date, &QDateEdit::dateChanged, this, [this] { showRefusal({}); });

    // clearForm() sets the dates, kindChanged() shows the rows of the first kind and seeds the
    // term, and refresh() reads the record.
    clearForm();
    kindChanged();
    refresh();
}

void PracticeStateWindow::refresh() {
    const PracticeRecord record = m_read ? m_read() : PracticeRecord{};
    m_state->setText(stateCaption(record.state));

    // Bold only when the deadline is past (daysLeft below 0); red whenever deadlineIsNear says so,
    // and otherwise the window's own text colour undoes an earlier red.
    const std::optional<Deadline> next = nextDeadline(record, m_settings, today());
    QFont font = m_deadline->font();
    font.setBold(next && next->daysLeft < 0);
    m_deadline->setFont(font);
    QPalette palette = m_deadline->palette();
    palette.setColor(QPalette::WindowText, next && deadlineIsNear(next->daysLeft)
                                               ? QColor(190, 0, 0)
                                               : this->palette().color(QPalette::WindowText));
    m_deadline->setPalette(palette);
    m_deadline->setText(next ? QStringLiteral("Prossima scadenza: ") + deadlineText(*next)
                             : QStringLiteral("Nessuna scadenza in corso."));

    // The list is rebuilt from the record in its order on every refresh, then scrolled to the last
    // item so it stays in view.
    m_events->clear();
    for (const PracticeEvent& event : record.events)
        new QTreeWidgetItem(m_events, {registerDateText(event.date), eventCaption(event.kind),
                                       eventDetails(event)});
    if (m_events->topLevelItemCount() > 0)
        m_events->scrollToItem(m_events->topLevelItem(m_events->topLevelItemCount() - 1));

    // Undo is enabled only when there are events; the archive button's caption tells which way the
    // next click goes.
    m_undo->setEnabled(!record.events.isEmpty());
    const bool archived = record.state == PracticeState::Archived;
    m_archive->setText(archived ? QStringLiteral("Riapri la pratica")
                                : QStringLiteral("Segna come archiviata"));
}

// Hidden fields may still hold text, but only the fields of the chosen kind are copied, each
// trimmed and with runs of spaces collapsed; the rest stay at their defaults.
PracticeEvent PracticeStateWindow::eventInForm() const {
    PracticeEvent event;
    event.kind = EventKind(m_kind->currentData().toInt());
    event.date = m_date->date();
    if (hasProtocol(event.kind))
        event.protocol = m_protocol->text().simplified();
    if (event.kind == EventKind::Filing)
        event.office = m_office->text().simplified();
    if (event.kind == EventKind::Authorisation)
        event.number = m_number->text().simplified();
    if (eventHasTerm(event.kind)) {
        // A due date is taken only for a DocumentsRequest with the due-date choice; every other
        // kind with a term gets termDays from the spinner.
        if (event.kind == EventKind::DocumentsRequest && m_byDueDate->isChecked())
            event.dueDate = m_dueDate->date();
        else
            event.termDays = m_term->value();
    }
    if (event.kind == EventKind::Note)
        event.text = m_note->text().simplified();
    return event;
}

// Re-reads the record each time the window comes to the front, since it may have changed while the
// window was hidden.
void PracticeStateWindow::activated() {
    refresh();
}

QWidget* PracticeStateWindow::initialFocus() const {
    return m_kind;
}

// Also runs when the kind changes under the user's hand, so it resets the term choice and the term
// value each time.
void PracticeStateWindow::kindChanged() {
    const EventKind kind = EventKind(m_kind->currentData().toInt());
    m_form->setRowVisible(m_protocol, hasProtocol(kind));
    m_form->setRowVisible(m_office, kind == EventKind::Filing);
    m_form->setRowVisible(m_number, kind == EventKind::Authorisation);
    m_form->setRowVisible(m_note, kind == EventKind::Note);
    const bool term = eventHasTerm(kind);
    m_form->setRowVisible(m_termRow, term);
    // Only a request may come with the date the office wrote.
    const bool dueDateAllowed = kind == EventKind::DocumentsRequest;
    m_byDueDate->setVisible(dueDateAllowed);
    m_dueDate->setVisible(dueDateAllowed);
    // With only a term in days possible, the radio beside it is hidden too, leaving just the
    // spinner.
    m_byTerm->setVisible(dueDateAllowed);
    // Forcing the term radio keeps eventInForm() and the enabled states in step when the kind has
    // no due-date choice.
    if (!dueDateAllowed)
        m_byTerm->setChecked(true);
    // Overwrites any term the user typed with the usual one for the new kind, e.g. 10 days for a
    // refusal notice.
    if (term)
        m_term->setValue(usualTermDays(kind));
    termChoiceChanged();
    showRefusal({});
}

void PracticeStateWindow::termChoiceChanged() {
    m_term->setEnabled(m_byTerm->isChecked());
    m_dueDate->setEnabled(m_byDueDate->isChecked());
    showRefusal({});
}

// Validates against the freshly read record and today's date; on refusal nothing is written and
// the form keeps its contents for correction.
void PracticeStateWindow::addEvent() {
    const PracticeRecord record = m_read ? m_read() : PracticeRecord{};
    const PracticeEvent event = eventInForm();
    const QString refusal = eventRefusal(record, event, today());
    if (!refusal.isEmpty()) {
        showRefusal(refusal);
        return;
    }
    if (m_write)
        m_write(withEvent(record, event));
    clearForm();
    refresh();
    emit statusText(QStringLiteral("Evento \"%1\" aggiunto: sarà conservato al salvataggio del "
                                   "lavoro.")
                        .arg(eventCaption(event.kind)));
}

void PracticeStateWindow::undoLastEvent() {
    const PracticeRecord record = m_read ? m_read() : PracticeRecord{};
    // Does nothing on an empty record, although the button is disabled then anyway.
    if (record.events.isEmpty())
        return;
    if (m_write)
        m_write(withoutLastEvent(record));
    showRefusal({});
    refresh();
}

void PracticeStateWindow::toggleArchived() {
    PracticeRecord record = m_read ? m_read() : PracticeRecord{};
    // Reopened, the practice is where its events left it.
    record.state = record.state == PracticeState::Archived ? stateAfterEvents(record.events)
                                                           : PracticeState::Archived;
    if (m_write)
        m_write(record);
    showRefusal({});
    refresh();
}

// An empty text hides the label, so no red space is left under the form.
void PracticeStateWindow::showRefusal(const QString& text) {
    m_refusal->setText(text);
    m_refusal->setVisible(!text.isEmpty());
}

// Resets only the date and text fields, not the kind or the term choice; the due date defaults to
// 30 days on, e.g. 10/03 gives 09/04.
void PracticeStateWindow::clearForm() {
    const QDate now = today();
    m_date->setDate(now);
    m_dueDate->setDate(now.addDays(30));
    for (QLineEdit* edit : {m_protocol, m_office, m_number, m_note})
        edit->clear();
    showRefusal({});
}
