#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QCollator;

// The order in which the program's lists show names and titles: Italian
// collation, so that "rossi", "Rossi" and "Rossì" sit together and "Ávila"
// comes with the A's, as an Italian reader expects.

// A collator for that order.
QCollator displayCollator();

// The texts in display order; equal texts keep their relative order.
QStringList sortedForDisplay(const QStringList& texts);
void sortForDisplay(QStringList& texts);

// Where a text goes in a list of `count` texts already in display order
// (`textAt` gives each): after every text that does not sort after it.
qsizetype displayInsertPosition(qsizetype count, const std::function<QString(qsizetype)>& textAt,
                                const QString& text, const QCollator& collator);
