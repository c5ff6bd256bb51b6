/*
 * Builds the text that stands for a record in lists and turns that text back into keys to find the
 * record again. Entries join trimmed values with Separator, splitListEntry splits on it, and
 * recordMatches compares trimmed values field by field.
 */
#include "core/archives/listentry.h"

#include "core/archives/windows1252.h"

namespace {

const QString Separator = QStringLiteral("   ");

} // namespace

QString listEntryOf(const ArchiveRecord& record) {
    // Firms are shown by name alone, and any other kind by its three person keys.
    if (record.kind() == ArchiveKind::Firms)
        return trimBlanks(record.field(u"denominazione"));
    return personListEntry(record.field(u"cognome"), record.field(u"nome"), record.field(u"nanno"));
}

QString personListEntry(QStringView surname, QStringView name, QStringView birthYear) {
    return trimBlanks(surname) + Separator + trimBlanks(name) + Separator + trimBlanks(birthYear);
}

std::optional<PersonKeys> splitListEntry(QStringView entry) {
    const qsizetype first = entry.indexOf(Separator);
    if (first < 0)
        return std::nullopt;
    // The second run is sought from the last blank of the first one, so that an
    // empty name (six blanks in a row) still splits into three parts.
    const qsizetype nameStart = first + 2;
    // For "Rossi   Mario   1970", first is 5 and nameStart is 7, so the search finds the run at
    // 13.
    const qsizetype second = entry.indexOf(Separator, nameStart);
    if (second < 0)
        return std::nullopt;
    // The name slice runs from nameStart to one character past `second`, which is a blank that
    // trimming removes. The year starts at second + 2, so with an empty name the extra blanks are
    // trimmed away as well.
    return PersonKeys{trimBlanks(entry.first(first)),
                      trimBlanks(entry.sliced(nameStart, second - nameStart + 1)),
                      trimBlanks(entry.sliced(second + 2))};
}

bool valuesMatch(QStringView a, QStringView b) {
    return trimBlanks(a) == trimBlanks(b);
}

bool recordMatches(const ArchiveRecord& record, const PersonKeys& keys) {
    // A firm never matches person keys, and a person never matches a firm name.
    return record.kind() != ArchiveKind::Firms &&
           valuesMatch(record.field(u"cognome"), keys.surname) &&
           valuesMatch(record.field(u"nome"), keys.name) &&
           valuesMatch(record.field(u"nanno"), keys.birthYear);
}

bool recordMatches(const ArchiveRecord& record, QStringView firmName) {
    return record.kind() == ArchiveKind::Firms &&
           valuesMatch(record.field(u"denominazione"), firmName);
}
