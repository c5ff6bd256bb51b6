/*
 * Sorts texts in the program's display order and finds where a new text belongs in a list already
 * sorted. sortForDisplay compares keys made once by displayCollator's collator.
 * displayInsertPosition binary-searches with the collator the caller passes, which must give the
 * order the list was sorted in.
 */
#include "core/archives/listorder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

QCollator displayCollator() {
    QCollator collator{QLocale(QLocale::Italian, QLocale::Italy)};
    // Letter case and accents decide only between texts equal without them.
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // With numeric mode off, digits compare one by one, so "10" sorts before "9".
    collator.setNumericMode(false);
    collator.setIgnorePunctuation(false);
    return collator;
}

void sortForDisplay(QStringList& texts) {
    if (texts.size() < 2)
        return;
    // One sort key per text, compared many times: much cheaper than letting
    // the collator analyse both texts at every comparison.
    const QCollator collator = displayCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(texts.size()));
    for (const QString& text : std::as_const(texts))
        keys.push_back(collator.sortKey(text));
    std::vector<qsizetype> order(std::size_t(texts.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // Sorting indexes keeps each key tied to its text, and stable_sort keeps equal texts in their
    // input order.
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0;
    });
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const qsizetype index : order)
        sorted.append(texts.at(index));
    texts = std::move(sorted);
}

QStringList sortedForDisplay(const QStringList& texts) {
    QStringList sorted = texts;
    sortForDisplay(sorted);
    return sorted;
}

qsizetype displayInsertPosition(qsizetype count, const std::function<QString(qsizetype)>& textAt,
                                const QString& text, const QCollator& collator) {
    qsizetype low = 0;
    qsizetype high = count;
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        // Only a strictly smaller comparison moves `high`, so a new text lands after the texts
        // equal to it. Inserting "B" into A, B, B, C gives 3.
        if (collator.compare(text, textAt(middle)) < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}
