/*
 * Tests exportDossier and its helpers on the example works. An export writes one PDF per copy,
 * numbered in order, plus the whole dossier. dossierFileName builds the names and keeps them
 * within MaxDossierFileNameBytes. The tests read metadata through pdfinfo and mutool run by
 * pdfprobe, and check which forms are filed as the work's filing ticks say. They also check that a
 * failed export leaves the target as it was. init gives each test row a fresh TempAppDir and skips
 * when the PDF tools are missing.
 */
#include "core/practice/practicememory.h"
#include "core/program/windowcatalog.h"
#include "core/work/dossierexport.h"
#include "core/work/workfile.h"

#include "support/formnames.h"
#include "support/pdfprobe.h"
#include "support/tempappdir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// How the exports print here: the usual cross width, no offsets.
PrintOptions options(bool prePrinted) {
    // Apart from the print mode, default PrintOptions are used: forms either pre-printed or drawn
    // with the form.
    PrintOptions options;
    options.printMode = prePrinted ? PrintModePrePrinted : PrintModeWithForm;
    return options;
}

// The macro puts the sample in the source tree, so the tests read the example work shipped with
// the sources.
const QString SamplePath = QStringLiteral(PRATELIA_SOURCE_DIR "/examples/esempio.pratelia");

// A failed read gives an empty WorkFile instead of stopping the test, and the checks on the export
// then fail.
WorkFile sample() {
    const WorkFileResult read = readWorkFile(SamplePath);
    return read.work.value_or(WorkFile{});
}

// Everything in a folder, hidden entries too.
QStringList entriesOf(const QString& folder) {
    // Entries are sorted by name, so comparisons with sortedCopy do not depend on directory order.
    // Hidden entries are listed too, so any leftover temporary file would show.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QStringList sortedCopy(QStringList names) {
    names.sort();
    return names;
}

// Returns the rest of the first pdfinfo line that starts with "key:", trimmed, or an empty string
// when there is none. With key Author, the line "Author:   Ferrara Giulia" gives "Ferrara Giulia".
QString infoLine(const QString& pdf, const QString& key) {
    const QStringList lines =
        pdfprobe::run(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// These are the sample's files in export order: a two-digit number, the form's title and the
// signers, then the whole dossier last. Index 2 is the A2 copy and index 3 the A3 copy used below.
const QStringList SampleFiles{
    QStringLiteral("01 Modello D - Amato Lucia, Amato Carlo.pdf"),
    QStringLiteral("02 Modello A1.1 - Amato Lucia, Amato Carlo.pdf"),
    QStringLiteral("03 Modello A2 - De Luca Antonio.pdf"),
    QStringLiteral("04 Modello A3 - Ferrara Giulia.pdf"),
    QStringLiteral("05 Modello A4.1 - Esposito Marco.pdf"),
    QStringLiteral("06 Modello A5 - Russo Paolo.pdf"),
    QStringLiteral("07 Modello A6 - Esposito Marco.pdf"),
    QStringLiteral("08 Modello A9 - Esposito Marco.pdf"),
    QStringLiteral("09 Modello B9 - Amato Lucia, Amato Carlo.pdf"),
    QStringLiteral("10 Modello B10 - Esposito Marco.pdf"),
    WholeDossierFileName,
};

} // namespace

class TestDossierExport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void copiesStartWhereAStatementStartsOver_data();
    void copiesStartWhereAStatementStartsOver();
    void fileNamesSortAndNeverLeaveTheFolder_data();
    void fileNamesSortAndNeverLeaveTheFolder();
    void theSampleGivesOneFilePerCopyAndTheWhole_data();
    void theSampleGivesOneFilePerCopyAndTheWhole();
    void eachFileCarriesItsMetadata();
    void eachSignerGetsACopyOfHisOwn();
    void declarationsThatFollowOneAnotherAreFiledApart();
    void longNamesStayWithinWhatADiskTakes_data();
    void longNamesStayWithinWhatADiskTakes();
    void aWorkWithNamesAtFullLengthIsExported();
    void aWorkWithNumberedRowsFilesTheSame();
    void theWorkFilesWhatItsTicksSay_data();
    void theWorkFilesWhatItsTicksSay();
    void aFailedExportLeavesTheFolderAsItWas_data();
    void aFailedExportLeavesTheFolderAsItWas();
    void earlierFilesAreReplacedWhole();

private:
    // This is optional so that init can destroy the last folder, resetting the program values,
    // before a new one is built for each row.
    std::optional<TempAppDir> m_appDir;
};

