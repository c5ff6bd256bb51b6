#include "core/printing/pdfmetadata.h"

#include "core/printing/pdfupdate.h"

#include <QByteArray>
#include <QFile>

#include <optional>

namespace {

// A PDF text string: UTF-16BE with its byte-order mark, written in hex so that
// no character needs escaping. Any code unit goes: a reader shows what it can.
QByteArray pdfText(const QString& text) {
    QByteArray hex("<FEFF");
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// Qt's XMP packet with the author, the subject and the language among the
// Dublin Core properties, where it keeps the title. Qt writes the title into
// the packet as it is, characters XML cannot hold included: they go too.
std::optional<QByteArray> withXmpEntries(const QByteArray& packet, const PdfMetadata& metadata) {
    QByteArray stream = xmlCharacters(QString::fromUtf8(packet)).toUtf8();
    // An earlier update's entries give way to these. Each removal shortens
    // the packet, so this ends.
    for (const QByteArray name : {"dc:creator", "dc:description", "dc:language"}) {
        for (;;) {
            const QByteArray opening = '<' + name + '>';
            const QByteArray closing = "</" + name + '>';
            qsizetype start = stream.indexOf(opening);
            const qsizetype end = stream.indexOf(closing, start);
            if (start < 0 || end < 0)
                break;
            qsizetype after = end + closing.size();
            // The whole line, when the entry has it to itself.
            qsizetype lineStart = start;
            while (lineStart > 0 && stream[lineStart - 1] == ' ')
                --lineStart;
            if ((lineStart == 0 || stream[lineStart - 1] == '\n') && after < stream.size() &&
                stream[after] == '\n') {
                start = lineStart;
                ++after;
            }
            stream.remove(start, after - start);
        }
    }
    // User text in the packet is escaped: neither of these can come from it,
    // and the title comes after the declaration.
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

// The update that gives the file its new metadata, empty when the file is not
// one this program wrote.
QByteArray metadataUpdate(const QByteArray& pdf, const PdfMetadata& metadata) {
    PdfDocument document(pdf);
    if (!pdf.startsWith("%PDF-") || !document.readCrossReferences())
        return {};
    const PdfNode& trailer = document.trailer();
    const PdfNode* sizeNode = document.entry(trailer, "/Size");
    if (!sizeNode || sizeNode->kind != PdfNode::Kind::Integer ||
        document.entry(trailer, "/Encrypt"))
        return {};
    const qint64 size = sizeNode->number;
    const qint64 infoObject = pdfReferenceIn(document, trailer, "/Info", size);
    const qint64 rootObject = pdfReferenceIn(document, trailer, "/Root", size);
    const PdfNode* id = document.entry(trailer, "/ID");
    if (!infoObject || !rootObject || infoObject == rootObject ||
        (id && id->kind != PdfNode::Kind::Array))
        return {};

    const PdfObject* info = document.object(infoObject);
    const PdfObject* catalog = document.object(rootObject);
    if (!info || !catalog || info->isStream() || catalog->isStream() ||
        info->value.kind != PdfNode::Kind::Dictionary ||
        !document.isName(document.entry(catalog->value, "/Type"), "/Catalog"))
        return {};
    const qint64 metadataObject = pdfReferenceIn(document, catalog->value, "/Metadata", size);
    if (!metadataObject || metadataObject == infoObject || metadataObject == rootObject)
        return {};
    const PdfObject* xmp = document.object(metadataObject);
    // A compressed packet would have to be inflated to be edited; Qt writes
    // it plain, as PDF/A advises.
    if (!xmp || !xmp->isStream() || document.entry(xmp->value, "/Filter"))
        return {};
    const std::optional<QByteArray> packet =
        withXmpEntries(pdf.sliced(xmp->dataBegin, xmp->dataEnd - xmp->dataBegin), metadata);
    if (!packet)
        return {};

    QByteArray infoEntries;
    if (!metadata.author.isEmpty())
        infoEntries += "/Author " + pdfText(metadata.author) + '\n';
    if (!metadata.subject.isEmpty())
        infoEntries += "/Subject " + pdfText(metadata.subject) + '\n';

    // The three objects again, a table for them and a trailer that points
    // back at the table before.
    QByteArray update("\n");
    QList<std::pair<qint64, qint64>> offsets;
    const auto addObject = [&](qint64 object, const QByteArray& body) {
        offsets.append({object, pdf.size() + update.size()});
        update += QByteArray::number(object) + " 0 obj\n" + body + "\nendobj\n";
    };
    addObject(infoObject,
              pdfDictionaryWith(document, info->value, {"/Author", "/Subject"}, infoEntries));
    addObject(rootObject, pdfDictionaryWith(document, catalog->value, {"/Lang"},
                                            "/Lang " + pdfText(metadata.language) + '\n'));
    // The length is the packet's as written now: the characters left out and
    // the entries added both change it.
    addObject(metadataObject, "<<\n/Type /Metadata /Subtype /XML\n/Length " +
                                  QByteArray::number(packet->size()) + "\n>>\nstream\n" + *packet +
                                  "\nendstream");
    QByteArray trailerEntries = "/Size " + QByteArray::number(size) + "\n/Info " +
                                QByteArray::number(infoObject) + " 0 R\n/Root " +
                                QByteArray::number(rootObject) + " 0 R\n";
    if (id)
        trailerEntries += "/ID " + document.text(*id).toByteArray() + '\n';
    update += pdfUpdateTable(offsets, pdf.size() + update.size(), trailerEntries, document);
    return update;
}

} // namespace

QString addPdfMetadata(const QString& path, const PdfMetadata& metadata) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(path);
    const QByteArray pdf = file.readAll();
    file.close();

    const QByteArray update = metadataUpdate(pdf, metadata);
    if (update.isEmpty())
        return failure(path);
    if (!file.open(QIODevice::Append) || file.write(update) != update.size() || !file.flush())
        return failure(path);
    return {};
}
