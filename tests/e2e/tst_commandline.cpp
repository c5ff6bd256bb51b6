/*
 * End-to-end tests that run the built program as a child process from a temporary working folder,
 * with the display variables removed. Each test judges the exit code, standard output and standard
 * error. They cover PDF and dossier export of the sample works, one-line failure messages and
 * their exit codes, the help text, and which options each command takes. They also cover the print
 * settings read from the working folder and refusals to overwrite the work, non-regular targets or
 * protected files. Some cases run through the shell, for byte names and file size limits, and PDF
 * contents are read with external tools, skipping when those are absent.
 */
#include "core/work/workfile.h"
#include "support/pdfprobe.h"

#include <algorithm>
#include <tuple>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The outcome of one run: the exit code, and the output and error streams decoded as UTF-8.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// `program`: "pratelia", or "pratelia-cli", which must answer the same.
Run pratelia(const QStringList& arguments, const QString& folder,
             const QString& program = QStringLiteral("pratelia")) {
    QProcess process;
    // Relative names in the arguments resolve against the temporary folder, so any stray file
    // shows up there.
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The export must work with no display at all.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // QT_QPA_PLATFORM goes too, so no platform plugin is forced on the program through the
    // environment.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    // The program is the built binary in PRATELIA_BINARY_DIR; program picks which of the two
    // binaries to run.
    process.start(QStringLiteral(PRATELIA_BINARY_DIR "/") + program, arguments);
    // Waits at most 60 seconds before the exit code and streams are read.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The authorisation sample, passed to the program by its full path.
const QString Sample = QStringLiteral(PRATELIA_SOURCE_DIR "/examples/esempio.pratelia");

// What --help prints, word for word: the lines each command gives of itself
// must come together as this one text.
const QString Usage =
    QStringLiteral("Uso: pratelia [--export-pdf FILE.pdf LAVORO.pratelia [--preprinted]]\n"
                   "       pratelia --export-dossier CARTELLA LAVORO.pratelia [--preprinted]\n"
                   "                [--sign cades|pades (--pkcs11 MODULO [--token ETICHETTA]\n"
                   "                [--cert ID] | --p12 FILE.p12) [--pin-fd N]]\n"
                   "       pratelia --verify FILE...\n"
                   "       pratelia --check LAVORO.pratelia\n"
                   "       pratelia --register [--due GIORNI] [CARTELLA...]\n"
                   "Senza argomenti avvia il programma.\n\n"
                   "  --export-pdf FILE.pdf  stampa in un unico PDF tutti i modelli del lavoro\n"
                   "  --export-dossier CARTELLA\n"
                   "                         scrive nella cartella un PDF/A per ogni modello\n"
                   "                         da firmare, nell'ordine del fascicolo, e il\n"
                   "                         fascicolo completo\n"
                   "  --sign cades|pades     firma ogni file del fascicolo: CAdES (.p7m) o\n"
                   "                         PAdES (PDF firmato), con la smart card del modulo\n"
                   "                         PKCS#11 indicato (--pkcs11; --token e --cert\n"
                   "                         scelgono dispositivo e certificato) o con un file\n"
                   "                         PKCS#12 (--p12); PIN o password si chiedono dal\n"
                   "                         terminale, senza mostrarli, o si leggono dal\n"
                   "                         descrittore --pin-fd\n"
                   "  --verify               verifica le firme dei file .p7m e dei PDF firmati;\n"
                   "                         esce con 0 se sono tutte integre, con 3 se una non\n"
                   "                         lo è, con 1 se un file non è firmato o non si legge\n"
                   "  --check                controlla la completezza del lavoro: un problema\n"
                   "                         per riga; esce con 3 se ne trova, con 0 se non\n"
                   "                         ne trova\n"
                   "  --register             elenca le pratiche delle cartelle (quelle del\n"
                   "                         registro se non indicate): stato, prossima\n"
                   "                         scadenza, giorni, file; esce con 3 se una\n"
                   "                         scadenza cade entro GIORNI (--due, 7 se non\n"
                   "                         indicato) o è passata\n"
                   "  --preprinted           stampa solo i dati, per i moduli prestampati\n"
                   "  -h, --help             mostra questo aiuto\n"
                   "  -v, --version          mostra la versione\n");

// The program run through the shell, for what QProcess cannot give: bytes
// that are no text in a name, a limit on the size of files.
Run prateliaThroughShell(const QString& script, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    // The script finds the program in PRATELIA and the sample in SAMPLE, so it can quote both
    // itself.
    environment.insert(QStringLiteral("PRATELIA"), QStringLiteral(PRATELIA_BINARY_DIR "/pratelia"));
    environment.insert(QStringLiteral("SAMPLE"), Sample);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    process.waitForFinished(60000);
    // A run ended by a signal, such as going over a file size limit, reports -1 instead of an exit
    // code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // Empty when the file cannot be opened, so a missing file compares equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void exportsTheSamplePractice();
    void exportsTheMinorWorksSample();
    void failuresSayWhyInOneLine_data();
    void failuresSayWhyInOneLine();
    void helpAndVersion();
    void helpIsTheUsageText_data();
    void helpIsTheUsageText();
    void optionsOfAnotherCommandAreRefused_data();
    void optionsOfAnotherCommandAreRefused();
    void eachCommandTakesItsOwnOptions_data();
    void eachCommandTakesItsOwnOptions();
    void onlyAFileOrANewNameTakesThePdf_data();
    void onlyAFileOrANewNameTakesThePdf();
    void theSuccessLineNamesTheFileAsTyped();
    void exportsTheDossierIntoAFolder();
    void theExportsPrintWhatTheWorkFiles();
    void crossesTakeTheWidthOfTheWorkingFolder();
    void preprintedTakesTheShiftsOfTheWorkingFolder();
    void theWorkAndOtherFilesAreNeverReplaced_data();
    void theWorkAndOtherFilesAreNeverReplaced();
    void aPipeGivenAsTheWorkIsNotWaitedOn_data();
    void aPipeGivenAsTheWorkIsNotWaitedOn();
    void namesThatAreNoTextAreRefused();
    void aFileSizeLimitIsReportedNotDiedOf();
};

void TestCommandLine::exportsTheSamplePractice() {
    // Skipped when the pdftotext tool cannot be found.
    if (pdfprobe::tool(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir folder;
    const Run run = pratelia({"--export-pdf", "esempio.pdf", Sample}, folder.path());
    QCOMPARE(run.exitCode, 0);
    // The page count is read twice: from the success line and from the PDF itself.
    QVERIFY2(run.out.contains(QStringLiteral("(24 pagine)")), qPrintable(run.out));
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("esempio.pdf"));
    // Model D with its second-client page, A1.1, A2, A3, A4.1, A5, A6, A9,
    // B9 and B10.
    QCOMPARE(pdfprobe::pageCountOf(pdf), 24);

    const QList<pdfprobe::Word> words = pdfprobe::wordsOf(pdf);
    // True when a word with that exact text sits on that page within 0.3 of the given left and
    // top.
    auto findAt = [&words](int page, const QString& text, double x, double y) {
        for (const pdfprobe::Word& word : words)
            if (word.page == page && word.text == text && qAbs(word.left - x) < 0.3 &&
                qAbs(word.top - y) < 0.3)
                return true;
        return false;
    };
    // Positions check where the texts land on the page, not only that they are printed.
    QVERIFY(findAt(1, QStringLiteral("Salerno"), 158, 74));
    QVERIFY(findAt(1, QStringLiteral("Vietri"), 27, 229));
    // The same text at the same spot on pages 13 and 17.
    QVERIFY(findAt(13, QStringLiteral("Salerno"), 160, 10));
    QVERIFY(findAt(17, QStringLiteral("Salerno"), 160, 10));
    // The structural designer signs Model A4.1.
    QVERIFY(findAt(13, QStringLiteral("Esposito"), 91.3, 121));
    // Both clients sign the private clients' declaration, the firm its own.
    QVERIFY(findAt(6, QStringLiteral("Amato"), 47, 122));
    QVERIFY(findAt(6, QStringLiteral("Amato"), 47, 134.5));
    QVERIFY(findAt(9, QStringLiteral("Costruzioni"), 82, 130.5));
    // Nothing is left behind in the folder but the PDF.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"esempio.pdf"});
}

void TestCommandLine::exportsTheMinorWorksSample() {
    if (pdfprobe::tool(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir folder;
    const Run run = pratelia(
        {"--export-pdf", "lavori.pdf", PRATELIA_SOURCE_DIR "/examples/lavori-minori.pratelia"},
        folder.path());
    QCOMPARE(run.exitCode, 0);
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("lavori.pdf"));
    // The clients' request, then the tester's statement: two pages each.
    QCOMPARE(pdfprobe::pageCountOf(pdf), 4);
    const QList<pdfprobe::Word> words = pdfprobe::wordsOf(pdf);
    const auto onPage = [&words](int page, const QString& text) {
        return std::any_of(words.cbegin(), words.cend(), [&](const pdfprobe::Word& word) {
            return word.page == page && word.text == text;
        });
    };
    QVERIFY(onPage(1, QStringLiteral("ISTANZA")));
    QVERIFY(onPage(1, QStringLiteral("Senatore")));
    QVERIFY(onPage(2, QStringLiteral("bonifico")));
    QVERIFY(onPage(3, QStringLiteral("A10")));
    QVERIFY(onPage(3, QStringLiteral("Galdi")));
    QVERIFY(onPage(4, QStringLiteral("POSITIVO")));
}

void TestCommandLine::failuresSayWhyInOneLine_data() {
    // Exit code 1 for a file that cannot be read or written, 2 for a command line that is wrong.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("missing work") << QStringList{"--export-pdf", "x.pdf", "manca.pratelia"} << 1;
    QTest::newRow("unknown option") << QStringList{"--stampa"} << 2;
    QTest::newRow("no work named") << QStringList{"--export-pdf", "x.pdf"} << 2;
    // No folder can be made under /proc, so the target can be neither created nor written.
    QTest::newRow("folder not writable")
        << QStringList{"--export-pdf", "/proc/nessuna/x.pdf", Sample} << 1;
    QTest::newRow("dossier of a missing work")
        << QStringList{"--export-dossier", "fascicolo", "manca.pratelia"} << 1;
    QTest::newRow("dossier without a work") << QStringList{"--export-dossier", "fascicolo"} << 2;
    QTest::newRow("dossier folder cannot be made")
        << QStringList{"--export-dossier", "/proc/nessuna/fascicolo", Sample} << 1;
}

void TestCommandLine::failuresSayWhyInOneLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QTemporaryDir folder;
    const Run run = pratelia(arguments, folder.path());
    QCOMPARE(run.exitCode, exitCode);
    // Exactly one line on standard error, starting with the program prefix.
    QCOMPARE(run.err.count(u'\n'), 1);
    QVERIFY(run.err.startsWith(QStringLiteral("pratelia: ")));
    // Neither target may be left behind after a failure.
    QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("x.pdf"))));
    QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("fascicolo"))));
}

