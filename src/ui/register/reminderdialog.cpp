/*
 * Non-modal dialog that lists the due rows it is given, through its own RegisterModel behind a
 * sort proxy, soonest days left first. Activating a row closes the dialog and then opens that work
 * through the owner's callback. However the dialog is closed, done runs and records today as quiet
 * when the box is ticked.
 */
#include "ui/register/reminderdialog.h"

#include "core/program/clock.h"
#include "core/register/registerfiles.h"
#include "core/register/registermodel.h"
#include "core/register/registertexts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

ReminderDialog::ReminderDialog(QList<RegisterRow> due, WorkOpener openWork, QWidget* parent)
    : QDialog(parent)
    , m_openWork(std::move(openWork))
    , m_model(new RegisterModel(this))
    , m_table(new QTableView(this))
    , m_quiet(new QCheckBox(QStringLiteral("Non ricordare più oggi"), this)) {
    setObjectName(QStringLiteral("frmPromemoria"));
    setWindowTitle(QStringLiteral("Scadenze delle pratiche"));
    // Non-modal, so the main window stays usable while the list is open.
    setModal(false);

    m_model->setRows(std::move(due));
    auto* sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(m_model);
    // Columns sort by the model's SortRole values instead of their display text.
    sorted->setSortRole(RegisterModel::SortRole);
    m_table->setObjectName(QStringLiteral("tblScadenze"));
    m_table->setModel(sorted);
    // The order is set before sorting is enabled, so the first display is ascending days left.
    m_table->sortByColumn(int(RegisterColumn::DaysLeft), Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    // What is due, where and for which works: the register has the rest.
    for (const RegisterColumn column :
         {RegisterColumn::Clients, RegisterColumn::FilingDate, RegisterColumn::Protocol})
        m_table->setColumnHidden(int(column), true);
    // Columns fit their contents first, then the works column takes whatever width is left.
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setSectionResizeMode(int(RegisterColumn::Works),
                                                      QHeaderView::Stretch);

    // The heading counts the given rows: 3 rows read "3 pratiche hanno una scadenza entro N giorni
    // o già passata."
    const int count = m_model->rowCount();
    auto* heading = new QLabel(
        (count == 1 ? QStringLiteral("Una pratica ha una scadenza entro %1 giorni o già passata.")
                          .arg(DeadlineWarningDays)
                    : QStringLiteral("%1 pratiche hanno una scadenza entro %2 giorni o già "
                                     "passata.")
                          .arg(count)
                          .arg(DeadlineWarningDays)) +
            QStringLiteral(" Doppio clic su una riga per aprire il lavoro."),
        this);
    heading->setObjectName(QStringLiteral("lblPromemoria"));
    heading->setWordWrap(true);
    m_quiet->setObjectName(QStringLiteral("chkNonRicordare"));
    auto* closeButton = new QPushButton(QStringLiteral("Chiudi"), this);
    closeButton->setObjectName(QStringLiteral("cmdChiudi"));
    closeButton->setDefault(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_quiet);
    bottom->addStretch();
    bottom->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);
    resize(960, 320);

    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_table, &QTableView::activated, this, [this](const QModelIndex& index) {
        // Closing may delete the window: what opening needs is kept apart.
        const QString path = index.data(RegisterModel::PathRole).toString();
        const WorkOpener opener = m_openWork;
        // accept passes through done, so the quiet choice is stored before the work opens.
        accept();
        if (opener)
            opener(path);
    });
}

// Accept, reject, Escape and the window's close button all end in QDialog::done, so the ticked box
// counts however the dialog is left.
void ReminderDialog::done(int result) {
    if (m_quiet->isChecked())
        quietReminderOn(today());
    QDialog::done(result);
}
