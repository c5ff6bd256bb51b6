/*
 * Tests PrintService: how it loads page images, either as scan files from the app dir or as
 * facsimiles registered by name, and how it turns a PrintJob into output. A job goes to the
 * printer, or, when none is available, into a PDF chosen in a save dialog; it can also be exported
 * as a PDF with a suggested name and questions before overwriting, or previewed.
 * FakePrinterDialogs stands in for the printer setup and preview dialogs. ScriptedDialogs answers
 * file choosers and questions from queues and records each dialog shown. initTestCase registers
 * the "Prova.jpg" facsimile once, and pagesJob makes one page per image name.
 */
#include "ui/printing/printservice.h"

#include "core/printing/facsimile.h"
#include "core/printing/facsimilebuilder.h"
#include "core/printing/pageimages.h"
#include "core/printing/paintersheet.h"
#include "core/printing/sheet.h"
#include "support/scripteddialogs.h"
#include "support/tempappdir.h"

#include <QBuffer>
#include <QImage>
#include <QPrinter>
#include <QTest>

namespace {

// Printer dialogs that answer as told; the preview paints on a PDF printer.
class FakePrinterDialogs final : public PrinterDialogs {
public:
    // answer is what setup returns and setups counts its calls. lastPrinter keeps the address of
    // the printer passed in, so a test can check that it is the service's own. previewFile is the
    // path preview writes to.
    bool answer = true;
    int setups = 0;
    QPrinter* lastPrinter = nullptr;
    QString previewFile;

