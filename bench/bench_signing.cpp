// The sample dossier exported unsigned and signed, in this process, with a
// software token (SoftHSM2, made here in a temporary folder) and with a
// PKCS#12 file: prints the median time of each and the share signing adds
// (goal: at most 25 % over the unsigned export), and that a signed run logs
// in once. Missing the goal is reported, not failed: this is a measurement.

#include "core/signing/filesigning.h"
#include "core/signing/pkcs11token.h"
#include "core/signing/pkcs12key.h"
#include "core/work/dossierexport.h"
#include "forms/forms.h"
#include "support/testpki.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// With five runs the median is the third fastest, times[2].
constexpr int Runs = 5;
// Signed median over unsigned median; exactly 1.25 still counts as met.
constexpr double Goal = 1.25;

const QString SamplePath = QStringLiteral(PRATELIA_SOURCE_DIR "/examples/esempio.pratelia");

// Counts the signatures a key makes: one login serves them all.
class CountingSigner final : public DossierSigner {
public:
    // Holds the wrapped signer by reference, so it must outlive this object, as main's declaration
    // order ensures.
    explicit CountingSigner(DossierFileSigner& signer)
        : m_signer(signer) {}
    QString signedName(const QString& name) const override { return m_signer.signedName(name); }
    // Each call is counted before it is forwarded, whatever its result.
    QString sign(const QString& path) override {
        ++signatures;
        return m_signer.sign(path);
    }
    // Never reset: it totals the signatures of all Runs exports that share this object.
    int signatures = 0;

private:
    DossierFileSigner& m_signer;
};

double medianMs(const QString& folder, DossierSigner* signer) {
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        // Each run starts from an empty folder, and the removal is left out of the time.
        QDir(folder).removeRecursively();
        QElapsedTimer timer;
        timer.start();
        const DossierExportResult result =
            exportDossierAt(programForms(), SamplePath, folder, PrintOptions{}, signer);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        // The first failed export ends the measure with -1.
        if (!result.ok) {
            std::printf("export failed: %s\n", qPrintable(result.error));
            return -1;
        }
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// For example, 110 ms against 100 ms unsigned gives x1.10, goal met; 130 ms gives x1.30, missed.
void report(const char* what, double ms, double unsigned_) {
    const double ratio = ms / unsigned_;
    std::printf("%-34s %8.1f ms  x%.2f  %s\n", what, ms, ratio,
                ratio <= Goal ? "goal met" : "GOAL MISSED");
}

} // namespace

int main(int argc, char* argv[]) {
    // Set before the application is made, so no display is needed; any value already set is
    // replaced.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const auto path = [&dir](const char* name) { return QDir(dir.path()).filePath(name); };

    const testpki::Identity authority = testpki::makeAuthority(QStringLiteral("Prova"));
    const testpki::Identity signer =
        testpki::makeSigner(authority, QStringLiteral("Rossi"), QStringLiteral("Mario"),
                            QStringLiteral("RSSMRA80A01F839X"));
    // The file's password matches the secret used to open it below.
    testpki::writePkcs12(path("firma.p12"), signer, authority, "prova");

    // The unsigned baseline that every later report divides by.
    const double plain = medianMs(path("semplice"), nullptr);
    std::printf("%-34s %8.1f ms\n", "fascicolo non firmato", plain);
    // One instant serves every key opening and signer, so all runs judge the certificates at the
    // same time.
    const QDateTime now = QDateTime::currentDateTimeUtc();

    Secret password{QByteArray("prova")};
    const OpenedKey file = openPkcs12(path("firma.p12"), password, now);
    // If the PKCS#12 file does not open, its lines are skipped and the token is still measured.
    if (file.key)
        for (const SignatureFormat format : {SignatureFormat::Cades, SignatureFormat::Pades}) {
            DossierFileSigner fileSigner(format, *file.key, now);
            report(format == SignatureFormat::Cades ? "PKCS#12, CAdES" : "PKCS#12, PAdES",
                   medianMs(path("p12"), &fileSigner), plain);
        }

    // Without SoftHSM2 the run ends successfully after the PKCS#12 figures.
    if (!testpki::SoftHsmToken::available()) {
        std::printf("SoftHSM2 non installato: token software non misurato\n");
        return 0;
    }
    testpki::SoftHsmToken token(path("softhsm"), QStringLiteral("Prova"), "1234");
    if (!token.isReady() || !token.store(signer, "\x01", QStringLiteral("firma")))
        return 1;
    QString error;
    const auto module = Pkcs11Module::load(testpki::SoftHsmToken::module(), &error);
    Secret pin{QByteArray("1234")};
    // With no module, an empty key falls to the check below, which prints the load error and the
    // open error together.
    const OpenedKey tokenKey = module ? module->open({}, {}, pin, now) : OpenedKey{};
    if (!tokenKey.key) {
        std::printf("token: %s\n", qPrintable(error + tokenKey.error));
        return 1;
    }
    // The token key is opened once above and shared by both formats; that is the single login the
    // line below reports.
    for (const SignatureFormat format : {SignatureFormat::Cades, SignatureFormat::Pades}) {
        DossierFileSigner fileSigner(format, *tokenKey.key, now);
        // A fresh counter per format, so each count covers only its own Runs exports.
        CountingSigner counting(fileSigner);
        report(format == SignatureFormat::Cades ? "token software, CAdES" : "token software, PAdES",
               medianMs(path("token"), &counting), plain);
        std::printf("  %d firme in %d esportazioni con un solo accesso al token\n",
                    counting.signatures, Runs);
    }
    return 0;
}
