/*
 * Finds the annexes ticked in Model D whose signer the practice does not name. SignedAnnexes pairs
 * each annex's check box with its control name, caption, the archive and slot of its signer and
 * the message to show. modelDFindings walks the table in order and turns each ticked annex with an
 * empty slot into one Finding, so findings come out in table order.
 */
#include "forms/d/modeldfindings.h"

namespace {

// The tick is read through a pointer to a member of ModelDState, so one table serves every annex.
struct SignedAnnex {
    bool ModelDState::*ticked;
    const char* control;
    const char* caption; // as the window labels it
    ArchiveKind archive;
    int slot;
    const char* nobody; // what the practice lacks
};

const SignedAnnex SignedAnnexes[] = {
    {&ModelDState::Check28, "Check28", "Dichiarazione costruttore", ArchiveKind::Firms,
     FirmSlot::MainConstructor, "nessun costruttore indicato nei dati comuni"},
    {&ModelDState::Check29, "Check29", "Asseverazione prog.arch.", ArchiveKind::Technicians,
     TechnicianSlot::ArchitecturalDesigner,
     "nessun progettista architettonico indicato nei dati comuni"},
    {&ModelDState::Check30, "Check30", "Asseverazione strutturista", ArchiveKind::Technicians,
     TechnicianSlot::StructuralDesigner, "nessun progettista strutturale indicato nei dati comuni"},
    {&ModelDState::Check31, "Check31", "Asseverazione verificatore", ArchiveKind::Technicians,
     TechnicianSlot::StructuralChecker, "nessun verificatore indicato nei dati comuni"},
    {&ModelDState::Check32, "Check32", "Asseverazione geologo", ArchiveKind::Technicians,
     TechnicianSlot::Geologist, "nessun geologo indicato nei dati comuni"},
    {&ModelDState::Check33, "Check33", "Accettazione incarico D.L.", ArchiveKind::Technicians,
     TechnicianSlot::WorksDirector, "nessun direttore dei lavori indicato nei dati comuni"},
    {&ModelDState::Check34, "Check34", "Accettazione collaudatore", ArchiveKind::Technicians,
     TechnicianSlot::Tester, "nessun collaudatore indicato nei dati comuni"},
};

} // namespace

QList<Finding> modelDFindings(const ModelDState& values, const PracticeMemory& memory) {
    QList<Finding> findings;
    for (const SignedAnnex& annex : SignedAnnexes) {
        // Unticked annexes and ones whose slot holds a person are skipped; all findings share the
        // subject "Allegati".
        if (!(values.*annex.ticked) || memory.slotFilled(annex.archive, annex.slot))
            continue;
        Finding finding;
        finding.subject = QStringLiteral("Allegati");
        finding.label = QString::fromUtf8(annex.caption);
        finding.problem = QString::fromUtf8(annex.nobody);
        finding.control = QString::fromUtf8(annex.control);
        findings << finding;
    }
    return findings;
}