    bool setup(QPrinter& printer) override {
        ++setups;
        lastPrinter = &printer;
        return answer;
    }
    // Instead of showing a window, preview ignores the printer it is given and paints into a fresh
    // high-resolution PDF printer writing previewFile. A test can then count the pages that paint
    // drew.
    void preview(QPrinter&, const std::function<void(QPrinter&)>& paint) override {
        QPrinter target(QPrinter::HighResolution);
        target.setOutputFormat(QPrinter::PdfFormat);
        target.setOutputFileName(previewFile);
        paint(target);
    }
};

// The image is a 40×58 solid colour JPEG built in memory. pageImageSources checks that it loads
// back at 40×58.
QByteArray jpegBytes(QColor colour) {
    QImage image(40, 58, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// This is registered as "Prova.jpg", and pageImageSources checks that its title line comes back
// from loadPageImage.
Facsimile testFacsimile() {
    Facsimile f;
    f.titleLines << QStringLiteral("MODELLO DI PROVA");
    // A cross's box and its caption, as the forms draw them.
    f.frames << formBox({10, 113});
    f.headings << Facsimile::Heading{{15, 109.9}, QStringLiteral("Ordinario"), 8, false};
    f.fields << Facsimile::Field{{27, 229}, 60, QStringLiteral("Comune")};
    f.headings << Facsimile::Heading{{20, 40}, QStringLiteral("Sezione A"), 10, true};
    return f;
}

// The first image opens the layout and each further image starts a new page, so the page count
// equals the number of names. The title is what the save dialog suggests as "<title>.pdf".
PrintJob pagesJob(const QStringList& images, const QString& title = QStringLiteral("Modello D")) {
    return PrintJob{title, [images](Sheet& sheet) {
                        sheet.beginLayout(images.value(0));
                        sheet.textAt(20, 20, QStringLiteral("prima pagina"));
                        for (const QString& image : images.mid(1))
                            sheet.nextPage(image);
                        sheet.endLayout();
                    }};
}

// This counts page objects by the "/Type /Page" marker followed by a newline or a space. "/Type
// /Pages" does not match, because the character after "Page" there is 's'.
int pdfPageCount(const QByteArray& pdf) {
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "));
}

} // namespace

class TestPrintService : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pageImageSources();
    void noPrinterPrintsIntoANamedPdf();
    void cancelledSaveDialogPrintsNothing();
    void missingOrUnreadableImageStopsBeforeAnyOutput_data();
    void missingOrUnreadableImageStopsBeforeAnyOutput();
    void jobThatDrawsNothingAsksNothing();
    void failedPdfLeavesTheOldFile();
    void unwritablePdfIsReported();
    void exportPdfAddsTheSuffix();
    void exportPdfAsksBeforeReplacingWhatIsNoPdf_data();
    void exportPdfAsksBeforeReplacingWhatIsNoPdf();
    void printerIsKeptForTheRun();
    void printerPrintsTheJob();
    void previewRendersTheJob();
};

void TestPrintService::initTestCase() {
    // It runs once before every test, so "Prova.jpg" resolves to the facsimile unless a test
    // writes a real file under that name.
    registerFacsimile(QStringLiteral("Prova.jpg"), testFacsimile());
}

void TestPrintService::pageImageSources() {
    TempAppDir dir;
    dir.write(QStringLiteral("Scan.jpg"), jpegBytes(Qt::yellow));
    // Broken.jpg holds 22 bytes that do not decode as an image.
    dir.write(QStringLiteral("Broken.jpg"), QByteArray("\xff\xd8\xff not really a jpeg", 22));

    PageImageSource scan = loadPageImage(QStringLiteral("Scan.jpg"));
    QVERIFY(scan.ok());
    QCOMPARE(scan.image.size(), QSize(40, 58));
    // A scan loads as a plain image with no facsimile attached.
    QVERIFY(!scan.facsimile);

    const PageImageSource drawn = loadPageImage(QStringLiteral("Prova.jpg"));
    QVERIFY(drawn.ok());
    QVERIFY(drawn.facsimile);
    QCOMPARE(drawn.facsimile->titleLines, QStringList{QStringLiteral("MODELLO DI PROVA")});

    // A scan installed under a facsimile's name wins over the facsimile.
    dir.write(QStringLiteral("Prova.jpg"), jpegBytes(Qt::green));
    QVERIFY(loadPageImage(QStringLiteral("Prova.jpg")).facsimile == std::nullopt);

    // A file that is there but cannot be decoded is an error, no fallback.
    dir.write(QStringLiteral("Prova.jpg"), "garbage");
    QCOMPARE(pageImageProblem(QStringLiteral("Prova.jpg")),
             QStringLiteral("Non è stato possibile leggere l'immagine della pagina del modulo "
                            "\"Prova.jpg\". La stampa è stata annullata."));
    QVERIFY(!loadPageImage(QStringLiteral("Broken.jpg")).ok());
    // A scan cut short would decode with grey for what is missing.
    QImage scanned(300, 400, QImage::Format_RGB32);
    // Every pixel gets a different value, so the encoded bytes carry real detail and the file can
    // be cut in half.
    for (int y = 0; y < scanned.height(); ++y)
        for (int x = 0; x < scanned.width(); ++x)
            scanned.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
    QByteArray whole;
    QBuffer buffer(&whole);
    buffer.open(QIODevice::WriteOnly);
    scanned.save(&buffer, "JPG", 95);
    // Only the first half of the encoded bytes is written. loadPageImage must reject it and return
    // a null image rather than the partly decoded picture, while the whole bytes written next load
    // fine.
    dir.write(QStringLiteral("Prova.jpg"), whole.left(whole.size() / 2));
    QVERIFY(!loadPageImage(QStringLiteral("Prova.jpg")).ok());
    QCOMPARE(loadPageImage(QStringLiteral("Prova.jpg")).image, QImage());
    dir.write(QStringLiteral("Prova.jpg"), whole);
    QVERIFY(loadPageImage(QStringLiteral("Prova.jpg")).ok());
    // A name with neither a file nor a registration gets the "missing" message, which differs from
    // the "unreadable" one.
    QCOMPARE(pageImageProblem(QStringLiteral("Nessuna.jpg")),
             QStringLiteral("Manca l'immagine della pagina del modulo \"Nessuna.jpg\". La stampa "
                            "è stata annullata."));
}

void TestPrintService::noPrinterPrintsIntoANamedPdf() {
    TempAppDir dir;
    ScriptedDialogs scripted;
    FakePrinterDialogs printerDialogs;
    PrintService service(&printerDialogs);
    service.setPrinterAvailability([] { return false; });
    QVERIFY(!service.hasPrinter());
    // With no printer, setupPrinter returns true without opening the dialog.
    QVERIFY(service.setupPrinter()); // nothing to set up
    QCOMPARE(printerDialogs.setups, 0);

    dir.write(QStringLiteral("Scan.jpg"), jpegBytes(Qt::yellow));
    const QString chosen = dir.filePath(QStringLiteral("pratica.pdf"));
    scripted.fileAnswers.enqueue(chosen);
    // The job mixes a scan and the facsimile. print asks for a file in one save dialog that
    // suggests "<title>.pdf" in the temp dir. The PDF is written only to the chosen path, with one
    // page per image.
    QVERIFY(service.print(pagesJob({QStringLiteral("Scan.jpg"), QStringLiteral("Prova.jpg")})));

    QCOMPARE(scripted.shown.size(), 1);
    QCOMPARE(scripted.shown.first().kind, ScriptedDialogs::Kind::SaveFile);
    QCOMPARE(scripted.shown.first().text, dir.filePath(QStringLiteral("Modello D.pdf")));
    const QByteArray pdf = dir.read(QStringLiteral("pratica.pdf"));
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pdfPageCount(pdf), 2);
    QVERIFY(!dir.exists(QStringLiteral("Modello D.pdf")));
}

