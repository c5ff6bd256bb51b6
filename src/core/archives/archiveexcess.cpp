/*
 * Measures what an archive file holds past its counted records, copies those bytes to a new file
 * beside it, makes the copy durable and only then cuts the archive; the ArchiveExcess it returns
 * says how much was found and, through keptIn, whether the move happened, which
 * archiveExcessMessage turns into text.
 */
#include "core/archives/archiveexcess.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <limits>

namespace {

// Technicians falls through to the return below, so a value outside the enumerators also gets a
// name.
QString archiveName(ArchiveKind kind) {
    switch (kind) {
    case ArchiveKind::Firms:
        return QStringLiteral("delle imprese");
    case ArchiveKind::Clients:
        return QStringLiteral("dei committenti");
    case ArchiveKind::Technicians:
        break;
    }
    return QStringLiteral("dei tecnici");
}

} // namespace

QString excessFileName(const QString& folder, ArchiveKind kind, QDate day) {
    const QString base =
        QStringLiteral("%1-eccedenti-%2")
            .arg(archiveFileName(kind), day.toString(QStringLiteral("yyyy-MM-dd")));
    const QDir dir(folder);
    QString name = base;
    // Tries the plain name, then base-2, base-3 and so on: with the base and base-2 already
    // present the result ends in -3.
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
        name = QStringLiteral("%1-%2").arg(base).arg(n);
    return name;
}

std::optional<ArchiveExcess> keepArchiveExcess(const QString& folder, ArchiveKind kind, int count,
                                               QDate day, const IoFailureHook& hook) {
    const QString archivePath = QDir(folder).filePath(archiveFileName(kind));
    const QFileInfo info(archivePath);
    const qint64 length = recordLayout(kind).length;
    // A negative count is taken as zero. With a record length of 100, count 3 and a 530-byte file:
    // counted 300, extra 230, so 2 whole records and 30 partial bytes.
    const qint64 counted = qint64(qMax(count, 0)) * length;
    if (!info.isFile() || info.size() <= counted)
        return std::nullopt;

    ArchiveExcess excess;
    excess.kind = kind;
    const qint64 extra = info.size() - counted;
    excess.records = int(qMin<qint64>(extra / length, std::numeric_limits<int>::max()));
    excess.partialBytes = int(extra % length);

    DataFile archive(archivePath, hook);
    // Failing to open the archive or to create the copy returns the excess with keptIn empty, and
    // the archive is left as it was.
    if (!archive.open(QIODevice::ReadWrite))
        return excess;
    const QString name = excessFileName(folder, kind, day);
    const QString keptPath = QDir(folder).filePath(name);
    DataFile kept(keptPath, hook);
    if (!kept.createNew())
        return excess;
    // A block at a time: a damaged count may leave megabytes past it.
    constexpr qint64 Block = 1 << 20;
    QByteArray bytes;
    bool copied = true;
    // Bytes at offset counted+done of the archive go to offset done of the copy; the loop stops at
    // the first failed read or write.
    for (qint64 done = 0; copied && done < extra; done += bytes.size()) {
        bytes.resize(qMin(Block, extra - done));
        copied =
            archive.read(counted + done, bytes.data(), bytes.size()) && kept.write(done, bytes);
    }
    if (!copied || !kept.sync() || !kept.close()) {
        kept.close();
        // A partial copy is removed so it is never taken for kept data.
        removeFile(keptPath, hook);
        return excess;
    }
    // Only once the copy is on disk may the archive lose them.
    if (!archive.resize(counted) || !archive.sync()) {
        // Both places hold them now: nothing is lost, and the next change
        // tries again with a new copy.
        archive.close();
        return excess;
    }
    archive.close();
    excess.keptIn = name;
    return excess;
}

QString archiveExcessMessage(const ArchiveExcess& excess) {
    QStringList parts;
    if (excess.records == 1)
        parts << QStringLiteral("un nominativo oltre quelli registrati nel file \"impost\"");
    else if (excess.records > 1)
        parts << QStringLiteral("%1 nominativi oltre quelli registrati nel file \"impost\"")
                     .arg(excess.records);
    // For any excess keepArchiveExcess returns, at least one of the two parts is present, since
    // extra is above zero; when both are, they are joined by " e ".
    if (excess.partialBytes > 0)
        parts << QStringLiteral("la parte iniziale (%1 byte) di un nominativo troncato")
                     .arg(excess.partialBytes);
    const QString what = parts.join(QStringLiteral(" e "));
    const QString archive = QStringLiteral("L'archivio %1 (\"%2\") conteneva %3")
                                .arg(archiveName(excess.kind), archiveFileName(excess.kind), what);
    if (excess.kept())
        return archive + QStringLiteral(". Per non perdere nulla, questi dati sono stati spostati "
                                        "nel file \"%1\" della cartella di lavoro, dove restano "
                                        "a disposizione.")
                             .arg(excess.keptIn);
    return archive + QStringLiteral(", che non è stato possibile mettere al sicuro in un file a "
                                    "parte (disco pieno o cartella protetta). Finché non lo "
                                    "saranno, le modifiche a questo archivio non vengono "
                                    "eseguite.");
}