void TestCommandLine::onlyAFileOrANewNameTakesThePdf_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << QStringLiteral("pipe");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("link to a pipe") << QStringLiteral("link");
}

void TestCommandLine::onlyAFileOrANewNameTakesThePdf() {
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString pipe = QDir(folder.path()).filePath(QStringLiteral("tubo"));
    const QString target = QDir(folder.path()).filePath(QStringLiteral("x.pdf"));
    // Makes a FIFO, then renames it to the target, or puts a folder under the target name, or
    // links the target to the FIFO.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    if (kind == QStringLiteral("pipe"))
        QVERIFY(QFile::rename(pipe, target));
    else if (kind == QStringLiteral("folder"))
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("x.pdf")));
    else
        QVERIFY(QFile::link(pipe, target));
    // Kept to check that the target is still of the same kind after the refusal.
    const QFileInfo before(target);
    const Run run = pratelia({"--export-pdf", "x.pdf", Sample}, folder.path());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.count(u'\n'), 1);
    // The refusal names the target as not a regular file.
    QVERIFY2(run.err.contains(QStringLiteral("non è un file ordinario")), qPrintable(run.err));
    // Left as it was.
    const QFileInfo after(target);
    // Nothing was written in its place: the target is still not a regular file.
    QCOMPARE(after.isFile(), false);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
}

