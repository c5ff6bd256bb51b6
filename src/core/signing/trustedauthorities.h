#pragma once

#include "core/signing/opensslptr.h"

#include <QString>

// The certification authorities the user trusts: the certificates (PEM or
// DER, any name) in a folder of the working folder that the user fills.
// There is no network here: a signature chains to one of these or its
// certificate stays unverified.
class TrustedAuthorities {
public:
    TrustedAuthorities();
    static TrustedAuthorities fromFolder(const QString& folder);

    X509_STORE* store() const { return m_store.get(); }
    int count() const { return m_count; }

private:
    X509StorePtr m_store;
    int m_count = 0;
};

// The folder of the trusted authorities in the working folder.
QString trustedAuthoritiesFolder();
