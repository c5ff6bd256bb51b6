/*
 * Tests the print settings: the print mode, the cross-line width and the eight print offsets,
 * together with their prompts and the file in the work folder that keeps them between runs. Tests
 * that touch settings create a TempAppDir first. Prompt tests script their dialog answers through
 * ScriptedDialogs, where an unscripted or nullopt answer counts as Cancel. The file holds the
 * width on its first line, the mode on the second and one offset per line after that. An answered
 * prompt updates programValues and rewrites the file, while the start-up loaders turn the file
 * back into programValues.
 */
#include "ui/printsettingsprompts.h"

#include "core/program/programvalues.h"
#include "support/scripteddialogs.h"
#include "support/tempappdir.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

class TestPrintSettings : public QObject {
    Q_OBJECT
private slots:
    void printModeSelection();
    void widthRoundTrip();
    void startUpReading_data();
    void startUpReading();
    void missingFileIsReported();
    void widthPromptShowsCurrentValue();
    void widthPromptStoresWholeNumber_data();
    void widthPromptStoresWholeNumber();
    void cancelledWidthPromptChangesNothing();
    void unwritableFileKeepsWidthForTheRun();
    void offsetPrompts_data();
    void offsetPrompts();
    void cancelledOffsetPromptChangesNothing();
    void offsetPromptTexts();
    void storedSettingsReading_data();
    void storedSettingsReading();
    void storedSettingsWriting();
};

void TestPrintSettings::printModeSelection() {
    TempAppDir dir;
    // A fresh start uses the with-form mode.
    QCOMPARE(programValues().printMode, PrintModeWithForm);
    PrintModeTicks ticks = selectPrintMode(PrintModePrePrinted);
    // selectPrintMode stores 1 for pre-printed and 2 for with-form, and returns which of the two
    // ticks is set.
    QCOMPARE(programValues().printMode, 1);
    QVERIFY(ticks.prePrinted);
    QVERIFY(!ticks.withForm);
    ticks = selectPrintMode(PrintModeWithForm);
    QCOMPARE(programValues().printMode, 2);
    QVERIFY(!ticks.prePrinted);
    QVERIFY(ticks.withForm);
    // Any other value counts as the default mode.
    ticks = selectPrintMode(7);
    QCOMPARE(programValues().printMode, 2);
    QVERIFY(ticks.withForm);
}

void TestPrintSettings::widthRoundTrip() {
    TempAppDir dir;
    ScriptedDialogs scripted;
    scripted.inputAnswers.enqueue(QStringLiteral("15"));
    QVERIFY(promptCrossLineWidth());
    // The answer is kept for the run and written at once as the file's first line, ending in CR
    // LF.
    QCOMPARE(programValues().crossLineWidth, 15);
    QCOMPARE(dir.read(QStringLiteral("specroc")), QByteArray("15\r\n"));

    // The next start-up reads it back.
    programValues().crossLineWidth = 2;
    QVERIFY(loadCrossLineWidth());
    QCOMPARE(programValues().crossLineWidth, 15);

    // A stored 0 becomes 2 at the next start-up, without a complaint.
    scripted.inputAnswers.enqueue(QStringLiteral("0"));
    QVERIFY(promptCrossLineWidth());
    // The prompt itself keeps 0 for the rest of the run; only loading replaces it.
    QCOMPARE(programValues().crossLineWidth, 0);
    QCOMPARE(dir.read(QStringLiteral("specroc")), QByteArray("0\r\n"));
    QVERIFY(loadCrossLineWidth());
    QCOMPARE(programValues().crossLineWidth, 2);
    QVERIFY(scripted.messages().isEmpty());
}