void TestDossierExport::init() {
    if (!pdfprobe::missingTools().isEmpty())
        QSKIP("the PDF tools (poppler-utils, mupdf-tools) are not installed");
    m_appDir.reset();
    m_appDir.emplace();
}

// printed gives each page's image name in print order, with an empty string for a page without an
// image. starts holds 1-based page numbers. By these rows, a copy starts at page 1, wherever an
// image sequence starts over (P1 after P2), and at any image listed in firstPages: Q1, Q2, R1 with
// R1 listed gives 1 and 3.
void TestDossierExport::copiesStartWhereAStatementStartsOver_data() {
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("firstPages");
    QTest::addColumn<QList<int>>("starts");
    const QStringList none;
    QTest::newRow("one statement") << QStringList{"P1", "P2"} << none << QList<int>{1};
    QTest::newRow("one per signer")
        << QStringList{"P1", "P2", "P1", "P2", "P1", "P2"} << none << QList<int>{1, 3, 5};
    QTest::newRow("a page without image continues")
        << QStringList{"P1", "", "P2", "P1"} << none << QList<int>{1, 4};
    QTest::newRow("declarations that follow one another")
        << QStringList{"Q1", "Q2", "R1"} << QStringList{"R1"} << QList<int>{1, 3};
    QTest::newRow("nothing printed") << QStringList{} << none << QList<int>{};
}

void TestDossierExport::copiesStartWhereAStatementStartsOver() {
    QFETCH(QStringList, printed);
    QFETCH(QStringList, firstPages);
    QFETCH(QList<int>, starts);
    const QStringList images{"P1", "P2", "Q1", "Q2", "R1"};
    QCOMPARE(copyStartPages(printed, images, firstPages), starts);
}

// By these rows the number is padded to two digits, and " - signer" appears only when there is a
// signer. Runs of blanks are collapsed and trimmed. Slashes, backslashes and : " < > | ? * each
// become "-", so "../../etc/passwd" gives "..-..-etc-passwd" and no part of the name reaches
// another folder.
void TestDossierExport::fileNamesSortAndNeverLeaveTheFolder_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("signer");
    QTest::addColumn<QString>("name");
    QTest::newRow("nobody signs") << 1 << ""
                                  << "01 Modello A3.pdf";
    QTest::newRow("signer") << 3 << "Rossi Mario"
                            << "03 Modello A3 - Rossi Mario.pdf";
    QTest::newRow("blanks") << 12 << "  Rossi   Mario "
                            << "12 Modello A3 - Rossi Mario.pdf";
    QTest::newRow("separators") << 4 << "../../etc/passwd"
                                << "04 Modello A3 - ..-..-etc-passwd.pdf";
    QTest::newRow("characters Windows refuses") << 5 << "D'Urso: \"Studio\" <A|B>?*\\"
                                                << "05 Modello A3 - D'Urso- -Studio- -A-B----.pdf";
}

void TestDossierExport::fileNamesSortAndNeverLeaveTheFolder() {
    QFETCH(int, number);
    QFETCH(QString, signer);
    QFETCH(QString, name);
    QCOMPARE(dossierFileName(number, QStringLiteral("Modello A3"), signer), name);
}

void TestDossierExport::theSampleGivesOneFilePerCopyAndTheWhole_data() {
    QTest::addColumn<bool>("prePrinted");
    QTest::newRow("with the forms") << false;
    QTest::newRow("pre-printed forms") << true;
}

