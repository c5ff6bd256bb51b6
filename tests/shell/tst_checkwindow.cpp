#include "app/programwindows.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "forms/printall/ui/printallwindow.h"
#include "shell/checkwindow.h"
#include "shell/mainwindow.h"
#include "shell/worksession.h"
#include "support/formnames.h"
#include "support/scripteddialogs.h"
#include "support/tempappdir.h"
#include "ui/archives/archivewindow.h"
#include "ui/childwindow.h"
#include "ui/windowregistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

// The completeness check as the user meets it: from the menu, on the sample
// work with one fault put in, down to the field to mend.
class TestCheckWindow : public QObject {
    Q_OBJECT
private slots:
    void listsFindingsAndLeadsToTheField();
    void printAllNamesTheProblems();
};

namespace {

struct Fixture {
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    MainWindow window;

    Fixture() {
        appDir.write(QStringLiteral("specroc"), "2\r\n");
        registerProgramWindows(window);
        window.show();
        window.startUp();
        auto* session = window.findChild<WorkSession*>();
        session->openFile(QStringLiteral(PRATELIA_SOURCE_DIR "/examples/esempio.pratelia"));
        // The sample's own two faults (Model D's kind of works against Model
        // A4's, the tester's acceptance with no tester) mended, so that each
        // test meets only the fault it puts in.
        ChildWindow* modelD = window.registry().window(WindowNames::ModelD);
        modelD->findChild<QAbstractButton*>(QStringLiteral("Option11"))->setChecked(true);
        modelD->findChild<QAbstractButton*>(QStringLiteral("Check34"))->setChecked(false);
    }
};

QStringList lines(const QTreeWidget* list) {
    QStringList result;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* group = list->topLevelItem(i);
        result << group->text(0);
        for (int j = 0; j < group->childCount(); ++j)
            result << QStringLiteral("  ") + group->child(j)->text(0);
    }
    return result;
}

} // namespace

void TestCheckWindow::listsFindingsAndLeadsToTheField() {
    Fixture f;
    // The first client's code loses its last letter.
    programValues().practiceMemory.setField(ArchiveKind::Clients, 1, u"cf",
                                            QStringLiteral("MTALCU60M50L860"));
    f.window.entry(QStringLiteral("mnuopcontrollo"))->trigger();
    auto* check = static_cast<CheckWindow*>(f.window.registry().window(WindowNames::Check));
    QVERIFY(check);
    QCOMPARE(f.window.registry().activeWindowName(), WindowNames::Check);
    QVERIFY(f.window.entry(QStringLiteral("mnuf16"))->isVisible());
    QCOMPARE(lines(check->list()),
             (QStringList{QStringLiteral("Modello D"),
                          QStringLiteral("  Committente — Codice Fiscale: deve avere 16 caratteri "
                                         "(ne ha 15)")}));
    QCOMPARE(check->findChild<QLabel*>(QStringLiteral("lblRiepilogo"))->text(),
             QStringLiteral("1 errore. Fare doppio clic su una riga per andare al campo."));

    // Double-click: the clients' archive window comes forward with the first
    // client of the work on screen and the code in focus, to be mended and
    // stored.
    QTreeWidgetItem* finding = check->list()->topLevelItem(0)->child(0);
    const QRect place = check->list()->visualItemRect(finding);
    // As a mouse sends it: press and release, then the double click.
    QTest::mouseClick(check->list()->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(check->list()->viewport(), Qt::LeftButton, {}, place.center());
    QApplication::processEvents();
    QCOMPARE(f.window.registry().activeWindowName(), WindowNames::Clients);
    auto* clients = static_cast<ArchiveWindow*>(f.window.registry().window(WindowNames::Clients));
    QCOMPARE(clients->recordOnScreen().field(u"cf"), QStringLiteral("MTALCU60M50L860"));
    QCOMPARE(clients->recordOnScreen().field(u"cognome"),
             programValues().practiceMemory.field(ArchiveKind::Clients, 1, u"cognome"));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtcf"));

    // Mended, the list is empty when the window comes back.
    programValues().practiceMemory.setField(ArchiveKind::Clients, 1, u"cf",
                                            QStringLiteral("MTALCU60M50L860U"));
    f.window.entry(QStringLiteral("mnuopcontrollo"))->trigger();
    QCOMPARE(lines(check->list()), QStringList());
    QCOMPARE(check->findChild<QLabel*>(QStringLiteral("lblRiepilogo"))->text(),
             QStringLiteral("Nessun problema trovato: il lavoro è completo."));
}

void TestCheckWindow::printAllNamesTheProblems() {
    Fixture f;
    f.window.openModelWindow(WindowNames::PrintAll);
    auto* printAll =
        static_cast<PrintAllWindow*>(f.window.registry().window(WindowNames::PrintAll));
    QVERIFY(printAll->findingsLabel()->isHidden());

    programValues().practiceMemory.setField(ArchiveKind::Clients, 1, u"cap", QStringLiteral("8"));
    programValues().practiceMemory.setField(ArchiveKind::Clients, 1, u"cf", QString());
    printAll->refreshAssemblyList();
    QVERIFY(!printAll->findingsLabel()->isHidden());
    QCOMPARE(printAll->findingsLabel()->text(),
             QStringLiteral("2 problemi trovati: vedere Controllo completezza"));
}

QTEST_MAIN(TestCheckWindow)
#include "tst_checkwindow.moc"
