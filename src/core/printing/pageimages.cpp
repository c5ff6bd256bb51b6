#include "core/printing/pageimages.h"

#include "core/program/programvalues.h"
#include "core/program/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

QString unreadableMessage(const QString& name) {
    return QStringLiteral("Non è stato possibile leggere l'immagine della pagina del modulo \"") %
           name % QStringLiteral("\". La stampa è stata annullata.");
}

QString missingMessage(const QString& name) {
    return QStringLiteral("Manca l'immagine della pagina del modulo \"") % name %
           QStringLiteral("\". La stampa è stata annullata.");
}

// Whether a JPEG file runs to its end-of-image marker. The decoder fills the
// missing part of a file cut short with grey and says nothing, so a scan cut
// in half would print as half a form.
bool jpegIsWhole(QFile& file) {
    if (file.size() < 4 || !file.seek(file.size() - 2))
        return false;
    return file.read(2) == QByteArrayLiteral("\xFF\xD9");
}

} // namespace

PageImageSource loadPageImage(const QString& name) {
    PageImageSource source;
    const QString path = dataFilePath(name);
    if (QFileInfo(path).isFile()) {
        QFile file;
        if (!openRegularFile(file, path)) {
            source.error = unreadableMessage(name);
            return source;
        }
        QImageReader reader(&file);
        reader.setAutoTransform(true);
        // Asked before reading: once read, the reader no longer tells.
        const QByteArray format = reader.format();
        source.image = reader.read();
        const bool jpeg = format == "jpeg" || format == "jpg";
        if (source.image.isNull() || (jpeg && !jpegIsWhole(file))) {
            source.image = QImage();
            source.error = unreadableMessage(name);
        }
        return source;
    }
    source.facsimile = findFacsimile(name);
    if (!source.facsimile)
        source.error = missingMessage(name);
    return source;
}

QString pageImageProblem(const QString& name) {
    return loadPageImage(name).error;
}
