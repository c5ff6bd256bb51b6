#include "forms/printall/printallrules.h"

#include "forms/forms.h"

const QList<PrintAllRow>& printAllRows() {
    static const QList<PrintAllRow> rows = [] {
        const QList<FormCatalog::Row>& parts = programForms().printAllRows();
        QList<PrintAllRow> table;
        for (const FormCatalog::Row& row : parts) {
            const int n = row.part.row;
            table.append({n, QStringLiteral("Check%1").arg(n), row.part.caption,
                          QStringLiteral("Label%1").arg(n),
                          QStringLiteral("Label%1").arg(parts.size() + n), row.form->windowName,
                          row.part.group});
        }
        return table;
    }();
    return rows;
}

QString assemblyLine(int row, const CommonData& common, const PracticeMemory& memory) {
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
