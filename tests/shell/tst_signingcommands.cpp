/*
 * Drives the signing commands of the main window end to end against a throwaway PKI built once in
 * initTestCase, whose authority and signer are written into one PKCS#12 file that every test
 * reuses. Each export or signing test builds a Fixture, queues the signer choice and password that
 * the scripted signing prompts will hand out, queues the file-dialog answer, triggers a menu entry
 * by object name and then checks the messages shown, the files on disk and, through
 * verifySignedFile, that the signatures hold. The last test talks to a SoftHSM token through
 * SignerChoiceDialog and is skipped where SoftHSM is missing.
 */
#include "app/programwindows.h"
#include "core/signing/signatureverification.h"
#include "core/signing/signerchoice.h"
#include "core/signing/trustedauthorities.h"
#include "shell/mainwindow.h"
#include "shell/worksession.h"
#include "support/programfixture.h"
#include "support/scriptedsigning.h"
#include "support/testpki.h"
#include "ui/signing/signatureswindow.h"
#include "ui/signing/signerchoicedialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

// The signing commands as the user meets them: "Esporta fascicolo..." with
// a signature, "Firma file...", "Verifica firme..." and the choice of the
// signer, remembered from one export to the next.
class TestSigningCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dossierSignedWithOnePassword();
    void wrongPasswordLeavesTheFolderAsItWas();
    void signFileAddsAnEnvelopeBeside();
    void verificationWindowShowsAndExtracts();
    void choiceDialogListsTheTokenAndKeepsTheChoice();

private:
    // Lives as long as the test object, so the PKCS#12 file written in initTestCase stays on disk
    // for every test and is removed with the directory at the end.
    QTemporaryDir m_keys;
    QString m_p12;
    testpki::Identity m_authority;
    testpki::Identity m_signer;
};

namespace {

struct Fixture : SampleProgram {
    // Queues read in order by the signing prompts; it also records each password prompt text,
    // which the dossier test compares.
    ScriptedSigningPrompts signing;

