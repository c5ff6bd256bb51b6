#pragma once

#include "core/practice/choicelistmodel.h"

#include <QComboBox>

// A drop-down list without typing over a ChoiceListModel. Its text is the
// chosen entry's; the user's choices come through QComboBox::activated (mouse,
// arrow keys, typed letters, wheel), never through setChosenText.
class ChoiceList : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceList(QWidget* parent = nullptr);

    // Replaces the entries; nothing is chosen afterwards.
    void setEntries(QStringList head, SharedEntries shared = {}, QStringList tail = {});
    ChoiceListModel* entries() const { return m_model; }

    // Chooses the first entry showing `text` without telling anyone; an empty
    // text chooses nothing. A text that is none of the entries is shown as an
    // extra last entry, so that a saved state comes back as it was.
    void setChosenText(const QString& text);

    void showPopup() override;

private:
    ChoiceListModel* m_model = nullptr;
};
