#pragma once

#include "core/practice/practicememory.h"

#include <QList>
#include <QString>

// Whether two technician slots hold the same person: the same surname, first
// name and birth year. A person chosen in two roles of a work signs the
// statements of those roles once.
bool sameTechnician(const PracticeMemory& memory, int a, int b);

// A technician slot of the work and the role it holds there.
struct SlotRole {
    int slot;
    QString role;
};

// Who signs a statement made in either of two roles: one signer a person.
struct RoleSigner {
    int slot = 0;        // the person's first slot among the candidates
    bool first = false;  // holds `first`
    bool second = false; // holds `second`
};

// The signers among `candidates`, in their order: each filled slot whose role
// is `first` or `second`, people met again adding their role to their first
// entry. Empty when none qualifies.
QList<RoleSigner> roleSigners(const QList<SlotRole>& candidates, const QString& first,
                              const QString& second, const PracticeMemory& memory);
