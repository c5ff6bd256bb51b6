/*
 * Tests digital signing and verification end to end with a throwaway PKI from testpki. It holds a
 * test authority, a valid signer kept in a password-protected PKCS#12 file, and an expired signer.
 * When SoftHSM2 is available, both signers are also stored in software tokens for the PKCS#11
 * cases; otherwise those cases skip. Envelopes from signCades and PDFs from signPades are read
 * back with verifySignatures and cross-checked by openssl, pdfsig and pdfinfo run as child
 * processes. The command line runs in-process through runCommandLine, with the secret passed over
 * a pipe. initTestCase builds the files every later case reads.
 */
#include "cli/commandline.h"
#include "core/signing/cadessignature.h"
#include "core/signing/filesigning.h"
#include "core/signing/padessignature.h"
#include "core/signing/pdfsignatures.h"
#include "core/signing/pkcs11token.h"
#include "core/signing/pkcs12key.h"
#include "core/signing/signaturereport.h"
#include "core/signing/signatureverification.h"
#include "core/signing/trustedauthorities.h"
#include "core/work/dossierexport.h"
#include "forms/forms.h"

#include "support/pdfprobe.h"
#include "support/tempappdir.h"
#include "support/testpki.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace testpki;

namespace {

// PRATELIA_SOURCE_DIR comes from the build and points to the sample work used for every export
// here.
const QString SamplePath = QStringLiteral(PRATELIA_SOURCE_DIR "/examples/esempio.pratelia");
const QByteArray Pin("246810");
const QByteArray Password("segreta");
const QString TokenLabel = QStringLiteral("Firma Rossi");

// An unreadable or missing file yields an empty array, so comparisons fail on content instead of
// erroring.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY here returns from this helper only; the failure is still recorded for the
// running test.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Everything in a folder with its bytes, hidden entries too.
QMap<QString, QByteArray> contentsOf(const QString& folder) {
    QMap<QString, QByteArray> contents;
    const QDir dir(folder);
    // Hidden entries are included, so a hidden leftover file would also break the before/after
    // comparison.
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        contents.insert(name, bytesOf(dir.filePath(name)));
    return contents;
}

struct Tool {
    // -1 stays when the process did not finish in time; output stays empty then.
    int exitCode = -1;
    QString output;
};

Tool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    // Merged channels put the tool's errors into output, which the QVERIFY2 messages print.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// The command line with the PIN or password written into a pipe, as a
// script passes it with --pin-fd.
int runWithSecret(QStringList arguments, const QByteArray& secret) {
    // The secret and a newline are written, then the write end is closed so the reader sees end of
    // input. runCommandLine runs in this process, so the read descriptor's number is valid for it.
    // The read end is closed once the command returns.
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    (void)!::write(fds[1], secret.constData(), size_t(secret.size()));
    (void)!::write(fds[1], "\n", 1);
    ::close(fds[1]);
    arguments << QStringLiteral("--pin-fd") << QString::number(fds[0]);
    const int code =
        runCommandLine(programForms(), QStringList{QStringLiteral("pratelia")} + arguments);
    ::close(fds[0]);
    return code;
}

} // namespace

