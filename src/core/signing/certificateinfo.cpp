/*
 * Turns an X.509 certificate into the plain values the user sees: the holder's name, the codice
 * fiscale carried in the subject's serialNumber, the issuer, the validity period in UTC, and
 * whether the key is for non-repudiation or belongs to an authority. signerLine and
 * validityProblem then build the Italian lines shown from those values.
 */
#include "core/signing/certificateinfo.h"

#include <openssl/asn1.h>
#include <openssl/objects.h>
#include <openssl/x509v3.h>

namespace {

// Only the first entry with the NID is read; its text is converted to UTF-8 in a buffer that
// OpenSSL allocates and this function frees, and a failed conversion gives an empty string.
QString entryOf(const X509_NAME* name, int nid) {
    const int index = X509_NAME_get_index_by_NID(name, nid, -1);
    if (index < 0)
        return {};
    const ASN1_STRING* data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index));
    unsigned char* utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, data);
    if (length < 0)
        return {};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(utf8), length);
    OPENSSL_free(utf8);
    return text.simplified();
}

QString dayOf(const QDateTime& when) {
    return when.toLocalTime().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QDateTime dateTimeOf(const ASN1_TIME* time) {
    tm parts{};
    if (!time || ASN1_TIME_to_tm(time, &parts) != 1)
        return {};
    // struct tm counts years from 1900 and months from 0, hence the offsets.
    return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                     QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), QTimeZone::utc());
}

QString codiceFiscaleOf(const QString& serialNumber) {
    const QString prefix = QStringLiteral("TINIT-");
    if (!serialNumber.startsWith(prefix, Qt::CaseInsensitive))
        return {};
    // The prefix matches in any case, and the rest is trimmed and upper-cased: "tinit- abc" gives
    // "ABC".
    return serialNumber.mid(prefix.size()).trimmed().toUpper();
}

CertificateInfo describeCertificate(const X509* certificate) {
    CertificateInfo info;
    if (!certificate)
        return info;
    const X509_NAME* subject = X509_get_subject_name(certificate);
    const QString given = entryOf(subject, NID_givenName);
    const QString surname = entryOf(subject, NID_surname);
    // Surname then given name only when both are present; otherwise the common name, which may
    // itself be empty.
    info.holder = !given.isEmpty() && !surname.isEmpty() ? surname % QLatin1Char(' ') % given
                                                         : entryOf(subject, NID_commonName);
    info.codiceFiscale = codiceFiscaleOf(entryOf(subject, NID_serialNumber));
    const X509_NAME* issuer = X509_get_issuer_name(certificate);
    info.issuer = entryOf(issuer, NID_organizationName);
    if (info.issuer.isEmpty())
        info.issuer = entryOf(issuer, NID_commonName);
    info.notBefore = dateTimeOf(X509_get0_notBefore(certificate));
    info.notAfter = dateTimeOf(X509_get0_notAfter(certificate));
    // Reading the extensions caches them in the certificate: OpenSSL's own
    // getters take it as not const for that.
    X509* cached = const_cast<X509*>(certificate);
    // X509_get_key_usage reports every usage when the extension is absent, so the EXFLAG_KUSAGE
    // test keeps such a certificate from counting as non-repudiation.
    info.nonRepudiation = (X509_get_extension_flags(cached) & EXFLAG_KUSAGE) &&
                          (X509_get_key_usage(cached) & KU_NON_REPUDIATION);
    info.authority = X509_check_ca(cached) != 0;
    return info;
}

QString signerLine(const CertificateInfo& info) {
    const QString holder =
        info.holder.isEmpty() ? QStringLiteral("firmatario senza nome") : info.holder;
    return info.codiceFiscale.isEmpty()
               ? holder
               : holder % QStringLiteral(" (") % info.codiceFiscale % QLatin1Char(')');
}

QString validityProblem(const CertificateInfo& info, const QDateTime& when) {
    // Expiry is checked before the start; an invalid bound skips its own check, and a time equal
    // to either bound still passes.
    if (info.notAfter.isValid() && when > info.notAfter)
        return QStringLiteral("Il certificato di %1 è scaduto il %2: non può firmare.")
            .arg(signerLine(info), dayOf(info.notAfter));
    if (info.notBefore.isValid() && when < info.notBefore)
        return QStringLiteral("Il certificato di %1 è valido solo dal %2: non può ancora firmare.")
            .arg(signerLine(info), dayOf(info.notBefore));
    return {};
}