void TestCommandLine::theSuccessLineNamesTheFileAsTyped() {
    QTemporaryDir folder;
    // %1 and %2 would be replaced if the name were passed through QString::arg with other values,
    // and the space checks that no quoting is added.
    const QString name = QStringLiteral("out%1 %2.pdf");
    const Run run = pratelia({"--export-pdf", name, Sample}, folder.path());
    QCOMPARE(run.exitCode, 0);
    // The name comes back as typed, whatever the sample's page count.
    const QString expected = QStringLiteral("PDF scritto in ") + QDir(folder.path()).filePath(name);
    QVERIFY2(run.out.trimmed().startsWith(expected + QStringLiteral(" (")) &&
                 run.out.trimmed().endsWith(QStringLiteral(" pagine)")),
             qPrintable(run.out));
    QVERIFY(QFile::exists(QDir(folder.path()).filePath(name)));
}

void TestCommandLine::exportsTheDossierIntoAFolder() {
    QTemporaryDir folder;
    const Run run = pratelia({"--export-dossier", "fascicolo", Sample}, folder.path());
    QCOMPARE(run.exitCode, 0);
    const QString target = QDir(folder.path()).filePath(QStringLiteral("fascicolo"));
    // Hidden files are listed too, so a leftover scratch file would be counted.
    const QStringList files = QDir(target).entryList(QDir::Files | QDir::Hidden);
    // The count in the success line must equal the files actually there.
    QCOMPARE(run.out.trimmed(), QStringLiteral("Fascicolo scritto in %1 (%2 file)")
                                    .arg(target, QString::number(files.size())));
    // The copies of the sample's ten forms (B9 and B10 each on its own),
    // then the whole dossier.
    QCOMPARE(files.size(), 11);
    // Files are numbered in dossier order, with the signers' names in each name.
    QCOMPARE(files.constFirst(), QStringLiteral("01 Modello D - Amato Lucia, Amato Carlo.pdf"));
    QVERIFY(files.contains(QStringLiteral("Fascicolo completo.pdf")));
}