class TestSigning : public QObject {
    Q_OBJECT

private:
    // Every file the cases create lives here: the PKCS#12, the authority's PEM, the token store,
    // and the exported folders.
    QTemporaryDir m_dir;
    Identity m_authority;
    Identity m_signer;
    Identity m_expired;
    QString m_p12;
    QString m_authorityPem;
    // A unique_ptr lets the folder be made in initTestCase and released in cleanupTestCase.
    std::unique_ptr<TempAppDir> m_appDir;
    // Set only after both tokens were stored; each PKCS#11 case skips when it is false.
    bool m_token = false;

    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    std::unique_ptr<SigningKey> p12Key() const {
        Secret password{QByteArray(Password)};
        // Opened with the right password at the current time. The key is null if opening fails.
        return openPkcs12(m_p12, password, QDateTime::currentDateTimeUtc()).key;
    }
    TrustedAuthorities trusted() const {
        // trustedAuthoritiesFolder holds the authority's PEM copied there by initTestCase. This is
        // why signatures from the test signer count as trusted.
        return TrustedAuthorities::fromFolder(trustedAuthoritiesFolder());
    }
    // A small PDF of the program's own: the first file of the sample dossier.
    QString samplePdf() {
        // The dossier is exported only once, and later calls reuse the folder. The first file is
        // the one whose name begins "01 ". The result is empty when none exists.
        const QString folder = path(QStringLiteral("pdf"));
        if (!QFile::exists(folder))
            exportDossier(programForms(), readWorkFile(SamplePath).work.value_or(WorkFile{}),
                          folder, PrintOptions{});
        const QStringList pdfs = QDir(folder).entryList({QStringLiteral("01 *.pdf")});
        return pdfs.isEmpty() ? QString() : QDir(folder).filePath(pdfs.constFirst());
    }

private slots:
    // Order matters: the app folder exists before trustedAuthoritiesFolder is created and filled.
    // The PKCS#12 and the PEM are written before the copy into it.
    void initTestCase() {
        m_appDir = std::make_unique<TempAppDir>();
        m_authority = makeAuthority(QStringLiteral("Autorità di prova"));
        m_signer = makeSigner(m_authority, QStringLiteral("Rossi"), QStringLiteral("Mario"),
                              QStringLiteral("RSSMRA80A01F839X"));
        m_expired = makeSigner(m_authority, QStringLiteral("Bianchi"), QStringLiteral("Anna"),
                               QStringLiteral("BNCNNA75B41F839K"), -400, -30);
        m_p12 = path(QStringLiteral("rossi.p12"));
        QVERIFY(writePkcs12(m_p12, m_signer, m_authority, Password));
        m_authorityPem = path(QStringLiteral("autorita.pem"));
        QVERIFY(writePem(m_authorityPem, m_authority.certificate.get()));
        QVERIFY(QDir().mkpath(trustedAuthoritiesFolder()));
        QVERIFY(QFile::copy(m_authorityPem,
                            QDir(trustedAuthoritiesFolder()).filePath(QStringLiteral("ca.pem"))));

        // Both tokens share one store folder under different labels, with object ids 01 and 02.
        // tokenListsItsSigners relies on the 01 id.
        if (SoftHsmToken::available()) {
            SoftHsmToken token(path(QStringLiteral("softhsm")), TokenLabel, Pin);
            QVERIFY(token.isReady());
            QVERIFY(token.store(m_signer, QByteArray::fromHex("01"), QStringLiteral("firma")));
            SoftHsmToken expired(path(QStringLiteral("softhsm")), QStringLiteral("Scaduto"), Pin);
            QVERIFY(expired.isReady());
            QVERIFY(expired.store(m_expired, QByteArray::fromHex("02"), QStringLiteral("firma")));
            m_token = true;
        }
    }

    // Releasing the TempAppDir here ends its life at the end of the run rather than at static
    // destruction.
    void cleanupTestCase() { m_appDir.reset(); }

    void certificateDescribed() {
        // The holder reads surname then given name. Only the authority's certificate has authority
        // set, and the signer's has nonRepudiation.
        const CertificateInfo info = describeCertificate(m_signer.certificate.get());
        QCOMPARE(info.holder, QStringLiteral("Rossi Mario"));
        QCOMPARE(info.codiceFiscale, QStringLiteral("RSSMRA80A01F839X"));
        QCOMPARE(info.issuer, QStringLiteral("Autorità di prova"));
        QVERIFY(info.nonRepudiation);
        QVERIFY(!info.authority);
        QVERIFY(describeCertificate(m_authority.certificate.get()).authority);
    }

    void tokenListsItsSigners() {
        if (!m_token)
            QSKIP("SoftHSM2 non installato (scripts/install-deps lo installa)");
        QString error;
        const auto module = Pkcs11Module::load(SoftHsmToken::module(), &error);
        QVERIFY2(module, qPrintable(error));
        QStringList labels;
        // Every token must hold exactly one certificate, as each was given one in initTestCase.
        for (const TokenInfo& token : module->tokens()) {
            labels << token.label;
            QCOMPARE(token.certificates.size(), 1);
        }
        QVERIFY(labels.contains(TokenLabel));
        QVERIFY(labels.contains(QStringLiteral("Scaduto")));
        const auto tokens = module->tokens();
        for (const TokenInfo& token : tokens)
            if (token.label == TokenLabel) {
                QCOMPARE(token.certificates.constFirst().codiceFiscale,
                         QStringLiteral("RSSMRA80A01F839X"));
                QCOMPARE(hexId(token.certificates.constFirst().id), QStringLiteral("01"));
            }
    }

