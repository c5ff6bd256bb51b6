/*
 * Builds an OpenSSL certificate store from the files of one folder, read in name order. Each
 * readable file up to 1 MiB is tried first as PEM, which may yield several certificates, and then
 * as a single DER certificate, but only when PEM added none. Files that are neither are skipped
 * without an error.
 */
#include "core/signing/trustedauthorities.h"

#include "core/program/programvalues.h"

#include <openssl/err.h>
#include <openssl/pem.h>

#include <QDir>
#include <QFile>

TrustedAuthorities::TrustedAuthorities()
    : m_store(X509_STORE_new()) {}

TrustedAuthorities TrustedAuthorities::fromFolder(const QString& folder) {
    TrustedAuthorities authorities;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Readable, QDir::Name)) {
        QFile file(dir.filePath(name));
        // The size is checked before opening, so an oversized file is never read.
        if (file.size() > 1024 * 1024 || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // A PEM file may hold several certificates; a DER file holds one.
        const BioPtr pem = memoryBio(bytes);
        int found = 0;
        while (X509Ptr certificate{PEM_read_bio_X509(pem.get(), nullptr, nullptr, nullptr)}) {
            // found counts only the certificates the store accepted, since X509_STORE_add_cert
            // returns 1 on success and 0 on failure.
            found += X509_STORE_add_cert(authorities.m_store.get(), certificate.get());
        }
        if (found == 0) {
            const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
            if (X509Ptr certificate{d2i_X509(nullptr, &data, long(bytes.size()))})
                found += X509_STORE_add_cert(authorities.m_store.get(), certificate.get());
        }
        authorities.m_count += found;
        // Failed PEM or DER parses leave entries on OpenSSL's error queue; clearing them keeps
        // them out of a later, unrelated error report.
        ERR_clear_error();
    }
    return authorities;
}

QString trustedAuthoritiesFolder() {
    return dataFilePath(QStringLiteral("autorita"));
}