void TestCommandLine::theExportsPrintWhatTheWorkFiles() {
    QTemporaryDir folder;
    // The sample with the forms it files ticked by hand: Model D and A5 only,
    // though it holds the windows of nine.
    WorkFile work = *readWorkFile(Sample).work;
    work.filing = QStringList{QStringLiteral("D"), QStringLiteral("A5")};
    const QString path = QDir(folder.path()).filePath(QStringLiteral("scelti.pratelia"));
    QCOMPARE(writeWorkFile(path, work), QString());

    const Run dossier = pratelia({"--export-dossier", "fascicolo", path}, folder.path());
    QCOMPARE(dossier.exitCode, 0);
    // Listed by name: the numbered forms first, then the whole dossier.
    QCOMPARE(QDir(QDir(folder.path()).filePath(QStringLiteral("fascicolo")))
                 .entryList(QDir::Files, QDir::Name),
             (QStringList{"01 Modello D - Amato Lucia, Amato Carlo.pdf",
                          "02 Modello A5 - Russo Paolo.pdf", "Fascicolo completo.pdf"}));

    const Run pdf = pratelia({"--export-pdf", "scelti.pdf", path}, folder.path());
    QCOMPARE(pdf.exitCode, 0);
    // Model D's five pages and A5's one.
    QVERIFY2(pdf.out.contains(QStringLiteral("6 pagine")), qPrintable(pdf.out));
}

