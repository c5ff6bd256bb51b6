/*
 * Parses a PDF by its structure rather than its text: a Parser walks the bytes from an offset,
 * skipping whitespace and comments, and turns each value into a PdfNode that records its kind, its
 * byte span and, for integers and references, its number, with arrays and dictionaries holding
 * their children. PdfDocument::readCrossReferences finds the last "startxref" near the end,
 * follows the chain of tables through /Prev to fill the offset map, and keeps the newest trailer.
 * Until it has run the map is empty, so object() finds nothing. object() reads each object at its
 * offset when first asked and caches it, resolving a stream's /Length through resolved(), which
 * may read a second object first.
 */
#include "core/printing/pdfstructure.h"

#include <QSet>

#include <algorithm>

namespace {

// The highest object number a PDF reader must accept.
constexpr qint64 MaxObjectNumber = 8388607;

bool isDelimiter(char c) {
    switch (c) {
    case '(':
    case ')':
    case '<':
    case '>':
    case '[':
    case ']':
    case '{':
    case '}':
    case '/':
    case '%':
        return true;
    default:
        return false;
    }
}

bool isRegular(char c) {
    return !isPdfSpace(c) && !isDelimiter(c);
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Unsigned only: "-3" or "3.0" is not digits, so word() takes it as an Other number. At most 18
// digits keeps toLongLong within qint64.
bool isDigits(QByteArrayView word) {
    if (word.isEmpty() || word.size() > 18) // more would not fit a qint64
        return false;
    for (const char c : word)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A sign counts only as the first character, and at least one digit is needed: "-.5" passes, while
// "." and "+" fail.
bool isNumber(QByteArrayView word) {
    bool digit = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '.' && !((c == '+' || c == '-') && i == 0))
            return false;
    }
    return digit;
}

// Holds a reference to the bytes, which must outlive it. Every step checks the cursor against the
// size, so no read runs past the end.
class Parser {
public:
    Parser(const QByteArray& bytes, qsizetype at)
        : m_bytes(bytes)
        , m_at(at) {}

    qsizetype at() const { return m_at; }
    void moveTo(qsizetype at) { m_at = at; }

    // Whitespace and comments.
    void skipSpace() {
        while (m_at < m_bytes.size()) {
            if (m_bytes[m_at] == '%') {
                // A comment runs to the line end, and the loop's next pass skips that line end as
                // space.
                while (m_at < m_bytes.size() && m_bytes[m_at] != '\n' && m_bytes[m_at] != '\r')
                    ++m_at;
            } else if (isPdfSpace(m_bytes[m_at])) {
                ++m_at;
            } else {
                return;
            }
        }
    }

    // The run of regular characters next, empty when a delimiter is next.
    QByteArrayView token() {
        skipSpace();
        const qsizetype start = m_at;
        while (m_at < m_bytes.size() && isRegular(m_bytes[m_at]))
            ++m_at;
        // When a delimiter or the end is next, start equals m_at and the view is empty.
        return QByteArrayView(m_bytes).sliced(start, m_at - start);
    }

    // Consumes the word only when it is next.
    bool keyword(QByteArrayView word) {
        const qsizetype start = m_at;
        if (token() == word)
            return true;
        // Restored because token() moved past the space and the word even when the word differed.
        m_at = start;
        return false;
    }

    std::optional<qint64> integer() {
        const qsizetype start = m_at;
        const QByteArrayView word = token();
        if (isDigits(word))
            return word.toLongLong();
        // A sign, point or non-digit restores the cursor, so the caller can try another reading.
        m_at = start;
        return std::nullopt;
    }

    // The end of line after the keyword "stream".
    bool lineEnd() {
        if (m_at < m_bytes.size() && m_bytes[m_at] == '\r')
            ++m_at;
        if (m_at < m_bytes.size() && m_bytes[m_at] == '\n')
            ++m_at;
        // When neither byte was consumed, the byte before is the "m" of "stream", so a missing
        // line end gives false.
        return m_at > 0 && (m_bytes[m_at - 1] == '\n' || m_bytes[m_at - 1] == '\r');
    }

    std::optional<PdfNode> value(int depth = 0) {
        if (depth > PdfMaxNesting)
            return std::nullopt;
        skipSpace();
        if (m_at >= m_bytes.size())
            return std::nullopt;
        PdfNode node;
        node.begin = m_at;
        const char c = m_bytes[m_at];
        // "<<" opens a dictionary and a lone "<" a hex string. Each branch starts at the opening
        // character, so the span from begin to end includes the delimiters.
        const bool ok = c == '/'                ? name(node)
                        : c == '('              ? literalString()
                        : c == '<' && next('<') ? dictionary(node, depth)
                        : c == '<'              ? hexString()
                        : c == '['              ? array(node, depth)
                                                : word(node);
        // The cursor is left where parsing stopped. Callers treat the failure as a broken object
        // and do not go on from there.
        if (!ok)
            return std::nullopt;
        node.end = m_at;
        return node;
    }

private:
    bool next(char c) const { return m_at + 1 < m_bytes.size() && m_bytes[m_at + 1] == c; }