void TestPrintService::cancelledSaveDialogPrintsNothing() {
    TempAppDir dir;
    ScriptedDialogs scripted;
    FakePrinterDialogs printerDialogs;
    PrintService service(&printerDialogs);
    service.setPrinterAvailability([] { return false; });
    // No file answer is queued, so the save dialog is cancelled. print returns false and leaves
    // the folder empty.
    QVERIFY(!service.print(pagesJob({QStringLiteral("Prova.jpg")})));
    QCOMPARE(scripted.shown.size(), 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestPrintService::missingOrUnreadableImageStopsBeforeAnyOutput_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "ModX9.jpg"
                             << "Manca l'immagine della pagina del modulo \"ModX9.jpg\". La "
                                "stampa è stata annullata.";
    QTest::newRow("unreadable") << "Broken.jpg"
                                << "Non è stato possibile leggere l'immagine della pagina del "
                                   "modulo \"Broken.jpg\". La stampa è stata annullata.";
}

void TestPrintService::missingOrUnreadableImageStopsBeforeAnyOutput() {
    QFETCH(QString, image);
    QFETCH(QString, message);
    TempAppDir dir;
    dir.write(QStringLiteral("Broken.jpg"), "not an image");
    ScriptedDialogs scripted;
    FakePrinterDialogs printerDialogs;
    PrintService service(&printerDialogs);
    service.setPrinterAvailability([] { return false; });
    // The bad image is on the second page: nothing at all comes out.
    const PrintJob job = pagesJob({QStringLiteral("Prova.jpg"), image});
    QVERIFY(!service.print(job));
    QVERIFY(!service.exportPdf(job));
    QVERIFY(!service.preview(job));
    // print, exportPdf and preview each check every page image before opening any dialog or
    // writing any file. Each shows one message, so three dialogs appear in all and none of them is
    // a file chooser; only Broken.jpg remains in the folder.
    QCOMPARE(scripted.messages(), (QStringList{message, message, message}));
    QCOMPARE(scripted.shown.size(), 3); // no file dialog
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Broken.jpg")});
}

void TestPrintService::jobThatDrawsNothingAsksNothing() {
    TempAppDir dir;
    ScriptedDialogs scripted;
    FakePrinterDialogs printerDialogs;
    PrintService service(&printerDialogs);
    service.setPrinterAvailability([] { return false; });
    // A routine that draws nothing, and a job with no routine at all, both return false without
    // opening any dialog.
    QVERIFY(!service.print(PrintJob{QStringLiteral("Vuoto"), [](Sheet&) {}}));
    QVERIFY(!service.exportPdf(PrintJob{QStringLiteral("Vuoto"), {}}));
    QVERIFY(scripted.shown.isEmpty());
}

void TestPrintService::failedPdfLeavesTheOldFile() {
    TempAppDir dir;
    ScriptedDialogs scripted;
    dir.write(QStringLiteral("Broken.jpg"), "not an image");
    dir.write(QStringLiteral("out.pdf"), "older file");
    FakePrinterDialogs printerDialogs;
    PrintService service(&printerDialogs);
    // Straight to the file, without the dry run: the failure comes midway.
    QVERIFY(!service.writePdf(pagesJob({QStringLiteral("Prova.jpg"), QStringLiteral("Broken.jpg")}),
                              dir.filePath(QStringLiteral("out.pdf"))));
    // The failure keeps the old contents of out.pdf, and no other file is left in the folder. The
    // one message is the "unreadable image" text.
    QCOMPARE(dir.read(QStringLiteral("out.pdf")), QByteArray("older file"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("Broken.jpg"), QStringLiteral("out.pdf")}));
    QCOMPARE(scripted.messages().size(), 1);
    QVERIFY(
        scripted.messages().first().startsWith(QStringLiteral("Non è stato possibile leggere")));
}

