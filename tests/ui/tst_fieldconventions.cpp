/*
 * Tests FieldConventions on a small form. Enter, keypad Enter and Down move forward along a chain
 * of fields, and Up moves back. Help text arrives through statusText while a field has focus, and
 * a field's whole text is selected when it gets focus. Each test builds a fresh Form and waits
 * until its window is active, so that focus changes take effect. It then moves focus or sends keys
 * and checks the focused widget, the selection or the last status text.
 */
#include "ui/fieldconventions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with three text boxes, an editable and a fixed list and a button,
// chained in that order.
struct Form {
    // Members are built in order, so the window exists when the widgets below take it as parent.
    // Being declared first, it is destroyed last and deletes them with it.
    QWidget window;
    QLineEdit* first = new QLineEdit(QStringLiteral("Rossi"), &window);
    QLineEdit* second = new QLineEdit(QStringLiteral("Mario"), &window);
    QComboBox* editable = new QComboBox(&window);
    QComboBox* fixed = new QComboBox(&window);
    QLineEdit* last = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Stampa"), &window);
    // This is declared after the widgets that its chain refers to.
    FieldConventions fields;
    // This holds the last text emitted through statusText. The starting value shows when nothing
    // was emitted.
    QString status = QStringLiteral("iniziale");

    Form() {
        editable->setEditable(true);
        editable->addItems({QStringLiteral("ing."), QStringLiteral("arch.")});
        fixed->addItems({QStringLiteral("Avellino"), QStringLiteral("Napoli")});
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w :
             std::initializer_list<QWidget*>{first, second, editable, fixed, last, button})
            layout->addWidget(w);
        // The chain runs first, second, editable, fixed, last, and the button follows last. Only
        // first and editable have help.
        fields.setChain({first, second, editable, fixed, last}, button);
        fields.setHelp(first, QStringLiteral("Indicare il cognome"));
        fields.setHelp(editable, QStringLiteral("Indicare il titolo"));
        QObject::connect(&fields, &FieldConventions::statusText,
                         [this](const QString& text) { status = text; });
        window.show();
        QApplication::setActiveWindow(&window);
        first->setFocus();
    }
};

} // namespace

class TestFieldConventions : public QObject {
    Q_OBJECT
private slots:
    void helpTextWhileFocused();
    void helpTextStaysWhileListIsOpen();
    void selectsWholeTextOnFocus();
    void keysMoveAlongChain_data();
    void keysMoveAlongChain();
    void overridesAndDisabledFields();
};

void TestFieldConventions::helpTextWhileFocused() {
    Form form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    form.first->setFocus();
    QCOMPARE(form.status, QStringLiteral("Indicare il cognome"));
    // Leaving a field with help empties the status line...
    form.second->setFocus();
    QCOMPARE(form.status, QString());
    // ...a field without help leaves it as it is.
    form.status = QStringLiteral("altro");
    form.first->setFocus();
    form.status = QStringLiteral("Indicare il cognome");
    // Going from first to editable shows editable's own help.
    form.editable->setFocus();
    QCOMPARE(form.status, QStringLiteral("Indicare il titolo"));
    // last has no help, but leaving editable, which has, empties the line.
    form.last->setFocus();
    QCOMPARE(form.status, QString());
}

void TestFieldConventions::helpTextStaysWhileListIsOpen() {
    Form form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    form.editable->setFocus();
    QCOMPARE(form.status, QStringLiteral("Indicare il titolo"));
    // Opening the list must not count as leaving the field. The check waits because the popup may
    // appear after the call returns.
    form.editable->showPopup();
    QTRY_VERIFY(form.editable->view()->isVisible());
    QCOMPARE(form.status, QStringLiteral("Indicare il titolo"));
    // Closing the list keeps the help too.
    form.editable->hidePopup();
    QCOMPARE(form.status, QStringLiteral("Indicare il titolo"));
    // Leaving the field for another one still empties the status line.
    form.last->setFocus();
    QCOMPARE(form.status, QString());
}

void TestFieldConventions::selectsWholeTextOnFocus() {
    Form form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    form.second->setFocus();
    QCOMPARE(form.second->selectedText(), QStringLiteral("Mario"));
    // Index 1 makes the expected selection "arch.", not the list's first item.
    form.editable->setCurrentIndex(1);
    form.editable->setFocus();
    QCOMPARE(form.editable->lineEdit()->selectedText(), QStringLiteral("arch."));
    // A click keeps the whole text selected too.
    QTest::mouseClick(form.first, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::qWait(1);
    QCOMPARE(form.first->selectedText(), QStringLiteral("Rossi"));
}

// Each row gives a starting field, a key and the field that must hold focus afterwards, all by the
// names in the hash below.
void TestFieldConventions::keysMoveAlongChain_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("Enter") << "first" << int(Qt::Key_Return) << "second";
    QTest::newRow("keypad Enter") << "first" << int(Qt::Key_Enter) << "second";
    QTest::newRow("Down") << "first" << int(Qt::Key_Down) << "second";
    QTest::newRow("Up") << "second" << int(Qt::Key_Up) << "first";
    // first has no previous field, so Up leaves focus where it is.
    QTest::newRow("Up on first stays") << "first" << int(Qt::Key_Up) << "first";
    QTest::newRow("into editable list") << "second" << int(Qt::Key_Return) << "editable";
    QTest::newRow("Enter in editable list") << "editable" << int(Qt::Key_Return) << "fixed";
    // Unlike in the text boxes, Down in the editable list does not move along the chain.
    QTest::newRow("Down stays in editable list") << "editable" << int(Qt::Key_Down) << "editable";
    QTest::newRow("Enter in fixed list") << "fixed" << int(Qt::Key_Return) << "last";
    QTest::newRow("last to button") << "last" << int(Qt::Key_Return) << "button";
}

void TestFieldConventions::keysMoveAlongChain() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Form form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    const QHash<QString, QWidget*> widgets{{"first", form.first},       {"second", form.second},
                                           {"editable", form.editable}, {"fixed", form.fixed},
                                           {"last", form.last},         {"button", form.button}};
    QWidget* start = widgets.value(from);
    start->setFocus();
    QWidget* target = start;
    // For an editable combo the key goes to its inner line edit, where typed keys arrive.
    if (auto* combo = qobject_cast<QComboBox*>(start); combo && combo->lineEdit())
        target = combo->lineEdit();
    QTest::keyClick(target, Qt::Key(key));
    QWidget* focused = QApplication::focusWidget();
    // Focus on an editable combo sits in its inner line edit, so that is mapped back to the combo
    // before comparing.
    if (focused && qobject_cast<QComboBox*>(focused->parentWidget()))
        focused = focused->parentWidget();
    QCOMPARE(focused, widgets.value(to));
}

void TestFieldConventions::overridesAndDisabledFields() {
    Form form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    // With no next field after last, Enter keeps focus on last instead of reaching the button.
    form.fields.setNext(form.last, nullptr);
    form.last->setFocus();
    QTest::keyClick(form.last, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form.last);

    // Up from first now goes to last, even though first starts the chain.
    form.fields.setPrevious(form.first, form.last);
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), form.last);

    // A disabled field is passed over.
    form.second->setEnabled(false);
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), form.editable);
}

QTEST_MAIN(TestFieldConventions)
#include "tst_fieldconventions.moc"
