#include "core/archives/windows1252.h"

#include <QList>
#include <QStringDecoder>
#include <QtGlobal>

#include <array>

namespace {

// Every byte decodes to exactly one character in Windows-1252 as Qt (ICU) knows
// it, so a table of the 256 characters makes decoding a lookup and encoding its
// inverse. Qt's own encoder is not used for writing because it replaces an
// unmappable character with the control byte 0x1A rather than "?".
struct CodePage {
    std::array<char16_t, 256> toUnicode{};

    CodePage() {
        QStringDecoder decoder("windows-1252");
        for (int byte = 0; byte < 256; ++byte) {
            toUnicode[byte] = char16_t(byte); // Latin-1 where the decoder is missing
            if (!decoder.isValid())
                continue;
            const char c = char(byte);
            const QString decoded = decoder.decode(QByteArrayView(&c, 1));
            if (decoded.size() == 1 && !decoder.hasError())
                toUnicode[byte] = decoded.at(0).unicode();
        }
        if (!decoder.isValid())
            qWarning("Windows-1252 is not available; archive text is read as Latin-1");
    }

    char fromUnicode(char32_t codePoint) const {
        if (codePoint < 256 && toUnicode[codePoint] == codePoint)
            return char(codePoint);
        // Only the 0x80-0x9F row differs from Latin-1.
        for (int byte = 0x80; byte < 0xA0; ++byte) {
            if (toUnicode[byte] == codePoint)
                return char(byte);
        }
        return '?';
    }
};

const CodePage& codePage() {
    static const CodePage page;
    return page;
}

bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

QString trimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin).toString();
}

QByteArray toWindows1252(QStringView text) {
    const CodePage& page = codePage();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t codePoint : text.toUcs4())
        bytes.append(page.fromUnicode(codePoint));
    return bytes;
}

QString fromWindows1252(QByteArrayView bytes) {
    const CodePage& page = codePage();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(page.toUnicode[static_cast<unsigned char>(bytes[i])]);
    return text;
}

QByteArray encodeField(QStringView text, int width) {
    QByteArray bytes = toWindows1252(trimBlanks(blankControlCharacters(text.toString())));
    bytes.truncate(width);
    if (bytes.size() < width)
        bytes.append(width - bytes.size(), ' ');
    return bytes;
}

QString decodeField(QByteArrayView bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && bytes[begin] == ' ')
        ++begin;
    while (end > begin && bytes[end - 1] == ' ')
        --end;
    const QString text = fromWindows1252(bytes.sliced(begin, end - begin));
    // Most fields hold none: only those that do pay for a second pass.
    if (!holdsControlCharacters(bytes.sliced(begin, end - begin)))
        return text;
    return trimBlanks(blankControlCharacters(text));
}

QString blankControlCharacters(QString text) {
    for (QChar& c : text)
        if (isControl(c.unicode()))
            c = u' ';
    return text;
}

bool holdsControlCharacters(QByteArrayView bytes) {
    const CodePage& page = codePage();
    for (const char byte : bytes)
        if (isControl(page.toUnicode[static_cast<unsigned char>(byte)]))
            return true;
    return false;
}
