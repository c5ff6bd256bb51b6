/*
 * Runs the poppler and mupdf command-line tools as child processes and parses their text output
 * with regular expressions. The results are words, stroked segments and image rectangles, in
 * millimetres. traceOf produces the page trace that segmentsOf and imagesOf then parse, and both
 * use transformOf to map device coordinates. A missing tool yields an empty path, run then returns
 * an empty string, and the parsers return empty lists or zero.
 */
#include "support/pdfprobe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace pdfprobe {

QString tool(const QString& name) {
    return QStandardPaths::findExecutable(name);
}

// Checks the four tools in a fixed order and lists the missing ones in that order.
QStringList missingTools() {
    QStringList missing;
    for (const char* name : {"pdftotext", "pdffonts", "pdfinfo", "mutool"})
        if (tool(QString::fromLatin1(name)).isEmpty())
            missing << QString::fromLatin1(name);
    return missing;
}

// Waits up to 30 seconds. A timeout, a failed start (as with an empty program path) or a non-zero
// exit all return an empty string. Standard error is ignored.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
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
    // &amp; is replaced last, so "&amp;lt;" ends as "&lt;" rather than being decoded twice into
    // "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

} // namespace

QList<Word> wordsOf(const QString& pdf) {
    QList<Word> words;
    const QString html =
        run(tool(QStringLiteral("pdftotext")), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // One pattern matches both page starts and words, so the page counter advances in document
    // order. Coordinates match only unsigned decimals.
    static const QRegularExpression pageOrWord(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    int page = 0;
    for (const QRegularExpressionMatch& m : pageOrWord.globalMatch(html)) {
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        // Converts points to millimetres, for example 72 pt becomes 25.4 mm.
        const auto mm = [&m](int n) { return m.captured(n).toDouble() * MmPerPoint; };
        words.append({decodeEntities(m.captured(5)), mm(1), mm(2), mm(3), mm(4), page});
    }
    return words;
}

QString traceOf(const QString& pdf, int page) {
    return run(tool(QStringLiteral("mutool")),
               {QStringLiteral("trace"), pdf, QString::number(page)});
}

// Expects six numbers in QTransform order: m11, m12, m21, m22, dx, dy. Any other count gives the
// identity transform.
QTransform transformOf(const QString& text) {
    const QStringList n = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (n.size() != 6)
        return {};
    return QTransform(n[0].toDouble(), n[1].toDouble(), n[2].toDouble(), n[3].toDouble(),
                      n[4].toDouble(), n[5].toDouble());
}

QList<Segment> segmentsOf(const QString& trace) {
    QList<Segment> segments;
    // The lazy body, with DotMatchesEverything, stops each path at its own closing tag, even
    // across line breaks.
    static const QRegularExpression path(
        QStringLiteral(
            R"re(<stroke_path linewidth="([\d.]+)"[^>]*transform="([^"]*)">(.*?)</stroke_path>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression point(
        QStringLiteral(R"re(<(moveto|lineto) x="([-\d.]+)" y="([-\d.]+)"/>)re"));
    for (const QRegularExpressionMatch& p : path.globalMatch(trace)) {
        const QTransform toPoints = transformOf(p.captured(2));
        QList<QPointF> points;
        for (const QRegularExpressionMatch& m : point.globalMatch(p.captured(3)))
            points << toPoints.map(QPointF(m.captured(2).toDouble(), m.captured(3).toDouble())) *
                          MmPerPoint;
        // The line width is scaled by the transform's m11 only. For example, linewidth 1 with m11
        // = 1 gives about 0.353 mm.
        const double width = p.captured(1).toDouble() * toPoints.m11() * MmPerPoint;
        for (int i = 1; i < points.size(); ++i)
            segments.append({QLineF(points[i - 1], points[i]), width});
    }
    return segments;
}

QList<PlacedImage> imagesOf(const QString& trace) {
    QList<PlacedImage> images;
    static const QRegularExpression image(
        QStringLiteral(R"re(<fill_image [^>]*transform="([^"]*)")re"));
    for (const QRegularExpressionMatch& m : image.globalMatch(trace)) {
        const QTransform t = transformOf(m.captured(1));
        // The image fills the unit square mapped through its transform. For example, a scale of
        // 595 by 842 gives a rect of about 209.9 by 297.0 mm.
        const QRectF unit = t.mapRect(QRectF(0, 0, 1, 1));
        images.append({QRectF(unit.topLeft() * MmPerPoint, unit.size() * MmPerPoint)});
    }
    return images;
}

int pageCountOf(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral(R"re(Pages:\s+(\d+))re"));
    // When the output is empty or has no "Pages:" line, the capture is empty and toInt returns 0.
    return pages.match(run(tool(QStringLiteral("pdfinfo")), {pdf})).captured(1).toInt();
}

} // namespace pdfprobe
