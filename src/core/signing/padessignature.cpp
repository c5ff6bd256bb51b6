/*
 * Signs a PDF in PAdES by appending an incremental update. prepare reads the cross references and
 * the trailer, then writes after the original bytes a signature dictionary with a placeholder
 * /ByteRange and a zero-filled /Contents hole, a signature widget on the first page, the rewritten
 * page, the form or catalog that lists the field, and the update's table and trailer. signPades
 * then fills /ByteRange without changing the file's length, signs every byte outside the hole as a
 * detached CAdES signature and writes its hex into the hole.
 */
#include "core/signing/padessignature.h"

#include "core/printing/pdfupdate.h"

#include <QTimeZone>

#include <optional>

namespace {

// "[0 a b c]" is written in this room and filled in once the file's length
// is known.
const QByteArray ByteRangePlaceholder("0 0000000000 0000000000 0000000000");

struct PreparedUpdate {
    QByteArray file;          // the PDF with the update, the signature still empty
    qsizetype byteRange = -1; // where the placeholder starts
    qsizetype holeBegin = -1; // the '<' of /Contents
    qsizetype holeEnd = -1;   // past its '>'
};

// The array (or the array a reference leads to) with `added` at its end.
std::optional<QByteArray> arrayWith(PdfDocument& document, const PdfNode* array,
                                    const QByteArray& added) {
    // Each item is written back as its text followed by a space, so "[5 0 R]" with "12 0 R" gives
    // "[5 0 R 12 0 R]"; no array gives "[12 0 R]", and a value that is not an array gives nothing.
    QByteArray out("[");
    if (array) {
        const PdfNode* value = document.resolved(array);
        if (!value || value->kind != PdfNode::Kind::Array)
            return std::nullopt;
        for (const PdfNode& item : value->items)
            out += document.text(item).toByteArray() + ' ';
    }
    return out + added + ']';
}

// The first page's object: the one the signature's widget sits on.
qint64 firstPage(PdfDocument& document, const PdfNode& catalog, qint64 size) {
    const PdfNode* node = document.entry(catalog, "/Pages");
    // The walk follows the first kid at each level, for at most PdfMaxNesting levels; a reference
    // outside 1 to size-1, a stream or a node without kids gives 0, which prepare refuses.
    for (int depth = 0; depth < PdfMaxNesting; ++depth) {
        if (!node || node->kind != PdfNode::Kind::Reference || node->number <= 0 ||
            node->number >= size)
            return 0;
        const qint64 number = node->number;
        const PdfObject* object = document.object(number);
        if (!object || object->isStream() || object->value.kind != PdfNode::Kind::Dictionary)
            return 0;
        if (document.isName(document.entry(object->value, "/Type"), "/Page"))
            return number;
        const PdfNode* kids = document.resolved(document.entry(object->value, "/Kids"));
        if (!kids || kids->kind != PdfNode::Kind::Array || kids->items.isEmpty())
            return 0;
        node = &kids->items.constFirst();
    }
    return 0;
}

QByteArray pdfDate(const QDateTime& when) {
    // The time is converted to UTC and marked with a zero offset.
    return "D:" + when.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "+00'00'";
}

std::optional<PreparedUpdate> prepare(const QByteArray& pdf, const QDateTime& now) {
    PdfDocument document(pdf);
    if (!pdf.startsWith("%PDF-") || !document.readCrossReferences())
        return std::nullopt;
    const PdfNode& trailer = document.trailer();
    const PdfNode* sizeNode = document.entry(trailer, "/Size");
    // An encrypted file is refused, as is one whose /Size is not a positive integer.
    if (!sizeNode || sizeNode->kind != PdfNode::Kind::Integer || sizeNode->number <= 0 ||
        document.entry(trailer, "/Encrypt"))
        return std::nullopt;
    const qint64 size = sizeNode->number;
    const qint64 rootObject = pdfReferenceIn(document, trailer, "/Root", size);
    const qint64 infoObject = pdfReferenceIn(document, trailer, "/Info", size);
    const PdfNode* id = document.entry(trailer, "/ID");
    const PdfObject* catalogObject = rootObject ? document.object(rootObject) : nullptr;
    if (!catalogObject || catalogObject->isStream() ||
        !document.isName(document.entry(catalogObject->value, "/Type"), "/Catalog") ||
        (id && id->kind != PdfNode::Kind::Array))
        return std::nullopt;
    const PdfNode catalog = catalogObject->value;
    const qint64 pageObject = firstPage(document, catalog, size);
    const PdfObject* page = pageObject ? document.object(pageObject) : nullptr;
    // The page must differ from the catalog, since both can get a new body in this update.
    if (!page || pageObject == rootObject)
        return std::nullopt;
    const PdfNode pageValue = page->value;

    // The new objects take the first free numbers: with /Size 20 the signature is 20, the field
    // 21, and the trailer's /Size becomes 22.
    const qint64 signatureObject = size;
    const qint64 fieldObject = size + 1;
    const QByteArray fieldReference = QByteArray::number(fieldObject) + " 0 R";

    const std::optional<QByteArray> annotations =
        arrayWith(document, document.entry(pageValue, "/Annots"), fieldReference);
    if (!annotations)
        return std::nullopt;
    QList<std::pair<qint64, QByteArray>> objects;
    objects.append({pageObject, pdfDictionaryWith(document, pageValue, {"/Annots"},
                                                  "/Annots " + *annotations + '\n')});

    // The form that lists the field: in the catalog, or an object of its own.
    const PdfNode* formEntry = document.entry(catalog, "/AcroForm");
    const qint64 formObject = pdfReferenceIn(document, catalog, "/AcroForm", size);
    // A form given as a reference that pdfReferenceIn cannot place is refused rather than replaced
    // by a new form.
    if (formEntry && formEntry->kind == PdfNode::Kind::Reference && !formObject)
        return std::nullopt;
    const PdfNode* form = formEntry ? document.resolved(formEntry) : nullptr;
    if (formEntry && (!form || form->kind != PdfNode::Kind::Dictionary))
        return std::nullopt;
    const PdfNode formValue = form ? *form : PdfNode{};
    std::optional<QByteArray> fields =
        arrayWith(document, form ? document.entry(formValue, "/Fields") : nullptr, fieldReference);
    if (!fields)
        return std::nullopt;
    const QByteArray formEntries = "/Fields " + *fields + "\n/SigFlags 3\n";
    const QByteArray newForm =
        form ? pdfDictionaryWith(document, formValue, {"/Fields", "/SigFlags"}, formEntries)
             : "<<\n" + formEntries + ">>";
    if (formObject) {
        // A form object that is also the page or the catalog would get two bodies in this update,
        // so it is refused.
        if (formObject == pageObject || formObject == rootObject)
            return std::nullopt;
        objects.append({formObject, newForm});
    } else {
        objects.append({rootObject, pdfDictionaryWith(document, catalog, {"/AcroForm"},
                                                      "/AcroForm " + newForm + '\n')});
    }
    // The widget's /V points at the signature dictionary and /P at the page; its zero /Rect gives
    // it no area on the page.
    objects.append({fieldObject, "<<\n/Type /Annot\n/Subtype /Widget\n/FT /Sig\n/T (Firma " +
                                     QByteArray::number(signatureObject) + ")\n/V " +
                                     QByteArray::number(signatureObject) +
                                     " 0 R\n/F 132\n/Rect [0 0 0 0]\n/P " +
                                     QByteArray::number(pageObject) + " 0 R\n>>"});

    PreparedUpdate prepared;
    QByteArray& file = prepared.file;
    file = pdf;
    // The original bytes are kept whole, and the update starts on a line of its own.
    if (!file.endsWith('\n'))
        file += '\n';
    QList<std::pair<qint64, qint64>> offsets;
    const auto addObject = [&](qint64 number, const QByteArray& body) {
        offsets.append({number, file.size()});
        file += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    };
    // The signature first, so that its hole is found where it was written.
    offsets.append({signatureObject, file.size()});
    file += QByteArray::number(signatureObject) +
            " 0 obj\n<<\n/Type /Sig\n/Filter /Adobe.PPKLite\n/SubFilter /ETSI.CAdES.detached\n"
            "/M (" +
            pdfDate(now) + ")\n/ByteRange [";
    // The offsets of the placeholder and of the hole are taken as the bytes are written, so
    // signPades can find them without searching.
    prepared.byteRange = file.size();
    file += ByteRangePlaceholder + "]\n/Contents ";
    prepared.holeBegin = file.size();
    // The hole holds PadesSignatureRoom bytes, written as two hex digits each.
    file += '<' + QByteArray(PadesSignatureRoom * 2, '0') + '>';
    prepared.holeEnd = file.size();
    file += "\n>>\nendobj\n";
    for (const auto& [number, body] : objects)
        addObject(number, body);

    // The trailer keeps the root, the info dictionary and the file identifiers, and counts the two
    // new objects.
    QByteArray trailerEntries = "/Size " + QByteArray::number(size + 2) + "\n/Root " +
                                QByteArray::number(rootObject) + " 0 R\n";
    if (infoObject)
        trailerEntries += "/Info " + QByteArray::number(infoObject) + " 0 R\n";
    if (id)
        trailerEntries += "/ID " + document.text(*id).toByteArray() + '\n';
    file += pdfUpdateTable(offsets, file.size(), trailerEntries, document);
    return prepared;
}

} // namespace

