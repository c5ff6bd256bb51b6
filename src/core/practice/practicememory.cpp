/*
 * Keeps the people and firms of the current work as three tables of slots, one per archive. Each
 * slot is a list of field texts numbered as in that archive's record layout. Every read and write
 * goes through slotValues, which checks the slot number against slotCount and yields null when it
 * is out of range, so a bad slot reads empty and writes nothing. Fields are reached either by
 * number or by name through the record layout.
 */
#include "core/practice/practicememory.h"

#include "core/archives/windows1252.h"

#include <QtGlobal>

namespace {

std::size_t tableIndex(ArchiveKind table) {
    // ArchiveKind values are taken to start at 1, so kind n maps to array index n - 1.
    return std::size_t(int(table) - 1);
}

} // namespace

PracticeMemory::PracticeMemory() {
    for (const ArchiveKind table : AllArchiveKinds) {
        QStringList empty;
        // Each slot starts as fieldCount empty texts, so every field number of the layout can be
        // written by index without growing the list.
        empty.resize(recordLayout(table).fieldCount());
        m_tables[tableIndex(table)] = QList<QStringList>(slotCount(table), empty);
    }
}

int PracticeMemory::slotCount(ArchiveKind table) {
    switch (table) {
    case ArchiveKind::Firms:
        return FirmSlot::Count;
    case ArchiveKind::Clients:
        return ClientSlot::Count;
    case ArchiveKind::Technicians:
        break;
    }
    // Technicians leaves the switch and takes this count of 13.
    return TechnicianSlot::Count;
}

QStringList* PracticeMemory::slotValues(ArchiveKind table, int slot) {
    if (slot < 1 || slot > slotCount(table)) {
        qWarning("Practice memory: no slot %d", slot);
        return nullptr;
    }
    return &m_tables[tableIndex(table)][slot - 1];
}

const QStringList* PracticeMemory::slotValues(ArchiveKind table, int slot) const {
    // Reuses the bounds check and warning of the non-const lookup, which only reads in order to
    // find the slot.
    return const_cast<PracticeMemory*>(this)->slotValues(table, slot);
}

void PracticeMemory::clearSlot(ArchiveKind table, int slot) {
    if (QStringList* values = slotValues(table, slot)) {
        for (QString& value : *values)
            value.clear();
    }
}

void PracticeMemory::copySlot(ArchiveKind table, int from, int to) {
    const QStringList* source = slotValues(table, from);
    QStringList* target = slotValues(table, to);
    if (source && target)
        *target = *source; // implicitly shared until either side is written
}

void PracticeMemory::storeRecordInSlot(ArchiveKind table, int slot, const ArchiveRecord& record) {
    if (record.kind() != table) {
        qWarning("Practice memory: a record of another archive for this table");
        return;
    }
    if (QStringList* values = slotValues(table, slot)) {
        // Record fields are numbered from 1 and stored at index number - 1.
        for (int number = 1; number <= record.fieldCount(); ++number)
            (*values)[number - 1] = trimBlanks(record.field(number));
    }
}

bool PracticeMemory::slotFilled(ArchiveKind table, int slot) const {
    const QStringView key = table == ArchiveKind::Firms ? u"denominazione" : u"cognome";
    return !field(table, slot, key).isEmpty();
}

QString PracticeMemory::field(ArchiveKind table, int slot, QStringView name) const {
    const int number = recordLayout(table).fieldNumber(name);
    // An unknown name gives 0, which the numeric overload then treats as out of range and answers
    // with an empty text.
    if (number == 0)
        qWarning("Practice memory: unknown field %s", qPrintable(name.toString()));
    return field(table, slot, number);
}

QString PracticeMemory::field(ArchiveKind table, int slot, int number) const {
    const QStringList* values = slotValues(table, slot);
    if (!values || number < 1 || number > values->size())
        return {};
    return values->at(number - 1);
}

void PracticeMemory::setField(ArchiveKind table, int slot, QStringView name, const QString& value) {
    const int number = recordLayout(table).fieldNumber(name);
    if (number == 0)
        qWarning("Practice memory: unknown field %s", qPrintable(name.toString()));
    setField(table, slot, number, value);
}

void PracticeMemory::setField(ArchiveKind table, int slot, int number, const QString& value) {
    QStringList* values = slotValues(table, slot);
    if (values && number >= 1 && number <= values->size())
        (*values)[number - 1] = value;
}
