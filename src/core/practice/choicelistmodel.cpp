/*
 * Presents one drop-down list as four runs of rows in a fixed order: its own head entries, the
 * shared entries, its tail entries and an optional extra entry. Each row lookup subtracts the
 * sizes of the earlier runs in that order, so rowCount, sectionOf, textAt and rowOf all agree on
 * where each run starts. Only setExtra changes the row count after construction, and it tells
 * attached views about the change.
 */
#include "core/practice/choicelistmodel.h"

ChoiceListModel::ChoiceListModel(QStringList head, SharedEntries shared, QStringList tail,
                                 QObject* parent)
    : QAbstractListModel(parent)
    , m_head(std::move(head))
    , m_shared(std::move(shared))
    , m_tail(std::move(tail)) {}

int ChoiceListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // A flat model: a valid parent has no children. With 1 head entry, 100 shared, 1 tail and an
    // extra set, this gives 1 + 100 + 1 + 1 = 103 rows.
    return int(m_head.size()) + sharedCount() + int(m_tail.size()) + (m_extra ? 1 : 0);
}

QVariant ChoiceListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return textAt(index.row());
}

ChoiceListModel::Section ChoiceListModel::sectionOf(int row) const {
    if (row >= 0 && row < m_head.size())
        return Section::Head;
    row -= int(m_head.size());
    if (row >= 0 && row < sharedCount())
        return Section::Shared;
    row -= sharedCount();
    if (row >= 0 && row < m_tail.size())
        return Section::Tail;
    return Section::Extra;
}

QString ChoiceListModel::textAt(int row) const {
    if (row < 0 || row >= rowCount())
        return {};
    if (row < m_head.size())
        return m_head.at(row);
    row -= int(m_head.size());
    if (row < sharedCount())
        return m_shared->at(row);
    row -= sharedCount();
    if (row < m_tail.size())
        return m_tail.at(row);
    return m_extra.value_or(QString());
}

int ChoiceListModel::rowOf(const QString& text) const {
    if (const qsizetype head = m_head.indexOf(text); head >= 0)
        return int(head);
    int offset = int(m_head.size());
    if (m_shared) {
        if (const qsizetype shared = m_shared->indexOf(text); shared >= 0)
            return offset + int(shared);
    }
    offset += sharedCount();
    if (const qsizetype tail = m_tail.indexOf(text); tail >= 0)
        return offset + int(tail);
    offset += int(m_tail.size());
    // While no extra is set, m_extra == text is false, so an absent extra never matches and the
    // result is -1.
    return m_extra == text ? offset : -1;
}

void ChoiceListModel::setExtra(std::optional<QString> text) {
    // The extra is always the last row, so any old one is removed before the new one is appended;
    // views see a replacement as a removal followed by an insertion.
    if (m_extra) {
        const int row = rowCount() - 1;
        beginRemoveRows(QModelIndex(), row, row);
        m_extra.reset();
        endRemoveRows();
    }
    if (text) {
        const int row = rowCount();
        beginInsertRows(QModelIndex(), row, row);
        m_extra = std::move(text);
        endInsertRows();
    }
}
