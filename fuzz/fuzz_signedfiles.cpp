// Feeds arbitrary bytes to the readers of signed files: as a .p7m envelope
// (nested ones included) and as a PDF whose signature dictionaries are read
// and verified. Either must end with a verdict or one error line, reading
// only within the bytes.

#include "core/signing/pdfsignatures.h"
#include "core/signing/signaturereport.h"
#include "core/signing/signatureverification.h"
#include "core/signing/trustedauthorities.h"
#include "fuzzcheck.h"

#include <QDateTime>

#include <cstdint>

namespace {

void check(const QByteArray& bytes, const TrustedAuthorities& trusted) {
    const VerifiedFile verified =
        verifySignatures(bytes, trusted, QDateTime::fromSecsSinceEpoch(1800000000));
    FUZZ_CHECK(!verified.error.isEmpty() || !verified.signatures.isEmpty());
    FUZZ_CHECK(!verificationReport(QStringLiteral("f"), verified).isEmpty());
    for (const SignatureCheck& signature : verified.signatures)
        FUZZ_CHECK(signature.envelope >= 0 && signature.envelope < 8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TrustedAuthorities trusted;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    check(bytes, trusted);
    // The same bytes as a PDF, so that the signature dictionaries are read
    // whatever the input starts with.
    const QByteArray pdf = QByteArrayLiteral("%PDF-1.7\n") + bytes;
    check(pdf, trusted);
    for (const PdfSignature& signature : readPdfSignatures(pdf).signatures) {
        const QByteArray covered = coveredBytes(pdf, signature);
        FUZZ_CHECK(covered.size() <= pdf.size());
    }
    return 0;
}
