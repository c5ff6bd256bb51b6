#include "core/register/registerfiles.h"
#include "core/work/workfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// pratelia --register, as a script run every morning would use it. The
// command sees the real date: what it must print is worked out here from
// the same day.
class TestRegisterCommand : public QObject {
    Q_OBJECT
private slots:
    void listsThePracticesAndTellsWhatIsDue_data();
    void listsThePracticesAndTellsWhatIsDue();
    void wrongArguments_data();
    void wrongArguments();
};

namespace {

struct Run {
    int exitCode = -1;
    QStringList out;
    QString err;
};

Run pratelia(const QStringList& arguments, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(PRATELIA_BINARY_DIR "/pratelia-cli"), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(process.readAllStandardError())};
}

// About three weeks from today, on a Tuesday, Wednesday or Thursday that is
// no national holiday, so that no rule about the end of a term moves it.
QDate plainDayInThreeWeeks() {
    const QList<std::pair<int, int>> holidays{{1, 1},  {1, 6},  {4, 25}, {5, 1},   {6, 2},  {8, 15},
                                              {10, 4}, {11, 1}, {12, 8}, {12, 25}, {12, 26}};
    QDate day = QDate::currentDate().addDays(20);
    while (day.dayOfWeek() < Qt::Tuesday || day.dayOfWeek() > Qt::Thursday ||
           holidays.contains({day.month(), day.day()}))
        day = day.addDays(1);
    return day;
}

// A folder with a practice waiting for documents (due in about three weeks),
// one in preparation and a file that is no work.
struct Practices {
    QTemporaryDir works;
    QTemporaryDir workdir;
    QString asked = QDir(works.path()).filePath(u"a-richiesta.pratelia"_s);
    QString fresh = QDir(works.path()).filePath(u"b-nuova.pratelia"_s);
    QString broken = QDir(works.path()).filePath(u"c-rotta.pratelia"_s);
    QDate due = plainDayInThreeWeeks();

    Practices() {
        const QDate today = QDate::currentDate();
        PracticeEvent filing;
        filing.kind = EventKind::Filing;
        filing.date = today.addDays(-10);
        PracticeEvent request;
        request.kind = EventKind::DocumentsRequest;
        request.date = today.addDays(-1);
        request.dueDate = due;
        WorkFile work;
        work.practice = withEvent(withEvent({}, filing), request);
        writeWorkFile(asked, work);
        writeWorkFile(fresh, WorkFile{});
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("rotta");
    }
};

} // namespace

void TestRegisterCommand::listsThePracticesAndTellsWhatIsDue_data() {
    QTest::addColumn<QStringList>("due");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("folderGiven");
    QTest::newRow("a week, folder given") << QStringList{} << 7 << true;
    QTest::newRow("a week, the register's folders") << QStringList{} << 7 << false;
    QTest::newRow("a month") << QStringList{u"--due"_s, u"30"_s} << 30 << true;
    QTest::newRow("today only") << QStringList{u"--due=0"_s} << 0 << true;
}

void TestRegisterCommand::listsThePracticesAndTellsWhatIsDue() {
    QFETCH(QStringList, due);
    QFETCH(int, days);
    QFETCH(bool, folderGiven);
    Practices p;
    QStringList arguments{u"--register"_s};
    arguments << due;
    if (folderGiven) {
        arguments << p.works.path();
    } else {
        QFile folders(QDir(p.workdir.path()).filePath(RegisterFoldersName));
        QVERIFY(folders.open(QIODevice::WriteOnly));
        folders.write(p.works.path().toUtf8() + '\n');
    }
    const Run run = pratelia(arguments, p.workdir.path());

    // The reply the office asked for is the next step, on the day it set.
    const qint64 daysLeft = QDate::currentDate().daysTo(p.due);
    QCOMPARE(run.out,
             (QStringList{
                 u"Integrazioni richieste\t%1\t%2\t%3"_s.arg(p.due.toString(u"dd/MM/yyyy"_s))
                     .arg(daysLeft)
                     .arg(p.asked),
                 u"In preparazione\t-\t-\t"_s + p.fresh, u"Non leggibile\t-\t-\t"_s + p.broken}));
    QCOMPARE(run.err.trimmed(), u"pratelia: %1: %2"_s.arg(p.broken, DamagedWorkMessage));
    QCOMPARE(run.exitCode, daysLeft <= days ? 3 : 0);
    // Only read: no index is left in a folder that had none.
    QVERIFY(!QFile::exists(QDir(p.workdir.path()).filePath(u"registro"_s)));
    // Both ends are met by the practice due in about three weeks.
    if (days == 30)
        QCOMPARE(run.exitCode, 3);
    if (days == 7)
        QCOMPARE(run.exitCode, 0);
}

void TestRegisterCommand::wrongArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("days not a number") << QStringList{u"--register"_s, u"--due"_s, u"sette"_s};
    QTest::newRow("negative days") << QStringList{u"--register"_s, u"--due=-1"_s};
    QTest::newRow("days without the register") << QStringList{u"--due"_s, u"3"_s};
    QTest::newRow("with another command")
        << QStringList{u"--register"_s, u"--export-dossier"_s, u"cartella"_s};
}

void TestRegisterCommand::wrongArguments() {
    QFETCH(QStringList, arguments);
    QTemporaryDir workdir;
    const Run run = pratelia(arguments, workdir.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(u"vedere --help"_s), qPrintable(run.err));
}

QTEST_MAIN(TestRegisterCommand)
#include "tst_registercommand.moc"
