#include "ui/practice/choicelist.h"

#include <QAbstractItemView>
#include <QListView>

ChoiceList::ChoiceList(QWidget* parent)
    : QComboBox(parent) {
    // Measuring thirty thousand entries to size the box would take longer than
    // loading them; the box has its width from the window's layout.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Drop down below the box with eight entries at a time, as such lists do,
    // rather than as a menu as tall as the screen laid over the box.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    setMaxVisibleItems(8);
    setEntries({});
}

void ChoiceList::setEntries(QStringList head, SharedEntries shared, QStringList tail) {
    // The list owns its model; QComboBox deletes the previous one it owned.
    m_model = new ChoiceListModel(std::move(head), std::move(shared), std::move(tail), this);
    setModel(m_model);
    setCurrentIndex(-1);
}

void ChoiceList::setChosenText(const QString& text) {
    setCurrentIndex(-1);
    m_model->setExtra(std::nullopt);
    if (text.isEmpty())
        return;
    int row = m_model->rowOf(text);
    if (row < 0) {
        m_model->setExtra(text);
        row = m_model->rowCount() - 1;
    }
    setCurrentIndex(row);
}

void ChoiceList::showPopup() {
    // All entries are one line high: let the view skip measuring each of them.
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    QComboBox::showPopup();
}
