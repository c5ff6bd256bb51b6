#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <span>

// The three archives; the number also names the archive's count record in
// the counts file.
enum class ArchiveKind { Technicians = 1, Firms = 2, Clients = 3 };

inline constexpr std::array<ArchiveKind, 3> AllArchiveKinds{
    ArchiveKind::Technicians, ArchiveKind::Firms, ArchiveKind::Clients};

// Name of an archive's file in the working folder.
QString archiveFileName(ArchiveKind kind);

// One fixed-width text field of a record: byte offset and width in the record.
struct RecordFieldPlace {
    const char* name;
    int offset;
    int width;
};

// Where the fields of one kind of record lie; fields are numbered from 1.
struct RecordLayout {
    ArchiveKind kind;
    int length; // bytes of one record
    std::span<const RecordFieldPlace> fields;

    int fieldCount() const { return int(fields.size()); }
    // The number of the field of that name, 0 when there is none.
    int fieldNumber(QStringView name) const;
    const RecordFieldPlace& field(int number) const { return fields[std::size_t(number - 1)]; }
};

const RecordLayout& recordLayout(ArchiveKind kind);

// Field `number` (from 1) of a stored record, decoded and trimmed. Bytes
// missing at the end of a short record read as blanks.
QString fieldFromBytes(const RecordLayout& layout, QByteArrayView record, int number);

// A record of any of the three archives: one text per field, in field order.
// Values are kept as given; they are trimmed, encoded, cut and padded only
// when the record is stored (toBytes), and come back trimmed from fromBytes.
class ArchiveRecord {
public:
    explicit ArchiveRecord(ArchiveKind kind);

    static ArchiveRecord fromBytes(ArchiveKind kind, QByteArrayView bytes);
    // Exactly layout().length bytes.
    QByteArray toBytes() const;

    ArchiveKind kind() const { return m_kind; }
    const RecordLayout& layout() const { return recordLayout(m_kind); }
    int fieldCount() const { return int(m_values.size()); }

    // A field by number (from 1) or by name (`cognome`, `denominazione`, ...).
    // An unknown field reads as empty and is never written.
    QString field(int number) const;
    QString field(QStringView name) const;
    void setField(int number, const QString& value);
    void setField(QStringView name, const QString& value);

    const QStringList& values() const { return m_values; }

    // Whether fromBytes turned control characters of the stored record into
    // blanks, which the user should hear of where the record is shown.
    bool controlsBlanked() const { return m_controlsBlanked; }

    // The same kind and values.
    friend bool operator==(const ArchiveRecord& a, const ArchiveRecord& b) {
        return a.m_kind == b.m_kind && a.m_values == b.m_values;
    }

private:
    ArchiveKind m_kind;
    QStringList m_values;
    bool m_controlsBlanked = false;
};

// A record tied to one archive, so that the type says which fields it has.
template<ArchiveKind Kind> class KindRecord : public ArchiveRecord {
public:
    static constexpr ArchiveKind kKind = Kind;

    KindRecord()
        : ArchiveRecord(Kind) {}
    // From a record of the same kind (read back from a store, for instance).
    explicit KindRecord(const ArchiveRecord& record)
        : ArchiveRecord(record.kind() == Kind ? record : ArchiveRecord(Kind)) {}
    static KindRecord fromBytes(QByteArrayView bytes) {
        return KindRecord(ArchiveRecord::fromBytes(Kind, bytes));
    }
};

using TechnicianRecord = KindRecord<ArchiveKind::Technicians>;
using FirmRecord = KindRecord<ArchiveKind::Firms>;
using ClientRecord = KindRecord<ArchiveKind::Clients>;
