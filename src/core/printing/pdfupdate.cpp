/*
 * Helpers for writing an incremental update onto a file read through PdfDocument: they take a
 * reference out of a dictionary, rebuild a dictionary with some keys dropped and new text
 * appended, and write the cross-reference section and trailer. Kept values are copied as their
 * original bytes through text(). The trailer's /Prev points at the file's newest table.
 */
#include "core/printing/pdfupdate.h"

#include <algorithm>

qint64 pdfReferenceIn(const PdfDocument& document, const PdfNode& dictionary, QByteArrayView key,
                      qint64 size) {
    const PdfNode* value = document.entry(dictionary, key);
    // 0 means none: the entry must be a direct reference numbered from 1 to size - 1.
    return value && value->kind == PdfNode::Kind::Reference && value->number > 0 &&
                   value->number < size
               ? value->number
               : 0;
}

QByteArray pdfDictionaryWith(const PdfDocument& document, const PdfNode& dictionary,
                             std::initializer_list<QByteArrayView> replaced,
                             const QByteArray& added) {
    QByteArray out("<<\n");
    for (qsizetype i = 0; i + 1 < dictionary.items.size(); i += 2) {
        const QByteArrayView key = document.text(dictionary.items[i]);
        // Keys are compared with their slash, as in "/Title".
        if (std::find(replaced.begin(), replaced.end(), key) != replaced.end())
            continue;
        out += key;
        out += ' ';
        out += document.text(dictionary.items[i + 1]);
        out += '\n';
    }
    // `added` goes in as given, so it must bring its own line breaks.
    return out + added + ">>";
}

QByteArray pdfUpdateTable(QList<std::pair<qint64, qint64>> offsets, qint64 tableAt,
                          const QByteArray& trailerEntries, const PdfDocument& document) {
    std::sort(offsets.begin(), offsets.end());
    QByteArray table("xref\n");
    // Each object is a subsection of one entry with generation 0, and every entry takes 20 bytes:
    // object 7 at 1234 gives "7 1\n0000001234 00000 n \n".
    for (const auto& [object, offset] : offsets)
        table += QByteArray::number(object) + " 1\n" +
                 QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    table += "trailer\n<<\n" + trailerEntries;
    // `tableAt` is where this table will start in the updated file, and it becomes the new
    // startxref.
    table += "/Prev " + QByteArray::number(document.crossReferenceOffset()) + "\n>>\nstartxref\n" +
             QByteArray::number(tableAt) + "\n%%EOF\n";
    return table;
}
