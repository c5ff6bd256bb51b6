/*
 * Matches a row of a table against typed words. The query and the cells are both folded by
 * searchFolded: NFD decomposition, removal of non-spacing marks, then case folding. The query is
 * split on spaces, and a row matches only when each word is a substring of its folded cells joined
 * together.
 */
#include "core/program/searchwords.h"

#include <algorithm>

QString searchFolded(const QString& text) {
    // Decomposed, an accented letter is its base letter followed by marks
    // that can be dropped.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    return folded.toCaseFolded();
}

bool rowMatches(const QStringList& cells, const QString& query) {
    // A blank query matches every row.
    const QStringList words = searchFolded(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    // The line feed between cells keeps a word without one from matching across two cells, such as
    // "ab" across cells "a" and "b".
    const QString haystack = searchFolded(cells.join(QLatin1Char('\n')));
    return std::all_of(words.cbegin(), words.cend(),
                       [&haystack](const QString& word) { return haystack.contains(word); });
}
