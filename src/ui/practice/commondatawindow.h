#pragma once

#include "core/practice/commondata.h"
#include "ui/childwindow.h"

#include <QList>

class ChoiceList;
class QCheckBox;
class QLineEdit;
class QPushButton;
struct PeopleList;

// The common data window "frmAutComuni": the office, site, cadastral
// references, raising and enlargement cases, variant references and date of
// the current work, and who plays which role. Loading it fills the people
// lists from the archives; choosing a person writes that role's slot of the
// practice memory. The windows of the current work read its values through
// state():
//
//     auto* common = static_cast<CommonDataWindow*>(
//         registry.window(WindowNames::CommonData));
//     const CommonData data = common->state();
class CommonDataWindow : public ChildWindow {
    Q_OBJECT
public:
    explicit CommonDataWindow(QWidget* parent = nullptr);
    ~CommonDataWindow() override;

    // The values of every field now.
    CommonData state() const;
    // Sets every field from `data` as it stands: no practice memory slot is
    // written and no pair of check boxes is put right. A list's text that is
    // none of its entries is added to that list as an extra last entry.
    void restore(const CommonData& values);

    void activated() override;
    QWidget* initialFocus() const override;

private:
    void buildSiteFrame();
    void buildCaseFrames();
    void buildVariantFrame();
    void buildDateFrame();
    void buildPeopleFrames();
    void setUpKeyboardAndHelp();
    void fillPeopleLists();
    void makeExclusive(QCheckBox* box, QCheckBox* partner);
    void personChosen(const PeopleList& list, ChoiceList* box, int row);
    void askToClose();

    struct TextField {
        QString CommonData::*value;
        QLineEdit* edit;
    };
    struct CheckField {
        bool CommonData::*value;
        QCheckBox* box;
    };
    struct ListField {
        QString CommonData::*value;
        ChoiceList* list;
    };

    QList<TextField> m_texts;
    QList<CheckField> m_checks;
    QList<ListField> m_lists;
    ChoiceList* m_office = nullptr;
    QList<ChoiceList*> m_people; // in the order of peopleLists()
    ChoiceList* m_assignment1 = nullptr;
    ChoiceList* m_assignment2 = nullptr;
    QPushButton* m_close = nullptr;
};
