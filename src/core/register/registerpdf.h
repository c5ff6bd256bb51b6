#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The register as a list to print or send: an A4 landscape PDF with the
// table's rows as shown (headers first), long texts wrapped within their
// column, the headers again at the top of every page and "Registro delle
// pratiche – pagina N di M" at the bottom. Written whole or not at all; an
// Italian error text, empty on success.
QString writeRegisterPdf(const QString& path, const QList<QStringList>& table, QDate day);