void TestPrintSettings::startUpReading_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("width");

    // Only the first line counts, and only up to a comma. A decimal is rounded down to a whole
    // number, so 12.7 gives 12.
    QTest::newRow("plain") << QByteArray("12\r\n") << true << 12;
    QTest::newRow("with blank") << QByteArray(" 18\r\n") << true << 18;
    QTest::newRow("no line end") << QByteArray("9") << true << 9;
    QTest::newRow("first value up to comma") << QByteArray("14,20\r\n") << true << 14;
    QTest::newRow("first line only") << QByteArray("11\r\n30\r\n") << true << 11;
    QTest::newRow("decimal goes down") << QByteArray("12.7\r\n") << true << 12;
    // A width below 1 ends at 2: a negative is first raised to 0, and 0, unreadable text and an
    // empty line all give 2. Values above 1000 are lowered to 1000.
    QTest::newRow("zero becomes two") << QByteArray("0\r\n") << true << 2;
    QTest::newRow("not a number is zero") << QByteArray("abc\r\n") << true << 2;
    QTest::newRow("empty first line") << QByteArray("\r\n") << true << 2;
    QTest::newRow("negative, read as 0") << QByteArray("-3\r\n") << true << 2;
    QTest::newRow("above 1000, read as 1000") << QByteArray("1001\r\n") << true << 1000;
    QTest::newRow("1000 kept") << QByteArray("1000\r\n") << true << 1000;
    // A 50 MiB file whose first line is short must still give that first line.
    QTest::newRow("a huge file: its first line")
        << QByteArray("14\r\n") + QByteArray(50 * 1024 * 1024, '7') << true << 14;
    // An empty file is reported as unreadable, like a missing one, and the width falls back to 2.
    QTest::newRow("empty file") << QByteArray() << false << 2;
}

void TestPrintSettings::startUpReading() {
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QFETCH(int, width);
    TempAppDir dir;
    dir.write(QStringLiteral("specroc"), content);
    // 77 differs from every expected width in the table, so each row shows that the load overwrote
    // the width.
    programValues().crossLineWidth = 77;
    QCOMPARE(loadCrossLineWidth(), readable);
    QCOMPARE(programValues().crossLineWidth, width);
}

void TestPrintSettings::missingFileIsReported() {
    TempAppDir dir;
    programValues().crossLineWidth = 77;
    // A missing file makes the load fail and resets the width to 2, and the plain reader returns
    // no value.
    QVERIFY(!loadCrossLineWidth());
    QCOMPARE(programValues().crossLineWidth, 2);
    QCOMPARE(readCrossLineWidthFile(dir.filePath(QStringLiteral("specroc"))), std::nullopt);
    // A pipe in its place is no file: reported the same, and never waited on.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("specroc"))).constData(),
                     0600) == 0);
    programValues().crossLineWidth = 77;
    QVERIFY(!loadCrossLineWidth());
    QCOMPARE(programValues().crossLineWidth, 2);
    // The wording of the message shown when the file is missing is fixed here.
    QCOMPARE(MissingFileMessage,
             QStringLiteral("È stato riscontrato un errore: manca il file \"specroc\" nella "
                            "cartella di lavoro. Sono stati ripristinati i valori predefiniti di "
                            "stampa."));
}

void TestPrintSettings::widthPromptShowsCurrentValue() {
    TempAppDir dir;
    ScriptedDialogs scripted;
    QVERIFY(!promptCrossLineWidth()); // unscripted: cancelled
    QCOMPARE(scripted.shown.size(), 1);
    const ScriptedDialogs::Shown& shown = scripted.shown.first();
    QCOMPARE(shown.kind, ScriptedDialogs::Kind::Input);
    QCOMPARE(shown.title, QStringLiteral("SPESSORE LINEE CROCETTE"));
    QCOMPARE(shown.text, QStringLiteral("Indicare lo spessore delle linee delle crocette. Un "
                                        "valore corretto varia tra 10 e 20. Minore di 10 "
                                        "significa spessore minimo."));
    // The default answer is the current width as numberText writes it, hence the leading blank in
    // " 2".
    QCOMPARE(shown.defaultAnswer, QStringLiteral(" 2"));

    programValues().crossLineWidth = -4;
    promptCrossLineWidth();
    // A negative width puts its minus where the blank was, so -4 shows as "-4".
    QCOMPARE(scripted.shown.last().defaultAnswer, QStringLiteral("-4"));
}

