#pragma once

#include "core/archives/archiveresult.h"
#include "core/archives/records.h"
#include "core/practice/commondata.h"
#include "core/practice/practicememory.h"

#include <QDate>
#include <QString>

#include <array>

class ArchiveStore;
class PracticeMemory;

// One of the eighteen people lists of the common data window: the archive its
// entries come from, the role slot of the practice memory a choice writes and,
// for some lists, the memory entry that copies a memory slot.
struct PeopleList {
    QString name;  // objectName of the list, e.g. "cmb1"
    QString label; // its label in the window
    ArchiveKind archive;
    int roleSlot;
    QString memoryEntry; // empty when the list offers none
    int memorySlot;      // 0 when the list offers no memory entry
    QString help;
    QString CommonData::*value; // where the list's text is kept in CommonData

    bool hasMemoryEntry() const { return memorySlot != 0; }
};

// cmb1 to cmb9, cmb10 and cmb11, Combo1 to Combo7, in that order.
const std::array<PeopleList, 18>& peopleLists();
// The people list of that name, or nullptr.
const PeopleList* peopleList(const QString& name);

// The common data window as it loads: the date of the day, and each people
// list whose role slot holds someone showing that person, so that what the
// forms print from the slots is what the window shows.
CommonData commonDataAtLoad(QDate day, const PracticeMemory& memory);

// The memory entry is offered when the list has one and its memory slot holds
// someone at the time the window loads.
bool offersMemoryEntry(const PeopleList& list, const PracticeMemory& memory);

// Where an entry of a people list comes from. Entries are told apart by their
// place in the list, not by their text: a firm named like the memory entry is
// still an archive entry.
enum class EntryOrigin {
    Blank,   // the blank entry at the top
    Archive, // one of the archive's list entries
    Memory,  // the memory entry added at load
    Other,   // a text put back into the list from a saved state
};

// What choosing an entry does to the list's role slot.
enum class ChoiceEffect { ClearSlot, CopyMemorySlot, StoreArchiveRecord };
// An entry of known origin acts by origin; a text put back from a saved state
// acts by its text (one blank clears, the list's memory entry copies, anything
// else is looked up in the archive).
ChoiceEffect choiceEffect(const PeopleList& list, EntryOrigin origin, const QString& text);

// Carries out a choice on the role slot of `list`. An archive entry is looked up
// again in the archive (the first matching record is stored); when no record
// matches any more, or the archive cannot be read, the slot keeps what it held
// and the error says why (NoSuchRecord, ReadFailed).
ArchiveStatus choosePerson(const PeopleList& list, EntryOrigin origin, const QString& text,
                           ArchiveStore& store, PracticeMemory& memory);

// The two "Tipo incarico" lists: the blank entry and the seven roles.
QStringList assignmentListEntries();