    // Each refusal is one Italian line, given before anything is signed.
    void keysRefused_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("PIN errato") << "pin"
                                    << "PIN errato";
        QTest::newRow("certificato scaduto")
            << "expired"
            << "Il certificato di Bianchi Anna (BNCNNA75B41F839K) è scaduto il";
        QTest::newRow("token assente") << "notoken"
                                       << "Il dispositivo di firma \"Altro\" non è collegato.";
        QTest::newRow("certificato assente")
            << "nocert"
            << "Sul dispositivo di firma non c'è il certificato \"ff\".";
        QTest::newRow("modulo che non si carica")
            << "module"
            << "Il modulo PKCS#11 \"/nessun/modulo.so\" non si carica";
        QTest::newRow("password PKCS#12 errata") << "p12"
                                                 << "Password errata per il file \"rossi.p12\".";
    }
    void keysRefused() {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QString error;
        if (source == QLatin1String("p12")) {
            Secret wrong{QByteArray("sbagliata")};
            error = openPkcs12(m_p12, wrong, now).error;
        } else if (source == QLatin1String("module")) {
            QVERIFY(!Pkcs11Module::load(QStringLiteral("/nessun/modulo.so"), &error));
        } else {
            if (!m_token)
                QSKIP("SoftHSM2 non installato (scripts/install-deps lo installa)");
            const auto module = Pkcs11Module::load(SoftHsmToken::module(), &error);
            QVERIFY(module);
            // "Altro" names no token that exists, and "ff" names no certificate id on it. Only the
            // "pin" row uses a wrong PIN; the others give the right one, so each fails for its own
            // reason alone.
            const QString token = source == QLatin1String("expired")   ? QStringLiteral("Scaduto")
                                  : source == QLatin1String("notoken") ? QStringLiteral("Altro")
                                                                       : TokenLabel;
            const QString certificate =
                source == QLatin1String("nocert") ? QStringLiteral("ff") : QString();
            Secret pin{source == QLatin1String("pin") ? QByteArray("000000") : QByteArray(Pin)};
            const OpenedKey opened = module->open(token, certificate, pin, now);
            QVERIFY(!opened.key);
            error = opened.error;
        }
        QVERIFY2(error.startsWith(expected), qPrintable(error));
    }

    // Signed with a file or with the token, every envelope reads back with
    // its signer, and OpenSSL's own verifier agrees.
    void cadesEnvelope_data() {
        QTest::addColumn<bool>("token");
        QTest::newRow("PKCS#12") << false;
        QTest::newRow("PKCS#11") << true;
    }
    // The same checks run for a key from the file and one from the token. The signing time must be
    // within 120 s of now, and the unwrapped content must equal the bytes signed.
    void cadesEnvelope() {
        QFETCH(bool, token);
        std::unique_ptr<SigningKey> key;
        std::unique_ptr<Pkcs11Module> module;
        if (token) {
            if (!m_token)
                QSKIP("SoftHSM2 non installato (scripts/install-deps lo installa)");
            QString error;
            module = Pkcs11Module::load(SoftHsmToken::module(), &error);
            Secret pin{QByteArray(Pin)};
            key = module->open(TokenLabel, {}, pin, QDateTime::currentDateTimeUtc()).key;
        } else {
            key = p12Key();
        }
        QVERIFY(key);
        const QByteArray content("%PDF-1.4 il documento firmato\n");
        const SignedBytes envelope = signCades(content, *key);
        QVERIFY2(!envelope.bytes.isEmpty(), qPrintable(envelope.error));

        const VerifiedFile verified =
            verifySignatures(envelope.bytes, trusted(), QDateTime::currentDateTimeUtc());
        QVERIFY(verified.error.isEmpty());
        QCOMPARE(verified.signatures.size(), 1);
        const SignatureCheck& check = verified.signatures.constFirst();
        QCOMPARE(check.signer.holder, QStringLiteral("Rossi Mario"));
        QCOMPARE(check.signer.codiceFiscale, QStringLiteral("RSSMRA80A01F839X"));
        QVERIFY(check.intact);
        QVERIFY(check.trusted);
        QCOMPARE(check.validity, SignerValidity::Valid);
        QVERIFY(qAbs(check.signingTime.secsTo(QDateTime::currentDateTimeUtc())) < 120);
        QCOMPARE(verified.content, content);

        const QString p7m = path(QStringLiteral("envelope.pdf.p7m"));
        writeBytes(p7m, envelope.bytes);
        // -binary keeps openssl from changing line endings, so out.pdf can be compared byte for
        // byte.
        const Tool openssl =
            run(QStringLiteral("openssl"),
                {QStringLiteral("cms"), QStringLiteral("-verify"), QStringLiteral("-binary"),
                 QStringLiteral("-inform"), QStringLiteral("DER"), QStringLiteral("-in"), p7m,
                 QStringLiteral("-CAfile"), m_authorityPem, QStringLiteral("-out"),
                 path(QStringLiteral("out.pdf"))});
        QVERIFY2(openssl.exitCode == 0, qPrintable(openssl.output));
        QCOMPARE(bytesOf(path(QStringLiteral("out.pdf"))), content);
        // The CAdES attribute naming the signer's certificate is there.
        const Tool printed =
            run(QStringLiteral("openssl"),
                {QStringLiteral("cms"), QStringLiteral("-cmsout"), QStringLiteral("-print"),
                 QStringLiteral("-inform"), QStringLiteral("DER"), QStringLiteral("-in"), p7m});
        QVERIFY(printed.output.contains(QLatin1String("id-smime-aa-signingCertificateV2")));
        QVERIFY(printed.output.contains(QLatin1String("signingTime")));
    }

    // A second signature on a .p7m is a signer beside the first, not a
    // .p7m inside another; nested envelopes made elsewhere read too.
    void cadesSecondSignatureAndNesting() {
        // Signing an envelope again adds a second signer to it, so both report envelope 0. The
        // content is still the original bytes, not the first envelope.
        const std::unique_ptr<SigningKey> key = p12Key();
        QVERIFY(key);
        const QByteArray content("il documento");
        const QByteArray once = signCades(content, *key).bytes;
        const QByteArray twice = signCades(once, *key).bytes;
        QVERIFY(!twice.isEmpty());
        VerifiedFile verified = verifySignatures(twice, trusted(), QDateTime::currentDateTimeUtc());
        QCOMPARE(verified.signatures.size(), 2);
        QVERIFY(verified.allIntact());
        QCOMPARE(verified.signatures[1].envelope, 0);
        QCOMPARE(verified.content, content);
        const QString p7m = path(QStringLiteral("twice.p7m"));
        writeBytes(p7m, twice);
        const Tool openssl =
            run(QStringLiteral("openssl"),
                {QStringLiteral("cms"), QStringLiteral("-verify"), QStringLiteral("-inform"),
                 QStringLiteral("DER"), QStringLiteral("-in"), p7m, QStringLiteral("-CAfile"),
                 m_authorityPem, QStringLiteral("-out"), QStringLiteral("/dev/null")});
        QVERIFY2(openssl.exitCode == 0, qPrintable(openssl.output));

        // The envelope signed again as a file of its own, by another program.
        const QString key12 = path(QStringLiteral("key.pem"));
        const QString cert12 = path(QStringLiteral("cert.pem"));
        // -nodes writes the unencrypted key and its certificate into one PEM, which then serves as
        // openssl's -signer. The password matches the Password constant.
        QVERIFY(run(QStringLiteral("openssl"),
                    {QStringLiteral("pkcs12"), QStringLiteral("-in"), m_p12,
                     QStringLiteral("-nodes"), QStringLiteral("-passin"),
                     QStringLiteral("pass:segreta"), QStringLiteral("-out"), key12})
                    .exitCode == 0);
        const QString nested = path(QStringLiteral("nested.p7m.p7m"));
        const Tool sign =
            run(QStringLiteral("openssl"),
                {QStringLiteral("cms"), QStringLiteral("-sign"), QStringLiteral("-binary"),
                 QStringLiteral("-nodetach"), QStringLiteral("-outform"), QStringLiteral("DER"),
                 QStringLiteral("-in"), p7m, QStringLiteral("-signer"), key12,
                 QStringLiteral("-out"), nested});
        QVERIFY2(sign.exitCode == 0, qPrintable(sign.output));
        Q_UNUSED(cert12);
        // The openssl signature wraps the envelope, so three signatures are found: index 0 at
        // envelope 0 and index 2 at envelope 1. The innermost content still comes out.
        verified = verifySignatures(bytesOf(nested), trusted(), QDateTime::currentDateTimeUtc());
        QCOMPARE(verified.signatures.size(), 3);
        QCOMPARE(verified.signatures[0].envelope, 0);
        QCOMPARE(verified.signatures[2].envelope, 1);
        QVERIFY(verified.allIntact());
        QCOMPARE(verified.content, content);
    }

    // PAdES on the program's own PDF/A: pdfsig agrees, the PDF/A
    // identification stays, and a second signature leaves the first valid.
    void padesTwice() {
        // startsWith(original) shows the signature is appended after the untouched original bytes.
        // The second signing appends again, and pdfsig must call both signatures valid.
        const QString pdf = samplePdf();
        QVERIFY(!pdf.isEmpty());
        const std::unique_ptr<SigningKey> key = p12Key();
        QVERIFY(key);
        const QByteArray original = bytesOf(pdf);
        const SignedBytes once = signPades(original, *key, QDateTime::currentDateTimeUtc());
        QVERIFY2(!once.bytes.isEmpty(), qPrintable(once.error));
        QVERIFY(once.bytes.startsWith(original));
        const SignedBytes twice = signPades(once.bytes, *key, QDateTime::currentDateTimeUtc());
        QVERIFY2(!twice.bytes.isEmpty(), qPrintable(twice.error));

        const VerifiedFile verified =
            verifySignatures(twice.bytes, trusted(), QDateTime::currentDateTimeUtc());
        QVERIFY2(verified.error.isEmpty(), qPrintable(verified.error));
        QCOMPARE(verified.signatures.size(), 2);
        QVERIFY(verified.allIntact());
        QVERIFY(verified.signatures[0].trusted);

        const QString signedPdf = path(QStringLiteral("firmato.pdf"));
        writeBytes(signedPdf, twice.bytes);
        const Tool pdfsig = run(QStringLiteral("pdfsig"), {signedPdf});
        QCOMPARE(pdfsig.output.count(QLatin1String("Signature Validation: Signature is Valid.")),
                 2);
        QVERIFY2(pdfsig.output.contains(QLatin1String("ETSI.CAdES.detached")),
                 qPrintable(pdfsig.output));
        // The PDF/A identification must still be in the signed bytes. A zero exit from pdfinfo
        // shows the file still parses.
        QVERIFY(twice.bytes.contains("pdfaid:part"));
        const Tool info = run(QStringLiteral("pdfinfo"), {signedPdf});
        QVERIFY2(info.exitCode == 0, qPrintable(info.output));
    }

    // One byte changed anywhere the signature covers is caught.
    void flippedByteCaught_data() {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("CAdES") << false;
        QTest::newRow("PAdES") << true;
    }
    // The target is a spot the signature covers: just after "/Producer" in the signed PDF, or
    // inside "1000" in the envelope. at > 0 fails if the text is missing. Flipping the low bit
    // keeps the file readable as signed, hence an empty error, but no longer intact.
    void flippedByteCaught() {
        QFETCH(bool, pdf);
        const std::unique_ptr<SigningKey> key = p12Key();
        QVERIFY(key);
        QByteArray bytes;
        qsizetype at = 0;
        if (pdf) {
            bytes = signPades(bytesOf(samplePdf()), *key, QDateTime::currentDateTimeUtc()).bytes;
            at = bytes.indexOf("/Producer");
        } else {
            bytes = signCades(QByteArray("importo: 1000 euro"), *key).bytes;
            at = bytes.indexOf("1000");
        }
        QVERIFY(at > 0);
        QVERIFY(verifySignatures(bytes, trusted(), QDateTime::currentDateTimeUtc()).allIntact());
        bytes[at + 1] = char(bytes[at + 1] ^ 0x01);
        const VerifiedFile verified =
            verifySignatures(bytes, trusted(), QDateTime::currentDateTimeUtc());
        QVERIFY(verified.error.isEmpty());
        QVERIFY(!verified.allIntact());
        QVERIFY(signatureReport(verified.signatures.constFirst()).contains(AlteredMessage));
    }

    // Without the authority among the trusted ones the signature is still
    // intact, but says its certificate could not be verified.
    void untrustedCertificateSaidPlainly() {
        // An empty TrustedAuthorities knows no authority, so intactness and trust are checked
        // separately.
        const std::unique_ptr<SigningKey> key = p12Key();
        const QByteArray envelope = signCades(QByteArray("testo"), *key).bytes;
        const VerifiedFile verified =
            verifySignatures(envelope, TrustedAuthorities{}, QDateTime::currentDateTimeUtc());
        QVERIFY(verified.allIntact());
        QVERIFY(!verified.signatures.constFirst().trusted);
        QVERIFY(signatureReport(verified.signatures.constFirst()).contains(UnverifiedMessage));
    }

    // Files not signed or damaged: one line, no crash.
    void notSignedOrDamaged_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("testo") << QByteArray("solo testo") << NotSignedMessage;
        QTest::newRow("vuoto") << QByteArray() << NotSignedMessage;
        QTest::newRow("PDF non firmato")
            << QByteArray("%PDF-1.4\n1 0 obj<<>>endobj\n%%EOF\n") << NotSignedMessage;
        QTest::newRow("DER troncato")
            << QByteArray::fromHex("3082ffff06092a864886f70d010702") << DamagedSignatureMessage;
        QTest::newRow("ByteRange fuori dal file")
            << QByteArray("%PDF-1.4\n<</ByteRange [0 10 99999 5]/Contents <00>>>\n")
            << DamagedSignatureMessage;
        QTest::newRow("buco che non è /Contents")
            << QByteArray("%PDF-1.4\n<</ByteRange [0 12 20 10]/Contents <00>>>\n%%EOF\n")
            << DamagedSignatureMessage;
        QTest::newRow("firma che non è CMS")
            << QByteArray("%PDF-1.4\n<</ByteRange [0 39 45 5]/Contents <0102>>>\n%%EOF\n")
            << DamagedSignatureMessage;
    }
    void notSignedOrDamaged() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const VerifiedFile verified =
            verifySignatures(bytes, trusted(), QDateTime::currentDateTimeUtc());
        QCOMPARE(verified.error, error);
        QVERIFY(!verified.allIntact());
    }

    // The sample dossier exported and signed from the command line, both
    // ways, with the token: every file verifies with --verify and with
    // the independent verifiers.
    void dossierSigned_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("cades") << "cades";
        QTest::newRow("pades") << "pades";
    }
    // The export is signed through the token with the PIN on the pipe. CAdES must name each file
    // .pdf.p7m and PAdES keep .pdf. Every file must pass openssl or pdfsig, and then --verify on
    // all of them together must return 0.
    void dossierSigned() {
        QFETCH(QString, format);
        if (!m_token)
            QSKIP("SoftHSM2 non installato (scripts/install-deps lo installa)");
        const QString folder = path(QStringLiteral("fascicolo-") + format);
        QCOMPARE(runWithSecret({QStringLiteral("--export-dossier"), folder, SamplePath,
                                QStringLiteral("--sign"), format, QStringLiteral("--pkcs11"),
                                SoftHsmToken::module(), QStringLiteral("--token"), TokenLabel},
                               Pin),
                 0);
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        QVERIFY(files.size() > 5);
        QStringList paths;
        for (const QString& name : files) {
            const QString file = QDir(folder).filePath(name);
            paths << file;
            if (format == QLatin1String("cades")) {
                QVERIFY2(name.endsWith(QLatin1String(".pdf.p7m")), qPrintable(name));
                const Tool openssl = run(QStringLiteral("openssl"),
                                         {QStringLiteral("cms"), QStringLiteral("-verify"),
                                          QStringLiteral("-binary"), QStringLiteral("-inform"),
                                          QStringLiteral("DER"), QStringLiteral("-in"), file,
                                          QStringLiteral("-CAfile"), m_authorityPem,
                                          QStringLiteral("-out"), QStringLiteral("/dev/null")});
                QVERIFY2(openssl.exitCode == 0, qPrintable(name + openssl.output));
            } else {
                QVERIFY2(name.endsWith(QLatin1String(".pdf")), qPrintable(name));
                const Tool pdfsig = run(QStringLiteral("pdfsig"), {file});
                QVERIFY2(pdfsig.output.contains(
                             QLatin1String("Signature Validation: Signature is Valid.")),
                         qPrintable(name + pdfsig.output));
            }
        }
        QCOMPARE(runCommandLine(
                     programForms(),
                     QStringList{QStringLiteral("pratelia"), QStringLiteral("--verify")} + paths),
                 0);
        // One flipped byte makes --verify say so.
        QByteArray bytes = bytesOf(paths.constFirst());
        // The byte a third of the way in is changed by flipping one bit. Either exit code 1 or 3
        // from --verify is accepted.
        bytes[bytes.size() / 3] = char(bytes[bytes.size() / 3] ^ 0x20);
        writeBytes(paths.constFirst(), bytes);
        const int altered = runCommandLine(
            programForms(), {QStringLiteral("pratelia"), QStringLiteral("--verify"), paths[0]});
        QVERIFY(altered == 3 || altered == 1);
    }

    // A refused key leaves the folder exactly as it was.
    void refusedSignerLeavesFolder_data() {
        QTest::addColumn<QStringList>("signer");
        QTest::addColumn<QByteArray>("secret");
        QTest::newRow("PIN errato")
            << QStringList{QStringLiteral("--pkcs11"), SoftHsmToken::module(),
                           QStringLiteral("--token"), TokenLabel}
            << QByteArray("999999");
        QTest::newRow("certificato scaduto")
            << QStringList{QStringLiteral("--pkcs11"), SoftHsmToken::module(),
                           QStringLiteral("--token"), QStringLiteral("Scaduto")}
            << Pin;
        QTest::newRow("password PKCS#12 errata")
            << QStringList{QStringLiteral("--p12"), QStringLiteral("@p12")} << QByteArray("no");
    }
    // Data rows name the PKCS#12 as "@p12", replaced here by the real path. The folder already
    // holds a file with the name the export would use. An exit of 1 and an unchanged map show
    // nothing was written, replaced or left behind.
    void refusedSignerLeavesFolder() {
        QFETCH(QStringList, signer);
        QFETCH(QByteArray, secret);
        if (signer.contains(QStringLiteral("--pkcs11")) && !m_token)
            QSKIP("SoftHSM2 non installato (scripts/install-deps lo installa)");
        signer.replaceInStrings(QStringLiteral("@p12"), m_p12);
        const QString folder = path(QStringLiteral("rifiuto"));
        QVERIFY(QDir().mkpath(folder));
        writeBytes(QDir(folder).filePath(QStringLiteral("01 Modello D - Amato Lucia, Amato "
                                                        "Carlo.pdf.p7m")),
                   "la copia di prima");
        const QMap<QString, QByteArray> before = contentsOf(folder);
        QCOMPARE(runWithSecret(QStringList{QStringLiteral("--export-dossier"), folder, SamplePath,
                                           QStringLiteral("--sign"), QStringLiteral("cades")} +
                                   signer,
                               secret),
                 1);
        QCOMPARE(contentsOf(folder), before);
    }

    // The signing options only go with the dossier, one signer at a time,
    // and never take a PIN as an argument.
    void signingArgumentsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        const QString folder = QStringLiteral("/nessuna/cartella");
        QTest::newRow("--sign senza --export-dossier")
            << QStringList{QStringLiteral("--sign"), QStringLiteral("cades"),
                           QStringLiteral("--p12"), QStringLiteral("a.p12"), SamplePath};
        QTest::newRow("formato sconosciuto") << QStringList{QStringLiteral("--export-dossier"),
                                                            folder,
                                                            SamplePath,
                                                            QStringLiteral("--sign"),
                                                            QStringLiteral("xades"),
                                                            QStringLiteral("--p12"),
                                                            QStringLiteral("a.p12")};
        QTest::newRow("nessun firmatario")
            << QStringList{QStringLiteral("--export-dossier"), folder, SamplePath,
                           QStringLiteral("--sign"), QStringLiteral("cades")};
        QTest::newRow("due firmatari") << QStringList{QStringLiteral("--export-dossier"),
                                                      folder,
                                                      SamplePath,
                                                      QStringLiteral("--sign"),
                                                      QStringLiteral("pades"),
                                                      QStringLiteral("--p12"),
                                                      QStringLiteral("a.p12"),
                                                      QStringLiteral("--pkcs11"),
                                                      QStringLiteral("m.so")};
        QTest::newRow("--token con --p12") << QStringList{QStringLiteral("--export-dossier"),
                                                          folder,
                                                          SamplePath,
                                                          QStringLiteral("--sign"),
                                                          QStringLiteral("cades"),
                                                          QStringLiteral("--p12"),
                                                          QStringLiteral("a.p12"),
                                                          QStringLiteral("--token"),
                                                          QStringLiteral("X")};
        QTest::newRow("--pin-fd non numerico") << QStringList{QStringLiteral("--export-dossier"),
                                                              folder,
                                                              SamplePath,
                                                              QStringLiteral("--sign"),
                                                              QStringLiteral("cades"),
                                                              QStringLiteral("--p12"),
                                                              QStringLiteral("a.p12"),
                                                              QStringLiteral("--pin-fd"),
                                                              QStringLiteral("12x")};
        QTest::newRow("--pin senza valore ammesso")
            << QStringList{QStringLiteral("--export-dossier"),
                           folder,
                           SamplePath,
                           QStringLiteral("--sign"),
                           QStringLiteral("cades"),
                           QStringLiteral("--p12"),
                           QStringLiteral("a.p12"),
                           QStringLiteral("--pin"),
                           QStringLiteral("1234")};
        QTest::newRow("--verify senza file") << QStringList{QStringLiteral("--verify")};
    }
    void signingArgumentsRefused() {
        QFETCH(QStringList, arguments);
        QCOMPARE(
            runCommandLine(programForms(), QStringList{QStringLiteral("pratelia")} + arguments), 2);
        QVERIFY(!QFile::exists(QStringLiteral("/nessuna/cartella")));
    }

    // --verify: 1 for a file not signed or not there, whatever else is given.
    void verifyExitCodes() {
        const std::unique_ptr<SigningKey> key = p12Key();
        const QString good = path(QStringLiteral("buona.p7m"));
        writeBytes(good, signCades(QByteArray("testo"), *key).bytes);
        const QString plain = path(QStringLiteral("semplice.txt"));
        writeBytes(plain, "testo");
        const auto verify = [](const QStringList& files) {
            return runCommandLine(
                programForms(),
                QStringList{QStringLiteral("pratelia"), QStringLiteral("--verify")} + files);
        };
        QCOMPARE(verify({good}), 0);
        QCOMPARE(verify({good, plain}), 1);
        QCOMPARE(verify({path(QStringLiteral("mancante.p7m"))}), 1);
    }

    // The same export with the PKCS#12 file: PAdES files keep their names.
    void dossierSignedWithPkcs12() {
        const QString folder = path(QStringLiteral("fascicolo-p12"));
        // The PKCS#12 password goes over the pipe just as the PIN does. The file named
        // WholeDossierFileName must be among the results and verify intact.
        QCOMPARE(runWithSecret({QStringLiteral("--export-dossier"), folder, SamplePath,
                                QStringLiteral("--sign"), QStringLiteral("pades"),
                                QStringLiteral("--p12"), m_p12},
                               Password),
                 0);
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        QVERIFY(files.contains(WholeDossierFileName));
        const VerifiedFile whole =
            verifySignatures(bytesOf(QDir(folder).filePath(WholeDossierFileName)), trusted(),
                             QDateTime::currentDateTimeUtc());
        QVERIFY(whole.allIntact());
    }
};

QTEST_MAIN(TestSigning)
#include "tst_signing.moc"
