/*
 * Shows the register rows that the owner's RowsSource returns for the stored folder list, through
 * a RegisterModel wrapped in a RegisterFilter and shown in a table view. The search box narrows
 * the filter, and refresh reloads the rows, caps wide columns and rewrites the summary line. The
 * folder list m_folders is the shared state: storeFolders saves it and mirrors it into the folder
 * list widget, and each change to it is followed by refresh. Opening a work and making a variant
 * both read the row's path from PathRole and hand it to the owner's callbacks.
 */
#include "ui/register/registerwindow.h"

#include "core/program/clock.h"
#include "core/program/programvalues.h"
#include "core/register/registerfiles.h"
#include "core/register/registermodel.h"
#include "core/register/registerpdf.h"
#include "core/register/registertexts.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A table for spreadsheets, or a list to print and send.
const QString ExportFilter = QStringLiteral("Tabelle CSV (*.csv);;Documenti PDF (*.pdf)");

// Makes a button owned by parent, with the given object name set so it can be found by name.
QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(name);
    return made;
}

} // namespace

// Builds the widgets, connects them, then fills the folder list and the table once. m_makeVariant
// stays empty until setVariantMaker is called, so "Nuova variante" does nothing for a chosen file
// before then.
RegisterWindow::RegisterWindow(RowsSource rows, WorkOpener openWork, QWidget* parent)
    : ChildWindow(QStringLiteral("frmRegistro"), parent)
    , m_rowsSource(std::move(rows))
    , m_openWork(std::move(openWork))
    , m_folders(readRegisterFolders())
    , m_model(new RegisterModel(this))
    , m_filter(new RegisterFilter(this))
    , m_search(new QLineEdit(this))
    , m_table(new QTableView(this))
    , m_summary(new QLabel(this))
    , m_folderBox(new QGroupBox(QStringLiteral("Cartelle del registro"), this))
    , m_folderList(new QListWidget(this)) {
    setWindowTitle(QStringLiteral("Registro delle pratiche"));

    m_search->setObjectName(QStringLiteral("txtCerca"));
    m_search->setPlaceholderText(QStringLiteral("Cerca per comune, committente, lavori, "
                                                "protocollo..."));
    m_search->setClearButtonEnabled(true);
    auto* refreshButton = button(QStringLiteral("cmdAggiorna"), QStringLiteral("Aggiorna"), this);
    auto* foldersButton =
        button(QStringLiteral("cmdCartelle"), QStringLiteral("Cartelle..."), this);
    // The button's checked state drives the folder box's visibility through the toggled connection
    // below. The box starts hidden to match the unchecked button.
    foldersButton->setCheckable(true);
    auto* exportButton =
        button(QStringLiteral("cmdEsporta"), QStringLiteral("Esporta registro"), this);
    auto* variantButton =
        button(QStringLiteral("cmdVariante"), QStringLiteral("Nuova variante"), this);
    variantButton->setToolTip(QStringLiteral(
        "Prepara un nuovo lavoro per una variante della pratica autorizzata scelta, con il "
        "numero e la data dell'autorizzazione nei dati comuni."));

    m_folderBox->setObjectName(QStringLiteral("fraCartelle"));
    m_folderList->setObjectName(QStringLiteral("lstCartelle"));
    auto* addFolderButton =
        button(QStringLiteral("cmdAggiungiCartella"), QStringLiteral("Aggiungi..."), this);
    auto* removeFolderButton =
        button(QStringLiteral("cmdRimuoviCartella"), QStringLiteral("Rimuovi"), this);
    auto* folderButtons = new QVBoxLayout;
    folderButtons->addWidget(addFolderButton);
    folderButtons->addWidget(removeFolderButton);
    folderButtons->addStretch();
    auto* folderLayout = new QHBoxLayout(m_folderBox);
    folderLayout->addWidget(m_folderList, 1);
    folderLayout->addLayout(folderButtons);
    m_folderBox->setVisible(false);
    // Keeps the folder list to about six text lines tall, so it does not crowd out the table.
    m_folderList->setMaximumHeight(m_folderList->fontMetrics().height() * 6);

    // The view is given the filter, not the model, so every index the table hands out is a proxy
    // index, and row data is read through it.
    m_filter->setSourceModel(m_model);
    m_table->setObjectName(QStringLiteral("tblRegistro"));
    m_table->setModel(m_filter);
    m_table->setSortingEnabled(true);
    // Column -1 clears the sort indicator, so the rows keep the model's order until the user
    // clicks a header.
    m_table->sortByColumn(-1, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table is read-only, so activating a row opens the work instead of starting an edit.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(false);
    // Interactive sections keep the widths that refresh sets and still let the user drag them.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    m_summary->setObjectName(QStringLiteral("lblRiepilogo"));
    auto* exitButton = button(QStringLiteral("cmdEsci"), QStringLiteral("Esci"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Cerca:"), this));
    top->addWidget(m_search, 1);
    top->addWidget(refreshButton);
    top->addWidget(foldersButton);
    top->addWidget(exportButton);
    top->addWidget(variantButton);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_folderBox);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);

    // Each keystroke re-filters, and the summary is rebuilt because the shown count changes.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_filter->setSearchText(text);
        showSummary();
    });
    connect(refreshButton, &QPushButton::clicked, this, &RegisterWindow::refresh);
    connect(foldersButton, &QPushButton::toggled, m_folderBox, &QWidget::setVisible);
    connect(exportButton, &QPushButton::clicked, this, &RegisterWindow::exportTable);
    connect(variantButton, &QPushButton::clicked, this, &RegisterWindow::makeVariant);
    connect(addFolderButton, &QPushButton::clicked, this, &RegisterWindow::addFolder);
    connect(removeFolderButton, &QPushButton::clicked, this, &RegisterWindow::removeFolder);
    // Esci asks the owner to close the window through closeRequested instead of closing it here.
    connect(exitButton, &QPushButton::clicked, this, &ChildWindow::closeRequested);
    connect(m_table, &QTableView::activated, this, &RegisterWindow::open);
    // The status bar follows the current row's path. When there is no row, the index is invalid
    // and the text is empty.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                emit statusText(
                    QDir::toNativeSeparators(current.data(RegisterModel::PathRole).toString()));
            });

    // Called with the list it already holds, storeFolders writes nothing and only fills the folder
    // list widget.
    storeFolders(m_folders);
    refresh();
}

