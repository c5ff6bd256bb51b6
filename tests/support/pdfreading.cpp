/*
 * Reads back PDF files by running pdftotext and pdfinfo as child processes and parsing their
 * output. wordsOf yields each word with its page and its box in millimetres, and pageCountOf
 * yields the page count. Any tool that is missing or fails yields an empty list or zero.
 */
#include "support/pdfreading.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace PdfReading {

QString tool(const QString& name) {
    return QStandardPaths::findExecutable(name);
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A timeout, a failed start or a non-zero exit all give an empty string.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

namespace {

QString decodeEntities(QString text) {
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // &amp; goes last, so an escaped entity such as "&amp;lt;" is decoded only once.
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

} // namespace

QList<Word> wordsOf(const QString& pdf) {
    QList<Word> words;
    const QString html =
        run(tool(QStringLiteral("pdftotext")), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression pageOrWord(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    int page = 0;
    // Page starts and words share one pattern, so each word takes the number of pages opened
    // before it.
    for (const QRegularExpressionMatch& m : pageOrWord.globalMatch(html)) {
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        const auto mm = [&m](int n) { return m.captured(n).toDouble() * MmPerPoint; };
        words.append({decodeEntities(m.captured(5)), mm(1), mm(2), mm(3), mm(4), page});
    }
    return words;
}

int pageCountOf(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral(R"re(Pages:\s+(\d+))re"));
    // Returns 0 when pdfinfo gives no "Pages:" line.
    return pages.match(run(tool(QStringLiteral("pdfinfo")), {pdf})).captured(1).toInt();
}

} // namespace PdfReading
