#pragma once

#include "core/program/formfields.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The values of the common data window "frmAutComuni", one member per control
// and named as the control. Text boxes hold their text; check boxes whether
// they are ticked; every list holds the text of its chosen entry (empty while
// nothing has been chosen, one blank for the blank entry).
//
// A default-constructed value is a freshly loaded window but for the date,
// which atLoad() fills from the day of loading.
class PracticeMemory;

struct CommonData {
    // Site and references.
    QString cmbgenio; // seat of the civil-engineering office
    QString txtcomune;
    QString txtcap;
    QString txtoggetto;
    QString txtvia;
    // Land register (txtf1, txtp1; txtf2, txtp2) and buildings register
    // (txtf3, txtp3, txts1; txtf4, txtp4, txts2).
    QString txtf1;
    QString txtp1;
    QString txtf2;
    QString txtp2;
    QString txtf3;
    QString txtp3;
    QString txts1;
    QString txtf4;
    QString txtp4;
    QString txts2;
    // Raising ("Caso di sopraelevazione") and enlargement ("Caso di ampliamento").
    bool Check20 = false;
    bool Check21 = false;
    bool Check22 = false;
    bool Check23 = false;
    // Variant: the first seismic authorisation and up to four later ones.
    QString txtnorigine;
    QString txtnprec1;
    QString txtnprec2;
    QString txtnprec3;
    QString txtnprec4;
    // The date printed on the forms when Check1 is ticked.
    QString txtgiorno;
    QString txtmese;
    QString txtanno;
    bool Check1 = true;

    // Technicians: cmb1 to cmb9; the roles of the two further technicians.
    QString cmb1;
    QString cmb2;
    QString cmb3;
    QString cmb4;
    QString cmb5;
    QString cmb6;
    QString cmb7;
    QString cmb8;
    QString cmbinc1;
    QString cmb9;
    QString cmbinc2;
    // Firms.
    QString cmb10;
    QString cmb11;
    // Clients.
    QString Combo1;
    QString Combo2;
    QString Combo3;
    QString Combo4;
    QString Combo5;
    QString Combo6;
    QString Combo7;

    // What the window shows when it is loaded on `day`.
    static CommonData atLoad(QDate day);

    friend bool operator==(const CommonData&, const CommonData&) = default;
};

// The text of the blank entry that begins every people list and role list.
inline const QString BlankEntry = QStringLiteral(" ");

// The five seats of the civil-engineering office, in list order.
const QStringList& civilEngineeringOffices();
// The roles a further technician can take ("Tipo incarico"), without the blank entry.
const QStringList& assignmentRoles();

// The day, month and year of a date as the date boxes show them: decimal, no
// leading zeros (the 5th of March 2024 gives "5", "3", "2024").
struct DateTexts {
    QString day;
    QString month;
    QString year;
};
DateTexts dateTexts(QDate day);

// True when a list's text names a person or firm: neither empty (nothing
// chosen) nor the blank entry.
bool listNamesSomeone(const QString& listText);

// The texts of the seven client lists, Combo1 to Combo7.
QStringList clientListTexts(const CommonData& data);
// How many clients the work has: the client lists that name someone.
int clientCount(const CommonData& data);
// The client slots of the lists that name someone, in list order: with a list
// left blank between two chosen ones, the clients after the gap still follow.
QList<int> namedClientSlots(const CommonData& data);
// Of those, the slots that hold a client's record: the clients who sign.
QList<int> clientsOnRecord(const CommonData& data, const PracticeMemory& memory);

// The common data window's controls, named as in the work file.
const FormFields<CommonData>& commonDataFields();
