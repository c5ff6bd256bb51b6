#pragma once

#include "core/archives/records.h"

#include <QString>

#include <optional>

// One thing a filing office would refuse or query in the work: which form it
// concerns, whose data when it is a person's or a firm's, the field as its
// window labels it, and what is wrong, in Italian. Warnings are what may be
// right (a codice fiscale that does not match the name typed); errors are
// what cannot be.
struct Finding {
    enum class Severity { Error, Warning };

    QString form;    // "Modello D", "Dati comuni", ...
    QString subject; // "Committente", "Geologo", ... or empty
    QString label;   // "Codice Fiscale"
    QString problem; // "carattere di controllo errato"
    Severity severity = Severity::Error;
    // Where the user mends it: the window and the control to focus.
    QString windowName;
    QString control;
    // A finding about the data of a person or firm of the practice: which
    // one (the archive and the practice's slot) and the archive field, so
    // that the user can be taken to where those data can be mended.
    struct Person {
        ArchiveKind archive = ArchiveKind::Technicians;
        int slot = 0;
        QString field;

        friend bool operator==(const Person&, const Person&) = default;
    };
    std::optional<Person> person;

    friend bool operator==(const Finding&, const Finding&) = default;
};
