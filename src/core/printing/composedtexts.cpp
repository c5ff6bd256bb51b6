/*
 * Builds the printed texts that layouts compose from stored fields, joining the parts with
 * QStringBuilder's % operator and never trimming them. Each function stands alone, and no state is
 * shared between them.
 */
#include "core/printing/composedtexts.h"

QString titledName(const QString& title, const QString& surname, const QString& name) {
    return title % QLatin1Char(' ') % surname % QLatin1Char(' ') % name;
}

QString clientName(const QString& surname, const QString& name) {
    return surname % QLatin1Char(' ') % name;
}

QString cityWithProvince(const QString& city, const QString& province) {
    // Only the province is tested for blanks, so a blank city with province "NA" still gives
    // "(NA)".
    if (province.trimmed().isEmpty())
        return city;
    return city % QLatin1Char('(') % province % QLatin1Char(')');
}

QString dashedDate(const QString& day, const QString& month, const QString& year) {
    if (day.trimmed().isEmpty() && month.trimmed().isEmpty() && year.trimmed().isEmpty())
        return {};
    return day % QLatin1Char('-') % month % QLatin1Char('-') % year;
}

std::optional<QString> workDate(const QString& day, const QString& month, const QString& year,
                                bool dateTicked) {
    if (!dateTicked)
        return std::nullopt;
    return dashedDate(day, month, year);
}

QString countText(int count) {
    // Widening to qint64 before qAbs keeps the most negative int from overflowing, so -2147483648
    // prints as 2147483648.
    return QString::number(qAbs(qint64(count)));
}
