/*
 * Merges the technician slots that name one person, so that someone chosen in two roles of a work
 * is listed, and signs, only once.
 */
#include "forms/shared/sametechnician.h"

#include <algorithm>

// The fields are compared as stored texts, so two slots whose three fields are all empty also
// count as the same person.
bool sameTechnician(const PracticeMemory& memory, int a, int b) {
    for (const char* field : {"cognome", "nome", "nanno"}) {
        const QString name = QString::fromLatin1(field);
        if (memory.field(ArchiveKind::Technicians, a, name) !=
            memory.field(ArchiveKind::Technicians, b, name))
            return false;
    }
    return true;
}

QList<RoleSigner> roleSigners(const QList<SlotRole>& candidates, const QString& first,
                              const QString& second, const PracticeMemory& memory) {
    QList<RoleSigner> signers;
    for (const SlotRole& candidate : candidates) {
        const bool isFirst = candidate.role == first;
        const bool isSecond = candidate.role == second;
        if ((!isFirst && !isSecond) || !memory.slotFilled(ArchiveKind::Technicians, candidate.slot))
            continue;
        auto same = std::find_if(signers.begin(), signers.end(), [&](const RoleSigner& s) {
            return sameTechnician(memory, s.slot, candidate.slot);
        });
        // A new person goes at the end, keeping the candidates' order; the iterator that insert
        // returns then receives the role flags.
        if (same == signers.end())
            same = signers.insert(signers.end(), RoleSigner{candidate.slot});
        same->first = same->first || isFirst;
        same->second = same->second || isSecond;
    }
    return signers;
}