void TestPrintService::unwritablePdfIsReported() {
    TempAppDir dir;
    ScriptedDialogs scripted;
    FakePrinterDialogs printerDialogs;
    PrintService service(&printerDialogs);
    // The folder "manca" does not exist, so the PDF cannot be written. The message names the full
    // path.
    const QString path = dir.filePath(QStringLiteral("manca/out.pdf"));
    QVERIFY(!service.writePdf(pagesJob({QStringLiteral("Prova.jpg")}), path));
    QCOMPARE(scripted.messages(),
             QStringList{QStringLiteral("Non è stato possibile scrivere il file \"") + path +
                         QStringLiteral("\". La stampa è stata annullata.")});
}

void TestPrintService::exportPdfAddsTheSuffix() {
    TempAppDir dir;
    ScriptedDialogs scripted;
    FakePrinterDialogs printerDialogs;
    PrintService service(&printerDialogs);
    service.setPrinterAvailability([] { return true; }); // export ignores the printer
    // The chosen name has no ".pdf", so exportPdf adds it. The dialog's title and suggested path
    // are checked as well.
    scripted.fileAnswers.enqueue(dir.filePath(QStringLiteral("esportato")));
    QVERIFY(
        service.exportPdf(pagesJob({QStringLiteral("Prova.jpg")}, QStringLiteral("Modello A5"))));
    QCOMPARE(scripted.shown.first().title, QStringLiteral("Esporta PDF"));
    QCOMPARE(scripted.shown.first().text, dir.filePath(QStringLiteral("Modello A5.pdf")));
    QVERIFY(dir.read(QStringLiteral("esportato.pdf")).startsWith("%PDF-"));

    // A stored work names the PDF and keeps it beside itself.
    programValues().workName = QStringLiteral("Villa Rossi");
    programValues().workFolder = dir.filePath(QStringLiteral("pratiche"));
    // No file answer is queued this time, so the dialog is cancelled and exportPdf returns false.
    // The only check is the suggested path: "<work name> - <title>.pdf" inside workFolder.
    QVERIFY(
        !service.exportPdf(pagesJob({QStringLiteral("Prova.jpg")}, QStringLiteral("Modello A5"))));
    QCOMPARE(scripted.shown.last().text,
             dir.filePath(QStringLiteral("pratiche/Villa Rossi - Modello A5.pdf")));
}

void TestPrintService::exportPdfAsksBeforeReplacingWhatIsNoPdf_data() {
    QTest::addColumn<QString>("answer");   // the name the chooser gives
    QTest::addColumn<QByteArray>("there"); // what the file ending in .pdf holds
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<bool>("replace");     // the answer to it
    const QString notPdf = QStringLiteral("Il file \"%1\" esiste e non è un PDF: il suo contenuto "
                                          "andrà perso. Sostituirlo con il PDF?");
    const QString exists = QStringLiteral("Il file \"%1\" esiste già. Sostituirlo?");
    // When the file chosen under its own name is already a PDF, no question is asked, and the
    // queued answer is never read. A non-PDF file gets the warning that its contents will be lost.
    // When the suffix was added, an existing file gets the plain "already exists" question. In
    // every row the answer decides whether the export happens and what exportPdf returns.
    QTest::newRow("an earlier PDF, chosen by its name")
        << "vecchio.pdf" << QByteArray("%PDF-1.4") << "" << true;
    QTest::newRow("a letter, kept")
        << "vecchio.pdf" << QByteArray("Gentile ingegnere") << notPdf << false;
    QTest::newRow("a letter, replaced")
        << "vecchio.pdf" << QByteArray("Gentile ingegnere") << notPdf << true;
    QTest::newRow("a PDF behind the suffix added, kept")
        << "vecchio" << QByteArray("%PDF-1.4") << exists << false;
    QTest::newRow("a PDF behind the suffix added, replaced")
        << "vecchio" << QByteArray("%PDF-1.4") << exists << true;
}

