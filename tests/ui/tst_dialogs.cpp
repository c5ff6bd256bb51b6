/*
 * Tests the dialog service two ways. A ScriptedDialogs object stands in for dialogs() while it
 * lives and answers from queues it holds. WidgetDialogs shows real message boxes, which the test
 * answers by clicking from a zero-delay timer. The Qt file chooser is also checked for Italian
 * buttons, column widths, sizes and dates. The two tests that need Qt's translations are skipped
 * when loadQtTranslations returns false.
 */
#include "app/startoptions.h"
#include "support/scripteddialogs.h"
#include "ui/widgetdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void scriptedServiceAnswersAndRestores();
    void choiceOffersSiNoAnnulla_data();
    void choiceOffersSiNoAnnulla();
    void qtDialogsSpeakItalian();
    void fileChooserListsInItalian();
};

// Building the scripted service installs it, and leaving the block removes it. The final check
// proves dialogs() returns the previous object again.
void TestDialogs::scriptedServiceAnswersAndRestores() {
    Dialogs* before = &dialogs();
    {
        ScriptedDialogs scripted;
        QCOMPARE(&dialogs(), &scripted);
        scripted.questionAnswers.enqueue(true);
        // The first question takes the queued true. The second finds the queue empty and gets
        // false.
        QVERIFY(dialogs().question(QStringLiteral("Sicuro?"), QStringLiteral("Conferma")));
        QVERIFY(!dialogs().question(QStringLiteral("Ancora?"), QStringLiteral("Conferma")));
        // With nothing queued, input yields nullopt, as if cancelled, whatever default (" 2" here)
        // is passed.
        QCOMPARE(dialogs().input(QStringLiteral("m"), QStringLiteral("t"), QStringLiteral(" 2")),
                 std::nullopt);
        // A queued empty string is still an answer: an optional holding an empty string, unlike
        // the nullopt above.
        scripted.inputAnswers.enqueue(QString());
        QCOMPARE(dialogs().input(QStringLiteral("m"), QStringLiteral("t"), QString()),
                 std::optional<QString>(QString()));
        // warn goes through whichever service is installed, so the scripted one records the text
        // under the title "ATTENZIONE".
        warn(QStringLiteral("Attenzione!"));
        QCOMPARE(scripted.messages(), QStringList{QStringLiteral("Attenzione!")});
        QCOMPARE(scripted.shown.last().title, QStringLiteral("ATTENZIONE"));
    }
    QCOMPARE(&dialogs(), before);
}

// Each row names the caption to click and the Choice that choice() must return for it.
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
        // All captions are collected before any click, because clicking closes the box.
        for (QAbstractButton* b : box->buttons())
            captions << b->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button)
                b->click();
    });
    WidgetDialogs widgets;
    QCOMPARE(widgets.choice(QStringLiteral("Salvare?"), QStringLiteral("Modifiche")), answer);
    // Sorting makes the check independent of the button order the platform style uses: exactly
    // these three captions must be shown.
    captions.sort();
    QCOMPARE(captions, (QStringList{"Annulla", "No", "Sì"}));
}

void TestDialogs::qtDialogsSpeakItalian() {
    if (!loadQtTranslations(*qApp))
        QSKIP("Qt's Italian translations (qt6-translations-l10n) are not installed");
    QFileDialog chooser(nullptr, QStringLiteral("Apri lavoro"));
    // The non-native dialog builds Qt's own widgets, so its translated buttons exist right after
    // construction and can be found without exec().
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    QStringList texts;
    for (const QPushButton* b : chooser.findChildren<QPushButton*>())
        texts << b->text();
    QVERIFY2(!texts.contains(QStringLiteral("Cancel")), qPrintable(texts.join(',')));
    QVERIFY2(texts.contains(QStringLiteral("Annulla")), qPrintable(texts.join(',')));
}

void TestDialogs::fileChooserListsInItalian() {
    if (!loadQtTranslations(*qApp))
        QSKIP("Qt's Italian translations (qt6-translations-l10n) are not installed");
    // As the windowed program sets it; the system's locale stays what it is.
    const QLocale before;
    // The Italian default applies only to this test. The scope guard restores the earlier locale
    // even when a failing check returns early.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("pratiche")));
    QFile work(QDir(folder.path()).filePath(QStringLiteral("casa.pratelia")));
    QVERIFY(work.open(QIODevice::WriteOnly));
    // 1536 bytes is 1.5 × 1024, which the size column must show as "1,50 KiB" with the Italian
    // decimal comma.
    QVERIFY(work.write(QByteArray(1536, 'x')) == 1536);
    work.close();

    QFileDialog chooser(nullptr, QStringLiteral("Apri lavoro"), folder.path());
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    // mendFileChooser is the program's adjustment under test; the details list is the chooser's
    // QTreeView.
    mendFileChooser(chooser);
    auto* details = chooser.findChild<QTreeView*>();
    QVERIFY(details);
    // Every column title whole, the longer Italian ones too.
    const QHeaderView* header = details->header();
    // Column 0, the name, is left out. Every other header section must be wider than its title
    // measured in the header's font.
    for (int section = 1; section < header->count(); ++section) {
        const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
        QVERIFY2(header->sectionSize(section) > header->fontMetrics().horizontalAdvance(title),
                 qPrintable(title));
    }
    QCOMPARE(header->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Dimensione"));

    const QAbstractItemModel* files = details->model();
    // This waits, because the file system model fills its rows after the view is built. The two
    // rows are the folder and the file.
    QTRY_COMPARE(files->rowCount(details->rootIndex()), 2);
    // Rows are keyed by the name in column 0, so their order does not matter. Cells hold columns 1
    // to 3, so cell 0 is size, 1 kind and 2 modification date.
    QHash<QString, QStringList> rows;
    for (int row = 0; row < 2; ++row) {
        QStringList cells;
        for (int column = 1; column < 4; ++column)
            cells << files->index(row, column, details->rootIndex()).data().toString();
        rows.insert(files->index(row, 0, details->rootIndex()).data().toString(), cells);
    }
    // The expected date is the file's own modification time in the Italian short format, so the
    // check holds whenever the test runs.
    const auto modified = [&folder](const QString& name) {
        return QLocale(QLocale::Italian, QLocale::Italy)
            .toString(QFileInfo(QDir(folder.path()).filePath(name)).lastModified(),
                      QLocale::ShortFormat);
    };
    QCOMPARE(rows.value(QStringLiteral("pratiche")).value(1), QStringLiteral("Cartella"));
    QCOMPARE(rows.value(QStringLiteral("pratiche")).value(2), modified(QStringLiteral("pratiche")));
    QCOMPARE(rows.value(QStringLiteral("casa.pratelia")).value(0), QStringLiteral("1,50 KiB"));
    QCOMPARE(rows.value(QStringLiteral("casa.pratelia")).value(2),
             modified(QStringLiteral("casa.pratelia")));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
