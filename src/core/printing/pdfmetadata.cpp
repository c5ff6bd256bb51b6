#include "core/printing/pdfmetadata.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

#include <optional>

namespace {

// A PDF text string: UTF-16BE with its byte-order mark, written in hex so that
// no character needs escaping.
QByteArray pdfText(const QString& text) {
    QByteArray hex("<FEFF");
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

QByteArray xmlText(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

struct Trailer {
    int size = 0;
    int info = 0;
    int root = 0;
    QByteArray id;
    qint64 xrefOffset = -1;
};

std::optional<Trailer> lastTrailer(const QByteArray& pdf) {
    const qsizetype start = pdf.lastIndexOf("startxref");
    const qsizetype trailerAt = pdf.lastIndexOf("trailer", start);
    if (start < 0 || trailerAt < 0)
        return std::nullopt;
    const QString dictionary = QString::fromLatin1(pdf.mid(trailerAt, start - trailerAt));
    const auto number = [&dictionary](const QString& pattern) {
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(dictionary);
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    };
    Trailer trailer;
    trailer.size = number(QStringLiteral("/Size\\s+(\\d+)"));
    trailer.info = number(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R"));
    trailer.root = number(QStringLiteral("/Root\\s+(\\d+)\\s+0\\s+R"));
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("/ID\\s*(\\[[^\\]]*\\])")).match(dictionary);
    trailer.id = id.hasMatch() ? id.captured(1).toLatin1() : QByteArray();
    bool ok = false;
    trailer.xrefOffset =
        pdf.mid(start + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || trailer.size <= 0 || trailer.info <= 0 || trailer.root <= 0)
        return std::nullopt;
    return trailer;
}

// The offset of an object, read from the cross-reference table the trailer
// points at.
std::optional<qint64> objectOffset(const QByteArray& pdf, qint64 xrefOffset, int object) {
    if (!pdf.mid(xrefOffset, 4).startsWith("xref"))
        return std::nullopt;
    qsizetype at = pdf.indexOf('\n', xrefOffset) + 1;
    while (at > 0 && at < pdf.size()) {
        const qsizetype lineEnd = pdf.indexOf('\n', at);
        const QList<QByteArray> header = pdf.mid(at, lineEnd - at).trimmed().split(' ');
        if (header.size() != 2)
            return std::nullopt; // "trailer": the object is not in this table
        const int first = header[0].toInt();
        const int count = header[1].toInt();
        at = lineEnd + 1;
        if (object >= first && object < first + count) {
            bool ok = false;
            const qint64 offset = pdf.mid(at + 20 * (object - first), 10).toLongLong(&ok);
            return ok ? std::optional(offset) : std::nullopt;
        }
        at += 20 * qsizetype(count);
    }
    return std::nullopt;
}

// The text of an object between "N 0 obj" and "endobj".
std::optional<QByteArray> objectBody(const QByteArray& pdf, qint64 offset, int object) {
    const QByteArray opening = QByteArray::number(object) + " 0 obj";
    if (pdf.mid(offset, opening.size()) != opening)
        return std::nullopt;
    const qsizetype bodyStart = offset + opening.size();
    const qsizetype end = pdf.indexOf("endobj", bodyStart);
    if (end < 0)
        return std::nullopt;
    return pdf.mid(bodyStart, end - bodyStart).trimmed();
}

std::optional<QByteArray> withEntries(QByteArray dictionary, const QByteArray& entries) {
    const qsizetype close = dictionary.lastIndexOf(">>");
    if (!dictionary.startsWith("<<") || close < 0)
        return std::nullopt;
    dictionary.insert(close, entries);
    return dictionary;
}

// Qt's XMP packet with the author, the subject and the language among the
// Dublin Core properties, where it keeps the title.
std::optional<QByteArray> withXmpEntries(QByteArray stream, const PdfMetadata& metadata) {
    const qsizetype dublinCore = stream.indexOf("xmlns:dc=");
    const qsizetype close = stream.indexOf("</rdf:Description>", dublinCore);
    if (dublinCore < 0 || close < 0)
        return std::nullopt;
    QByteArray entries;
    if (!metadata.author.isEmpty())
        entries += "      <dc:creator><rdf:Seq><rdf:li>" + xmlText(metadata.author) +
                   "</rdf:li></rdf:Seq></dc:creator>\n";
    if (!metadata.subject.isEmpty())
        entries += "      <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
                   xmlText(metadata.subject) + "</rdf:li></rdf:Alt></dc:description>\n";
    entries += "      <dc:language><rdf:Bag><rdf:li>" + xmlText(metadata.language) +
               "</rdf:li></rdf:Bag></dc:language>\n";
    // On lines of their own, before the line that closes the description.
    const qsizetype lineStart = stream.lastIndexOf('\n', close);
    stream.insert(lineStart > dublinCore ? lineStart + 1 : close, entries);
    return stream;
}

QString failure(const QString& path) {
    return QStringLiteral("Non è stato possibile completare le proprietà del file \"%1\".")
        .arg(path);
}

} // namespace

QString addPdfMetadata(const QString& path, const PdfMetadata& metadata) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(path);
    const QByteArray pdf = file.readAll();
    file.close();

    const std::optional<Trailer> trailer = lastTrailer(pdf);
    if (!trailer)
        return failure(path);
    const auto bodyOf = [&](int object) -> std::optional<QByteArray> {
        const std::optional<qint64> offset = objectOffset(pdf, trailer->xrefOffset, object);
        return offset ? objectBody(pdf, *offset, object) : std::nullopt;
    };
    const std::optional<QByteArray> info = bodyOf(trailer->info);
    const std::optional<QByteArray> catalog = bodyOf(trailer->root);
    if (!info || !catalog)
        return failure(path);
    const QRegularExpressionMatch metadataRef =
        QRegularExpression(QStringLiteral("/Metadata\\s+(\\d+)\\s+0\\s+R"))
            .match(QString::fromLatin1(*catalog));
    if (!metadataRef.hasMatch())
        return failure(path);
    const int metadataObject = metadataRef.captured(1).toInt();
    const std::optional<QByteArray> metadataBody = bodyOf(metadataObject);
    if (!metadataBody)
        return failure(path);
    const qsizetype streamStart = metadataBody->indexOf("stream\n");
    const qsizetype streamEnd = metadataBody->lastIndexOf("endstream");
    if (streamStart < 0 || streamEnd < streamStart)
        return failure(path);
    QByteArray packet = metadataBody->mid(streamStart + 7, streamEnd - streamStart - 7);
    // The end-of-line before "endstream" is not part of the data.
    while (packet.endsWith('\n') || packet.endsWith('\r'))
        packet.chop(1);

    QByteArray infoEntries;
    if (!metadata.author.isEmpty())
        infoEntries += "/Author " + pdfText(metadata.author) + '\n';
    if (!metadata.subject.isEmpty())
        infoEntries += "/Subject " + pdfText(metadata.subject) + '\n';
    const std::optional<QByteArray> newInfo = withEntries(*info, infoEntries);
    const std::optional<QByteArray> newCatalog =
        withEntries(*catalog, "/Lang " + pdfText(metadata.language) + '\n');
    const std::optional<QByteArray> newPacket = withXmpEntries(packet, metadata);
    if (!newInfo || !newCatalog || !newPacket)
        return failure(path);

    // The update: the three objects again, a table for them and a trailer
    // that points back at the table before.
    QByteArray update("\n");
    QList<std::pair<int, qint64>> offsets;
    const auto addObject = [&](int object, const QByteArray& body) {
        offsets.append({object, pdf.size() + update.size()});
        update += QByteArray::number(object) + " 0 obj\n" + body + "\nendobj\n";
    };
    addObject(trailer->info, *newInfo);
    addObject(trailer->root, *newCatalog);
    addObject(metadataObject, "<<\n/Type /Metadata /Subtype /XML\n/Length " +
                                  QByteArray::number(newPacket->size()) + "\n>>\nstream\n" +
                                  *newPacket + "\nendstream");
    std::sort(offsets.begin(), offsets.end());
    const qint64 xref = pdf.size() + update.size();
    update += "xref\n";
    for (const auto& [object, offset] : offsets)
        update += QByteArray::number(object) + " 1\n" +
                  QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<\n/Size " + QByteArray::number(trailer->size) + "\n/Info " +
              QByteArray::number(trailer->info) + " 0 R\n/Root " +
              QByteArray::number(trailer->root) + " 0 R\n";
    if (!trailer->id.isEmpty())
        update += "/ID " + trailer->id + '\n';
    update += "/Prev " + QByteArray::number(trailer->xrefOffset) + "\n>>\nstartxref\n" +
              QByteArray::number(xref) + "\n%%EOF\n";

    if (!file.open(QIODevice::Append) || file.write(update) != update.size() || !file.flush())
        return failure(path);
    return {};
}
