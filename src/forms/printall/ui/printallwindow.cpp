/*
 * Builds and drives the print-all window, where the user ticks the models of the dossier and sees
 * in which order to file them. Each row has a check box and a hidden red warning in the left frame
 * and an order line in the right frame, kept level by giving both grids the same rows and heights.
 * Every tick, by hand or by code, passes through rowClicked, which shows the warning for unloaded
 * windows, clears the rest of the group and refreshes the lines and notices. printOn turns the
 * ticked rows into print routines.
 */
#include "forms/printall/ui/printallwindow.h"

#include "core/check/workcheck.h"
#include "core/forms/filing.h"
#include "core/printing/printjob.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "forms/forms.h"
#include "forms/printall/printallrules.h"
#include "ui/formwindow.h"
#include "ui/printing/printdispatch.h"
#include "ui/windowregistry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QGroupBox* boldFrame(const QString& caption, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    QFont bold = frame->font();
    // Child widgets inherit this font, which is why every control placed in the frame goes through
    // plainFont.
    bold.setBold(true);
    frame->setFont(bold);
    return frame;
}

// The frame's caption is bold; its contents keep the ordinary font.
void plainFont(QWidget* widget) {
    QFont plain = widget->font();
    plain.setBold(false);
    widget->setFont(plain);
}

} // namespace

