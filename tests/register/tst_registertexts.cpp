/*
 * Tests the helpers that turn register data into text and files: the days-left wording and near
 * flag, an event's details line, CSV bytes, the row search, the register folders file, and the
 * register as a PDF. Most are table-driven checks of plain functions. foldersFile uses TempAppDir,
 * whose path is both the default folder and where the folders file lives. The PDF test reads pages
 * and words back through pdfprobe, which runs external tools, and is skipped when they are
 * missing.
 */
#include "core/program/searchwords.h"
#include "core/register/registerfiles.h"
#include "core/register/registerpdf.h"
#include "core/register/registertexts.h"
#include "support/pdfprobe.h"
#include "support/tempappdir.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The texts of the register and of the state of a practice, and the table
// as it is exported.
class TestRegisterTexts : public QObject {
    Q_OBJECT
private slots:
    void daysLeft_data();
    void daysLeft();
    void eventDetailsNameWhatTheEventKeeps();
    void csvFields_data();
    void csvFields();
    void searchIgnoresCaseAndAccents_data();
    void searchIgnoresCaseAndAccents();
    void foldersFile();
    void theListAsAPdfRepeatsItsHeadersOnEveryPage();
};

// "giorno" is singular at one day either way; zero has its own text.
void TestRegisterTexts::daysLeft_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("near");
    QTest::newRow("weeks") << 30 << u"30 giorni"_s << false;
    QTest::newRow("a week") << 7 << u"7 giorni"_s << true;
    QTest::newRow("tomorrow") << 1 << u"1 giorno"_s << true;
    QTest::newRow("today") << 0 << u"scade oggi"_s << true;
    QTest::newRow("yesterday") << -1 << u"scaduta da 1 giorno"_s << true;
    QTest::newRow("long past") << -40 << u"scaduta da 40 giorni"_s << true;
}

void TestRegisterTexts::daysLeft() {
    QFETCH(int, days);
    QFETCH(QString, text);
    QFETCH(bool, near);
    QCOMPARE(daysLeftText(days), text);
    // The rows put near at 7 days or fewer and at any past day; nothing between 8 and 29 is
    // checked.
    QCOMPARE(deadlineIsNear(days), near);
}

void TestRegisterTexts::eventDetailsNameWhatTheEventKeeps() {
    PracticeEvent filing;
    filing.kind = EventKind::Filing;
    filing.protocol = u"PG/12"_s;
    filing.office = u"Genio Civile di Caserta"_s;
    // Protocol and office are joined with an em dash.
    QCOMPARE(eventDetails(filing), u"Protocollo PG/12 — Ufficio Genio Civile di Caserta"_s);
    PracticeEvent request;
    request.kind = EventKind::DocumentsRequest;
    request.termDays = 30;
    QCOMPARE(eventDetails(request), u"Termine 30 giorni"_s);
    // With no term in days, the due date is shown instead, as dd/MM/yyyy.
    request.termDays = 0;
    request.dueDate = QDate(2026, 4, 1);
    QCOMPARE(eventDetails(request), u"Scadenza 01/04/2026"_s);
    PracticeEvent note;
    note.kind = EventKind::Note;
    note.text = u"  sentito   il funzionario "_s;
    // A note's text comes back with its spaces collapsed.
    QCOMPARE(eventDetails(note), u"sentito il funzionario"_s);
    // An event with nothing set gives empty details.
    QCOMPARE(eventDetails(PracticeEvent{}), QString());
}

void TestRegisterTexts::csvFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("plain") << u"Scafati"_s << QByteArray("Scafati");
    // Accented letters are written as UTF-8.
    QTest::newRow("accented, as UTF-8") << u"unità"_s << QByteArray("unit\xC3\xA0");
    // A field is quoted when it holds the separator, a quote, a line break or spaces at its ends;
    // quotes inside are doubled.
    QTest::newRow("separator") << u"a;b"_s << QByteArray("\"a;b\"");
    QTest::newRow("quotes doubled") << u"via \"Roma\""_s << QByteArray("\"via \"\"Roma\"\"\"");
    QTest::newRow("line break") << u"riga\nriga"_s << QByteArray("\"riga\nriga\"");
    QTest::newRow("spaces at the ends") << u" x "_s << QByteArray("\" x \"");
    // An empty field leaves nothing between its two separators.
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestRegisterTexts::csvFields() {
    QFETCH(QString, field);
    QFETCH(QByteArray, written);
    // Output starts with the UTF-8 byte order mark, joins fields with ';' and ends each row with
    // CRLF, as "A;Scafati;Z\r\n".
    QCOMPARE(csvBytes({{u"A"_s, field, u"Z"_s}}), "\xEF\xBB\xBF"
                                                  "A;" +
                                                      written + ";Z\r\n");
}

