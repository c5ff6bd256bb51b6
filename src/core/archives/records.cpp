/*
 * Lays out the fixed-width records of the three archives and converts between stored bytes and
 * ArchiveRecord. Each kind has a table of field names, offsets and widths, checked at compile time
 * to fill the record exactly. recordLayout picks the table, and fieldFromBytes, fromBytes and
 * toBytes walk it by field number from 1. A name maps to a number through fieldNumber. Its 0 for
 * an unknown name makes field read empty and setField do nothing.
 */
#include "core/archives/records.h"

#include "core/archives/windows1252.h"

#include <QLatin1StringView>
#include <QtGlobal>

namespace {

// A table's order sets the field numbers: "titolo" is field 1 and "nanno" is field 26.
constexpr RecordFieldPlace TechnicianFields[] = {
    {"titolo", 0, 5},       {"cognome", 5, 29},        {"nome", 34, 29},      {"indirizzo", 63, 40},
    {"citta", 103, 35},     {"prov", 138, 2},          {"cap", 140, 5},       {"cf", 145, 16},
    {"iva", 161, 12},       {"indirizzodom", 173, 40}, {"cittadom", 213, 35}, {"provdom", 248, 2},
    {"capdom", 250, 5},     {"tel", 255, 11},          {"cell", 266, 10},     {"fax", 276, 11},
    {"pec", 287, 40},       {"ordine", 327, 10},       {"sez", 337, 5},       {"sett", 342, 5},
    {"provincia", 347, 35}, {"niscr", 382, 5},         {"nascita", 387, 35},  {"ngiorno", 422, 2},
    {"nmese", 424, 2},      {"nanno", 426, 4},         {"tipodoc", 430, 20},  {"ndoc", 450, 10},
    {"dataril", 460, 10},   {"dachi", 470, 20},
};

constexpr RecordFieldPlace FirmFields[] = {
    {"denominazione", 0, 40},  {"indirizzo", 40, 40}, {"citta", 80, 35},      {"prov", 115, 2},
    {"cap", 117, 5},           {"tel", 122, 11},      {"cell", 133, 10},      {"fax", 143, 11},
    {"pec", 154, 40},          {"email", 194, 40},    {"provincia", 234, 20}, {"niscr", 254, 15},
    {"responsabile", 269, 29}, {"nascita", 298, 35},  {"ngiorno", 333, 2},    {"nmese", 335, 2},
    {"nanno", 337, 4},         {"cf", 341, 16},       {"tipodoc", 357, 20},   {"ndoc", 377, 10},
    {"dataril", 387, 10},      {"dachi", 397, 20},
};

constexpr RecordFieldPlace ClientFields[] = {
    {"cognome", 0, 29},    {"nome", 29, 29},    {"indirizzo", 58, 40}, {"citta", 98, 35},
    {"prov", 133, 2},      {"cap", 135, 5},     {"cf", 140, 16},       {"indirizzodom", 156, 40},
    {"cittadom", 196, 35}, {"provdom", 231, 2}, {"capdom", 233, 5},    {"tel", 238, 11},
    {"cell", 249, 10},     {"fax", 259, 11},    {"pec", 270, 40},      {"email", 310, 40},
    {"nascita", 350, 35},  {"ngiorno", 385, 2}, {"nmese", 387, 2},     {"nanno", 389, 4},
};

// The fields follow one another without gaps and fill the record exactly.
template<std::size_t N> constexpr bool contiguous(const RecordFieldPlace (&fields)[N], int length) {
    int offset = 0;
    for (const RecordFieldPlace& field : fields) {
        if (field.offset != offset || field.width <= 0)
            return false;
        offset += field.width;
    }
    return offset == length;
}

// The build fails if an edit to a table leaves a gap or an overlap, changes the total length, or
// changes the field count.
static_assert(std::size(TechnicianFields) == 30 && contiguous(TechnicianFields, 490));
static_assert(std::size(FirmFields) == 22 && contiguous(FirmFields, 417));
static_assert(std::size(ClientFields) == 20 && contiguous(ClientFields, 393));

constexpr RecordLayout TechnicianLayout{ArchiveKind::Technicians, 490, TechnicianFields};
constexpr RecordLayout FirmLayout{ArchiveKind::Firms, 417, FirmFields};
constexpr RecordLayout ClientLayout{ArchiveKind::Clients, 393, ClientFields};

} // namespace