void TestDossierExport::theSampleGivesOneFilePerCopyAndTheWhole() {
    QFETCH(bool, prePrinted);
    // A folder that does not exist yet, two levels down.
    const QString folder = m_appDir->filePath(QStringLiteral("pratiche/fascicolo"));
    const DossierExportResult result =
        exportDossier(programForms(), sample(), folder, options(prePrinted));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.files, SampleFiles);
    QCOMPARE(entriesOf(folder), sortedCopy(SampleFiles));

    // The copies together are the whole dossier, page for page.
    const QList<int> pages{5, 3, 2, 2, 4, 1, 2, 2, 2, 1};
    int total = 0;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        QCOMPARE(pdfprobe::pageCountOf(QDir(folder).filePath(SampleFiles[i])), pages[i]);
        total += pages[i];
    }
    QCOMPARE(pdfprobe::pageCountOf(QDir(folder).filePath(WholeDossierFileName)), total);
    // Each copy begins with its own form: the A3 file with Model A3's heading.
    const QList<pdfprobe::Word> words = pdfprobe::wordsOf(QDir(folder).filePath(SampleFiles[3]));
    QVERIFY(std::any_of(words.cbegin(), words.cend(), [](const pdfprobe::Word& word) {
        return word.page == 1 && word.text == QLatin1String("Ferrara");
    }));
}

void TestDossierExport::eachFileCarriesItsMetadata() {
    const QString folder = m_appDir->filePath(QStringLiteral("fascicolo"));
    QVERIFY(exportDossier(programForms(), sample(), folder, options(false)).ok);
    const QString a3 = QDir(folder).filePath(SampleFiles[3]);
    QCOMPARE(infoLine(a3, QStringLiteral("Title")),
             QStringLiteral("Modello A3 - Comune di Vietri sul Mare"));
    QCOMPARE(infoLine(a3, QStringLiteral("Author")), QStringLiteral("Ferrara Giulia"));
    QCOMPARE(infoLine(a3, QStringLiteral("Subject")),
             QStringLiteral("ampliamento e sopraelevazione di un edificio per civile abitazione"));
    const QString whole = QDir(folder).filePath(WholeDossierFileName);
    QCOMPARE(infoLine(whole, QStringLiteral("Title")),
             QStringLiteral("Fascicolo - Comune di Vietri sul Mare"));
    QVERIFY(infoLine(whole, QStringLiteral("Author")).contains(QStringLiteral("Russo Paolo")));

    // The same checks run on a copy and on the whole dossier.
    for (const QString& path : {a3, whole}) {
        const QByteArray bytes = bytesOf(path);
        // Italian, said in the catalogue and in the XMP packet, which also
        // holds author and subject as PDF/A wants; still PDF/A-1b, unencrypted.
        QVERIFY(bytes.contains("/Lang <FEFF00690074002D00490054>"));
        // "-meta" makes pdfinfo print the XMP packet itself.
        const QString xmp = pdfprobe::run(QStringLiteral("pdfinfo"), {"-meta", path});
        QVERIFY(xmp.contains(QStringLiteral("<dc:language><rdf:Bag><rdf:li>it-IT")));
        QVERIFY(xmp.contains(QStringLiteral("<dc:creator><rdf:Seq><rdf:li>")));
        QVERIFY(xmp.contains(QStringLiteral("<dc:description>")));
        QVERIFY(xmp.contains(QStringLiteral("pdfaid:part=\"1\" pdfaid:conformance=\"B\"")));
        QCOMPARE(infoLine(path, QStringLiteral("Encrypted")), QStringLiteral("no"));
    }
    // A second look by another reader: the update is sound.
    QVERIFY(pdfprobe::run(QStringLiteral("mutool"), {"show", a3, "trailer"})
                .contains(QStringLiteral("/Prev")));
}

