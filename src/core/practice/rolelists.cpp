/*
 * Describes the eighteen people lists of the common data window and carries out a choice made in
 * one of them. peopleLists is the fixed table every helper reads. choiceEffect decides, from an
 * entry's origin or, for a restored text, from the text itself, whether the list's role slot is
 * cleared, copied from its memory slot or filled from an archive record. choosePerson applies that
 * effect to the practice memory. commonDataAtLoad goes the other way and fills each list's text
 * from its role slot.
 */
#include "core/practice/rolelists.h"

#include "core/archives/listentry.h"

#include "core/archives/archivestore.h"
#include "core/practice/practicememory.h"

namespace {

// One help text per archive is shared by that archive's lists; only the second firm list has its
// own wording.
const QString TechnicianHelp =
    QStringLiteral("Selezionare un tecnico dall'elenco. Per aggiungere i tecnici all'elenco "
                   "utilizzare la finestra ARCHIVIO TECNICI.");
const QString MainFirmHelp =
    QStringLiteral("Selezionare una ditta dall'elenco. Per aggiungere le ditte all'elenco "
                   "utilizzare la finestra ARCHIVIO IMPRESE.");
const QString OtherFirmHelp = QStringLiteral(
    "Selezionare una ditta dall'elenco solo nel caso che si sia dato incarico ad una seconda "
    "ditta. Per aggiungere le ditte all'elenco utilizzare la finestra ARCHIVIO IMPRESE.");
const QString ClientHelp =
    QStringLiteral("Selezionare un committente dall'elenco. Per aggiungere i committenti "
                   "all'elenco utilizzare la finestra ARCHIVIO COMMITTENTI.");

const QString TechnicianInMemory = QStringLiteral("Tecnico in memoria");
const QString FirmInMemory = QStringLiteral("Ditta in memoria");
const QString ClientInMemory = QStringLiteral("Committente in memoria");

// Short names keep each row of the table below compact.
constexpr ArchiveKind T = ArchiveKind::Technicians;
constexpr ArchiveKind F = ArchiveKind::Firms;
constexpr ArchiveKind C = ArchiveKind::Clients;

} // namespace

const std::array<PeopleList, 18>& peopleLists() {
    using namespace TechnicianSlot;
    // Some lists share a memory slot: cmb1 and cmb2 use MemoryDesigner, cmb3 and cmb4 use
    // MemoryStructuralDesigner, and cmb10 and cmb11 use MemoryFirm. Lists given {} and 0 offer no
    // memory entry.
    static const std::array<PeopleList, 18> lists{{
        {"cmb1", "Progettista architettonico", T, ArchitecturalDesigner, TechnicianInMemory,
         MemoryDesigner, TechnicianHelp, &CommonData::cmb1},
        {"cmb2", "Rilevatore architettonico", T, ArchitecturalSurveyor, TechnicianInMemory,
         MemoryDesigner, TechnicianHelp, &CommonData::cmb2},
        {"cmb3", "Progettista strutturale", T, StructuralDesigner, TechnicianInMemory,
         MemoryStructuralDesigner, TechnicianHelp, &CommonData::cmb3},
        {"cmb4", "Verificatore strutturale", T, StructuralChecker, TechnicianInMemory,
         MemoryStructuralDesigner, TechnicianHelp, &CommonData::cmb4},
        {"cmb5", "Geologo", T, Geologist, TechnicianInMemory, MemoryGeologist, TechnicianHelp,
         &CommonData::cmb5},
        {"cmb6",
         "Direttore dei Lavori",
         T,
         WorksDirector,
         {},
         0,
         TechnicianHelp,
         &CommonData::cmb6},
        {"cmb7", "Collaudatore", T, Tester, TechnicianInMemory, MemoryTester, TechnicianHelp,
         &CommonData::cmb7},
        {"cmb8",
         "Eventuale altro tecnico",
         T,
         OtherTechnician1,
         {},
         0,
         TechnicianHelp,
         &CommonData::cmb8},
        {"cmb9",
         "Eventuale altro tecnico",
         T,
         OtherTechnician2,
         {},
         0,
         TechnicianHelp,
         &CommonData::cmb9},
        {"cmb10", "Costruttore principale", F, FirmSlot::MainConstructor, FirmInMemory,
         FirmSlot::MemoryFirm, MainFirmHelp, &CommonData::cmb10},
        {"cmb11", "Eventuale altra Ditta", F, FirmSlot::OtherFirm, FirmInMemory,
         FirmSlot::MemoryFirm, OtherFirmHelp, &CommonData::cmb11},
        {"Combo1", "Committente", C, 1, ClientInMemory, ClientSlot::MemoryClient, ClientHelp,
         &CommonData::Combo1},
        {"Combo2", "Committente n. 2", C, 2, {}, 0, ClientHelp, &CommonData::Combo2},
        {"Combo3", "Committente n. 3", C, 3, {}, 0, ClientHelp, &CommonData::Combo3},
        {"Combo4", "Committente n. 4", C, 4, {}, 0, ClientHelp, &CommonData::Combo4},
        {"Combo5", "Committente n. 5", C, 5, {}, 0, ClientHelp, &CommonData::Combo5},
        {"Combo6", "Committente n. 6", C, 6, {}, 0, ClientHelp, &CommonData::Combo6},
        {"Combo7", "Committente n. 7", C, 7, {}, 0, ClientHelp, &CommonData::Combo7},
    }};
    return lists;
}

