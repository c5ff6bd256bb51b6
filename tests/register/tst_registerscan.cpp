/*
 * Tests scanRegister and registerRow, which turn a folder of works into register rows. A row holds
 * comune, clients, works, state, filing date, protocol and next deadline, or an error text when
 * the file or folder cannot be read. PracticeFolder is a temporary folder with a "vecchie"
 * subfolder; the tests fill it with works, recovery copies and other files. filedWork adds a
 * filing and a documents request to the example work kept in the sources. The tests pin which
 * files count as practices, what damaged works and unreadable folders give, and that scanning
 * leaves every file byte for byte as written.
 */
#include "core/register/registerscan.h"
#include "core/work/workfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Reads "yyyy-MM-dd"; any other form gives an invalid QDate.
QDate day(const char* iso) {
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Empty bytes when the example cannot be opened, so the tests fail on their comparisons instead of
// here.
QByteArray sample() {
    QFile file(QStringLiteral(PRATELIA_SOURCE_DIR "/examples/esempio.pratelia"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sample work, filed and asked for documents.
WorkFile filedWork() {
    // The example's own practice is kept and the two events are added on top of it.
    WorkFile work = *parseWorkFile(sample()).work;
    PracticeEvent filing;
    filing.kind = EventKind::Filing;
    filing.date = day("2026-03-12");
    filing.protocol = u"PG/2026/0012345"_s;
    PracticeEvent request;
    request.kind = EventKind::DocumentsRequest;
    request.date = day("2026-04-01");
    request.termDays = 30;
    work.practice = withEvent(withEvent(work.practice, filing), request);
    return work;
}

// A folder of practices, as a technician keeps one.
class PracticeFolder {
public:
    // The subfolder exists to show that the scan does not go down into it.
    PracticeFolder() { QDir(m_dir.path()).mkdir(u"vecchie"_s); }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    // The name may include the subfolder, as in "vecchie/copia.pratelia".
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile file(filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

class TestRegisterScan : public QObject {
    Q_OBJECT
private slots:
    void rowsOfAFolder();
    void clientsNamedOnlyInTheLists();
    void foldersThatCannotBeRead();
};

void TestRegisterScan::rowsOfAFolder() {
    PracticeFolder folder;
    const QByteArray filed = workFileBytes(filedWork());
    const QByteArray old = sample();
    // Right format and version, but a signed practice with no events; the scan must report it as
    // damaged.
    const QByteArray damaged = R"({"format": "pratelia-lavoro", "version": 1, "practice": )"
                               R"({"state": "signed", "events": []}})";
    // A file with the works extension that holds the start of a PNG image, not JSON.
    const QByteArray notAWork = "\x89PNG\r\n";
    folder.write(u"a-depositata.pratelia"_s, filed);
    folder.write(u"b-vecchia.pratelia"_s, old);
    folder.write(u"c-danneggiata.pratelia"_s, damaged);
    folder.write(u"d-immagine.pratelia"_s, notAWork);
    // Not practices: the program's recovery copies, other files, subfolders.
    folder.write(u"recupero.pratelia"_s, filed);
    folder.write(u"recupero-danneggiato-20260312-101500.pratelia"_s, notAWork);
    folder.write(u"relazione.pdf"_s, "%PDF");
    folder.write(u"vecchie/copia.pratelia"_s, filed);

    // The same folder given twice is read once.
    const QList<RegisterRow> rows = scanRegister({folder.path(), folder.path() + u"/"_s},
                                                 DeadlineSettings{}, day("2026-04-10"));
    // Only a- to d-: recovery copies, the PDF and the subfolder copy give no row.
    QCOMPARE(rows.size(), 4);

    // In this folder the rows come in file-name order.
    const RegisterRow& good = rows.at(0);
    QCOMPARE(good.path, folder.filePath(u"a-depositata.pratelia"_s));
    QVERIFY2(good.readable(), qPrintable(good.error));
    QCOMPARE(good.comune, u"Vietri sul Mare"_s);
    QCOMPARE(good.clients, (QStringList{u"Amato Lucia"_s, u"Amato Carlo"_s}));
    QCOMPARE(good.works, u"ampliamento e sopraelevazione di un edificio per civile abitazione"_s);
    // The documents request, coming after the filing, sets the state.
    QCOMPARE(good.state, PracticeState::DocumentsRequested);
    QCOMPARE(good.filingDate, day("2026-03-12"));
    QCOMPARE(good.protocol, u"PG/2026/0012345"_s);
    QVERIFY(good.nextDeadline);
    QCOMPARE(good.nextDeadline->caption(), u"Risposta alle integrazioni"_s);
    // 2026-04-01 plus 30 days is Friday 1 May, a national holiday before a weekend; the expected 4
    // May is the Monday after, 24 days after the scan day 2026-04-10.
    QCOMPARE(good.nextDeadline->date, day("2026-05-04"));
    QCOMPARE(good.nextDeadline->daysLeft, 24);

    // The unchanged example has no filing, so no date, protocol or deadline.
    const RegisterRow& earlier = rows.at(1);
    QVERIFY2(earlier.readable(), qPrintable(earlier.error));
    QCOMPARE(earlier.comune, u"Vietri sul Mare"_s);
    QCOMPARE(earlier.state, PracticeState::Preparation);
    QVERIFY(earlier.filingDate.isNull());
    QVERIFY(earlier.protocol.isEmpty());
    QVERIFY(!earlier.nextDeadline);

    // Bad JSON and a non-JSON file give the same message and no data.
    for (const RegisterRow& bad : {rows.at(2), rows.at(3)}) {
        QCOMPARE(bad.error, DamagedWorkMessage);
        QVERIFY(!bad.readable());
        QVERIFY(bad.comune.isEmpty() && bad.clients.isEmpty() && !bad.nextDeadline);
    }
    QCOMPARE(rows.at(2).path, folder.filePath(u"c-danneggiata.pratelia"_s));

    // Reading never writes.
    QCOMPARE(folder.read(u"a-depositata.pratelia"_s), filed);
    QCOMPARE(folder.read(u"b-vecchia.pratelia"_s), old);
    QCOMPARE(folder.read(u"c-danneggiata.pratelia"_s), damaged);
    QCOMPARE(folder.read(u"d-immagine.pratelia"_s), notAWork);
}

void TestRegisterScan::clientsNamedOnlyInTheLists() {
    // A client chosen in a list but without a record in the work still
    // names the practice, as the list shows it; a list left blank does not.
    WorkFile work;
    // Runs of spaces and spaces at the ends must be collapsed; Combo2 holds only a space.
    work.windows.insert(u"frmAutComuni"_s, QJsonObject{{"txtcomune", "  Cava de'  Tirreni "},
                                                       {"Combo1", "Bianchi   Anna   1970"},
                                                       {"Combo2", " "},
                                                       {"Combo3", "Verdi Luca"}});
    // registerRow takes an already parsed work, default deadline settings and the day.
    const RegisterRow row = registerRow(u"x.pratelia"_s, work, {}, day("2026-04-10"));
    QVERIFY2(row.readable(), qPrintable(row.error));
    QCOMPARE(row.comune, u"Cava de' Tirreni"_s);
    // Clients in list order with spaces collapsed; the blank Combo2 gives none.
    QCOMPARE(row.clients, (QStringList{u"Bianchi Anna 1970"_s, u"Verdi Luca"_s}));
    QVERIFY(row.works.isEmpty());

    // Common data that no window could show make the work unreadable.
    work.windows.insert(u"frmAutComuni"_s, QJsonObject{{"txtcomune", 5}});
    QCOMPARE(registerRow(u"x.pratelia"_s, work, {}, day("2026-04-10")).error, DamagedWorkMessage);
}

void TestRegisterScan::foldersThatCannotBeRead() {
    PracticeFolder folder;
    folder.write(u"pratica.pratelia"_s, sample());
    const QString missing = folder.filePath(u"non-esiste"_s);
    const QString aFile = folder.filePath(u"pratica.pratelia"_s);
    // A missing path, the real folder, and a file given as a folder.
    const QList<RegisterRow> rows =
        scanRegister({missing, folder.path(), aFile}, DeadlineSettings{}, day("2026-04-10"));
    QCOMPARE(rows.size(), 3);
    const QString unreadableFolder = u"La cartella non esiste o non può essere letta."_s;
    QCOMPARE(rows.at(0).path, missing);
    QCOMPARE(rows.at(0).error, unreadableFolder);
    // The file given as a folder gets the folder error, yet it is still read as a practice of its
    // real folder.
    QCOMPARE(rows.at(1).path, aFile);
    QCOMPARE(rows.at(1).error, unreadableFolder);
    QCOMPARE(rows.at(2).path, aFile);
    QVERIFY(rows.at(2).readable());
    // No folders, no rows.
    QVERIFY(scanRegister({}, DeadlineSettings{}, day("2026-04-10")).isEmpty());
}

QTEST_GUILESS_MAIN(TestRegisterScan)
#include "tst_registerscan.moc"