void TestCommandLine::helpAndVersion() {
    QTemporaryDir folder;
    const Run help = pratelia({"--help"}, folder.path());
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains(QStringLiteral("--export-pdf")));
    // The help text carries both export commands.
    QVERIFY(help.out.contains(QStringLiteral("--export-dossier CARTELLA")));
    const Run version = pratelia({"--version"}, folder.path());
    QCOMPARE(version.exitCode, 0);
    // The version line starts with the program's name and a space.
    QVERIFY(version.out.startsWith(QStringLiteral("Pratelia ")));
}

void TestCommandLine::helpIsTheUsageText_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("pratelia --help") << "pratelia" << QStringList{"--help"};
    // Both binaries, and both spellings of help, must print Usage exactly.
    QTest::newRow("pratelia-cli --help") << "pratelia-cli" << QStringList{"--help"};
    QTest::newRow("pratelia-cli -h") << "pratelia-cli" << QStringList{"-h"};
    // Asking for help is never wrong, whatever else was typed.
    QTest::newRow("after options that do not go together")
        << "pratelia" << QStringList{"--register", "--sign", "cades", "--help"};
}

void TestCommandLine::helpIsTheUsageText() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    const Run run = pratelia(arguments, folder.path(), program);
    QCOMPARE(run.exitCode, 0);
    // Nothing on standard error: asking for help is no failure.
    QCOMPARE(run.err, QString());
    // The whole usage text, down to the last newline, must match.
    QCOMPARE(run.out, Usage);
}

void TestCommandLine::optionsOfAnotherCommandAreRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refusal");
    // The command is found first wherever it stands, then any option of another command is named
    // against it; with two commands, the first typed is the command.
    QTest::newRow("--sign with --register")
        << QStringList{"--register", "--sign", "cades", "."} << "--sign non va con --register";
    QTest::newRow("--sign named before --register")
        << QStringList{"--sign", "cades", "--register", "."} << "--sign non va con --register";
    QTest::newRow("--sign with --check")
        << QStringList{"--check", Sample, "--sign", "cades"} << "--sign non va con --check";
    QTest::newRow("--pkcs11 with --verify")
        << QStringList{"--verify", "--pkcs11", "/x", "F"} << "--pkcs11 non va con --verify";
    QTest::newRow("--due with --check")
        << QStringList{"--check", Sample, "--due", "3"} << "--due non va con --check";
    // The --due=3 form is refused just like --due 3.
    QTest::newRow("--due= with --verify")
        << QStringList{"--verify", "F", "--due=3"} << "--due non va con --verify";
    QTest::newRow("--due with --export-dossier")
        << QStringList{"--export-dossier", "fascicolo", Sample, "--due", "3"}
        << "--due non va con --export-dossier";
    QTest::newRow("--preprinted with --verify")
        << QStringList{"--verify", "--preprinted", "F"} << "--preprinted non va con --verify";
    QTest::newRow("--preprinted with --register")
        << QStringList{"--register", "--preprinted", "."} << "--preprinted non va con --register";
    QTest::newRow("--p12 with --export-pdf")
        << QStringList{"--export-pdf", "x.pdf", Sample, "--p12", "f"}
        << "--p12 non va con --export-pdf";
    QTest::newRow("--pin-fd with --export-pdf")
        << QStringList{"--export-pdf", "x.pdf", Sample, "--pin-fd", "0"}
        << "--pin-fd non va con --export-pdf";
    QTest::newRow("two commands") << QStringList{"--check", Sample, "--export-pdf", "x.pdf"}
                                  << "--export-pdf non va con --check";
    QTest::newRow("two commands, the register first")
        << QStringList{"--register", "--export-dossier", "fascicolo"}
        << "--export-dossier non va con --register";
    QTest::newRow("the two exports")
        << QStringList{"--export-dossier", "fascicolo", "--export-pdf", "x.pdf", Sample}
        << "--export-pdf non va con --export-dossier";
    // With no command named, the refusal names the one the option goes with.
    QTest::newRow("--due alone") << QStringList{"--due", "3", Sample} << "--due va con --register";
    QTest::newRow("--sign alone") << QStringList{"--sign", "cades", Sample}
                                  << "--sign va con --export-dossier";
    QTest::newRow("--token alone")
        << QStringList{"--token", "X", Sample} << "--token va con --export-dossier";
}

