#pragma once

#include "core/archives/records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// Slot numbers of the technicians table: role slots 1 to 9, memory slots 10 to 13.
namespace TechnicianSlot {
inline constexpr int ArchitecturalDesigner = 1; // "Progettista architettonico"
inline constexpr int ArchitecturalSurveyor = 2; // "Rilevatore architettonico"
inline constexpr int StructuralDesigner = 3;    // "Progettista strutturale"
inline constexpr int StructuralChecker = 4;     // "Verificatore strutturale"
inline constexpr int Geologist = 5;             // "Geologo"
inline constexpr int WorksDirector = 6;         // "Direttore dei Lavori"
inline constexpr int Tester = 7;                // "Collaudatore"
inline constexpr int OtherTechnician1 = 8;      // first "Eventuale altro tecnico"
inline constexpr int OtherTechnician2 = 9;      // second "Eventuale altro tecnico"
inline constexpr int MemoryDesigner = 10;
inline constexpr int MemoryStructuralDesigner = 11;
inline constexpr int MemoryTester = 12;
inline constexpr int MemoryGeologist = 13;
inline constexpr int Count = 13;
} // namespace TechnicianSlot

// Slot numbers of the firms table.
namespace FirmSlot {
inline constexpr int MainConstructor = 1; // "Costruttore principale"
inline constexpr int OtherFirm = 2;       // "Eventuale altra Ditta"
inline constexpr int MemoryFirm = 3;
inline constexpr int Count = 3;
} // namespace FirmSlot

// Slot numbers of the clients table: slot n (1 to 7) is client n.
namespace ClientSlot {
inline constexpr int FirstClient = 1; // "Committente"
inline constexpr int LastClient = 7;  // "Committente n. 7"
inline constexpr int MemoryClient = 8;
inline constexpr int Count = 8;
} // namespace ClientSlot

// The people and firms of the current work, each in the slot of its role, plus
// the memory slots the archive windows fill without storing. A table is named
// by the archive whose records it holds; a slot has the fields of that record,
// by the same names and numbers, as texts of any length without filler blanks.
// Slots are numbered from 1; a number outside the table is ignored (reads as
// empty, writes nothing).
class PracticeMemory {
public:
    PracticeMemory();

    static int slotCount(ArchiveKind table);

    void clearSlot(ArchiveKind table, int slot);
    // Slot `to` takes the values of slot `from`; the two share nothing after.
    void copySlot(ArchiveKind table, int from, int to);
    // The slot takes the record's fields, trimmed of blanks. The record must be
    // of the table's kind; another kind is ignored.
    void storeRecordInSlot(ArchiveKind table, int slot, const ArchiveRecord& record);
    // True when the key field (`cognome`, for firms `denominazione`) is not empty.
    bool slotFilled(ArchiveKind table, int slot) const;

    QString field(ArchiveKind table, int slot, QStringView name) const;
    QString field(ArchiveKind table, int slot, int number) const;
    void setField(ArchiveKind table, int slot, QStringView name, const QString& value);
    void setField(ArchiveKind table, int slot, int number, const QString& value);

    friend bool operator==(const PracticeMemory&, const PracticeMemory&) = default;

private:
    QStringList* slotValues(ArchiveKind table, int slot);
    const QStringList* slotValues(ArchiveKind table, int slot) const;

    // One list of slots per table, in ArchiveKind order; slot n at index n - 1.
    std::array<QList<QStringList>, 3> m_tables;
};