    // The next signing is in `format` with the PKCS#12 file `p12`, whose
    // password is asked once and given as `password`.
    SignerChoice chooseSigner(SignatureFormat format, const QString& p12,
                              const QByteArray& password) {
        SignerChoice choice;
        choice.format = format;
        // Selects the PKCS#12 file rather than a token; the token test checks the opposite, that a
        // card choice has pkcs12 false.
        choice.pkcs12 = true;
        choice.pkcs12File = p12;
        // The card module the user chose before, kept beside the file's
        // choice: whether the machine has a module of its own (OpenSC) must
        // not change what is kept.
        choice.module = QStringLiteral("/opt/carta/modulo-pkcs11.so");
        // One choice and one password are queued per call, matching the single signing command
        // each test triggers.
        signing.choices.enqueue(choice);
        signing.secrets.enqueue(password);
        return choice;
    }
    QStringList entriesOf(const QString& folder) const {
        // Hidden entries are listed too and the list is sorted by name, so any leftover temporary
        // file would change the count or the exact list the tests compare.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
};

} // namespace

void TestSigningCommands::initTestCase() {
    m_authority = testpki::makeAuthority(QStringLiteral("Autorità di prova"));
    m_signer = testpki::makeSigner(m_authority, QStringLiteral("Rossi"), QStringLiteral("Mario"),
                                   QStringLiteral("RSSMRA80A01F839X"));
    m_p12 = QDir(m_keys.path()).filePath(QStringLiteral("rossi.p12"));
    // The password written here is the one the passing tests give; the wrong-password test hands a
    // different one to the prompt.
    QVERIFY(testpki::writePkcs12(m_p12, m_signer, m_authority, "segreta"));
}

void TestSigningCommands::dossierSignedWithOnePassword() {
    Fixture f;
    const SignerChoice choice = f.chooseSigner(SignatureFormat::Cades, m_p12, "segreta");
    const QString folder = f.appDir.filePath(QStringLiteral("fascicolo"));
    f.dialogs.fileAnswers.enqueue(folder);
    // The checks that follow run right after trigger returns, so the whole export, prompts and
    // writing included, finishes inside this call.
    f.window.entry(QStringLiteral("mnufesportafascicolo"))->trigger();

    // A single prompt for an export of 11 files: the password is asked once for the whole dossier,
    // not once per file.
    QCOMPARE(f.signing.secretPrompts,
             QStringList{QStringLiteral("Password del file \"rossi.p12\":")});
    QCOMPARE(f.dialogs.messages(),
             QStringList{QStringLiteral("Fascicolo firmato scritto nella cartella \"%1\": 11 file.")
                             .arg(folder)});
    const QStringList files = f.entriesOf(folder);
    QCOMPARE(files.size(), 11);
    for (const QString& name : files) {
        QVERIFY2(name.endsWith(QLatin1String(".pdf.p7m")), qPrintable(name));
        // With no trusted authorities, allIntact can only be judging signature integrity; the
        // verification window below reports the same case as an unverified certificate.
        QVERIFY(verifySignedFile(QDir(folder).filePath(name), TrustedAuthorities{},
                                 QDateTime::currentDateTimeUtc())
                    .allIntact());
    }
    // The next export offers the same signer.
    QCOMPARE(readSignerChoice(), choice);
}

void TestSigningCommands::wrongPasswordLeavesTheFolderAsItWas() {
    Fixture f;
    // Same flow as the passing export, but the queued password does not open the file.
    f.chooseSigner(SignatureFormat::Pades, m_p12, "sbagliata");
    const QString folder = f.appDir.filePath(QStringLiteral("fascicolo"));
    QVERIFY(QDir().mkpath(folder));
    // A file already in the folder proves that a failed export neither removes what was there nor
    // leaves partly written envelopes beside it.
    f.appDir.write(QStringLiteral("fascicolo/nota.txt"), "resta");
    f.dialogs.fileAnswers.enqueue(folder);
    f.window.entry(QStringLiteral("mnufesportafascicolo"))->trigger();
    QCOMPARE(f.dialogs.messages(),
             QStringList{QStringLiteral("Password errata per il file \"rossi.p12\".")});
    QCOMPARE(f.entriesOf(folder), QStringList{QStringLiteral("nota.txt")});
}

void TestSigningCommands::signFileAddsAnEnvelopeBeside() {
    Fixture f;
    f.chooseSigner(SignatureFormat::Cades, m_p12, "segreta");
    f.appDir.write(QStringLiteral("relazione.pdf"), "%PDF-1.4 la relazione");
    f.dialogs.fileAnswers.enqueue(f.appDir.filePath(QStringLiteral("relazione.pdf")));
    f.window.entry(QStringLiteral("mnuffirmafile"))->trigger();
    // The envelope takes the source name plus ".p7m" and sits in the same folder.
    const QString envelope = f.appDir.filePath(QStringLiteral("relazione.pdf.p7m"));
    QCOMPARE(f.dialogs.messages(),
             QStringList{QStringLiteral("File firmato: \"%1\".").arg(envelope)});
    const VerifiedFile verified =
        verifySignedFile(envelope, TrustedAuthorities{}, QDateTime::currentDateTimeUtc());
    QVERIFY(verified.allIntact());
    // The bytes carried inside the envelope are exactly the bytes of the signed file.
    QCOMPARE(verified.content, QByteArray("%PDF-1.4 la relazione"));
}

void TestSigningCommands::verificationWindowShowsAndExtracts() {
    Fixture f;
    f.chooseSigner(SignatureFormat::Cades, m_p12, "segreta");
    f.appDir.write(QStringLiteral("tavola.pdf"), "%PDF-1.4 la tavola");
    f.dialogs.fileAnswers.enqueue(f.appDir.filePath(QStringLiteral("tavola.pdf")));
    f.window.entry(QStringLiteral("mnuffirmafile"))->trigger();

    // The window is looked up as a child of the main window, so the menu command creates it under
    // it and shows it.
    f.window.entry(QStringLiteral("mnufverificafirme"))->trigger();
    auto* window = f.window.findChild<SignaturesWindow*>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // One envelope and one plain file: the list keeps this order, one top-level row per file.
    window->verifyFiles({f.appDir.filePath(QStringLiteral("tavola.pdf.p7m")),
                         f.appDir.filePath(QStringLiteral("tavola.pdf"))});
    auto* list = window->findChild<QTreeWidget*>(QStringLiteral("lstfirme"));
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("tavola.pdf.p7m: firme integre"));
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("tavola.pdf: ") + NotSignedMessage);
    QStringList lines;
    // Under the envelope row, the first child is the signature; its own children are the detail
    // lines checked next.
    QTreeWidgetItem* signature = list->topLevelItem(0)->child(0);
    for (int i = 0; i < signature->childCount(); ++i)
        lines << signature->child(i)->text(0);
    QVERIFY(lines.contains(QStringLiteral("Firmatario: Rossi Mario (RSSMRA80A01F839X)")));
    QVERIFY(lines.contains(QStringLiteral("firma integra; certificato non verificato")));

    auto* extract = window->findChild<QPushButton*>(QStringLiteral("cmdestrai"));
    // Extraction is enabled only when a signature row is selected; the unsigned file's row
    // disables it.
    list->setCurrentItem(list->topLevelItem(1));
    QVERIFY(!extract->isEnabled());
    list->setCurrentItem(signature);
    QVERIFY(extract->isEnabled());
    const QString target = f.appDir.filePath(QStringLiteral("estratta.pdf"));
    f.dialogs.fileAnswers.enqueue(target);
    extract->click();
    // Extraction writes the envelope's content to the path answered in the save dialog, here the
    // original bytes of the signed file.
    QCOMPARE(f.appDir.read(QStringLiteral("estratta.pdf")), QByteArray("%PDF-1.4 la tavola"));
    window->close();
}