    // The span includes the slash, which is why entry() takes keys such as "/Prev". A lone "/" is
    // a name of just the slash.
    bool name(PdfNode& node) {
        node.kind = PdfNode::Kind::Name;
        ++m_at;
        while (m_at < m_bytes.size() && isRegular(m_bytes[m_at]))
            ++m_at;
        return true;
    }

    // The opening "(" takes open to 1. A backslash skips the next byte, so "\)" does not close,
    // and nested pairs must balance: "(a(b)c)" counts 1, 2, 1, 0 and ends after the last ")". With
    // no closing ")" it fails.
    bool literalString() {
        int open = 0;
        while (m_at < m_bytes.size()) {
            const char c = m_bytes[m_at++];
            if (c == '\\' && m_at < m_bytes.size())
                ++m_at;
            else if (c == '(')
                ++open;
            else if (c == ')' && --open == 0)
                return true;
        }
        return false;
    }

    bool hexString() {
        ++m_at;
        while (m_at < m_bytes.size() && m_bytes[m_at] != '>') {
            // Only hex digits and whitespace may stand between the angle brackets. With no closing
            // ">" the string fails.
            if (!isHexDigit(m_bytes[m_at]) && !isPdfSpace(m_bytes[m_at]))
                return false;
            ++m_at;
        }
        if (m_at >= m_bytes.size())
            return false;
        ++m_at;
        return true;
    }

    bool dictionary(PdfNode& node, int depth) {
        node.kind = PdfNode::Kind::Dictionary;
        m_at += 2;
        for (;;) {
            skipSpace();
            // Only ">>" closes. A lone ">" reaches value(), where word() finds an empty token and
            // fails.
            if (m_at < m_bytes.size() && m_bytes[m_at] == '>' && next('>')) {
                m_at += 2;
                return true;
            }
            std::optional<PdfNode> key = value(depth + 1);
            // Keys must be names. A duplicate key is kept, and entry() returns its first value.
            if (!key || key->kind != PdfNode::Kind::Name)
                return false;
            std::optional<PdfNode> entry = value(depth + 1);
            if (!entry)
                return false;
            node.items.append(std::move(*key));
            node.items.append(std::move(*entry));
        }
    }

    bool array(PdfNode& node, int depth) {
        node.kind = PdfNode::Kind::Array;
        ++m_at;
        for (;;) {
            skipSpace();
            if (m_at < m_bytes.size() && m_bytes[m_at] == ']') {
                ++m_at;
                return true;
            }
            std::optional<PdfNode> item = value(depth + 1);
            if (!item)
                return false;
            node.items.append(std::move(*item));
        }
    }

    // A number, a reference ("12 0 R"), true, false or null; any other word
    // (a stray "endobj", a delimiter out of place) is where no value can be.
    bool word(PdfNode& node) {
        // The token is empty when a delimiter such as ")" or "]" is out of place, and an empty
        // token passes none of the tests below.
        const QByteArrayView text = token();
        if (isDigits(text)) {
            node.kind = PdfNode::Kind::Integer;
            node.number = text.toLongLong();
            const qsizetype after = m_at;
            // For "12 0 R" the generation is read and dropped, and the span runs through "R".
            // Without the "R" the cursor goes back to just after "12", so "[12 0]" reads as two
            // integers.
            if (integer() && keyword("R"))
                node.kind = PdfNode::Kind::Reference;
            else
                m_at = after;
            return true;
        }
        // Reals, booleans and null stay Kind::Other and are known only by their bytes.
        return isNumber(text) || text == "true" || text == "false" || text == "null";
    }

    const QByteArray& m_bytes;
    qsizetype m_at;
};

// An update's table gives the offset of each object it lists, the first
// listing of an object (the newest table's) being the one that counts.
bool readSection(Parser& parser, qsizetype size, QHash<qint64, qsizetype>& offsets) {
    const std::optional<qint64> first = parser.integer();
    const std::optional<qint64> count = parser.integer();
    // An entry takes at least 18 bytes, and no more of them than that fit.
    if (!first || !count || *first + *count > MaxObjectNumber + 1 ||
        *count > (size - parser.at()) / 18)
        return false;
    for (qint64 i = 0; i < *count; ++i) {
        const std::optional<qint64> offset = parser.integer();
        const std::optional<qint64> generation = parser.integer();
        const QByteArrayView kind = parser.token();
        if (!offset || !generation || (kind != "n" && kind != "f"))
            return false;
        if (!offsets.contains(*first + i))
            offsets.insert(*first + i, kind == "n" ? *offset : -1);
    }
    return true;
}

// Only the end of the file is where its last "startxref" may be: further in,
// the word is some text or data that happens to hold it.
constexpr qsizetype EndLength = 1024;

// A stream's length may be an object of its own, read while the stream is;
// a chain of such streams must not exhaust the stack.
constexpr int MaxReadingDepth = 8;

} // namespace

