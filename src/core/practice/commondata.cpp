/*
 * Builds the starting values of the common data window and answers questions about its client
 * lists. atLoad fills only the three date boxes, through dateTexts, and leaves every other member
 * at its default. The client helpers read Combo1 to Combo7 in order and test each with
 * listNamesSomeone; clientsOnRecord then keeps only the named slots whose memory record has its
 * key field filled. The fixed lists and the field table are built once, on first use, and returned
 * by reference from then on.
 */
#include "core/practice/commondata.h"

#include "core/practice/practicememory.h"

#include <algorithm>

CommonData CommonData::atLoad(QDate day) {
    CommonData data;
    // An invalid day gives three empty texts, so the date boxes stay blank.
    const DateTexts date = dateTexts(day);
    data.txtgiorno = date.day;
    data.txtmese = date.month;
    data.txtanno = date.year;
    return data;
}

const QStringList& civilEngineeringOffices() {
    // A function-local static: built on the first call and shared by every later caller.
    static const QStringList offices{
        QStringLiteral("Avellino"), QStringLiteral("Benevento"), QStringLiteral("Caserta"),
        QStringLiteral("Napoli"),   QStringLiteral("Salerno"),
    };
    return offices;
}

const QStringList& assignmentRoles() {
    // The order here is the order a role list shows after its blank entry.
    static const QStringList roles{
        QStringLiteral("Progettista architettonico"),
        QStringLiteral("Rilevatore architettonico"),
        QStringLiteral("Progettista strutturale"),
        QStringLiteral("Verificatore strutturale"),
        QStringLiteral("Geologo"),
        QStringLiteral("Direttore dei Lavori"),
        QStringLiteral("Collaudatore"),
    };
    return roles;
}

DateTexts dateTexts(QDate day) {
    if (!day.isValid())
        return {};
    // QString::number adds no padding, so day 7 of month 9 gives "7" and "9", not "07" and "09".
    return {QString::number(day.day()), QString::number(day.month()), QString::number(day.year())};
}

bool listNamesSomeone(const QString& listText) {
    // The blank entry, or blanks however many, name nobody.
    return !listText.trimmed().isEmpty();
}

QStringList clientListTexts(const CommonData& data) {
    return {data.Combo1, data.Combo2, data.Combo3, data.Combo4,
            data.Combo5, data.Combo6, data.Combo7};
}

int clientCount(const CommonData& data) {
    // With Combo1 "X", Combo2 empty and Combo3 one blank, the count is 1: empty and blank-only
    // texts both fail listNamesSomeone.
    const QStringList texts = clientListTexts(data);
    return int(std::count_if(texts.cbegin(), texts.cend(), listNamesSomeone));
}

QList<int> namedClientSlots(const CommonData& data) {
    QList<int> named;
    const QStringList lists = clientListTexts(data);
    // The slot is FirstClient plus the list index. With Combo1 and Combo4 naming someone and
    // Combo2 and Combo3 blank, the result is {1, 4}, so clients after a gap keep their own slots.
    for (qsizetype i = 0; i < lists.size(); ++i)
        if (listNamesSomeone(lists.at(i)))
            named << ClientSlot::FirstClient + int(i);
    return named;
}

QList<int> clientsOnRecord(const CommonData& data, const PracticeMemory& memory) {
    QList<int> clients;
    // Naming someone in the list is not enough: the client's slot in memory must also have its key
    // field filled.
    for (const int slot : namedClientSlots(data))
        if (memory.slotFilled(ArchiveKind::Clients, slot))
            clients << slot;
    return clients;
}

const FormFields<CommonData>& commonDataFields() {
    using C = CommonData;
    // Each entry pairs a control name with the member that holds its value. text is used for the
    // QString members and check for the bool members. The table is built on the first call only.
    static const FormFields<C> fields = FormFields<C>()
                                            .text("cmbgenio", &C::cmbgenio)
                                            .text("txtcomune", &C::txtcomune)
                                            .text("txtcap", &C::txtcap)
                                            .text("txtoggetto", &C::txtoggetto)
                                            .text("txtvia", &C::txtvia)
                                            .text("txtf1", &C::txtf1)
                                            .text("txtp1", &C::txtp1)
                                            .text("txtf2", &C::txtf2)
                                            .text("txtp2", &C::txtp2)
                                            .text("txtf3", &C::txtf3)
                                            .text("txtp3", &C::txtp3)
                                            .text("txts1", &C::txts1)
                                            .text("txtf4", &C::txtf4)
                                            .text("txtp4", &C::txtp4)
                                            .text("txts2", &C::txts2)
                                            .check("Check20", &C::Check20)
                                            .check("Check21", &C::Check21)
                                            .check("Check22", &C::Check22)
                                            .check("Check23", &C::Check23)
                                            .text("txtnorigine", &C::txtnorigine)
                                            .text("txtnprec1", &C::txtnprec1)
                                            .text("txtnprec2", &C::txtnprec2)
                                            .text("txtnprec3", &C::txtnprec3)
                                            .text("txtnprec4", &C::txtnprec4)
                                            .text("txtgiorno", &C::txtgiorno)
                                            .text("txtmese", &C::txtmese)
                                            .text("txtanno", &C::txtanno)
                                            .check("Check1", &C::Check1)
                                            .text("cmb1", &C::cmb1)
                                            .text("cmb2", &C::cmb2)
                                            .text("cmb3", &C::cmb3)
                                            .text("cmb4", &C::cmb4)
                                            .text("cmb5", &C::cmb5)
                                            .text("cmb6", &C::cmb6)
                                            .text("cmb7", &C::cmb7)
                                            .text("cmb8", &C::cmb8)
                                            .text("cmbinc1", &C::cmbinc1)
                                            .text("cmb9", &C::cmb9)
                                            .text("cmbinc2", &C::cmbinc2)
                                            .text("cmb10", &C::cmb10)
                                            .text("cmb11", &C::cmb11)
                                            .text("Combo1", &C::Combo1)
                                            .text("Combo2", &C::Combo2)
                                            .text("Combo3", &C::Combo3)
                                            .text("Combo4", &C::Combo4)
                                            .text("Combo5", &C::Combo5)
                                            .text("Combo6", &C::Combo6)
                                            .text("Combo7", &C::Combo7);
    return fields;
}
