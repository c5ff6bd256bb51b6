#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <unordered_map>

// Reading the PDF files this program writes (Qt's writer, the page cutter and
// the metadata update) by their structure: the cross-reference tables found
// from the end, each object where its table says, values parsed as values and
// stream data skipped by its length. Nothing is found by searching the text,
// which holds whatever the user typed. The bytes may be hostile: every read
// stays within them, and whatever does not add up reads as missing.

// Arrays and dictionaries nest no deeper than this; Qt's files nest three
// deep.
inline constexpr int PdfMaxNesting = 64;

bool isPdfSpace(char c);

// Only what XML 1.0 can hold: a control character, U+FFFE, U+FFFF or half a
// surrogate pair makes a whole XMP packet unreadable to a validator, and a
// PDF/A file with it fails, so they are left out.
QString xmlCharacters(const QString& text);
// Text for the XMP packet: those characters left out, the rest escaped.
QByteArray xmlText(const QString& text);

// A value of the file, known by where it lies in the bytes: whatever is not
// rewritten can be copied from there exactly as it was written.
struct PdfNode {
    enum class Kind { Other, Name, Integer, Reference, Array, Dictionary };
    Kind kind = Kind::Other;
    qsizetype begin = 0;
    qsizetype end = 0;
    qint64 number = 0;    // an integer's value, the object a reference points at
    QList<PdfNode> items; // an array's values; a dictionary's keys and values in turn
};

struct PdfObject {
    PdfNode value;
    qsizetype dataBegin = -1; // the stream's data, when the object is a stream
    qsizetype dataEnd = -1;

    bool isStream() const { return dataBegin >= 0; }
};

// The objects of a file with classic cross-reference tables, read when asked.
// The bytes must outlive it.
class PdfDocument {
public:
    explicit PdfDocument(const QByteArray& bytes)
        : m_bytes(bytes) {}

    const QByteArray& bytes() const { return m_bytes; }

    // Reads every table, newest first, and the newest trailer; false when the
    // file has no table this reader can follow.
    bool readCrossReferences();
    const PdfNode& trailer() const { return m_trailer; }
    // Where the newest table starts: what an update's trailer gives as /Prev.
    qint64 crossReferenceOffset() const { return m_newestTable; }

    QByteArrayView text(const PdfNode& node) const {
        return QByteArrayView(m_bytes).sliced(node.begin, node.end - node.begin);
    }
    bool isName(const PdfNode* node, QByteArrayView name) const {
        return node && node->kind == PdfNode::Kind::Name && text(*node) == name;
    }
    // The value of `key` (with its slash), null when the node is no
    // dictionary or lacks the key.
    const PdfNode* entry(const PdfNode& dictionary, QByteArrayView key) const;
    // The value itself, or the value of the object it refers to (null for a
    // stream or an object that cannot be read).
    const PdfNode* resolved(const PdfNode* node);

    // Null when the object is missing or broken.
    const PdfObject* object(qint64 number);

private:
    const QByteArray& m_bytes;
    PdfNode m_trailer;
    qint64 m_newestTable = -1;
    QHash<qint64, qsizetype> m_offsets;
    // Node-based: the objects stay where they are while others are read.
    std::unordered_map<qint64, std::optional<PdfObject>> m_objects;
    // Objects being read, each waiting for the one its length refers to.
    int m_reading = 0;
};