void TestRegisterTexts::searchIgnoresCaseAndAccents_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("found");
    // A query of only spaces matches any row.
    QTest::newRow("empty finds all") << u"  "_s << true;
    QTest::newRow("case") << u"CITTA"_s << true;
    QTest::newRow("accent in the cell only") << u"citta"_s << true;
    QTest::newRow("accent in the query only") << u"Cìtta"_s << true;
    // Every word must be found in some cell, not all in one: "mario" is in none, so the row does
    // not match.
    QTest::newRow("words in two cells") << u"città lucia"_s << true;
    QTest::newRow("one word missing") << u"città mario"_s << false;
}

void TestRegisterTexts::searchIgnoresCaseAndAccents() {
    QFETCH(QString, query);
    QFETCH(bool, found);
    // Both sides are compared without case and accents, so "citta" and "Cìtta" both find "Città".
    QCOMPARE(rowMatches({u"Città della Pieve"_s, u"Amato Lucia"_s}, query), found);
}

void TestRegisterTexts::foldersFile() {
    TempAppDir appDir;
    // None chosen: the working folder.
    QCOMPARE(readRegisterFolders(), QStringList{appDir.path()});
    QVERIFY(writeRegisterFolders({u"/pratiche/2025"_s, u"/pratiche/2026"_s}));
    // One folder per line, each line ending in a newline.
    QCOMPARE(appDir.read(RegisterFoldersName), QByteArray("/pratiche/2025\n/pratiche/2026\n"));
    QCOMPARE(readRegisterFolders(), (QStringList{u"/pratiche/2025"_s, u"/pratiche/2026"_s}));
    // Written by hand: blank lines, spaces, a folder twice.
    appDir.write(RegisterFoldersName, "\r\n  /pratiche/a  \r\n/pratiche/a\n\n/pratiche/b");
    QCOMPARE(readRegisterFolders(), (QStringList{u"/pratiche/a"_s, u"/pratiche/b"_s}));
}

QTEST_MAIN(TestRegisterTexts)
void TestRegisterTexts::theListAsAPdfRepeatsItsHeadersOnEveryPage() {
    // Any missing tool skips the test instead of failing it.
    if (!pdfprobe::missingTools().isEmpty())
        QSKIP("the PDF tools (poppler-utils, mupdf-tools) are not installed");
    TempAppDir folder;
    // The headers first, then 120 rows whose long descriptions wrap, enough to fill more than one
    // page.
    QList<QStringList> table{registerHeaders()};
    for (int i = 1; i <= 120; ++i)
        table << QStringList{QStringLiteral("Comune%1").arg(i), QStringLiteral("Amato Lucia"),
                             // A description longer than its column wraps.
                             QStringLiteral("ampliamento e sopraelevazione di un edificio per "
                                            "civile abitazione in muratura portante n. %1")
                                 .arg(i),
                             QStringLiteral("Depositata"), QStringLiteral("01/12/2025"),
                             QStringLiteral("PG/2025/0999"), QString(), QStringLiteral("-34")};
    const QString path = folder.filePath(QStringLiteral("registro.pdf"));
    // An empty string means the PDF was written.
    QCOMPARE(writeRegisterPdf(path, table, QDate(2026, 3, 5)), QString());
    const int pages = pdfprobe::pageCountOf(path);
    QVERIFY(pages > 1);
    const QList<pdfprobe::Word> words = pdfprobe::wordsOf(path);
    for (int page = 1; page <= pages; ++page) {
        // True when some word extracted from this page is exactly the given text.
        const auto on = [&words, page](const QString& text) {
            return std::any_of(words.cbegin(), words.cend(), [&](const pdfprobe::Word& word) {
                return word.page == page && word.text == text;
            });
        };
        // "Protocollo" is a header, so finding it on every page shows the headers repeat; a
        // failure prints the page number.
        QVERIFY2(on(QStringLiteral("Protocollo")), qPrintable(QString::number(page)));
        // The total page count must be a word on every page.
        QVERIFY(on(QString::number(pages)));
    }
    // Every row is there once, whole.
    for (int i = 1; i <= 120; ++i)
        QCOMPARE(std::count_if(words.cbegin(), words.cend(),
                               [i](const pdfprobe::Word& word) {
                                   return word.text == QStringLiteral("Comune%1").arg(i);
                               }),
                 1);
    // A file that is not a PDF is not replaced.
    folder.write(QStringLiteral("nota.pdf"), "appunti");
    // An existing file that is not a PDF makes writeRegisterPdf return an error text and keeps its
    // content.
    QVERIFY(!writeRegisterPdf(folder.filePath(QStringLiteral("nota.pdf")), table, QDate(2026, 3, 5))
                 .isEmpty());
    QCOMPARE(folder.read(QStringLiteral("nota.pdf")), QByteArray("appunti"));
}

#include "tst_registertexts.moc"