void RegisterWindow::refresh() {
    // Without a source the table is emptied rather than left stale.
    m_model->setRows(m_rowsSource ? m_rowsSource(m_folders) : QList<RegisterRow>());
    m_table->resizeColumnsToContents();
    // Long descriptions of works or reasons would push the deadlines out of
    // sight: such a column is cut, its whole text in the cell's tip.
    const int widest = m_table->fontMetrics().averageCharWidth() * 40;
    // The cap runs after resizeColumnsToContents, which would otherwise undo it. With an average
    // character width of 7 px the cap is 280 px, so a 500 px column shrinks to 280 px and a 120 px
    // column keeps its width.
    for (int column = 0; column < RegisterColumnCount; ++column)
        if (m_table->columnWidth(column) > widest)
            m_table->setColumnWidth(column, widest);
    showSummary();
}

// Exports the filter's shownTable rather than the model's rows. The save dialog starts from
// registro.csv in the program folder.
void RegisterWindow::exportTable() {
    const QString suggested = QDir(programValues().appDir).filePath(QStringLiteral("registro.csv"));
    QString path =
        dialogs().saveFileName(QStringLiteral("Esporta registro"), suggested, ExportFilter);
    if (path.isEmpty())
        return;
    // A name without a suffix becomes CSV: "registro" turns into "registro.csv". "elenco.PDF"
    // matches case-insensitively and is written as PDF, and any other suffix, such as ".txt", gets
    // CSV content.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    const bool pdf =
        QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
    const QString error = pdf ? writeRegisterPdf(path, m_filter->shownTable(), today())
                              : writeCsvFile(path, m_filter->shownTable());
    // An empty error string means the file was written. On failure only the warning appears and
    // the status text is left unchanged.
    if (!error.isEmpty()) {
        warn(error);
        return;
    }
    emit statusText(
        QStringLiteral("Registro esportato in %1.").arg(QDir::toNativeSeparators(path)));
}

// Each activation reloads the rows, so works saved since the last visit show up.
void RegisterWindow::activated() {
    refresh();
}