SignedBytes signPades(const QByteArray& pdf, const SigningKey& key, const QDateTime& now) {
    std::optional<PreparedUpdate> prepared = prepare(pdf, now);
    if (!prepared)
        return {{},
                QStringLiteral("Il PDF non si può firmare in PAdES: la sua struttura non è "
                               "quella attesa (firmarlo in CAdES, .p7m).")};
    QByteArray& file = prepared->file;
    // The range covers everything but the hole, its '<' and '>' included: in a 2000-byte file with
    // the hole from 1000 to 1500 it reads "0 1000 1500 500".
    const qint64 tail = file.size() - prepared->holeEnd;
    const QByteArray range = "0 " + QByteArray::number(prepared->holeBegin) + ' ' +
                             QByteArray::number(prepared->holeEnd) + ' ' + QByteArray::number(tail);
    // Padding with spaces to the placeholder's width keeps every later offset where it was.
    file.replace(prepared->byteRange, ByteRangePlaceholder.size(),
                 range.leftJustified(ByteRangePlaceholder.size(), ' '));

    const QByteArray covered = file.first(prepared->holeBegin) + file.sliced(prepared->holeEnd);
    const SignedBytes signature = detachedCadesSignature(covered, key);
    if (signature.bytes.isEmpty())
        return signature;
    // A signature longer than the room cannot be written without moving the offsets; a shorter one
    // leaves the rest of the hole as zeros.
    const QByteArray hex = signature.bytes.toHex().toUpper();
    if (hex.size() > PadesSignatureRoom * 2)
        return {{}, signingFailedMessage()};
    // The hex starts one byte past the '<'.
    file.replace(prepared->holeBegin + 1, hex.size(), hex);
    return {file, {}};
}
