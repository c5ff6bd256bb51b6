/*
 * Derives the rows of the print-all window from the forms catalogue. It also answers what a ticked
 * row shows in the order frame and which windows a set of ticked rows prints.
 */
#include "forms/printall/printallrules.h"

#include "forms/forms.h"

#include <algorithm>

const QList<PrintAllRow>& printAllRows() {
    // Built on the first call and reused after that.
    static const QList<PrintAllRow> rows = [] {
        const QList<FormCatalog::Row>& parts = programForms().printAllRows();
        // The authorisation's rows number their labels warnings first, then
        // lines; the rows of the other procedures came later and have names
        // of their own.
        const auto authorisationRows =
            std::count_if(parts.cbegin(), parts.cend(), [](const FormCatalog::Row& row) {
                return row.form->procedure == FilingProcedure::Authorisation;
            });
        QList<PrintAllRow> table;
        for (const FormCatalog::Row& row : parts) {
            const int n = row.part.row;
            // Rows numbered from 1 up to the count of authorisation rows are treated as the
            // authorisation's own, so those rows must come first. With 13 of them, row 2 gets
            // Label2 and Label15.
            const bool authorisation = n <= authorisationRows;
            table.append({n, QStringLiteral("Check%1").arg(n), row.part.caption,
                          authorisation ? QStringLiteral("Label%1").arg(n)
                                        : QStringLiteral("lblAvviso%1").arg(n),
                          authorisation ? QStringLiteral("Label%1").arg(authorisationRows + n)
                                        : QStringLiteral("lblOrdine%1").arg(n),
                          row.form->windowName, row.part.group, !authorisation});
        }
        return table;
    }();
    return rows;
}

QString assemblyLine(int row, const CommonData& common, const PracticeMemory& memory) {
    // The first catalogue row with this number and an assembly function gives the line; if there
    // is none, the result is an empty string.
    for (const FormCatalog::Row& each : programForms().printAllRows())
        if (each.part.row == row && each.part.assembly)
            return each.part.assembly({}, common, memory);
    return {};
}

QStringList windowsToPrint(const QList<int>& tickedRows) {
    QStringList windows;
    for (const PrintAllRow& row : printAllRows())
        if (tickedRows.contains(row.number) && !windows.contains(row.windowName))
            windows << row.windowName;
    return windows;
}
