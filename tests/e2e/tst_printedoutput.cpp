#include "support/pdfprobe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The printed forms are what the offices receive: moving code around must not
// move a single item. Each work below is exported in both print modes and
// every word (data and form text) and every stroke of the data is compared
// with what the program printed when the file under golden/ was recorded.
// PRATELIA_RECORD_PRINTS=1 records the files anew, after a change that is
// meant to alter a print. A recording run compares nothing, so it names the
// files it wrote and fails: a variable left set can never pass for a
// comparison.

namespace {

const QString SourceDir = QStringLiteral(PRATELIA_SOURCE_DIR);

QString exportWork(const QString& work, bool prePrinted, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    QStringList arguments{QStringLiteral("--export-pdf"), QStringLiteral("out.pdf"), work};
    if (prePrinted)
        arguments << QStringLiteral("--preprinted");
    process.start(QStringLiteral(PRATELIA_BINARY_DIR "/pratelia"), arguments);
    process.waitForFinished(60000);
    if (process.exitCode() != 0)
        return QString();
    return QDir(folder).filePath(QStringLiteral("out.pdf"));
}

QString mm(double value) {
    return QString::number(value, 'f', 2);
}

// One line per word, and for the data-only print one line per stroke (the
// cross marks: without the form nothing else is drawn).
QStringList listing(const QString& pdf, bool withStrokes) {
    QStringList lines;
    for (const pdfprobe::Word& word : pdfprobe::wordsOf(pdf))
        lines << QStringLiteral("%1 T %2 %3 %4")
                     .arg(word.page)
                     .arg(mm(word.left), mm(word.top), word.text);
    if (withStrokes)
        for (int page = 1, pages = pdfprobe::pageCountOf(pdf); page <= pages; ++page)
            for (const pdfprobe::Segment& s : pdfprobe::segmentsOf(pdfprobe::traceOf(pdf, page)))
                lines << QStringLiteral("%1 L %2 %3 %4 %5 w%6")
                             .arg(page)
                             .arg(mm(s.line.x1()), mm(s.line.y1()), mm(s.line.x2()),
                                  mm(s.line.y2()), mm(s.widthMm));
    return lines;
}

} // namespace

class TestPrintedOutput : public QObject {
    Q_OBJECT
private slots:
    void printsAsRecorded_data();
    void printsAsRecorded();
};

void TestPrintedOutput::printsAsRecorded_data() {
    QTest::addColumn<QString>("work");
    QTest::addColumn<bool>("prePrinted");
    const QStringList works{
        SourceDir + QStringLiteral("/examples/esempio.pratelia"),
        SourceDir + QStringLiteral("/examples/variante.pratelia"),
        SourceDir + QStringLiteral("/examples/lavori-minori.pratelia"),
        SourceDir + QStringLiteral("/tests/e2e/works/variants.pratelia"),
        SourceDir + QStringLiteral("/tests/e2e/works/empty.pratelia"),
        SourceDir + QStringLiteral("/tests/e2e/works/stress.pratelia"),
    };
    for (const QString& work : works) {
        const QString name = QFileInfo(work).baseName();
        QTest::newRow(qPrintable(name + QStringLiteral(" on plain paper"))) << work << false;
        QTest::newRow(qPrintable(name + QStringLiteral(" on pre-printed forms"))) << work << true;
    }
}

void TestPrintedOutput::printsAsRecorded() {
    QFETCH(QString, work);
    QFETCH(bool, prePrinted);
    if (!pdfprobe::missingTools().isEmpty())
        QSKIP("poppler-utils or mupdf-tools are not installed");
    QTemporaryDir folder;
    const QString pdf = exportWork(work, prePrinted, folder.path());
    QVERIFY2(!pdf.isEmpty(), qPrintable(work));
    const QStringList printed = listing(pdf, prePrinted);
    QVERIFY(!printed.isEmpty());

    const QString golden =
        SourceDir + QStringLiteral("/tests/e2e/golden/%1-%2.txt")
                        .arg(QFileInfo(work).baseName(),
                             prePrinted ? QStringLiteral("preprinted") : QStringLiteral("form"));
    QFile file(golden);
    if (qEnvironmentVariableIntValue("PRATELIA_RECORD_PRINTS") == 1) {
        QDir().mkpath(QFileInfo(golden).path());
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(golden));
        const QByteArray bytes = (printed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        qInfo("PRATELIA_RECORD_PRINTS=1: wrote %s (%lld lines)", qPrintable(golden),
              static_cast<long long>(printed.size()));
        QFAIL(qPrintable(QStringLiteral("%1 was recorded anew from this run's print and nothing "
                                        "was compared; look at the changes, then run again "
                                        "without PRATELIA_RECORD_PRINTS")
                             .arg(QFileInfo(golden).fileName())));
    }
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(golden));
    const QStringList recorded =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first line that differs says where the print moved.
    for (qsizetype i = 0; i < qMin(recorded.size(), printed.size()); ++i)
        QCOMPARE(printed.at(i), recorded.at(i));
    QCOMPARE(printed.size(), recorded.size());
}

QTEST_GUILESS_MAIN(TestPrintedOutput)
#include "tst_printedoutput.moc"
