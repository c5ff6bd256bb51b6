/*
 * Helpers behind the form entries: building print-all rows and the lines they show, the values a
 * window opens with, choosing between printing over the form image and onto a pre-printed form,
 * and naming the signer in a role slot.
 */
#include "core/forms/formentry.h"

#include "core/practice/rolelists.h"
#include "core/printing/offsetsheet.h"

QList<int> FormEntry::printAllRows() const {
    QList<int> rows;
    for (const PrintAllPart& part : printAll)
        rows << part.row;
    return rows;
}

QString printAllCopies(int count, const QString& model, int pagesEach) {
    // Any count other than 1, zero included, takes the plural line: count 0 gives "0 Modelli A3
    // (tutto 0 pagine)".
    if (count == 1)
        return QStringLiteral("1 Modello %1 (%2 %3)")
            .arg(model, QString::number(pagesEach),
                 pagesEach == 1 ? QStringLiteral("pagina") : QStringLiteral("pagine"));
    return QStringLiteral("%1 Modelli %2 (tutto %3 pagine)")
        .arg(QString::number(count), model, QString::number(count * pagesEach));
}

PrintAllPart printAllRow(int row, const QString& caption, FormRule assembly,
                         const QString& roleList, int group) {
    PrintAllPart part;
    part.row = row;
    part.caption = caption;
    part.group = group;
    part.assembly = std::move(assembly);
    // Without a role list the row's unsignedRole stays unset; with one, it yields the list's name
    // while the list names nobody.
    if (!roleList.isEmpty())
        part.unsignedRole = [roleList](const FormValues&, const CommonData& common,
                                       const PracticeMemory&) {
            return unsignedList(common, roleList);
        };
    return part;
}

PrintAllPart printAllRow(int row, const QString& caption, const QString& model, int pages,
                         const QString& roleList, int group) {
    PrintAllPart part = printAllRow(
        row, caption,
        [model, pages](const FormValues&, const CommonData&, const PracticeMemory&) {
            return printAllCopies(1, model, pages);
        },
        roleList, group);
    // Only this overload sets a title; rows built with their own assembly leave it "", so the
    // form's documentTitle is used.
    part.title = QStringLiteral("Modello ") + model;
    return part;
}

QString unsignedList(const CommonData& common, const QString& list) {
    const PeopleList* people = peopleList(list);
    // A name that peopleList does not resolve gives "", the same as a list someone signs.
    return people && !listNamesSomeone(common.*(people->value)) ? list : QString();
}

FormValues openedValues(const FormEntry& form, const CommonData& common, const FormValues& stored) {
    // Only keys the window has at load take stored values; a stored key it does not know is
    // dropped, and a form without atLoad opens with no values at all.
    FormValues values = form.atLoad ? form.atLoad(common) : FormValues();
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
        if (values.contains(it.key()))
            values.insert(it.key(), it.value());
    return values;
}

void printForm(const FormEntry& form, Sheet& sheet, int printMode, const FormValues& values,
               const CommonData& common, const PracticeMemory& memory,
               const PrintOffsets& offsets) {
    // Pre-printed mode hands the form's print routine to printPrePrinted with the offsets; every
    // other mode prints it directly.
    if (printMode == PrintModePrePrinted)
        printPrePrinted(sheet, offsets, form.print, values, common, memory);
    else
        form.print(sheet, values, common, memory);
}

void printFormForRow(const FormEntry& form, int row, Sheet& sheet, int printMode,
                     const FormValues& values, const CommonData& common,
                     const PracticeMemory& memory, const PrintOffsets& offsets) {
    if (!form.printAllRow) {
        printForm(form, sheet, printMode, values, common, memory, offsets);
        return;
    }
    // Binds the row so that the part's print has the same shape as form.print and both modes can
    // take it.
    const auto printRow = [&form, row](Sheet& target, const FormValues& v, const CommonData& c,
                                       const PracticeMemory& m) {
        form.printAllRow(target, row, v, c, m);
    };
    if (printMode == PrintModePrePrinted)
        printPrePrinted(sheet, offsets, printRow, values, common, memory);
    else
        printRow(sheet, values, common, memory);
}

QString signerInSlot(const PracticeMemory& memory, ArchiveKind kind, int slot) {
    if (!memory.slotFilled(kind, slot))
        return {};
    // simplified collapses inner runs of spaces in each field.
    const auto field = [&](const char* name) {
        return memory.field(kind, slot, QString::fromLatin1(name)).simplified();
    };
    if (kind == ArchiveKind::Firms)
        return field("responsabile");
    // trimmed drops the joining space when surname or name is blank.
    return QStringList{field("cognome"), field("nome")}.join(QLatin1Char(' ')).trimmed();
}
