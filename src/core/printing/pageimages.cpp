#include "core/printing/pageimages.h"

#include "core/program/programvalues.h"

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

} // namespace

PageImageSource loadPageImage(const QString& name) {
    PageImageSource source;
    const QString path = dataFilePath(name);
    if (QFileInfo(path).isFile()) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        source.image = reader.read();
        if (source.image.isNull())
            source.error = unreadableMessage(name);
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