bool isPdfSpace(char c) {
    return c == '\0' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

QString xmlCharacters(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
                kept += text[i];
                kept += text[++i];
            }
            continue;
        }
        if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF ||
            (c < 0x20 && c != '\t' && c != '\n' && c != '\r'))
            continue;
        kept += text[i];
    }
    return kept;
}

QByteArray xmlText(const QString& text) {
    // Characters are filtered before escaping, so the escape sequences added by toHtmlEscaped are
    // never filtered.
    return xmlCharacters(text).toHtmlEscaped().toUtf8();
}

const PdfNode* PdfDocument::entry(const PdfNode& dictionary, QByteArrayView key) const {
    if (dictionary.kind != PdfNode::Kind::Dictionary)
        return nullptr;
    // A linear scan of key and value pairs: the first matching key wins, and a trailing key
    // without a value is never read.
    for (qsizetype i = 0; i + 1 < dictionary.items.size(); i += 2)
        if (text(dictionary.items[i]) == key)
            return &dictionary.items[i + 1];
    return nullptr;
}

const PdfNode* PdfDocument::resolved(const PdfNode* node) {
    if (!node || node->kind != PdfNode::Kind::Reference)
        return node;
    const PdfObject* target = object(node->number);
    // A direct value is returned as it is. A reference that is a stream, missing or broken gives
    // null, and following it may read that object for the first time.
    return target && !target->isStream() ? &target->value : nullptr;
}

bool PdfDocument::readCrossReferences() {
    const qsizetype endStart = std::max<qsizetype>(0, m_bytes.size() - EndLength);
    const qsizetype startxref = QByteArrayView(m_bytes).sliced(endStart).lastIndexOf("startxref");
    if (startxref < 0)
        return false;
    // 9 is the length of "startxref".
    Parser end(m_bytes, endStart + startxref + 9);
    std::optional<qint64> table = end.integer();
    if (!table)
        return false;
    m_newestTable = *table;
    // Each update's table points at the one before; the newest entry of
    // an object is the one that counts.
    QSet<qint64> tablesRead;
    bool newest = true;
    while (table) {
        // An offset past the end or a table already visited would loop through /Prev forever, so
        // it fails.
        if (*table >= m_bytes.size() || tablesRead.contains(*table))
            return false;
        tablesRead.insert(*table);
        Parser parser(m_bytes, *table);
        if (!parser.keyword("xref")) // a cross-reference stream: not what Qt writes
            return false;
        // Sections are read until "trailer". Anything else fails in readSection, because its first
        // integer() fails.
        while (!parser.keyword("trailer"))
            if (!readSection(parser, m_bytes.size(), m_offsets))
                return false;
        std::optional<PdfNode> trailer = parser.value();
        if (!trailer || trailer->kind != PdfNode::Kind::Dictionary)
            return false;
        const PdfNode* previous = entry(*trailer, "/Prev");
        // /Prev must be a direct integer. A reference or another kind fails the whole read.
        if (previous && previous->kind != PdfNode::Kind::Integer)
            return false;
        table = previous ? std::optional(previous->number) : std::nullopt;
        // Older trailers only give their /Prev. Only the newest trailer is kept.
        if (newest)
            m_trailer = std::move(*trailer);
        newest = false;
    }
    return true;
}

const PdfObject* PdfDocument::object(qint64 number) {
    if (const auto known = m_objects.find(number); known != m_objects.end())
        return known->second ? &*known->second : nullptr;
    const qsizetype offset = m_offsets.value(number, -1);
    // The depth limit stops a chain of stream lengths that each lie in another stream's object.
    if (offset < 0 || offset >= m_bytes.size() || m_reading >= MaxReadingDepth)
        return nullptr;
    // Empty while being read: a stream whose length refers back to itself
    // reads as broken.
    std::optional<PdfObject>& slot = m_objects[number];
    Parser parser(m_bytes, offset);
    // The header must name this number. Any generation is accepted.
    if (parser.integer() != number || !parser.integer() || !parser.keyword("obj"))
        return nullptr;
    std::optional<PdfNode> value = parser.value();
    if (!value)
        return nullptr;
    PdfObject read{std::move(*value)};
    if (parser.keyword("stream")) {
        if (!parser.lineEnd())
            return nullptr;
        // m_reading counts the reads in progress while the length is resolved. A /Length that is a
        // stream, or that cannot be read, gives null here.
        ++m_reading;
        const PdfNode* length = resolved(entry(read.value, "/Length"));
        --m_reading;
        if (!length || length->kind != PdfNode::Kind::Integer ||
            length->number > m_bytes.size() - parser.at())
            return nullptr;
        read.dataBegin = parser.at();
        read.dataEnd = read.dataBegin + length->number;
        parser.moveTo(read.dataEnd);
        // "endstream" may follow the data after whitespace, because keyword() skips it first.
        if (!parser.keyword("endstream"))
            return nullptr;
    }
    if (!parser.keyword("endobj"))
        return nullptr;
    slot = std::move(read);
    return &*slot;
}
