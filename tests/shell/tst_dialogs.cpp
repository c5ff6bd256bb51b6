/*
 * Checks that a ScriptedDialogs object stands in for the program's dialogs service while it lives
 * and gives the previous one back when destroyed, answering from its queues meanwhile.
 */
#include "support/scripteddialogs.h"

#include <QTest>

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void scriptedServiceAnswersAndRestores();
};

void TestDialogs::scriptedServiceAnswersAndRestores() {
    Dialogs* before = &dialogs();
    {
        ScriptedDialogs scripted;
        QCOMPARE(&dialogs(), &scripted);
        scripted.questionAnswers.enqueue(true);
        QVERIFY(dialogs().question(QStringLiteral("Sicuro?"), QStringLiteral("Conferma")));
        // The queue is empty again, so the question answers false.
        QVERIFY(!dialogs().question(QStringLiteral("Ancora?"), QStringLiteral("Conferma")));
        // With no input queued the answer is nullopt, the cancelled case, whatever the default.
        QCOMPARE(dialogs().input(QStringLiteral("m"), QStringLiteral("t"), QStringLiteral(" 2")),
                 std::nullopt);
        // An empty string answer is kept apart from a cancel.
        scripted.inputAnswers.enqueue(QString());
        QCOMPARE(dialogs().input(QStringLiteral("m"), QStringLiteral("t"), QString()),
                 std::optional<QString>(QString()));
        warn(QStringLiteral("Attenzione!"));
        QCOMPARE(scripted.messages(), QStringList{QStringLiteral("Attenzione!")});
        QCOMPARE(scripted.shown.last().title, QStringLiteral("ATTENZIONE"));
    }
    QCOMPARE(&dialogs(), before);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