PrintAllWindow::PrintAllWindow(WindowRegistry& registry, std::function<CommonData()> commonData,
                               PrintAllFiling filing, QWidget* parent)
    : ChildWindow(WindowNames::PrintAll, parent)
    , m_registry(registry)
    , m_commonData(std::move(commonData))
    , m_filing(std::move(filing))
    , m_notPrinted(new QLabel(this))
    , m_findings(new QLabel(this))
    , m_print(new QPushButton(QStringLiteral("Stampa"), this)) {
    QGroupBox* models = boldFrame(QStringLiteral("Modelli da stampare"), this);
    QGroupBox* order = boldFrame(QStringLiteral("Ordine con cui inserire i modelli"), this);
    // Both frames are grids of the same rows, so that each line of the order
    // stands level with the row of its model.
    auto* modelsGrid = new QGridLayout(models);
    auto* orderGrid = new QGridLayout(order);
    // Sixteen rows and a heading fit a 1024 x 768 screen with little room
    // to spare.
    modelsGrid->setVerticalSpacing(3);
    orderGrid->setVerticalSpacing(3);
    int rowHeight = 0;
    // The forms of the other procedures follow under a heading of their own:
    // they are filed with the authorisation only when ticked by hand.
    const auto gridRow = [](const PrintAllRow& row) {
        // Rows of the other procedures move down one grid row to leave room for the heading. If
        // row 14 is the first of them, it goes to grid row 14 and the heading to 13, just under
        // row 13 at grid row 12.
        return row.number - 1 + (row.otherProcedure ? 1 : 0);
    };
    int headingRow = -1;
    QLabel* heading = nullptr;
    // Every call returns the same static table, so iterators from separate calls can be compared.
    if (const auto other = std::find_if(printAllRows().cbegin(), printAllRows().cend(),
                                        [](const PrintAllRow& row) { return row.otherProcedure; });
        other != printAllRows().cend()) {
        heading = new QLabel(QStringLiteral("Lavori minori e opere geotecniche (altra procedura):"),
                             models);
        heading->setObjectName(QStringLiteral("lblAltraProcedura"));
        headingRow = gridRow(*other) - 1;
        modelsGrid->addWidget(heading, headingRow, 0, 1, 2, Qt::AlignBottom);
    }

    for (const PrintAllRow& row : printAllRows()) {
        auto* box = new QCheckBox(row.caption, models);
        box->setObjectName(row.checkName);
        plainFont(box);
        auto* warning =
            new QLabel(QStringLiteral("La finestra relativa al modello  non è caricata"), models);
        warning->setObjectName(row.warningName);
        plainFont(warning);
        QPalette red = warning->palette();
        red.setColor(QPalette::WindowText, QColor(255, 0, 0));
        warning->setPalette(red);
        warning->hide();
        // Keeps the rows steady whether the warning shows or not.
        QSizePolicy keep = warning->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        warning->setSizePolicy(keep);
        auto* line = new QLabel(order);
        line->setObjectName(row.lineName);
        plainFont(line);
        // The longest line takes two lines where the frame is narrow, never cut.
        line->setWordWrap(true);
        // One height serves every row: the tallest of all the controls seen, or two lines of order
        // text, so a wrapped order line never overlaps its neighbour.
        rowHeight = std::max({rowHeight, box->sizeHint().height(), warning->sizeHint().height(),
                              2 * line->fontMetrics().lineSpacing()});

        modelsGrid->addWidget(box, gridRow(row), 0);
        modelsGrid->addWidget(warning, gridRow(row), 1);
        orderGrid->addWidget(line, gridRow(row), 0);
        m_boxes.insert(row.number, box);
        m_warnings.insert(row.number, warning);
        m_lines.insert(row.number, line);
        const int number = row.number;
        // clicked fires only on a user's click, never on setChecked, so ticks made by code reach
        // m_filing.choose only through setRowTicked.
        connect(box, &QCheckBox::clicked, this, [this, number] {
            rowClicked(number);
            if (m_filing.choose)
                m_filing.choose(tickedRows());
        });
    }
    modelsGrid->setColumnStretch(1, 1);
    // Taken from the models grid, which alone holds the heading row, and applied to both grids so
    // that their rows stay level.
    const int rows = modelsGrid->rowCount();
    for (QGridLayout* grid : {modelsGrid, orderGrid}) {
        for (int row = 0; row < rows; ++row)
            grid->setRowMinimumHeight(row,
                                      row == headingRow ? heading->sizeHint().height() : rowHeight);
        // What height is left goes below the last row, in both frames alike.
        grid->setRowStretch(rows, 1);
    }

    m_notPrinted->setObjectName(QStringLiteral("lblnonstampati"));
    m_notPrinted->setWordWrap(true);
    m_findings->setObjectName(QStringLiteral("lblProblemi"));
    m_findings->setWordWrap(true);
    m_findings->setStyleSheet(QStringLiteral("color: #a00000;"));
    m_print->setObjectName(QStringLiteral("Command2"));
    auto* exit = new QPushButton(QStringLiteral("Esci"), this);
    exit->setObjectName(QStringLiteral("Command1"));
    for (QPushButton* button : {m_print, exit})
        button->setMinimumSize(120, 32);
    connect(m_print, &QPushButton::clicked, this,
            [] { printDispatch().printWindow(WindowNames::PrintAll); });
    connect(exit, &QPushButton::clicked, this, &ChildWindow::closeRequested);

    auto* frames = new QHBoxLayout;
    frames->addWidget(models, 3);
    frames->addWidget(order, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_notPrinted, 1);
    buttons->addWidget(m_print);
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(frames, 1);
    layout->addWidget(m_findings);
    layout->addLayout(buttons);

    // The rows the work files: the user's ticks, or those of the windows
    // that hold part of the work, as their forms say.
    QList<int> filed;
    // A choice already recorded wins. Otherwise the rows are worked out from the values of the
    // loaded windows, leaving out those that holdsWork rejects; when holdsWork is unset, every
    // loaded window counts.
    if (m_filing.chosen) {
        filed = *m_filing.chosen;
    } else {
        QMap<QString, FormValues> loaded;
        for (const FormEntry& form : programForms().entries()) {
            if (!m_registry.isLoaded(form.windowName) ||
                (m_filing.holdsWork && !m_filing.holdsWork(form.windowName)))
                continue;
            const auto* window =
                qobject_cast<const FormWindow*>(m_registry.window(form.windowName));
            // A loaded window that is not a FormWindow still enters the map, with empty values.
            loaded.insert(form.windowName, window ? window->values() : FormValues());
        }
        filed = defaultFiledRows(programForms(), loaded, m_commonData);
    }
    // Row numbers that have no box are skipped. tick() does not report to m_filing.choose, so
    // opening the window records nothing, and the refresh after the loop also covers an empty
    // list.
    for (const int row : filed)
        if (m_boxes.contains(row))
            tick(row, true);
    refreshAssemblyList();
}

QWidget* PrintAllWindow::initialFocus() const {
    return m_print;
}

void PrintAllWindow::activated() {
    refreshFindingsNotice();
}

void PrintAllWindow::setFindingsCount(std::function<qsizetype()> count) {
    m_findingsCount = std::move(count);
    refreshFindingsNotice();
}