void TestCommandLine::optionsOfAnotherCommandAreRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    // Both binaries must refuse in the same words.
    for (const QString& program : {QStringLiteral("pratelia"), QStringLiteral("pratelia-cli")}) {
        QTemporaryDir folder;
        const Run run = pratelia(arguments, folder.path(), program);
        QCOMPARE(run.exitCode, 2);
        // Exit 2 and one exact line that ends by pointing to --help.
        QCOMPARE(run.err,
                 QStringLiteral("pratelia: ") + refusal + QStringLiteral("; vedere --help.\n"));
        // Refused before anything ran: no findings, no register, nothing written.
        QCOMPARE(run.out, QString());
        // The folder must still be empty: nothing ran before the refusal.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
}

void TestCommandLine::eachCommandTakesItsOwnOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Text expected on either stream; the --help refusal must not appear.
    QTest::addColumn<QString>("says");
    QTest::newRow("--preprinted, before --export-pdf")
        << QStringList{"--preprinted", "--export-pdf", "x.pdf", Sample} << 0 << "PDF scritto in";
    QTest::newRow("--export-dossier --preprinted")
        << QStringList{"--export-dossier", "fascicolo", Sample, "--preprinted"} << 0
        << "Fascicolo scritto in";
    // The signer reaches the dossier: its file is looked for, and missing.
    QTest::newRow("--export-dossier --sign --p12 --pin-fd")
        << QStringList{"--export-dossier", "fascicolo", Sample, "--sign", "cades", "--p12",
                       "manca.p12",        "--pin-fd",  "0"}
        << 1 << "\"manca.p12\"";
    // --workdir goes with any command; --check exits 3 because the sample has findings, among them
    // one under Model D.
    QTest::newRow("--check with --workdir")
        << QStringList{"--workdir", ".", "--check", Sample} << 3 << "Modello D";
    // An empty says matches any output, since every string contains the empty one.
    QTest::newRow("--register --due") << QStringList{"--register", "--due", "3", "."} << 0 << "";
    QTest::newRow("--verify, a file that is not there")
        << QStringList{"--verify", "manca.p7m", "--workdir", "."} << 1 << "manca.p7m";
}

void TestCommandLine::eachCommandTakesItsOwnOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QTemporaryDir folder;
    const Run run = pratelia(arguments, folder.path());
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(!run.err.contains(QStringLiteral("vedere --help")), qPrintable(run.err));
    const QString said = run.out + run.err;
    QVERIFY2(said.contains(says), qPrintable(said));
}

void TestCommandLine::crossesTakeTheWidthOfTheWorkingFolder() {
    // Skipped unless every tool pdfprobe needs is present.
    if (!pdfprobe::missingTools().isEmpty())
        QSKIP("poppler-utils or mupdf-tools are not installed");
    // The export prints as the windows' "Stampa" does: with the width of the
    // cross marks set in the working folder ("specroc", in printer dots).
    QTemporaryDir folder;
    QFile specroc(QDir(folder.path()).filePath(QStringLiteral("specroc")));
    QVERIFY(specroc.open(QIODevice::WriteOnly));
    // The first line holds the width in printer dots, with CRLF line ends.
    specroc.write("12\r\n");
    specroc.close();
    const Run run =
        pratelia({"--export-pdf", "esempio.pdf", Sample, "--preprinted"}, folder.path());
    QCOMPARE(run.exitCode, 0);
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("esempio.pdf"));
    // Only page 1's strokes are traced.
    const QList<pdfprobe::Segment> strokes = pdfprobe::segmentsOf(pdfprobe::traceOf(pdf, 1));
    QVERIFY(!strokes.isEmpty());
    // 12 dots at 600 per inch is 12 × 25.4 / 600 ≈ 0.508 mm; every stroke must be within 0.01 mm
    // of it.
    for (const pdfprobe::Segment& stroke : strokes)
        QVERIFY2(qAbs(stroke.widthMm - 12 * 25.4 / 600) < 0.01,
                 qPrintable(QString::number(stroke.widthMm)));
}

