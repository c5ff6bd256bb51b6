/*
 * Finds PDF signatures by scanning the raw bytes for each /ByteRange, parsing the four numbers
 * after it and checking that they leave out exactly one hex string, whose digits are decoded into
 * the signature. readPdfSignatures drives rangeAt and holeOf. coveredBytes later rebuilds the
 * signed bytes from a range found this way. No PDF object is parsed, so the result does not depend
 * on the file's cross-reference form.
 */
#include "core/signing/pdfsignatures.h"

#include "core/printing/pdfstructure.h"

#include <optional>

namespace {

// Offsets past this are not offsets of any file this program reads.
constexpr qint64 MaxOffset = qint64(1) << 40;

qsizetype skipSpaces(const QByteArray& bytes, qsizetype at) {
    while (at < bytes.size() && isPdfSpace(bytes[at]))
        ++at;
    return at;
}

// "[a b c d]" at `at`: the four numbers, or nothing when that is not there.
std::optional<std::array<qint64, 4>> rangeAt(const QByteArray& bytes, qsizetype at) {
    at = skipSpaces(bytes, at);
    if (at >= bytes.size() || bytes[at] != '[')
        return std::nullopt;
    ++at;
    std::array<qint64, 4> range{};
    for (qint64& value : range) {
        at = skipSpaces(bytes, at);
        const qsizetype start = at;
        value = 0;
        // Digits are read only while the value is below MaxOffset, so it stays under about 2^44
        // and cannot overflow; a longer number then fails the check below. A sign or any other
        // non-digit leaves at == start and rejects the range.
        while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && value < MaxOffset)
            value = value * 10 + (bytes[at++] - '0');
        if (at == start || value >= MaxOffset)
            return std::nullopt;
    }
    at = skipSpaces(bytes, at);
    if (at >= bytes.size() || bytes[at] != ']')
        return std::nullopt;
    return range;
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The signature in the hole the range leaves, when the range is one.
std::optional<QByteArray> holeOf(const QByteArray& bytes, const std::array<qint64, 4>& range) {
    const qint64 size = bytes.size();
    const auto [first, firstLength, second, secondLength] = range;
    // Example: [0 100 200 50] in a 250-byte file needs '<' at offset 100 and '>' at 199, and the
    // hex digits lie from 101 to 198. second must exceed firstLength + 1 so that the two
    // delimiters are distinct bytes.
    if (first != 0 || firstLength <= 0 || second <= firstLength + 1 || second > size ||
        secondLength > size - second || bytes[firstLength] != '<' || bytes[second - 1] != '>')
        return std::nullopt;
    QByteArray hex;
    hex.reserve(second - firstLength);
    for (qint64 i = firstLength + 1; i < second - 1; ++i) {
        const char c = bytes[i];
        if (isHexDigit(c))
            hex += c;
        else if (!isPdfSpace(c))
            return std::nullopt;
    }
    // An odd count of digits is padded with a trailing zero, the way PDF hex strings are read.
    if (hex.size() % 2 != 0)
        hex += '0';
    return QByteArray::fromHex(hex);
}

} // namespace

PdfSignatures readPdfSignatures(const QByteArray& pdf) {
    PdfSignatures found;
    static const QByteArray key("/ByteRange");
    for (qsizetype at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + key.size())) {
        // Not followed by four numbers: a name in some text, not a signature.
        const std::optional<std::array<qint64, 4>> range = rangeAt(pdf, at + key.size());
        if (!range)
            continue;
        const std::optional<QByteArray> signature = holeOf(pdf, *range);
        if (!signature) {
            found.malformed = true;
            continue;
        }
        // The same dictionary met again with an identical range is kept once, in the place where
        // it was first found.
        bool known = false;
        for (const PdfSignature& earlier : found.signatures)
            known = known || earlier.byteRange == *range;
        if (!known)
            found.signatures.append({*range, *signature});
    }
    return found;
}

QByteArray coveredBytes(const QByteArray& pdf, const PdfSignature& signature) {
    const auto [first, firstLength, second, secondLength] = signature.byteRange;
    // A range that does not fit this buffer yields empty bytes, never a partial copy.
    if (first != 0 || firstLength > pdf.size() || second > pdf.size() ||
        secondLength > pdf.size() - second)
        return {};
    return pdf.first(firstLength) + pdf.sliced(second, secondLength);
}