void TestDossierExport::eachSignerGetsACopyOfHisOwn() {
    WorkFile work = sample();
    // A second technician gets a second A3 copy right after Ferrara's. Every later number moves up
    // by one, so A4.1 goes from 05 to 06.
    work.memory.setField(ArchiveKind::Technicians, TechnicianSlot::ArchitecturalSurveyor,
                         u"cognome", QStringLiteral("Verdi"));
    work.memory.setField(ArchiveKind::Technicians, TechnicianSlot::ArchitecturalSurveyor, u"nome",
                         QStringLiteral("Anna"));
    const QString folder = m_appDir->filePath(QStringLiteral("fascicolo"));
    const DossierExportResult result = exportDossier(programForms(), work, folder, options(false));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.files.mid(3, 3),
             (QStringList{"04 Modello A3 - Ferrara Giulia.pdf", "05 Modello A3 - Verdi Anna.pdf",
                          "06 Modello A4.1 - Esposito Marco.pdf"}));
    const QString second = QDir(folder).filePath(result.files[4]);
    // The new copy has two pages, names Verdi as its author, and contains no word "Ferrara".
    QCOMPARE(pdfprobe::pageCountOf(second), 2);
    QCOMPARE(infoLine(second, QStringLiteral("Author")), QStringLiteral("Verdi Anna"));
    const QList<pdfprobe::Word> words = pdfprobe::wordsOf(second);
    QVERIFY(std::any_of(words.cbegin(), words.cend(), [](const pdfprobe::Word& word) {
        return word.page == 1 && word.text == QLatin1String("Verdi");
    }));
    QVERIFY(std::none_of(words.cbegin(), words.cend(), [](const pdfprobe::Word& word) {
        return word.text == QLatin1String("Ferrara");
    }));
}

void TestDossierExport::declarationsThatFollowOneAnotherAreFiledApart() {
    // A minor-works request with its tester's statement, and the clients'
    // B9 printed in one job with the designer's B10.
    WorkFile work =
        readWorkFile(QStringLiteral(PRATELIA_SOURCE_DIR "/examples/lavori-minori.pratelia"))
            .work.value_or(WorkFile{});
    // An empty B9B10 window is enough to have its forms printed as two separate files, B9 and B10.
    // The whole dossier's 7 pages are 2 + 2 + 2 + 1.
    work.windows.insert(WindowNames::ModelB9B10, QJsonObject());
    const QString folder = m_appDir->filePath(QStringLiteral("fascicolo"));
    const DossierExportResult result = exportDossier(programForms(), work, folder, options(false));
    QVERIFY2(result.ok, qPrintable(result.error));
    const QStringList files{"01 Istanza - Senatore Rosa, Senatore Luigi.pdf",
                            "02 Modello A10 - Galdi Antonio.pdf",
                            "03 Modello B9 - Senatore Rosa, Senatore Luigi.pdf",
                            "04 Modello B10 - De Luca Stefano.pdf", WholeDossierFileName};
    QCOMPARE(result.files, files);
    const QList<int> pages{2, 2, 2, 1, 7};
    for (qsizetype i = 0; i < files.size(); ++i)
        QCOMPARE(pdfprobe::pageCountOf(QDir(folder).filePath(files[i])), pages[i]);
}

void TestDossierExport::longNamesStayWithinWhatADiskTakes_data() {
    QTest::addColumn<QString>("signer");
    QTest::addColumn<QString>("start"); // what the name begins with, before any cut
    // Accented capitals take more than one byte each when encoded, so a name can pass the byte
    // limit well before its character count suggests.
    const QString accented = QStringLiteral("DELL'ÀÈÉÌÒÙ ");
    const QString longName = accented.repeated(20).trimmed();
    QTest::newRow("one signer, cut between letters") << longName << "07 Modello A3 - DELL'ÀÈÉÌÒÙ";
    QStringList clients;
    for (int i = 1; i <= 7; ++i)
        clients << QStringLiteral("COMMITTENTE CON UN COGNOME MOLTO LUNGO N. %1 ÀÈÌ").arg(i);
    // When seven clients do not fit, only the first is kept, followed by "e altri". Here start
    // holds the whole expected name.
    QTest::newRow("several signers: the first and the others")
        << clients.join(QStringLiteral(", "))
        << "07 Modello A3 - COMMITTENTE CON UN COGNOME MOLTO LUNGO N. 1 ÀÈÌ e altri.pdf";
    // An accent typed as a mark of its own stays with its letter.
    QTest::newRow("combining accents")
        << QStringLiteral("E\u0301").repeated(200) << "07 Modello A3 - E\u0301E\u0301";
}