void TestPrintService::exportPdfAsksBeforeReplacingWhatIsNoPdf() {
    QFETCH(QString, answer);
    QFETCH(QByteArray, there);
    QFETCH(QString, question);
    QFETCH(bool, replace);
    TempAppDir dir;
    ScriptedDialogs scripted;
    FakePrinterDialogs printerDialogs;
    PrintService service(&printerDialogs);
    dir.write(QStringLiteral("vecchio.pdf"), there);
    scripted.fileAnswers.enqueue(dir.filePath(answer));
    scripted.questionAnswers.enqueue(replace);
    QCOMPARE(service.exportPdf(pagesJob({QStringLiteral("Prova.jpg")})), replace);
    const QString path = dir.filePath(QStringLiteral("vecchio.pdf"));
    // The question names the full path after the suffix has been added, which is vecchio.pdf in
    // every row.
    QCOMPARE(scripted.questions(),
             question.isEmpty() ? QStringList() : QStringList{question.arg(path)});
    if (replace)
        QVERIFY(dir.read(QStringLiteral("vecchio.pdf")).size() > 1000);
    else
        QCOMPARE(dir.read(QStringLiteral("vecchio.pdf")), there);
}

void TestPrintService::printerIsKeptForTheRun() {
    TempAppDir dir;
    FakePrinterDialogs printerDialogs;
    PrintService service(&printerDialogs);
    service.setPrinterAvailability([] { return true; });
    // setupPrinter returns the dialog's answer on each call. The printer the dialog last received
    // is the service's own object, kept for the whole run, and its resolution is
    // PainterSheet::Resolution.
    QVERIFY(service.setupPrinter());
    printerDialogs.answer = false;
    QVERIFY(!service.setupPrinter());
    QCOMPARE(printerDialogs.setups, 2);
    QCOMPARE(printerDialogs.lastPrinter, &service.printer());
    QCOMPARE(service.printer().resolution(), PainterSheet::Resolution);
}

void TestPrintService::printerPrintsTheJob() {
    TempAppDir dir;
    ScriptedDialogs scripted;
    FakePrinterDialogs printerDialogs;
    PrintService service(&printerDialogs);
    service.setPrinterAvailability([] { return true; });
    // The printer of the run, sent to a file instead of paper.
    service.printer().setOutputFormat(QPrinter::PdfFormat);
    service.printer().setOutputFileName(dir.filePath(QStringLiteral("spool.pdf")));
    // With a printer available, print opens no dialog, sets the printer's docName to the job title
    // and produces one page per image, three here.
    QVERIFY(service.print(pagesJob(
        {QStringLiteral("Prova.jpg"), QStringLiteral("Prova.jpg"), QStringLiteral("Prova.jpg")})));
    QVERIFY(scripted.shown.isEmpty());
    QCOMPARE(service.printer().docName(), QStringLiteral("Modello D"));
    QCOMPARE(pdfPageCount(dir.read(QStringLiteral("spool.pdf"))), 3);
}

void TestPrintService::previewRendersTheJob() {
    TempAppDir dir;
    ScriptedDialogs scripted;
    FakePrinterDialogs printerDialogs;
    printerDialogs.previewFile = dir.filePath(QStringLiteral("preview.pdf"));
    PrintService service(&printerDialogs);
    service.setPrinterAvailability([] { return false; });
    // preview succeeds without a printer and without any dialog. The fake paints the two pages
    // into previewFile.
    QVERIFY(service.preview(pagesJob({QStringLiteral("Prova.jpg"), QStringLiteral("Prova.jpg")})));
    QCOMPARE(pdfPageCount(dir.read(QStringLiteral("preview.pdf"))), 2);
    QVERIFY(scripted.shown.isEmpty());
}

// The same QTEST_MAIN and .moc pairing as in the other test file, since this Q_OBJECT class is
// also defined in a .cpp file.
QTEST_MAIN(TestPrintService)
#include "tst_printservice.moc"