void PrintAllWindow::refreshFindingsNotice() {
    // With no count function set, the notice is empty and hidden.
    const QString notice = m_findingsCount ? findingsNotice(m_findingsCount()) : QString();
    m_findings->setText(notice);
    m_findings->setVisible(!notice.isEmpty());
}

QList<int> PrintAllWindow::tickedRows() const {
    QList<int> rows;
    for (const PrintAllRow& row : printAllRows())
        if (m_boxes.value(row.number)->isChecked())
            rows << row.number;
    return rows;
}

void PrintAllWindow::setRowTicked(int row, bool ticked) {
    tick(row, ticked);
    if (m_filing.choose)
        m_filing.choose(tickedRows());
}

void PrintAllWindow::tick(int row, bool ticked) {
    // setChecked raises no clicked signal, so rowClicked is called directly to keep warnings,
    // groups and lines in step.
    m_boxes.value(row)->setChecked(ticked);
    rowClicked(row);
}

bool PrintAllWindow::modelLoaded(int row) const {
    // Row n is read at position n - 1, so row numbers must run 1, 2, 3 in table order.
    return m_registry.isLoaded(printAllRows().at(row - 1).windowName);
}

void PrintAllWindow::rowClicked(int row) {
    const bool ticked = m_boxes.value(row)->isChecked();
    m_warnings.value(row)->setVisible(ticked && !modelLoaded(row));
    const int group = printAllRows().at(row - 1).group;
    // Only ticking clears the rest of a group; unticking leaves the others as they are. The others
    // are cleared with setChecked, which raises no clicked, so this does not recurse.
    if (ticked && group != 0)
        for (const PrintAllRow& other : printAllRows())
            if (other.group == group && other.number != row) {
                m_boxes.value(other.number)->setChecked(false);
                m_warnings.value(other.number)->hide();
            }
    refreshAssemblyList();
}

void PrintAllWindow::refreshAssemblyList() {
    // The common data are read once for the whole refresh.
    const CommonData common = m_commonData();
    const PracticeMemory& memory = programValues().practiceMemory;
    for (const PrintAllRow& row : printAllRows())
        m_lines.value(row.number)
            ->setText(m_boxes.value(row.number)->isChecked()
                          ? assemblyLine(row.number, common, memory)
                          : QString());

    const QStringList missing = unprintableRows();
    m_notPrinted->setText(missing.isEmpty()
                              ? QString()
                              : QStringLiteral("Non ancora disponibili in Pratelia, non saranno "
                                               "stampati: %1.")
                                    .arg(missing.join(QStringLiteral(", "))));
    refreshFindingsNotice();
}

QStringList PrintAllWindow::unprintableRows() const {
    QStringList missing;
    const int mode = programValues().printMode;
    for (const PrintAllRow& row : printAllRows())
        if (m_boxes.value(row.number)->isChecked() && !printDispatch().jobFor(row.windowName, mode))
            missing << row.caption.section(QStringLiteral(" - "), 0, 0);
    return missing;
}

void PrintAllWindow::printOn(Sheet& sheet) const {
    QList<PrintRoutine> routines;
    const int mode = programValues().printMode;
    const QList<int> ticked = tickedRows();
    // Goes through each window once, in row order. A window with no job for the current print mode
    // is skipped, and unprintableRows already reports it.
    for (const QString& window : windowsToPrint(ticked)) {
        const std::optional<PrintJob> job = printDispatch().jobFor(window, mode);
        if (!job)
            continue;
        const FormEntry* form = programForms().find(window);
        // A form without a per-row print prints its job's routine once, whatever rows are ticked.
        if (!form || !form->printAllRow) {
            routines << job->routine;
            continue;
        }
        // The form prints what its ticked row asks for, from its window's
        // values (the window loads unseen when it is not open).
        for (const int row : ticked) {
            if (!form->printAllRows().contains(row))
                continue;
            // Each ticked row of the form adds a routine of its own, so a window with two ticked
            // rows prints twice. The window is loaded and read only when the routine runs.
            routines << [this, form, row, mode](Sheet& target) {
                // The common data window first, as the form commands load them.
                const CommonData common = m_commonData();
                const auto* model = qobject_cast<FormWindow*>(m_registry.load(form->windowName));
                // A window that does not load as a FormWindow prints nothing for this row.
                if (!model)
                    return;
                printFormForRow(*form, row, target, mode, model->values(), common,
                                programValues().practiceMemory, programValues().printOffsets);
            };
        }
    }
    runPrintAll(sheet, routines);
}