void TestDossierExport::longNamesStayWithinWhatADiskTakes() {
    QFETCH(QString, signer);
    QFETCH(QString, start);
    // The checks: the encoded name is within the limit, ends in ".pdf" and begins with start. It
    // decodes back to itself, so no character is cut in half. No blank is left before ".pdf", and
    // the name does not end on half a surrogate pair. With combining marks the last kept character
    // is the mark.
    const QString name = dossierFileName(7, QStringLiteral("Modello A3"), signer);
    const QByteArray bytes = QFile::encodeName(name);
    QVERIFY2(bytes.size() <= MaxDossierFileNameBytes, bytes.constData());
    QVERIFY(name.endsWith(QStringLiteral(".pdf")));
    QVERIFY(name.startsWith(start));
    QCOMPARE(QFile::decodeName(bytes), name);
    QVERIFY(!name.chopped(4).endsWith(QLatin1Char(' ')));
    const QString kept = name.chopped(4);
    QVERIFY(kept.back().category() != QChar::Other_Surrogate);
    if (signer.contains(QChar(0x0301)))
        QVERIFY(kept.back() == QChar(0x0301));
}

void TestDossierExport::aWorkWithNamesAtFullLengthIsExported() {
    WorkFile work = sample();
    // Names as long as the archive boxes take, in capitals with accents.
    const QString surname = QStringLiteral("DELL'ÀÈÉÌÒÙ").repeated(6).left(60);
    for (int slot = ClientSlot::FirstClient; slot <= ClientSlot::LastClient; ++slot) {
        work.memory.setField(ArchiveKind::Clients, slot, u"cognome", surname);
        work.memory.setField(ArchiveKind::Clients, slot, u"nome", surname);
    }
    const QString folder = m_appDir->filePath(QStringLiteral("fascicolo"));
    const DossierExportResult result = exportDossier(programForms(), work, folder, options(false));
    QVERIFY2(result.ok, qPrintable(result.error));
    // Every file name must fit the limit and the file must exist, the whole dossier's too.
    for (const QString& file : result.files) {
        QVERIFY(QFile::encodeName(file).size() <= MaxDossierFileNameBytes);
        QVERIFY2(QFileInfo(QDir(folder).filePath(file)).isFile(), qPrintable(file));
    }
}

void TestDossierExport::aWorkWithNumberedRowsFilesTheSame() {
    // As works were saved before rows had keys: the sample's rows by number.
    QJsonObject root = QJsonDocument::fromJson(bytesOf(SamplePath)).object();
    // The filing is given as row numbers, the older form that parseWorkFile must still accept.
    root.insert(QStringLiteral("filing"), QJsonArray{1, 2, 5, 6, 7, 9, 10, 13, 16});
    const WorkFileResult numbered = parseWorkFile(QJsonDocument(root).toJson());
    QVERIFY2(numbered.work, qPrintable(numbered.error));
    // Saved again with keys, and read back.
    const WorkFile again = parseWorkFile(workFileBytes(*numbered.work)).work.value();
    QCOMPARE(again.filing, numbered.work->filing);
    QVERIFY(workFileBytes(again).contains(R"("B9B10")"));

    const QString before = m_appDir->filePath(QStringLiteral("prima"));
    const QString after = m_appDir->filePath(QStringLiteral("dopo"));
    const DossierExportResult old =
        exportDossier(programForms(), *numbered.work, before, options(false));
    const DossierExportResult saved = exportDossier(programForms(), again, after, options(false));
    // Both works must give the same names and the same file sizes. 11 files are the ten copies
    // plus the whole dossier.
    QVERIFY2(old.ok && saved.ok, qPrintable(old.error + saved.error));
    QCOMPARE(saved.files, old.files);
    QCOMPARE(old.files.size(), 11);
    for (const QString& file : old.files)
        QCOMPARE(bytesOf(QDir(after).filePath(file)).size(),
                 bytesOf(QDir(before).filePath(file)).size());
}

