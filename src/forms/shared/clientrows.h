#pragma once

#include "core/practice/practicememory.h"
#include "core/printing/composedtexts.h"
#include "core/printing/formitems.h"

// The clients who sign a form, one row each: the forms signed by every client
// of the work read the n-th signer from `clients` (client slots of the
// practice memory) of their sources.

template<class S> QString clientField(const S& s, int slot, const char* name) {
    return s.memory.field(ArchiveKind::Clients, slot, QString::fromLatin1(name));
}

// The client slot of the n-th signer (from 0); 0 when there is none.
template<class S> int signingClient(const S& s, qsizetype n) {
    return n < s.clients.size() ? s.clients.at(n) : 0;
}

template<class S> typename FormItem<S>::Condition signingClientPresent(qsizetype n) {
    return [n](const S& s) { return n < s.clients.size(); };
}

// The n-th signer's surname and name.
template<class S> typename FormItem<S>::Source signingClientName(qsizetype n) {
    return [n](const S& s) {
        const int slot = signingClient(s, n);
        return clientName(clientField(s, slot, "cognome"), clientField(s, slot, "nome"));
    };
}

template<class S> typename FormItem<S>::Source signingClientField(qsizetype n, const char* name) {
    return [n, name](const S& s) { return clientField(s, signingClient(s, n), name); };
}

// One client, on three rows: the name; the birth and tax code; the
// residence, in the columns of the signer's block of the statements, where a
// name, a place and a street as long as the archive keeps them fit. Printed
// only for a client who signs.
inline constexpr double SigningClientRowStep = 4;
// From one client's rows to the next one's.
inline constexpr double SigningClientPitch = 12.5;

template<class S>
FormItems<S> signingClientRows(qsizetype n, double y, const char* nameLabel, double nameX) {
    const double birth = y + SigningClientRowStep;
    const double residence = birth + SigningClientRowStep;
    return whenAll<S>(signingClientPresent<S>(n),
                      {
                          textItem<S>(nameX, y, nameLabel, signingClientName<S>(n)),
                          textItem<S>(27, birth, "nato/a a", signingClientField<S>(n, "nascita")),
                          textItem<S>(112, birth, "il",
                                      [n](const S& s) {
                                          const int slot = signingClient(s, n);
                                          return dashedDate(clientField(s, slot, "ngiorno"),
                                                            clientField(s, slot, "nmese"),
                                                            clientField(s, slot, "nanno"));
                                      }),
                          textItem<S>(145, birth, "C.F.", signingClientField<S>(n, "cf")),
                          textItem<S>(35, residence, "residente a",
                                      [n](const S& s) {
                                          const int slot = signingClient(s, n);
                                          return cityWithProvince(clientField(s, slot, "citta"),
                                                                  clientField(s, slot, "prov"));
                                      }),
                          textItem<S>(103, residence, "via", signingClientField<S>(n, "indirizzo")),
                          textItem<S>(178, residence, "CAP", signingClientField<S>(n, "cap")),
                      });
}