void TestCommandLine::preprintedTakesTheShiftsOfTheWorkingFolder() {
    if (!pdfprobe::missingTools().isEmpty())
        QSKIP("poppler-utils or mupdf-tools are not installed");
    // Width, print mode, then the shifts in millimetres: crosses x, y top,
    // middle, bottom; texts x, y top, middle, bottom.
    const auto export_ = [](const QByteArray& specroc) {
        QTemporaryDir folder;
        QFile file(QDir(folder.path()).filePath(QStringLiteral("specroc")));
        if (!file.open(QIODevice::WriteOnly))
            return QList<pdfprobe::Word>();
        file.write(specroc);
        file.close();
        const Run run =
            pratelia({"--export-pdf", "esempio.pdf", Sample, "--preprinted"}, folder.path());
        return run.exitCode == 0
                   ? pdfprobe::wordsOf(QDir(folder.path()).filePath(QStringLiteral("esempio.pdf")))
                   : QList<pdfprobe::Word>();
    };
    // The same shift everywhere keeps the order of words of the same text.
    const auto inOrder = [](QList<pdfprobe::Word> words) {
        // Sorting by page, text, then position gives each word of one export the same index as its
        // twin in the other.
        std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
            return std::tie(a.page, a.text, a.top, a.left) <
                   std::tie(b.page, b.text, b.top, b.left);
        });
        return words;
    };
    // Only the width line, so nothing is shifted.
    const QList<pdfprobe::Word> plain = inOrder(export_("2\r\n"));
    // Width 2, mode 1, crosses left in place, and texts moved 7 right and 5 down at the top,
    // middle and bottom.
    const QList<pdfprobe::Word> shifted =
        inOrder(export_("2\r\n1\r\n0\r\n0\r\n0\r\n0\r\n7\r\n5\r\n5\r\n5\r\n"));
    QVERIFY(!plain.isEmpty());
    // The shift must neither drop nor add words.
    QCOMPARE(shifted.size(), plain.size());
    for (qsizetype i = 0; i < plain.size(); ++i) {
        QCOMPARE(shifted[i].text, plain[i].text);
        // Word positions are compared directly with the shifts given, within 0.2.
        QVERIFY2(qAbs(shifted[i].left - plain[i].left - 7) < 0.2 &&
                     qAbs(shifted[i].top - plain[i].top - 5) < 0.2,
                 qPrintable(plain[i].text));
    }
}

void TestCommandLine::theWorkAndOtherFilesAreNeverReplaced_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("says");
    // Every target is refused with exit 1; says is the part of the message that tells which case
    // was met.
    QTest::newRow("the work itself") << "lavoro.pratelia"
                                     << "lavoro";
    QTest::newRow("a link to the work") << "collegamento.pdf"
                                        << "lavoro";
    QTest::newRow("a second name of the work") << "secondo.pdf"
                                               << "lavoro";
    QTest::newRow("a letter") << "lettera.pdf"
                              << "non è un PDF";
    QTest::newRow("a protected PDF") << "protetto.pdf"
                                     << "protetto da scrittura";
}

