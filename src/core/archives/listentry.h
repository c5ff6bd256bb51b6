#pragma once

#include "core/archives/records.h"

#include <QString>
#include <QStringView>

#include <optional>

// How records are shown in lists and found again from what the lists show.

// The keys of a technician or client: surname, first name and birth year.
struct PersonKeys {
    QString surname;
    QString name;
    QString birthYear;

    friend bool operator==(const PersonKeys&, const PersonKeys&) = default;
};

// The text that stands for a record in lists: for technicians and clients the
// trimmed surname, name and birth year joined by three blanks; for firms the
// trimmed firm name.
QString listEntryOf(const ArchiveRecord& record);
// The entry of a technician or client from its three key values.
QString personListEntry(QStringView surname, QStringView name, QStringView birthYear);

// The keys back from a technician or client list entry. The surname ends where
// the first run of three blanks begins and the name where the next run begins,
// counted from the last blank of the first run; each part is trimmed. A line
// without two such runs (a placeholder, say) gives no keys and finds nothing.
std::optional<PersonKeys> splitListEntry(QStringView entry);

// Two values match when they are equal once trimmed of blanks; letter case counts.
bool valuesMatch(QStringView a, QStringView b);
// A technician or client matching surname, name and birth year.
bool recordMatches(const ArchiveRecord& record, const PersonKeys& keys);
// A firm matching the firm name.
bool recordMatches(const ArchiveRecord& record, QStringView firmName);
