#include "core/practice/commondata.h"

#include <algorithm>

CommonData CommonData::atLoad(QDate day) {
    CommonData data;
    const DateTexts date = dateTexts(day);
    data.txtgiorno = date.day;
    data.txtmese = date.month;
    data.txtanno = date.year;
    return data;
}

const QStringList& civilEngineeringOffices() {
    static const QStringList offices{
        QStringLiteral("Avellino"), QStringLiteral("Benevento"), QStringLiteral("Caserta"),
        QStringLiteral("Napoli"),   QStringLiteral("Salerno"),
    };
    return offices;
}

const QStringList& assignmentRoles() {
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
    return {QString::number(day.day()), QString::number(day.month()), QString::number(day.year())};
}

bool listNamesSomeone(const QString& listText) {
    return !listText.isEmpty() && listText != BlankEntry;
}

QStringList clientListTexts(const CommonData& data) {
    return {data.Combo1, data.Combo2, data.Combo3, data.Combo4,
            data.Combo5, data.Combo6, data.Combo7};
}

int clientCount(const CommonData& data) {
    const QStringList texts = clientListTexts(data);
    return int(std::count_if(texts.cbegin(), texts.cend(), listNamesSomeone));
}
