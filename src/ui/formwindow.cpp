#include "ui/formwindow.h"

#include "core/program/programvalues.h"
#include "ui/missingdataline.h"
#include "ui/practice/choicelist.h"
#include "ui/printing/printdispatch.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QString textOf(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return list->currentText();
    return {};
}

void showText(QWidget* widget, const QString& text) {
    if (textOf(widget) == text)
        return; // setting the same text again would move the cursor of the box in use
    const QSignalBlocker blocker(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    } else if (auto* choices = qobject_cast<ChoiceList*>(widget)) {
        choices->setChosenText(text);
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // The entry of that text when there is one, else the text as typed.
        list->setCurrentIndex(list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        if (list->isEditable())
            list->setEditText(text);
    }
}

} // namespace

FormWindow::FormWindow(const QString& windowName, QList<FormField> fields, QWidget* parent)
    : ChildWindow(windowName, parent)
    , m_fields(std::move(fields)) {}

FormWindow::~FormWindow() {
    // The boxes outlive this part of the window while the widget deletes
    // them: none may reach the line through a window half gone.
    for (const QMetaObject::Connection& connection : m_missingFollows)
        disconnect(connection);
}

QWidget* FormWindow::control(const QString& name) const {
    return findChild<QWidget*>(name);
}

FormValues FormWindow::values() const {
    FormValues values;
    for (const FormField& field : m_fields) {
        switch (field.kind) {
        case FieldKind::Text:
            values.insert(field.key, textOf(control(field.key)));
            break;
        case FieldKind::Check:
        case FieldKind::Option: {
            const auto* button = qobject_cast<const QAbstractButton*>(control(field.key));
            values.insert(field.key, button && button->isChecked());
            break;
        }
        case FieldKind::Texts: {
            QJsonArray texts;
            for (int i = 0; i < field.count; ++i)
                texts.append(textOf(control(field.controlName(i))));
            values.insert(field.key, texts);
            break;
        }
        }
    }
    return values;
}

void FormWindow::setValues(const FormValues& values) {
    const bool wasShowing = m_showingValues;
    m_showingValues = true;
    // Option buttons are shown a group at a time, so that a group can come
    // back with none chosen.
    QMap<int, QList<QAbstractButton*>> groupButtons;
    QMap<int, QList<bool>> groupChosen;
    for (const FormField& field : m_fields) {
        const auto value = values.constFind(field.key);
        switch (field.kind) {
        case FieldKind::Text:
            if (value != values.constEnd())
                showText(control(field.key), value->toString());
            break;
        case FieldKind::Check:
            if (auto* box = qobject_cast<QAbstractButton*>(control(field.key));
                box && value != values.constEnd() && box->isChecked() != value->toBool()) {
                const QSignalBlocker blocker(box);
                box->setChecked(value->toBool());
            }
            break;
        case FieldKind::Option:
            if (auto* option = qobject_cast<QAbstractButton*>(control(field.key))) {
                groupButtons[field.group].append(option);
                groupChosen[field.group].append(value != values.constEnd() ? value->toBool()
                                                                           : option->isChecked());
            }
            break;
        case FieldKind::Texts:
            if (value != values.constEnd()) {
                const QJsonArray texts = value->toArray();
                for (int i = 0; i < field.count && i < texts.size(); ++i)
                    showText(control(field.controlName(i)), texts.at(i).toString());
            }
            break;
        }
    }
    for (auto it = groupButtons.constBegin(); it != groupButtons.constEnd(); ++it)
        showOptionGroup(it.value(), groupChosen.value(it.key()));
    m_showingValues = wasShowing;
    valuesShown();
    refreshMissing();
}

void FormWindow::addMissingDataLine(FormRule rule, CommonDataSource commonData,
                                    const QRect& place) {
    m_missingRule = std::move(rule);
    m_missingCommonData = std::move(commonData);
    m_missingLine = new MissingDataLine([this] { return missing(); }, place, this);
    // What is missing may follow from any box of the window: the line follows
    // every change, typed or made by the window's rules.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        m_missingFollows << connect(box, &QLineEdit::textChanged, this,
                                    &FormWindow::refreshMissing);
    for (QComboBox* list : findChildren<QComboBox*>())
        m_missingFollows << connect(list, &QComboBox::currentTextChanged, this,
                                    &FormWindow::refreshMissing);
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->isCheckable())
            m_missingFollows << connect(button, &QAbstractButton::toggled, this,
                                        &FormWindow::refreshMissing);
    refreshMissing();
}

QString FormWindow::missing() const {
    if (!m_missingRule)
        return {};
    return m_missingRule(values(), m_missingCommonData ? m_missingCommonData() : CommonData(),
                         programValues().practiceMemory);
}

void FormWindow::refreshMissing() {
    if (m_missingLine && !m_showingValues)
        m_missingLine->refresh();
}

void FormWindow::activated() {
    // The people are chosen in the common data window, which may have
    // changed while this window was behind it.
    refreshMissing();
}

void FormWindow::showOptionGroup(const QList<QAbstractButton*>& buttons,
                                 const QList<bool>& chosen) {
    bool differs = false;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        differs = differs || buttons.at(i)->isChecked() != chosen.at(i);
    if (!differs)
        return;
    // Exclusive buttons refuse to let go of the last one chosen: they are set
    // as they stand and made exclusive again afterwards.
    QList<QButtonGroup*> groups;
    QList<bool> autoExclusive;
    for (QAbstractButton* button : buttons) {
        autoExclusive.append(button->autoExclusive());
        if (QButtonGroup* group = button->group(); group && !groups.contains(group)) {
            groups.append(group);
            group->setExclusive(false);
        }
        button->setAutoExclusive(false);
    }
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QSignalBlocker blocker(buttons.at(i));
        buttons.at(i)->setChecked(chosen.at(i));
    }
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setAutoExclusive(autoExclusive.at(i));
    for (QButtonGroup* group : groups)
        group->setExclusive(true);
}

void FormWindow::addPrintAndExit(const QRect& print, const QRect& exit) {
    m_print = new QPushButton(QStringLiteral("Stampa"), this);
    m_print->setObjectName(QStringLiteral("Command1"));
    m_print->setGeometry(print);
    // Enter on a focused button presses it, as the window's users expect.
    m_print->setAutoDefault(true);
    connect(m_print, &QPushButton::clicked, this,
            [this] { printDispatch().printWindow(windowName()); });

    m_exit = new QPushButton(QStringLiteral("Esci"), this);
    m_exit->setObjectName(QStringLiteral("Command2"));
    m_exit->setGeometry(exit);
    m_exit->setAutoDefault(true);
    connect(m_exit, &QPushButton::clicked, this, &ChildWindow::closeRequested);
}