void TestPrintSettings::widthPromptStoresWholeNumber_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("file");

    // Answers are read as whole numbers rounding down. -3.5 stores -4, an empty answer stores 0,
    // and blanks between digits are dropped before the letters end the number.
    QTest::newRow("12.7") << "12.7" << 12 << QByteArray("12\r\n");
    QTest::newRow("-3.5") << "-3.5" << -4 << QByteArray("-4\r\n");
    QTest::newRow("empty answer") << "" << 0 << QByteArray("0\r\n");
    QTest::newRow("blanks and text") << " 1 6 mm" << 16 << QByteArray("16\r\n");
}

void TestPrintSettings::widthPromptStoresWholeNumber() {
    QFETCH(QString, answer);
    QFETCH(int, width);
    QFETCH(QByteArray, file);
    TempAppDir dir;
    ScriptedDialogs scripted;
    scripted.inputAnswers.enqueue(answer);
    QVERIFY(promptCrossLineWidth());
    QCOMPARE(programValues().crossLineWidth, width);
    QCOMPARE(dir.read(QStringLiteral("specroc")), file);
}

void TestPrintSettings::cancelledWidthPromptChangesNothing() {
    TempAppDir dir;
    ScriptedDialogs scripted;
    dir.write(QStringLiteral("specroc"), "15\r\n");
    programValues().crossLineWidth = 15;
    scripted.inputAnswers.enqueue(std::nullopt);
    // Cancel returns false and leaves both the in-memory width and the file as they were.
    QVERIFY(!promptCrossLineWidth());
    QCOMPARE(programValues().crossLineWidth, 15);
    QCOMPARE(dir.read(QStringLiteral("specroc")), QByteArray("15\r\n"));

    // Without a file, Cancel does not create one.
    QFile::remove(dir.filePath(QStringLiteral("specroc")));
    scripted.inputAnswers.enqueue(std::nullopt);
    QVERIFY(!promptCrossLineWidth());
    QVERIFY(!dir.exists(QStringLiteral("specroc")));
    // No warning is shown on Cancel either.
    QVERIFY(scripted.messages().isEmpty());
}

void TestPrintSettings::unwritableFileKeepsWidthForTheRun() {
    TempAppDir dir;
    ScriptedDialogs scripted;
    // A folder in the place of the file: it cannot be written, even as root.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("specroc")));
    scripted.inputAnswers.enqueue(QStringLiteral("14"));
    // Saving fails, yet the prompt still returns true. The width is applied for this run and only
    // a warning says it was not saved.
    QVERIFY(promptCrossLineWidth());
    QCOMPARE(programValues().crossLineWidth, 14);
    QCOMPARE(scripted.messages(), QStringList{CrossWidthNotSavedMessage});
    // The warning is the last dialog shown, titled ATTENZIONE.
    QCOMPARE(scripted.shown.last().title, QStringLiteral("ATTENZIONE"));
}

void TestPrintSettings::offsetPrompts_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("value");

    // The rows cover all eight offsets in enum order. Answers use the same whole-number reading as
    // the width, so -2.5 gives -3 and 4.9 gives 4.
    QTest::newRow("cross x") << int(PrintOffset::CrossX) << "3" << 3;
    QTest::newRow("cross y top") << int(PrintOffset::CrossYTop) << "-2.5" << -3;
    QTest::newRow("cross y middle") << int(PrintOffset::CrossYMiddle) << "4.9" << 4;
    QTest::newRow("cross y bottom") << int(PrintOffset::CrossYBottom) << "-1" << -1;
    QTest::newRow("text x") << int(PrintOffset::TextX) << "" << 0;
    QTest::newRow("text y top") << int(PrintOffset::TextYTop) << "7" << 7;
    QTest::newRow("text y middle") << int(PrintOffset::TextYMiddle) << "1 2" << 12;
    QTest::newRow("text y bottom") << int(PrintOffset::TextYBottom) << "-12.7" << -13;
}