const PeopleList* peopleList(const QString& name) {
    // A linear search over the eighteen entries; the first list with that name is returned.
    for (const PeopleList& list : peopleLists())
        if (list.name == name)
            return &list;
    return nullptr;
}

bool offersMemoryEntry(const PeopleList& list, const PracticeMemory& memory) {
    // memorySlot 0 means there is no memory entry. It is checked first, so slotFilled is never
    // asked about slot 0.
    return list.hasMemoryEntry() && memory.slotFilled(list.archive, list.memorySlot);
}

ChoiceEffect choiceEffect(const PeopleList& list, EntryOrigin origin, const QString& text) {
    switch (origin) {
    case EntryOrigin::Blank:
        return ChoiceEffect::ClearSlot;
    case EntryOrigin::Memory:
        return ChoiceEffect::CopyMemorySlot;
    case EntryOrigin::Archive:
        return ChoiceEffect::StoreArchiveRecord;
    case EntryOrigin::Other:
        break;
    }
    if (text == BlankEntry)
        return ChoiceEffect::ClearSlot;
    // hasMemoryEntry is checked first, so an empty text cannot match the empty memoryEntry of a
    // list that has none.
    if (list.hasMemoryEntry() && text == list.memoryEntry)
        return ChoiceEffect::CopyMemorySlot;
    return ChoiceEffect::StoreArchiveRecord;
}

ArchiveStatus choosePerson(const PeopleList& list, EntryOrigin origin, const QString& text,
                           ArchiveStore& store, PracticeMemory& memory) {
    switch (choiceEffect(list, origin, text)) {
    case ChoiceEffect::ClearSlot:
        // Clearing and copying cannot fail, so both return an empty status at once.
        memory.clearSlot(list.archive, list.roleSlot);
        return {};
    case ChoiceEffect::CopyMemorySlot:
        memory.copySlot(list.archive, list.memorySlot, list.roleSlot);
        return {};
    case ChoiceEffect::StoreArchiveRecord:
        break;
    }
    const ArchiveResult<std::optional<int>> found = store.findRecordByEntry(list.archive, text);
    // Two layers of result: the outer one fails on a read error, and the inner optional is empty
    // when no record's entry matches. Both cases return before the memory is written.
    if (!found)
        return found.error();
    if (!found->has_value())
        return ArchiveError::NoSuchRecord;
    // **found unwraps the result and then the optional to get the record number.
    const ArchiveResult<ArchiveRecord> record = store.readRecord(list.archive, **found);
    if (!record)
        return record.error();
    memory.storeRecordInSlot(list.archive, list.roleSlot, *record);
    return {};
}

QStringList assignmentListEntries() {
    return QStringList{BlankEntry} + assignmentRoles();
}

CommonData commonDataAtLoad(QDate day, const PracticeMemory& memory) {
    CommonData data = CommonData::atLoad(day);
    for (const PeopleList& list : peopleLists()) {
        // A list whose slot is empty keeps the text atLoad gave it, which is empty.
        if (!memory.slotFilled(list.archive, list.roleSlot))
            continue;
        const auto field = [&](const char* name) {
            return memory.field(list.archive, list.roleSlot, QString::fromLatin1(name));
        };
        // Written through the list's pointer to member. Firms show their denominazione;
        // technicians and clients show personListEntry of cognome, nome and nanno.
        data.*list.value = list.archive == ArchiveKind::Firms
                               ? field("denominazione")
                               : personListEntry(field("cognome"), field("nome"), field("nanno"));
    }
    return data;
}
