#pragma once

#include "core/forms/formentry.h"
#include "core/program/windowcatalog.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The forms a program is made of, in the order of the commands of the Models
// menus. The exports, the check, the menus and print-all are given a catalog
// rather than reaching for the forms, so that the core names none of them.
class FormCatalog {
public:
    // Registers the built-in facsimile of every page of every form, each
    // drawn when a print first asks for it.
    explicit FormCatalog(QList<FormEntry> entries);

    const QList<FormEntry>& entries() const { return m_entries; }
    // The form of a window, or nullptr when the window is no form.
    const FormEntry* find(const QString& windowName) const;
    // The index of a form in entries(), or -1.
    qsizetype indexOf(const QString& windowName) const;

    // The forms print-all rows print, in row order, each once.
    QList<const FormEntry*> inPrintAllOrder() const;

    // The rows of the print-all window, top to bottom, with the form each prints.
    struct Row {
        PrintAllPart part;
        const FormEntry* form = nullptr;
    };
    const QList<Row>& printAllRows() const { return m_rows; }
    // The rows that the keys of a work file's filing name, in row order;
    // keys of no row (a later version's forms) are left out.
    QList<int> filingRows(const QStringList& keys) const;
    // The keys a work file gives these rows, in row order.
    QStringList filingKeys(const QList<int>& rows) const;

    // Every child window in Window-menu order: the program's own windows and
    // the forms', by the number of their entries.
    const QList<WindowEntry>& windowEntries() const { return m_windows; }
    // The entry of a window, or nullptr for a name that is no child window.
    const WindowEntry* windowEntry(const QString& windowName) const;
    // The windows of the current work, in the order in which closing the
    // common data window unloads them: the authorisation's forms, print-all,
    // then the forms of the other procedures.
    const QStringList& windowsDependingOnCommonData() const { return m_dependents; }

    // Whether the values a work file stores for each window have the types
    // its controls take; windows the program does not know are ignored.
    bool valuesFit(const QMap<QString, FormValues>& windows) const;

private:
    QList<FormEntry> m_entries;
    QList<Row> m_rows;
    QList<WindowEntry> m_windows;
    QStringList m_dependents;
};