void TestPrintSettings::offsetPrompts() {
    QFETCH(int, which);
    QFETCH(QString, answer);
    QFETCH(int, value);
    TempAppDir dir;
    ScriptedDialogs scripted;
    const auto offset = PrintOffset(which);
    // offsetValue returns a reference into the PrintOffsets, so the chosen offset can be set to 5
    // before the prompt.
    offsetValue(programValues().printOffsets, offset) = 5;
    scripted.inputAnswers.enqueue(answer);
    QVERIFY(promptPrintOffset(offset));
    // The prompt offers the current 5 as its default, written with a leading blank.
    QCOMPARE(scripted.shown.last().defaultAnswer, QStringLiteral(" 5"));
    QCOMPARE(scripted.shown.last().title, offsetPromptText(offset).title);
    QCOMPARE(offsetValue(programValues().printOffsets, offset), value);

    // Only that offset changed.
    PrintOffsets expected;
    // A default-constructed PrintOffsets has every offset at 0, so matching it with one offset set
    // shows that no other offset moved.
    offsetValue(expected, offset) = value;
    QCOMPARE(programValues().printOffsets, expected);
    // Kept for the next runs, after the width.
    const std::optional<StoredPrintSettings> stored =
        readPrintSettingsFile(dir.filePath(QStringLiteral("specroc")));
    // The offset prompt rewrites the whole file, so the width read back must equal the width in
    // force.
    QVERIFY(stored);
    QCOMPARE(stored->offsets, expected);
    QCOMPARE(stored->crossLineWidth, programValues().crossLineWidth);
}

void TestPrintSettings::cancelledOffsetPromptChangesNothing() {
    TempAppDir dir;
    ScriptedDialogs scripted;
    programValues().printOffsets.textYMiddle = -6;
    scripted.inputAnswers.enqueue(std::nullopt);
    QVERIFY(!promptPrintOffset(PrintOffset::TextYMiddle));
    QCOMPARE(programValues().printOffsets.textYMiddle, -6);
    QCOMPARE(scripted.shown.last().defaultAnswer, QStringLiteral("-6"));
}

void TestPrintSettings::offsetPromptTexts() {
    // This middle part is shared by the vertical messages; each message then ends with the third
    // of the page it applies to.
    const QString vertical = QStringLiteral(
        "in direzione verticale (numero negativo: spostamento verso l'alto; numero positivo: "
        "spostamento verso il basso). Questo valore vale per 1/3 di pagina ");
    QCOMPARE(offsetPromptText(PrintOffset::CrossX).title,
             QStringLiteral("SCOSTAMENTO X DELLE CROCETTE"));
    QCOMPARE(offsetPromptText(PrintOffset::CrossX).message,
             QStringLiteral("Indicare di quanti millimetri devono spostarsi le crocette in "
                            "direzione orizzontale (numero negativo: spostamento verso sinistra; "
                            "numero positivo: spostamento verso destra)."));
    QCOMPARE(offsetPromptText(PrintOffset::CrossYTop).message,
             QStringLiteral("Indicare di quanti millimetri devono spostarsi le crocette ") +
                 vertical + QStringLiteral("superiore."));
    QCOMPARE(offsetPromptText(PrintOffset::CrossYMiddle).title,
             QStringLiteral("SCOSTAMENTO Y DELLE CROCETTE"));
    QCOMPARE(offsetPromptText(PrintOffset::CrossYMiddle).message,
             QStringLiteral("Indicare di quanti millimetri devono spostarsi le crocette ") +
                 vertical + QStringLiteral("centrale."));
    QCOMPARE(offsetPromptText(PrintOffset::CrossYBottom).message,
             QStringLiteral("Indicare di quanti millimetri devono spostarsi le crocette ") +
                 vertical + QStringLiteral("inferiore."));
    QCOMPARE(offsetPromptText(PrintOffset::TextX).title, QStringLiteral("SCOSTAMENTO X DEI TESTI"));
    QCOMPARE(offsetPromptText(PrintOffset::TextX).message,
             QStringLiteral("Indicare di quanti millimetri devono spostarsi i testi in direzione "
                            "orizzontale (numero negativo: spostamento verso sinistra; numero "
                            "positivo: spostamento verso destra)."));
    QCOMPARE(offsetPromptText(PrintOffset::TextYMiddle).title,
             QStringLiteral("SCOSTAMENTO Y DEI TESTI"));
    QCOMPARE(offsetPromptText(PrintOffset::TextYMiddle).message,
             QStringLiteral("Indicare di quanti millimetri devono spostarsi i testi ") + vertical +
                 QStringLiteral("centrale."));
    QCOMPARE(offsetPromptText(PrintOffset::TextYBottom).message,
             QStringLiteral("Indicare di quanti millimetri devono spostarsi i testi ") + vertical +
                 QStringLiteral("inferiore."));
}

