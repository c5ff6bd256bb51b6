/*
 * Shows the completeness check of the work as a tree of findings grouped by form, under a one-line
 * summary, with buttons to refresh or close. refresh pulls a fresh list from the findings source
 * and stores each leaf's index into m_findings, which findingAt uses to map a row back to its
 * finding. Activating a row hands a copy of that finding to the field opener. Moving the current
 * row emits the finding's line as status text, and the list is rebuilt each time the window is
 * activated.
 */
#include "shell/checkwindow.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// This item-data role holds the finding's index in m_findings. Group rows lack it, so findingAt
// returns nullptr for them.
constexpr int FindingRole = Qt::UserRole + 1;

// Every finding that is not a Warning counts as an error. With three findings and one warning, the
// result is "2 errori e 1 avviso. Fare doppio clic su una riga per andare al campo."
QString summaryText(const QList<Finding>& findings) {
    if (findings.isEmpty())
        return QStringLiteral("Nessun problema trovato: il lavoro è completo.");
    const auto warnings = std::count_if(findings.cbegin(), findings.cend(), [](const Finding& f) {
        return f.severity == Finding::Severity::Warning;
    });
    const qsizetype errors = findings.size() - warnings;
    QStringList parts;
    if (errors > 0)
        parts << (errors == 1 ? QStringLiteral("1 errore")
                              : QStringLiteral("%1 errori").arg(errors));
    if (warnings > 0)
        parts << (warnings == 1 ? QStringLiteral("1 avviso")
                                : QStringLiteral("%1 avvisi").arg(warnings));
    return parts.join(QStringLiteral(" e ")) +
           QStringLiteral(". Fare doppio clic su una riga per andare al campo.");
}

// Each prepend goes to the front, so the warning tag ends up first. Subject "S", label "L",
// problem "P" on a warning gives "Avviso — S — L: P".
QString findingText(const Finding& finding) {
    QString text = finding.label + QStringLiteral(": ") + finding.problem;
    if (!finding.subject.isEmpty())
        text.prepend(finding.subject + QStringLiteral(" — "));
    if (finding.severity == Finding::Severity::Warning)
        text.prepend(QStringLiteral("Avviso — "));
    return text;
}

} // namespace

// Either callback may be empty; refresh and open check them before calling.
CheckWindow::CheckWindow(FindingsSource findings, FieldOpener openField, QWidget* parent)
    : ChildWindow(QStringLiteral("frmControllo"), parent)
    , m_findingsSource(std::move(findings))
    , m_openField(std::move(openField))
    , m_summary(new QLabel(this))
    , m_list(new QTreeWidget(this)) {
    setWindowTitle(QStringLiteral("Autorizzazioni - Controllo completezza del lavoro"));
    m_summary->setObjectName(QStringLiteral("lblRiepilogo"));
    m_summary->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("lstProblemi"));
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(true);
    m_list->setWordWrap(true);
    m_list->setUniformRowHeights(false);
    m_list->header()->setStretchLastSection(true);

    auto* refreshButton = new QPushButton(QStringLiteral("Aggiorna"), this);
    refreshButton->setObjectName(QStringLiteral("cmdAggiorna"));
    auto* exitButton = new QPushButton(QStringLiteral("Esci"), this);
    exitButton->setObjectName(QStringLiteral("cmdEsci"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(refreshButton);
    buttons->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(refreshButton, &QPushButton::clicked, this, &CheckWindow::refresh);
    connect(exitButton, &QPushButton::clicked, this, &ChildWindow::closeRequested);
    // itemActivated fires on a double click or on Enter, depending on the platform's style.
    connect(m_list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { open(item); });
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        const Finding* finding = findingAt(item);
        // Group rows and a cleared list map to no finding, which clears the status text.
        emit statusText(finding ? findingLine(*finding) : QString());
    });
}

void CheckWindow::refresh() {
    // A missing source yields an empty list, which gives the "Nessun problema trovato" summary.
    m_findings = m_findingsSource ? m_findingsSource() : QList<Finding>();
    m_summary->setText(summaryText(m_findings));
    // Clearing drops the old rows, whose stored indices referred to the previous m_findings.
    m_list->clear();
    QTreeWidgetItem* group = nullptr;
    for (qsizetype i = 0; i < m_findings.size(); ++i) {
        const Finding& finding = m_findings.at(i);
        // A new group starts whenever the form differs from the previous finding's form. Findings
        // of one form are joined only when the source returns them together; a form that reappears
        // later gets a second group.
        if (!group || group->text(0) != finding.form) {
            group = new QTreeWidgetItem(m_list, {finding.form});
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
            group->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(group, {findingText(finding)});
        // The stored index is the finding's position in the list just fetched.
        item->setData(0, FindingRole, int(i));
        item->setToolTip(0, findingLine(finding));
        // Errors are shown in dark red; warnings keep the default colour.
        if (finding.severity == Finding::Severity::Error)
            item->setForeground(0, QColor(160, 0, 0));
    }
}

const Finding* CheckWindow::findingAt(const QTreeWidgetItem* item) const {
    if (!item)
        return nullptr;
    const QVariant index = item->data(0, FindingRole);
    // The range check keeps a stale or foreign index from reading outside the current list.
    if (!index.isValid() || index.toInt() < 0 || index.toInt() >= m_findings.size())
        return nullptr;
    return &m_findings.at(index.toInt());
}

void CheckWindow::open(QTreeWidgetItem* item) {
    const Finding* finding = findingAt(item);
    if (!finding || !m_openField)
        return;
    // The call may bring other windows forward: keep what it needs.
    const Finding target = *finding;
    m_openField(target);
}

void CheckWindow::activated() {
    // The list is refreshed on each activation, so it reflects edits made in other windows in the
    // meantime.
    refresh();
}

QWidget* CheckWindow::initialFocus() const {
    // Focus starts on the list, so the arrow keys and Enter work on the findings at once.
    return m_list;
}
