#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <memory>
#include <optional>

// Entries that several lists show alike (the list entries of one archive):
// held once and shared, so that eighteen lists of thirty thousand entries cost
// one copy of the texts.
using SharedEntries = std::shared_ptr<const QStringList>;

// The entries of one drop-down list, in this order: its own leading entries
// (the blank entry, say), the shared entries, its own trailing entries (a memory
// entry) and at most one extra entry, a text that was put back into the list
// although it is none of its entries.
class ChoiceListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Section { Head, Shared, Tail, Extra };

    explicit ChoiceListModel(QStringList head, SharedEntries shared = {}, QStringList tail = {},
                             QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    QString textAt(int row) const;
    // The part of the list a row belongs to (rows outside the list count as Extra).
    Section sectionOf(int row) const;
    // The first row showing `text`, -1 when none does.
    int rowOf(const QString& text) const;

    // Shows `text` as the last entry; an empty optional takes the extra entry away.
    void setExtra(std::optional<QString> text);
    const std::optional<QString>& extra() const { return m_extra; }

private:
    int sharedCount() const { return m_shared ? int(m_shared->size()) : 0; }

    QStringList m_head;
    SharedEntries m_shared;
    QStringList m_tail;
    std::optional<QString> m_extra;
};
