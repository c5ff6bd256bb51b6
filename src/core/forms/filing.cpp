/*
 * Decides which print-all rows file a work when the user has ticked none, and turns ticked rows
 * into the prints they make. defaultFiledRows walks the catalog's rows in row order, keeps those
 * whose form window holds part of the work and whose rule ticks them, then separates the two
 * procedures. filedPrints maps row numbers back to forms for printing.
 */
#include "core/forms/filing.h"

#include "core/forms/formcatalog.h"

namespace {

bool rowOf(const FormCatalog::Row& row, FilingProcedure procedure) {
    return row.form->procedure == procedure;
}

} // namespace

QList<int> defaultFiledRows(const FormCatalog& forms, const QMap<QString, FormValues>& windows,
                            const CommonDataSource& common) {
    QList<const FormCatalog::Row*> ticked;
    for (const FormCatalog::Row& row : forms.printAllRows()) {
        if (!windows.contains(row.form->windowName) ||
            (row.part.tickedAtOpen && !row.part.tickedAtOpen(windows, common)))
            continue;
        // A later ticked row of the same group replaces an earlier one: rows 3 and 5 of group 2
        // both ticked leave only 5.
        if (row.part.group != 0)
            ticked.removeIf([&row](const FormCatalog::Row* other) {
                return other->part.group == row.part.group;
            });
        ticked << &row;
    }
    // Rows of Either forms neither set this nor get dropped below.
    const bool authorisation = std::any_of(ticked.cbegin(), ticked.cend(), [](const auto* row) {
        return rowOf(*row, FilingProcedure::Authorisation);
    });
    QList<int> rows;
    for (const FormCatalog::Row* row : ticked)
        if (!authorisation || !rowOf(*row, FilingProcedure::MinorWorks))
            rows << row->part.row;
    return rows;
}

QList<FiledPrint> filedPrints(const FormCatalog& forms, const QList<int>& rows) {
    QList<FiledPrint> prints;
    for (const FormCatalog::Row& row : forms.printAllRows()) {
        if (!rows.contains(row.part.row))
            continue;
        // A form without printAllRow prints whole for each of its rows, so only its first ticked
        // row is kept, to avoid printing it twice.
        const bool wholeForm = !row.form->printAllRow;
        if (wholeForm && std::any_of(prints.cbegin(), prints.cend(),
                                     [&row](const FiledPrint& p) { return p.form == row.form; }))
            continue;
        prints.append({row.form, row.part.row});
    }
    return prints;
}
