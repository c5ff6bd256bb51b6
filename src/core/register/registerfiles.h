#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The folders the register lists, one path a line, in the working folder.
inline const QString RegisterFoldersName = QStringLiteral("cartelleregistro");

// The folders the user chose; the working folder while none was chosen.
QStringList readRegisterFolders();
// False when the file could not be written.
bool writeRegisterFolders(const QStringList& folders);

// The day the user asked not to be reminded of deadlines again, in the
// working folder; the reminder stays quiet until the day is over.
inline const QString ReminderQuietName = QStringLiteral("promemoria");
bool reminderQuietOn(QDate day);
bool quietReminderOn(QDate day);

// A table as spreadsheets open it in Italy: UTF-8 with a byte-order mark,
// fields separated by ";", lines ended by CR LF. A field that holds a ";", a
// quote, a line break or spaces at its ends is quoted, its quotes doubled.
QByteArray csvBytes(const QList<QStringList>& records);
// Writes the table atomically; an Italian error text, empty on success.
QString writeCsvFile(const QString& path, const QList<QStringList>& records);