// Each row lists windows added to the sample, whether the filing ticks are set, the ticked keys,
// and the expected titles in file order.
void TestDossierExport::theWorkFilesWhatItsTicksSay_data() {
    QTest::addColumn<QStringList>("addedWindows");
    QTest::addColumn<bool>("ticked"); // whether the user ticked the rows
    QTest::addColumn<QStringList>("filing");
    QTest::addColumn<QStringList>("titles");
    const QStringList sampleTitles{"Modello D",    "Modello A1.1", "Modello A2", "Modello A3",
                                   "Modello A4.1", "Modello A5",   "Modello A6", "Modello A9",
                                   "Modello B9",   "Modello B10"};
    const QStringList minorWorks{WindowNames::MinorWorksRequest, WindowNames::ModelA10};
    QTest::newRow("no ticks: the windows of the work")
        << QStringList{} << false << QStringList{} << sampleTitles;
    QTest::newRow("the user's ticks") << QStringList{} << true << QStringList{"D", "A5"}
                                      << QStringList{"Modello D", "Modello A5"};
    QTest::newRow("a ticked form without its window")
        << QStringList{} << true << QStringList{"D", "A8"}
        << QStringList{"Modello D", "Modello A8"};
    // Files follow the forms' order, not the order of the ticks: "A4.2", "D" files D first.
    QTest::newRow("the structural verifier's statement")
        << QStringList{} << true << QStringList{"A4.2", "D"}
        << QStringList{"Modello D", "Modello A4.2"};
    // Keys a later version may write are left alone.
    QTest::newRow("a key of no form")
        << QStringList{} << true << QStringList{"D", "Z7"} << QStringList{"Modello D"};
    // Minor works are another filing: not added to an authorisation by
    // themselves, only by the user's tick.
    QTest::newRow("minor-works windows beside an authorisation")
        << minorWorks << false << QStringList{} << sampleTitles;
    QTest::newRow("minor works ticked too")
        << minorWorks << true << QStringList{"D", "Istanza", "A10"}
        << QStringList{"Modello D", "Istanza", "Modello A10"};
    // With ticks set but none ticked, there is nothing to print.
    QTest::newRow("nothing ticked") << QStringList{} << true << QStringList{} << QStringList{};
}

void TestDossierExport::theWorkFilesWhatItsTicksSay() {
    QFETCH(QStringList, addedWindows);
    QFETCH(bool, ticked);
    QFETCH(QStringList, filing);
    QFETCH(QStringList, titles);
    WorkFile work = sample();
    for (const QString& window : addedWindows)
        work.windows.insert(window, QJsonObject());
    if (ticked)
        work.filing = filing;
    const QString folder = m_appDir->filePath(QStringLiteral("fascicolo"));
    const DossierExportResult result = exportDossier(programForms(), work, folder, options(false));
    // No expected titles means the export must fail with this exact message.
    if (titles.isEmpty()) {
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("Il lavoro non contiene modelli da stampare."));
        return;
    }
    QVERIFY2(result.ok, qPrintable(result.error));
    // "03 Modello A2 - De Luca Antonio.pdf" -> "Modello A2"
    QStringList filed;
    // The whole dossier, always last, is left out. Removing ".pdf" and the "NN " prefix and
    // keeping the text before " - " leaves the title. This assumes two-digit numbers.
    for (const QString& file : result.files.mid(0, result.files.size() - 1))
        filed << file.chopped(4).mid(3).section(QStringLiteral(" - "), 0, 0);
    QCOMPARE(filed, titles);
}