void TestPrintSettings::storedSettingsReading_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("offsets");
    // Expected offsets are listed so that index i holds PrintOffset(i). A file with only a width
    // leaves all eight at 0 and the mode at 2.
    const QList<int> zero(PrintOffsetCount, 0);
    QTest::newRow("width alone, as older versions wrote it") << QByteArray("12\r\n") << 2 << zero;
    QTest::newRow("everything") << QByteArray(
                                       "12\r\n1\r\n1\r\n-2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n-8\r\n")
                                << 1 << QList<int>{1, -2, 3, 4, 5, 6, 7, -8};
    // Line feeds alone are accepted, and lines missing at the end keep their defaults. Here the
    // mode is 1, the first offset 0 and the second 4.
    QTest::newRow("line feeds only, some offsets")
        << QByteArray("12\n1\n0\n4\n") << 1 << QList<int>{0, 4, 0, 0, 0, 0, 0, 0};
    // Only 1 selects pre-printed; any other stored mode reads as 2.
    QTest::newRow("a mode that is not 1") << QByteArray("12\r\n9\r\n") << 2 << zero;
    QTest::newRow("blank lines keep the defaults")
        << QByteArray("12\r\n\r\n\r\n5\r\n") << 2 << QList<int>{0, 5, 0, 0, 0, 0, 0, 0};
}

void TestPrintSettings::storedSettingsReading() {
    QFETCH(QByteArray, content);
    QFETCH(int, mode);
    QFETCH(QList<int>, offsets);
    TempAppDir dir;
    dir.write(QStringLiteral("specroc"), content);
    const std::optional<StoredPrintSettings> stored =
        readPrintSettingsFile(dir.filePath(QStringLiteral("specroc")));
    QVERIFY(stored);
    QCOMPARE(stored->crossLineWidth, 12);
    QCOMPARE(stored->printMode, mode);
    for (int i = 0; i < PrintOffsetCount; ++i)
        QCOMPARE(offsetValue(stored->offsets, PrintOffset(i)), offsets.at(i));

    // Start-up takes all of them.
    QVERIFY(loadPrintSettings());
    QCOMPARE(programValues().printMode, mode);
    QCOMPARE(programValues().printOffsets, stored->offsets);
    QCOMPARE(programValues().crossLineWidth, 12);
}

void TestPrintSettings::storedSettingsWriting() {
    TempAppDir dir;
    const QString path = dir.filePath(QStringLiteral("specroc"));
    // The defaults write the file older versions read.
    QVERIFY(writePrintSettingsFile(path, {15, PrintModeWithForm, {}}));
    QCOMPARE(dir.read(QStringLiteral("specroc")), QByteArray("15\r\n"));

    StoredPrintSettings settings{15, PrintModePrePrinted, {}};
    settings.offsets.crossX = -3;
    settings.offsets.textYBottom = 7;
    QVERIFY(writePrintSettingsFile(path, settings));
    // A non-default mode or offset makes all ten lines appear: the width, the mode, then the eight
    // offsets with crossX first and textYBottom last.
    QCOMPARE(dir.read(QStringLiteral("specroc")),
             QByteArray("15\r\n1\r\n-3\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n7\r\n"));
    // Reading the file back gives equal settings, so writing and reading agree field by field.
    QCOMPARE(readPrintSettingsFile(path), settings);
    // The width as older versions read it.
    QCOMPARE(readCrossLineWidthFile(path), 15);

    // The width prompt keeps the mode and the offsets.
    ScriptedDialogs scripted;
    programValues().printMode = PrintModePrePrinted;
    programValues().printOffsets = settings.offsets;
    scripted.inputAnswers.enqueue(QStringLiteral("18"));
    // The prompt writes the whole file from programValues, which is why the mode and offsets were
    // set there first.
    QVERIFY(promptCrossLineWidth());
    settings.crossLineWidth = 18;
    QCOMPARE(readPrintSettingsFile(path), settings);
}

QTEST_MAIN(TestPrintSettings)
#include "tst_printsettings.moc"
