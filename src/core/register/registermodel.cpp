/*
 * Shows the register's rows as a Qt table model and filters them by the search words. setRows()
 * replaces the whole list inside a model reset and works out every row's cell texts once, so
 * data() only looks them up by row and column. Colours, fonts and sort keys are derived from the
 * row itself at each call. RegisterFilter sorts on SortRole and, whenever the search text changes,
 * tests each source row's display texts with rowMatches().
 */
#include "core/register/registermodel.h"

#include "core/program/searchwords.h"
#include "core/register/registertexts.h"

#include <QBrush>
#include <QDir>
#include <QFont>

#include <limits>

namespace {

// Red marks the two deadline columns when deadlineIsNear(); grey marks a row whose file could not
// be read, and in data() grey is checked first, so it wins.
const QColor NearDeadline(190, 0, 0);
const QColor Unreadable(128, 128, 128);

bool showsDeadline(int column) {
    return column == int(RegisterColumn::NextDeadline) || column == int(RegisterColumn::DaysLeft);
}

// Dates and day counts sort by value, not by their texts, where "10" would come before "9"; every
// other column sorts on its case-folded display text.
QVariant sortKey(const RegisterRow& row, int column, const QString& text) {
    switch (RegisterColumn(column)) {
    case RegisterColumn::FilingDate:
        return row.filingDate;
    case RegisterColumn::NextDeadline:
        return row.nextDeadline ? row.nextDeadline->date : QDate();
    case RegisterColumn::DaysLeft:
        // Practices with nothing pending go after those with a deadline.
        return row.nextDeadline ? row.nextDeadline->daysLeft : std::numeric_limits<int>::max();
    default:
        return text.toCaseFolded();
    }
}

} // namespace

void RegisterModel::setRows(QList<RegisterRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    // The cell texts stay parallel to m_rows, index for index, because data() reads both at the
    // same row.
    m_cells.clear();
    m_cells.reserve(m_rows.size());
    for (const RegisterRow& row : std::as_const(m_rows))
        m_cells << registerCells(row);
    endResetModel();
}

int RegisterModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RegisterModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : RegisterColumnCount;
}

QVariant RegisterModel::data(const QModelIndex& index, int role) const {
    // IndexIsValid also checks that row and column are in range, which the at() calls below rely
    // on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const RegisterRow& row = m_rows.at(index.row());
    const QString& text = m_cells.at(index.row()).at(index.column());
    const bool near = row.nextDeadline && deadlineIsNear(row.nextDeadline->daysLeft);
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case SortRole:
        return sortKey(row, index.column(), text);
    case PathRole:
        return row.path;
    case Qt::ToolTipRole: {
        // The cell's whole text when a narrow column cuts it, and the file.
        QStringList lines;
        if (!text.isEmpty())
            lines << text;
        lines << QDir::toNativeSeparators(row.path);
        // An unreadable row already shows its error in the Works cell, so the error is added only
        // where this cell's text is something else, and it is not repeated.
        if (!row.readable() && text != row.error)
            lines << row.error;
        return lines.join(QLatin1Char('\n'));
    }
    case Qt::ForegroundRole:
        if (!row.readable())
            return QBrush(Unreadable);
        if (near && showsDeadline(index.column()))
            return QBrush(NearDeadline);
        return {};
    case Qt::FontRole:
        // A past deadline (days below zero) is checked before the italic of unreadable rows, so it
        // is bold in its two columns.
        if (row.nextDeadline && row.nextDeadline->daysLeft < 0 && showsDeadline(index.column())) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        if (!row.readable()) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == int(RegisterColumn::DaysLeft))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant RegisterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only the column titles come from registerHeaders(); vertical headers and other roles fall
    // back to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < RegisterColumnCount)
        return registerHeaders().at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

RegisterFilter::RegisterFilter(QObject* parent)
    : QSortFilterProxyModel(parent) {
    setSortRole(RegisterModel::SortRole);
}

void RegisterFilter::setSearchText(const QString& text) {
    // An unchanged text returns early, so the filter is not run again over every row.
    if (text == m_search)
        return;
    m_search = text;
    invalidateFilter();
}

QList<QStringList> RegisterFilter::shownTable() const {
    // Reads through the proxy, so the table follows the current filter and sort order; the first
    // row comes from registerHeaders(), not from headerData().
    QList<QStringList> table{registerHeaders()};
    for (int r = 0; r < rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columnCount(); ++c)
            cells << index(r, c).data().toString();
        table << cells;
    }
    return table;
}

bool RegisterFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // A blank or all-space search shows every row.
    if (m_search.trimmed().isEmpty())
        return true;
    QStringList cells;
    const QAbstractItemModel* source = sourceModel();
    // The source's display texts are used, the same that registerCells() built and the user sees.
    for (int c = 0; c < source->columnCount(sourceParent); ++c)
        cells << source->index(sourceRow, c, sourceParent).data().toString();
    return rowMatches(cells, m_search);
}
