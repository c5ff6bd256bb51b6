// Feeds arbitrary bytes to the PDF reader under the page cutter and the
// metadata update: reading the tables and every object they list, cutting the
// first page and adding the metadata to the bytes as a file. Each must stay in
// the bytes' bounds and end; what either writes must read back by the same
// rules.

#include "core/printing/pdfmetadata.h"
#include "core/printing/pdfpages.h"
#include "core/printing/pdfstructure.h"
#include "fuzzcheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// Every value below the node, as a reader walking the file would visit them.
void walk(PdfDocument& document, const PdfNode& node, int depth) {
    FUZZ_CHECK(depth <= PdfMaxNesting + 1);
    FUZZ_CHECK(node.begin >= 0 && node.begin <= node.end && node.end <= document.bytes().size());
    document.text(node);
    for (const PdfNode& item : node.items) {
        FUZZ_CHECK(item.begin >= node.begin && item.end <= node.end);
        walk(document, item, depth + 1);
    }
}

// Reads the tables and, when they can be read, every object the trailer leads
// to and a few numbers past them.
bool readAll(const QByteArray& bytes) {
    PdfDocument document(bytes);
    if (!document.readCrossReferences())
        return false;
    walk(document, document.trailer(), 0);
    for (const char* key : {"/Root", "/Info", "/Size"})
        document.resolved(document.entry(document.trailer(), key));
    for (qint64 number = 0; number < 64; ++number) {
        const PdfObject* object = document.object(number);
        if (!object)
            continue;
        walk(document, object->value, 0);
        if (object->isStream())
            FUZZ_CHECK(object->dataBegin <= object->dataEnd && object->dataEnd <= bytes.size());
    }
    return true;
}

// One file for every input, on a memory file system when there is one.
QString pdfPath() {
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/pratelia-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/pratelia-fuzz-XXXXXX"));
    static const QString path = QDir(dir.path()).filePath(QStringLiteral("dossier.pdf"));
    return path;
}

void checkMetadata(const QByteArray& bytes) {
    QFile file(pdfPath());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
    file.close();
    PdfMetadata metadata;
    metadata.author = QStringLiteral("Ferrara Giulia endobj )>>");
    metadata.subject = QStringLiteral("trailer startxref ") + QChar(0xFFFF);
    const QString problem = addPdfMetadata(pdfPath(), metadata);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    file.close();
    if (!problem.isEmpty()) {
        FUZZ_CHECK(after == bytes); // a failure leaves the file as it was
        return;
    }
    // The update is appended, and the file it makes reads, with the author.
    FUZZ_CHECK(after.startsWith(bytes));
    PdfDocument document(after);
    FUZZ_CHECK(document.readCrossReferences());
    const PdfNode* info = document.resolved(document.entry(document.trailer(), "/Info"));
    FUZZ_CHECK(info && document.entry(*info, "/Author"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    readAll(bytes);
    const QByteArray cut = pdfPages(bytes, 1, 1, QStringLiteral("Modello A1"));
    if (!cut.isEmpty())
        FUZZ_CHECK(readAll(cut));
    checkMetadata(bytes);
    return 0;
}