void TestCommandLine::theWorkAndOtherFilesAreNeverReplaced() {
    QFETCH(QString, target);
    QFETCH(QString, says);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString work = dir.filePath(QStringLiteral("lavoro.pratelia"));
    QVERIFY(QFile::copy(Sample, work));
    // Beside the work, a symbolic link to it under a .pdf name.
    QVERIFY(QFile::link(work, dir.filePath(QStringLiteral("collegamento.pdf"))));
    // ::link makes a hard link: the same file under a second name, which comparing paths alone
    // would not catch.
    QCOMPARE(::link(QFile::encodeName(work).constData(),
                    QFile::encodeName(dir.filePath(QStringLiteral("secondo.pdf"))).constData()),
             0);
    QFile letter(dir.filePath(QStringLiteral("lettera.pdf")));
    QVERIFY(letter.open(QIODevice::WriteOnly));
    letter.write("Gentile ingegnere,\n");
    letter.close();
    QFile pdf(dir.filePath(QStringLiteral("protetto.pdf")));
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n%%EOF\n");
    pdf.close();
    // Read-only for owner and group: the export must refuse rather than change the permissions to
    // write it.
    QVERIFY(pdf.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    const QString path = dir.filePath(target);
    // Bytes and permissions are taken before the run, so any change made by the run is seen.
    const QByteArray before = bytesOf(path);
    const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
    const Run run = pratelia({"--export-pdf", target, work}, folder.path());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.count(u'\n'), 1);
    QVERIFY2(run.err.contains(says), qPrintable(run.err));
    QCOMPARE(bytesOf(path), before);
    QCOMPARE(QFileInfo(path).permissions(), permissions);
    // The work must still match the sample byte for byte, whichever name was targeted.
    QCOMPARE(bytesOf(work), bytesOf(Sample));
}

void TestCommandLine::aPipeGivenAsTheWorkIsNotWaitedOn_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("check") << QStringList{"--check", "tubo.pratelia"};
    QTest::newRow("PDF") << QStringList{"--export-pdf", "x.pdf", "tubo.pratelia"};
    QTest::newRow("dossier") << QStringList{"--export-dossier", "fascicolo", "tubo.pratelia"};
}

void TestCommandLine::aPipeGivenAsTheWorkIsNotWaitedOn() {
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    const QString pipe = QDir(folder.path()).filePath(QStringLiteral("tubo.pratelia"));
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    // Opening a pipe for reading waits for a writer: the run would never end.
    const Run run = pratelia(arguments, folder.path());
    // A read failure with exit 1 and one line, instead of a run that lasts until the 60-second
    // wait ends.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.count(u'\n'), 1);
    QVERIFY2(run.err.contains(QStringLiteral("Impossibile leggere il file del lavoro")),
             qPrintable(run.err));
}

void TestCommandLine::namesThatAreNoTextAreRefused() {
    QTemporaryDir folder;
    // "\351" is "é" in Latin-1: not UTF-8, and read as text it would become
    // another name.
    const Run run = prateliaThroughShell(
        QStringLiteral(
            "exec \"$PRATELIA\" --export-pdf \"$(printf 'perizia\\351.pdf')\" \"$SAMPLE\""),
        folder.path());
    // Exit 2, as for a wrong command line, and no file is created under any name.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err.count(u'\n'), 1);
    QVERIFY2(run.err.contains(QStringLiteral("non sono testo UTF-8")), qPrintable(run.err));
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

void TestCommandLine::aFileSizeLimitIsReportedNotDiedOf() {
    QTemporaryDir folder;
    // 20 blocks of 512 bytes: less than any PDF of the sample.
    const Run pdf = prateliaThroughShell(
        QStringLiteral("ulimit -f 20; exec \"$PRATELIA\" --export-pdf x.pdf \"$SAMPLE\""),
        folder.path());
    // Exit 1 with one line shows the program outlived the limit; a death by signal would show as
    // -1.
    QCOMPARE(pdf.exitCode, 1);
    QCOMPARE(pdf.err.count(u'\n'), 1);
    QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("x.pdf"))));
    // The dossier goes into the working folder itself, so any leftover would show in the listing
    // below.
    const Run dossier = prateliaThroughShell(
        QStringLiteral("ulimit -f 20; exec \"$PRATELIA\" --export-dossier . \"$SAMPLE\""),
        folder.path());
    QCOMPARE(dossier.exitCode, 1);
    QCOMPARE(dossier.err.count(u'\n'), 1);
    // Nothing half-written is left behind, not even the scratch folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, enough for tests that only start processes and
// read files.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
