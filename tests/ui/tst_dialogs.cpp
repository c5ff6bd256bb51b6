#include "app/startoptions.h"
#include "support/scripteddialogs.h"
#include "ui/widgetdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void scriptedServiceAnswersAndRestores();
    void choiceOffersSiNoAnnulla_data();
    void choiceOffersSiNoAnnulla();
    void qtDialogsSpeakItalian();
};

void TestDialogs::scriptedServiceAnswersAndRestores() {
    Dialogs* before = &dialogs();
    {
        ScriptedDialogs scripted;
        QCOMPARE(&dialogs(), &scripted);
        scripted.questionAnswers.enqueue(true);
        QVERIFY(dialogs().question(QStringLiteral("Sicuro?"), QStringLiteral("Conferma")));
        QVERIFY(!dialogs().question(QStringLiteral("Ancora?"), QStringLiteral("Conferma")));
        QCOMPARE(dialogs().input(QStringLiteral("m"), QStringLiteral("t"), QStringLiteral(" 2")),
                 std::nullopt);
        scripted.inputAnswers.enqueue(QString());
        QCOMPARE(dialogs().input(QStringLiteral("m"), QStringLiteral("t"), QString()),
                 std::optional<QString>(QString()));
        warn(QStringLiteral("Attenzione!"));
        QCOMPARE(scripted.messages(), QStringList{QStringLiteral("Attenzione!")});
        QCOMPARE(scripted.shown.last().title, QStringLiteral("ATTENZIONE"));
    }
    QCOMPARE(&dialogs(), before);
}

void TestDialogs::choiceOffersSiNoAnnulla_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<Dialogs::Choice>("answer");
    QTest::newRow("Sì") << "Sì" << Dialogs::Choice::Yes;
    QTest::newRow("No") << "No" << Dialogs::Choice::No;
    QTest::newRow("Annulla") << "Annulla" << Dialogs::Choice::Cancel;
}

void TestDialogs::choiceOffersSiNoAnnulla() {
    QFETCH(QString, button);
    QFETCH(Dialogs::Choice, answer);
    QStringList captions;
    // Answers the box once it is up, as the user would.
    QTimer::singleShot(0, this, [&captions, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (QAbstractButton* b : box->buttons())
            captions << b->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button)
                b->click();
    });
    WidgetDialogs widgets;
    QCOMPARE(widgets.choice(QStringLiteral("Salvare?"), QStringLiteral("Modifiche")), answer);
    captions.sort();
    QCOMPARE(captions, (QStringList{"Annulla", "No", "Sì"}));
}

void TestDialogs::qtDialogsSpeakItalian() {
    if (!loadQtTranslations(*qApp))
        QSKIP("Qt's Italian translations (qt6-translations-l10n) are not installed");
    QFileDialog chooser(nullptr, QStringLiteral("Apri lavoro"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    QStringList texts;
    for (const QPushButton* b : chooser.findChildren<QPushButton*>())
        texts << b->text();
    QVERIFY2(!texts.contains(QStringLiteral("Cancel")), qPrintable(texts.join(',')));
    QVERIFY2(texts.contains(QStringLiteral("Annulla")), qPrintable(texts.join(',')));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
