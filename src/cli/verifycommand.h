#pragma once

#include <QStringList>

// --verify FILE...: every signature of each .p7m or signed PDF, with the
// signer, the issuer, the time, whether the bytes are intact and whether
// the certificate was valid then and chains to an authority of the working
// folder's list. Exits 0 when every signature is intact, 3 when one is not,
// 1 when a file is not signed or cannot be read.
int verifyCommand(const QStringList& files);
