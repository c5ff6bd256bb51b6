#pragma once

#include "core/signing/cadessignature.h"
#include "core/signing/signingkey.h"

#include <QByteArray>
#include <QDateTime>

// Bytes kept for the signature in the file: a signer's certificate, a
// couple of authorities' and the signature itself fit with room to spare.
inline constexpr qsizetype PadesSignatureRoom = 16384;

// PAdES B-B: the PDF extended with an incremental update that adds an
// invisible signature field and its signature dictionary
// (/SubFilter /ETSI.CAdES.detached), whose /ByteRange covers the whole file
// but the hole of /Contents, where the detached CAdES signature goes.
// Nothing already in the file changes: a PDF/A file stays one, and a
// signature already there stays valid. Only files with classic
// cross-reference tables (the program's own) can be signed so.
SignedBytes signPades(const QByteArray& pdf, const SigningKey& key, const QDateTime& now);
