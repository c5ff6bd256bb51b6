#pragma once

#include <QString>
#include <QStringList>

// Searching as one types in a list or a table: every word typed must be
// found, in any cell, whatever its case and accents.

// Text folded for searching: lower case, without accents, so that "citta"
// finds "Città" and "NOCERA" finds "Nocera".
QString searchFolded(const QString& text);
// Whether every word of the query is found among the cells.
bool rowMatches(const QStringList& cells, const QString& query);