int RecordLayout::fieldNumber(QStringView name) const {
    for (int i = 0; i < fieldCount(); ++i) {
        // A linear search that compares the name exactly, letter case included, and returns the
        // first match.
        if (name == QLatin1StringView(fields[std::size_t(i)].name))
            return i + 1;
    }
    return 0;
}

// Technicians, and any value not named in the switch, fall through to "archtecnici".
QString archiveFileName(ArchiveKind kind) {
    switch (kind) {
    case ArchiveKind::Firms:
        return QStringLiteral("archditte");
    case ArchiveKind::Clients:
        return QStringLiteral("archcomm");
    case ArchiveKind::Technicians:
        break;
    }
    return QStringLiteral("archtecnici");
}

// Technicians, and any value not named in the switch, get the technician layout.
const RecordLayout& recordLayout(ArchiveKind kind) {
    switch (kind) {
    case ArchiveKind::Firms:
        return FirmLayout;
    case ArchiveKind::Clients:
        return ClientLayout;
    case ArchiveKind::Technicians:
        break;
    }
    return TechnicianLayout;
}

QString fieldFromBytes(const RecordLayout& layout, QByteArrayView record, int number) {
    if (number < 1 || number > layout.fieldCount())
        return {};
    const RecordFieldPlace& field = layout.field(number);
    // A field that starts past the end of a short record is empty, and a field that is only partly
    // present decodes the bytes there. In a 400-byte technician record, "nascita" (387, width 35)
    // gets 13 bytes and "ngiorno" (422) is empty.
    if (field.offset >= record.size())
        return {};
    return decodeField(
        record.sliced(field.offset, qMin<qsizetype>(field.width, record.size() - field.offset)));
}

ArchiveRecord::ArchiveRecord(ArchiveKind kind)
    : m_kind(kind) {
    // Sized to the field count, so every number from 1 to the count has a value, each starting as
    // an empty string.
    m_values.resize(recordLayout(kind).fieldCount());
}

ArchiveRecord ArchiveRecord::fromBytes(ArchiveKind kind, QByteArrayView bytes) {
    ArchiveRecord record(kind);
    const RecordLayout& layout = record.layout();
    for (int number = 1; number <= layout.fieldCount(); ++number)
        record.m_values[number - 1] = fieldFromBytes(layout, bytes, number);
    // Only the record's own length is checked for control characters, as bytes past it belong to
    // no field.
    record.m_controlsBlanked =
        holdsControlCharacters(bytes.first(qMin<qsizetype>(bytes.size(), layout.length)));
    return record;
}

QByteArray ArchiveRecord::toBytes() const {
    const RecordLayout& layout = this->layout();
    QByteArray bytes;
    bytes.reserve(layout.length);
    for (int number = 1; number <= layout.fieldCount(); ++number)
        bytes.append(encodeField(m_values[number - 1], layout.field(number).width));
    return bytes;
}

QString ArchiveRecord::field(int number) const {
    if (number < 1 || number > fieldCount())
        return {};
    return m_values[number - 1];
}

QString ArchiveRecord::field(QStringView name) const {
    const int number = layout().fieldNumber(name);
    // The warning only reports the unknown name. Number 0 then fails the range check, and the
    // field reads as empty.
    if (number == 0)
        qWarning("Unknown record field %s", qPrintable(name.toString()));
    return field(number);
}

void ArchiveRecord::setField(int number, const QString& value) {
    if (number < 1 || number > fieldCount())
        return;
    m_values[number - 1] = value;
}

void ArchiveRecord::setField(QStringView name, const QString& value) {
    const int number = layout().fieldNumber(name);
    // After the warning, setField(0, …) fails the range check and no value changes.
    if (number == 0)
        qWarning("Unknown record field %s", qPrintable(name.toString()));
    setField(number, value);
}