QWidget* RegisterWindow::initialFocus() const {
    return m_search;
}

void RegisterWindow::open(const QModelIndex& index) {
    // Without an opener, activation is ignored.
    if (!index.isValid() || !m_openWork)
        return;
    // Custom roles are read through the proxy index, so the path belongs to the row as shown after
    // sorting and filtering.
    const QString path = index.data(RegisterModel::PathRole).toString();
    // A folder that could not be read has no work to open.
    if (!QFileInfo(path).isFile())
        return;
    m_openWork(path);
}

// The current row must be a real file. A folder row, or no row at all, gets the warning; an
// invalid index yields an empty path, which fails isFile. With a valid file but no variant maker
// set, nothing happens.
void RegisterWindow::makeVariant() {
    const QModelIndex current = m_table->currentIndex();
    const QString path = current.data(RegisterModel::PathRole).toString();
    if (!current.isValid() || !QFileInfo(path).isFile()) {
        warn(QStringLiteral("Scegliere nel registro la pratica autorizzata di cui preparare la "
                            "variante."));
        return;
    }
    if (m_makeVariant)
        m_makeVariant(path);
}

void RegisterWindow::addFolder() {
    // The folder dialog opens at the most recently added folder, or at the program folder when
    // none is stored.
    const QString start = m_folders.isEmpty() ? programValues().appDir : m_folders.constLast();
    const QString folder =
        dialogs().existingFolder(QStringLiteral("Cartella delle pratiche"), start);
    if (folder.isEmpty())
        return;
    const QString absolute = QDir(folder).absolutePath();
    // Duplicates are dropped without a message after the answer is made absolute, so the same
    // folder given in two spellings of one absolute path is stored once.
    if (m_folders.contains(absolute))
        return;
    storeFolders(m_folders + QStringList{absolute});
    refresh();
}

void RegisterWindow::removeFolder() {
    // Rows of the list widget match indexes of m_folders, because storeFolders fills the widget in
    // that order.
    const int row = m_folderList->currentRow();
    if (row < 0 || row >= m_folders.size())
        return;
    QStringList folders = m_folders;
    folders.removeAt(row);
    storeFolders(folders);
    refresh();
}

void RegisterWindow::storeFolders(const QStringList& folders) {
    // Writing happens only when the list changes. If the write fails, the user is warned but the
    // new list is still used for this session.
    if (folders != m_folders) {
        if (!writeRegisterFolders(folders))
            warn(QStringLiteral("Impossibile salvare l'elenco delle cartelle nella cartella di "
                                "lavoro."));
        // With none left, the register lists the working folder again.
        m_folders = folders.isEmpty() ? readRegisterFolders() : folders;
    }
    // The widget is rebuilt on every call. Native separators are for display only; m_folders keeps
    // Qt's form, which addFolder compares against.
    m_folderList->clear();
    for (const QString& folder : std::as_const(m_folders))
        m_folderList->addItem(QDir::toNativeSeparators(folder));
}

// "all" counts the model's rows and "shown" counts the filter's, while pressing deadlines are
// counted over all rows, hidden ones included. With 12 rows, 5 shown and 2 near, the line reads
// "12 pratiche, 5 mostrate; 2 con una scadenza entro N giorni o passata." followed by the
// double-click hint.
void RegisterWindow::showSummary() {
    const int all = m_model->rowCount();
    const int shown = m_filter->rowCount();
    int pressing = 0;
    for (const RegisterRow& row : m_model->rows())
        if (row.nextDeadline && deadlineIsNear(row.nextDeadline->daysLeft))
            ++pressing;
    QString text = all == 1 ? QStringLiteral("1 pratica") : QStringLiteral("%1 pratiche").arg(all);
    if (shown != all)
        text += QStringLiteral(", %1 mostrate").arg(shown);
    if (pressing > 0)
        text += pressing == 1 ? QStringLiteral("; 1 con una scadenza entro %1 giorni o passata")
                                    .arg(DeadlineWarningDays)
                              : QStringLiteral("; %1 con una scadenza entro %2 giorni o passata")
                                    .arg(pressing)
                                    .arg(DeadlineWarningDays);
    text += QStringLiteral(". Doppio clic su una riga per aprire il lavoro.");
    m_summary->setText(text);
}