void TestSigningCommands::choiceDialogListsTheTokenAndKeepsTheChoice() {
    TempAppDir appDir;
    ScriptedDialogs dialogs;
    QTemporaryDir tokenDir;
    // The temporary folders above are created before the skip and simply removed when the test
    // returns.
    if (!testpki::SoftHsmToken::available())
        QSKIP("SoftHSM2 non installato (scripts/install-deps lo installa)");
    testpki::SoftHsmToken token(tokenDir.path(), QStringLiteral("Carta"), "1234");
    QVERIFY(token.isReady());
    // The key is stored with the one-byte id 0x0a; the dialog reports that id back as the hex text
    // "0a".
    QVERIFY(token.store(m_signer, "\x0a", QStringLiteral("firma")));

    SignerChoice last;
    last.format = SignatureFormat::Pades;
    last.module = testpki::SoftHsmToken::module();
    // The dialog is seeded with the last choice, PAdES and the SoftHSM module, and has already
    // listed the token's certificates when constructed.
    SignerChoiceDialog dialog(last);
    auto* certificates = dialog.findChild<QComboBox*>(QStringLiteral("cbocertificato"));
    QCOMPARE(certificates->count(), 1);
    QVERIFY2(certificates->itemText(0).startsWith(
                 QStringLiteral("Rossi Mario (RSSMRA80A01F839X) - Autorità di prova - valido dal")),
             qPrintable(certificates->itemText(0)));
    const SignerChoice chosen = dialog.choice();
    QCOMPARE(chosen.format, std::optional(SignatureFormat::Pades));
    QCOMPARE(chosen.token, QStringLiteral("Carta"));
    QCOMPARE(chosen.certificate, QStringLiteral("0a"));
    QVERIFY(!chosen.pkcs12);
    // Index 0 of the signature combo means no signature: the certificate combo is disabled and the
    // choice carries no format.
    dialog.findChild<QComboBox*>(QStringLiteral("cbofirma"))->setCurrentIndex(0);
    QVERIFY(!certificates->isEnabled());
    QVERIFY(!dialog.choice().format);
    // Kept in the working folder, read back the same.
    QVERIFY(writeSignerChoice(chosen));
    QCOMPARE(readSignerChoice(), chosen);
}

QTEST_MAIN(TestSigningCommands)
#include "tst_signingcommands.moc"