void TestDossierExport::aFailedExportLeavesTheFolderAsItWas_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("blocker");
    // "file": the target is a regular file; "below file": the folder would
    // have to be made inside one; "name taken": a folder holds the name of
    // one of the files.
    QTest::newRow("target is a file") << "dossier"
                                      << "file";
    QTest::newRow("cannot be created") << "dossier/sotto/cartella"
                                       << "below file";
    QTest::newRow("a name is taken by a folder") << "dossier"
                                                 << "name taken";
    // Even the administrator, who may write anything, keeps a protected
    // earlier copy.
    QTest::newRow("an earlier copy is protected") << "dossier"
                                                  << "protected";
}

void TestDossierExport::aFailedExportLeavesTheFolderAsItWas() {
    QFETCH(QString, target);
    QFETCH(QString, blocker);
    const QString base = m_appDir->filePath(QStringLiteral("dossier"));
    // For "name taken", a folder takes the A2 copy's name and an earlier whole dossier holds
    // "vecchio". For "protected", that earlier file is read-only for its owner. Otherwise a
    // regular file named "dossier" either is the target or lies where a folder would have to be
    // made.
    if (blocker == QLatin1String("name taken")) {
        QVERIFY(QDir().mkpath(QDir(base).filePath(SampleFiles[2])));
        m_appDir->write(QStringLiteral("dossier/") + WholeDossierFileName, "vecchio");
    } else if (blocker == QLatin1String("protected")) {
        QVERIFY(QDir().mkpath(base));
        m_appDir->write(QStringLiteral("dossier/") + WholeDossierFileName, "vecchio");
        QVERIFY(QFile::setPermissions(QDir(base).filePath(WholeDossierFileName),
                                      QFileDevice::ReadOwner));
    } else {
        m_appDir->write(QStringLiteral("dossier"), "un file");
    }
    // The listings are taken before the export, so the checks below can prove that nothing was
    // added, removed or changed.
    const QStringList before = entriesOf(m_appDir->path());
    const QStringList inside = QFileInfo(base).isDir() ? entriesOf(base) : QStringList();

    const DossierExportResult result =
        exportDossier(programForms(), sample(), m_appDir->filePath(target), options(false));
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    // The error must be a single line.
    QVERIFY(!result.error.contains(QLatin1Char('\n')));
    QCOMPARE(entriesOf(m_appDir->path()), before);
    if (QFileInfo(base).isDir()) {
        QCOMPARE(entriesOf(base), inside);
        // The earlier whole dossier still holds its old bytes.
        QCOMPARE(bytesOf(QDir(base).filePath(WholeDossierFileName)), QByteArray("vecchio"));
    }
}

void TestDossierExport::earlierFilesAreReplacedWhole() {
    QDir().mkpath(m_appDir->filePath(QStringLiteral("fascicolo")));
    m_appDir->write(QStringLiteral("fascicolo/") + WholeDossierFileName, "vecchio");
    m_appDir->write(QStringLiteral("fascicolo/appunti.txt"), "del tecnico");
    const QString folder = m_appDir->filePath(QStringLiteral("fascicolo"));
    QVERIFY(exportDossier(programForms(), sample(), folder, options(false)).ok);
    // The earlier whole dossier is replaced by a real PDF.
    QVERIFY(bytesOf(QDir(folder).filePath(WholeDossierFileName)).startsWith("%PDF"));
    // What else the folder held stays, and nothing of the export is left over.
    QCOMPARE(bytesOf(QDir(folder).filePath(QStringLiteral("appunti.txt"))),
             QByteArray("del tecnico"));
    QStringList expected = SampleFiles;
    expected << QStringLiteral("appunti.txt");
    // The folder must hold exactly the sample's files plus the technician's notes, so no temporary
    // file of the export remains.
    QCOMPARE(entriesOf(folder), sortedCopy(expected));
}

QTEST_MAIN(TestDossierExport)
#include "forms/b9b10/modelb9b10form.h"
#include "tst_dossierexport.moc"
