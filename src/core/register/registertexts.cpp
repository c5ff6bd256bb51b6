/*
 * Builds the Italian texts the register shows and exports: dates as dd/MM/yyyy, day counts in
 * words, one-line event details, the column titles and each row's cells in RegisterColumn order.
 * An invalid date becomes an empty text, so a practice not yet filed leaves its date cell blank.
 */
#include "core/register/registertexts.h"

#include <QFileInfo>

QString registerDateText(QDate date) {
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The sign chooses the wording: 0 gives "scade oggi", 12 gives "12 giorni", −3 gives "scaduta da 3
// giorni".
QString daysLeftText(int daysLeft) {
    if (daysLeft == 0)
        return QStringLiteral("scade oggi");
    if (daysLeft == 1)
        return QStringLiteral("1 giorno");
    if (daysLeft > 1)
        return QStringLiteral("%1 giorni").arg(daysLeft);
    if (daysLeft == -1)
        return QStringLiteral("scaduta da 1 giorno");
    return QStringLiteral("scaduta da %1 giorni").arg(-daysLeft);
}

QString deadlineText(const Deadline& deadline) {
    return QStringLiteral("%1: %2 (%3)")
        .arg(deadline.caption(), registerDateText(deadline.date), daysLeftText(deadline.daysLeft));
}

QString eventDetails(const PracticeEvent& event) {
    // Only the fields that are set add a part, in this fixed order; an event with none gives an
    // empty text.
    QStringList parts;
    if (!event.protocol.isEmpty())
        parts << QStringLiteral("Protocollo ") + event.protocol;
    if (!event.office.isEmpty())
        parts << QStringLiteral("Ufficio ") + event.office;
    if (!event.number.isEmpty())
        parts << QStringLiteral("N. ") + event.number;
    if (event.termDays > 0)
        parts << QStringLiteral("Termine %1 giorni").arg(event.termDays);
    if (event.dueDate.isValid())
        parts << QStringLiteral("Scadenza ") + registerDateText(event.dueDate);
    if (!event.text.isEmpty())
        parts << event.text.simplified();
    return parts.join(QStringLiteral(" — "));
}

const QStringList& registerHeaders() {
    // The titles' order must match RegisterColumn, and their number RegisterColumnCount, since
    // cells and headers are indexed alike.
    static const QStringList headers{
        QStringLiteral("Comune"),
        QStringLiteral("Committenti"),
        QStringLiteral("Lavori"),
        QStringLiteral("Stato"),
        QStringLiteral("Depositata il"),
        QStringLiteral("Protocollo"),
        QStringLiteral("Prossima scadenza"),
        QStringLiteral("Giorni"),
    };
    return headers;
}

QStringList registerCells(const RegisterRow& row) {
    // All eight cells start empty; an unreadable row fills only two of them.
    QStringList cells(RegisterColumnCount);
    if (!row.readable()) {
        cells[int(RegisterColumn::Comune)] = QFileInfo(row.path).fileName();
        cells[int(RegisterColumn::Works)] = row.error;
        return cells;
    }
    cells[int(RegisterColumn::Comune)] = row.comune;
    cells[int(RegisterColumn::Clients)] = row.clients.join(QStringLiteral(", "));
    cells[int(RegisterColumn::Works)] = row.works;
    cells[int(RegisterColumn::State)] = stateCaption(row.state);
    cells[int(RegisterColumn::FilingDate)] = registerDateText(row.filingDate);
    cells[int(RegisterColumn::Protocol)] = row.protocol;
    if (row.nextDeadline) {
        cells[int(RegisterColumn::NextDeadline)] = row.nextDeadline->caption() +
                                                   QStringLiteral(" ") +
                                                   registerDateText(row.nextDeadline->date);
        // The days column holds the bare number, such as "-3", not the daysLeftText() wording; the
        // search filter and the export see this number.
        cells[int(RegisterColumn::DaysLeft)] = QString::number(row.nextDeadline->daysLeft);
    }
    return cells;
}
