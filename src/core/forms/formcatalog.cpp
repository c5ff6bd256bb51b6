/*
 * Builds, once from the form entries, three lists that every lookup scans linearly: the print-all
 * rows with their keys, sorted by row number; the Window-menu entries of the program and its
 * forms, sorted by entry number; and the windows that depend on the common data. Rows hold
 * pointers into m_entries, which nothing here changes after construction.
 */
#include "core/forms/formcatalog.h"

#include <algorithm>

namespace {

int entryNumber(const WindowEntry& entry) {
    // Drops the four-letter prefix; a suffix that is not a number gives 0 and sorts first.
    return entry.entryName.mid(4).toInt(); // "mnuf12" -> 12
}

} // namespace

FormCatalog::FormCatalog(QList<FormEntry> entries)
    : m_entries(std::move(entries)) {
    for (const FormEntry& form : m_entries) {
        // Each page image gets a drawer that captures the form's facsimile and its page index, so
        // nothing is drawn until a print asks; pages are passed from 1.
        if (form.facsimile)
            for (qsizetype page = 0; page < form.pageImages.size(); ++page)
                registerFacsimile(form.pageImages.at(page),
                                  std::function<Facsimile()>([draw = form.facsimile, page] {
                                      return draw(int(page) + 1);
                                  }));
        for (qsizetype index = 0; index < form.printAll.size(); ++index) {
            PrintAllPart part = form.printAll.at(index);
            // The suffix counts the form's own parts in declaration order, not the row number: a
            // form with parts on rows 7 and 9 gets "A4.1" and "A4.2".
            part.key = form.printAll.size() == 1
                           ? form.key
                           : form.key + QLatin1Char('.') + QString::number(index + 1);
            m_rows.append({part, &form});
        }
    }
    // Stable, so rows with equal numbers keep form order.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const Row& a, const Row& b) { return a.part.row < b.part.row; });

    m_windows = programWindowEntries();
    for (const FormEntry& form : m_entries)
        m_windows.append({form.entryName, form.entryCaption, form.windowName, form.windowCaption});
    // Stable, so at equal entry numbers the program's own windows stay before the forms'.
    std::stable_sort(
        m_windows.begin(), m_windows.end(),
        [](const WindowEntry& a, const WindowEntry& b) { return entryNumber(a) < entryNumber(b); });

    const auto authorisation = [](const FormEntry& form) {
        return form.procedure == FilingProcedure::Authorisation;
    };
    // Authorisation forms first, then print-all, then forms of MinorWorks and Either.
    for (const FormEntry& form : m_entries)
        if (authorisation(form))
            m_dependents << form.windowName;
    m_dependents << WindowNames::PrintAll;
    for (const FormEntry& form : m_entries)
        if (!authorisation(form))
            m_dependents << form.windowName;
}

const FormEntry* FormCatalog::find(const QString& windowName) const {
    const qsizetype index = indexOf(windowName);
    return index < 0 ? nullptr : &m_entries.at(index);
}

qsizetype FormCatalog::indexOf(const QString& windowName) const {
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).windowName == windowName)
            return i;
    return -1;
}

QList<const FormEntry*> FormCatalog::inPrintAllOrder() const {
    QList<const FormEntry*> forms;
    for (const Row& row : m_rows)
        if (!forms.contains(row.form))
            forms << row.form;
    return forms;
}

const WindowEntry* FormCatalog::windowEntry(const QString& windowName) const {
    for (const WindowEntry& entry : m_windows)
        if (entry.windowName == windowName)
            return &entry;
    return nullptr;
}

bool FormCatalog::valuesFit(const QMap<QString, FormValues>& windows) const {
    for (auto it = windows.constBegin(); it != windows.constEnd(); ++it) {
        QString wrongKey;
        // The common data window is checked by applying its values to a throwaway CommonData;
        // windows neither common data nor a form leave wrongKey empty and pass.
        if (it.key() == WindowNames::CommonData) {
            CommonData scratch;
            wrongKey = commonDataFields().apply(it.value(), scratch);
        } else if (const FormEntry* form = find(it.key())) {
            wrongKey = form->check(it.value());
        }
        if (!wrongKey.isEmpty())
            return false;
    }
    return true;
}

// Walks the rows, not the keys, so the result is in row order whatever order the keys come in, and
// unknown keys add nothing.
QList<int> FormCatalog::filingRows(const QStringList& keys) const {
    QList<int> rows;
    for (const Row& row : m_rows)
        if (keys.contains(row.part.key))
            rows << row.part.row;
    return rows;
}

// The inverse of filingRows over the same rows: numbers that name no row give no key.
QStringList FormCatalog::filingKeys(const QList<int>& rows) const {
    QStringList keys;
    for (const Row& row : m_rows)
        if (rows.contains(row.part.row))
            keys << row.part.key;
    return keys;
}
