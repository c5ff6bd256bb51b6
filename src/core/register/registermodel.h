#pragma once

#include "core/register/registerscan.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSortFilterProxyModel>

// The practices of the register as a table, one row each, in the columns of
// registerHeaders(). Days left are red within a week and bold once past; a
// file that could not be read is grey.
class RegisterModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // What the columns sort by: dates as dates, days as numbers.
    static constexpr int SortRole = Qt::UserRole + 1;
    // The path of the row's work file.
    static constexpr int PathRole = Qt::UserRole + 2;

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QList<RegisterRow> rows);
    const QList<RegisterRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<RegisterRow> m_rows;
    QList<QStringList> m_cells;
};

// The rows that hold every word typed in the search box, in any column,
// whatever their case and accents; sorted by RegisterModel::SortRole.
class RegisterFilter final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit RegisterFilter(QObject* parent = nullptr);

    void setSearchText(const QString& text);
    // The rows as shown, headers first, as texts: what the export writes.
    QList<QStringList> shownTable() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_search;
};
