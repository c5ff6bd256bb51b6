#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The archives keep text as fixed-width fields of one byte per character in
// the Windows-1252 code page, padded with blanks (0x20). These functions are
// the only way text goes in and out of that form.

// The text without leading and trailing blanks (U+0020 only: tabs and other
// spacing characters are data).
QString trimBlanks(QStringView text);

// One Windows-1252 byte per character; a character the code page cannot hold
// (one Unicode code point, even outside the basic plane) becomes "?".
// Control characters are single bytes and are kept as they are here;
// encodeField turns them into blanks.
QByteArray toWindows1252(QStringView text);
QString fromWindows1252(QByteArrayView bytes);

// A field value as stored: blanks trimmed, encoded, cut at the width in bytes
// and padded with blanks to exactly `width` bytes.
QByteArray encodeField(QStringView text, int width);
// A stored field as read: decoded, each control character (C0, DEL, C1:
// nothing a one-line box can hold, often left by other programs as padding)
// turned into a blank, and trimmed of blanks.
QString decodeField(QByteArrayView bytes);

// The text with each control character (C0, DEL, C1) turned into a blank.
QString blankControlCharacters(QString text);

// Whether the stored bytes hold a control character that decodeField turns
// into a blank.
bool holdsControlCharacters(QByteArrayView bytes);
