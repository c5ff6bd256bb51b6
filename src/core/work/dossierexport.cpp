/*
 * Exports a work as a folder of PDF files. planOf dry-runs each form to learn its page images,
 * splits it into per-signer copies with copyStartPages and names each copy with dossierFileName.
 * writeDossier then paints the whole dossier once and cuts each copy's pages out of it.
 * exportDossier runs these steps in order: it checks the work and the target, creates missing
 * folders, writes into a temporary folder inside the target, signs every file there when a signer
 * is given, and only then moves all files into place. Any failure returns one line and removes the
 * folders the export created.
 */
#include "core/work/dossierexport.h"

#include "core/forms/formcatalog.h"
#include "core/printing/paintersheet.h"
#include "core/printing/pdfmetadata.h"
#include "core/printing/pdfpages.h"
#include "core/printing/printjob.h"
#include "core/printing/recordingsheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

DossierExportResult failure(const QString& error) {
    return {false, {}, oneLine(error)};
}

QString notWritten(const QString& reason) {
    return reason + QStringLiteral(": il fascicolo non è stato scritto.");
}

// One copy of a form signed on its own: pages first to last of the whole
// dossier.
struct DossierCopy {
    QString fileName;
    QString title;
    PdfMetadata metadata;
    // Dossier pages are numbered from 1, and firstPage and lastPage are both inclusive.
    int firstPage = 1;
    int lastPage = 1;
};

// The whole dossier, printed once, and the copies cut out of it.
struct DossierPlan {
    QList<PrintRoutine> routines;
    QList<DossierCopy> copies;
    QString title;
    PdfMetadata metadata;
    // The page count of the whole dossier; writeDossier refuses a painted PDF whose page count
    // differs.
    int pages = 0;
};

// Collects the distinct non-empty client names in slot order, joined by ", ". This is the single
// signer of a form that names no copy signers.
QString clientsOf(const PrintableWork& work) {
    QStringList names;
    for (int slot = ClientSlot::FirstClient; slot <= ClientSlot::LastClient; ++slot)
        if (const QString name = signerInSlot(work.memory, ArchiveKind::Clients, slot);
            !name.isEmpty() && !names.contains(name))
            names << name;
    return names.join(QStringLiteral(", "));
}

// A blank Comune leaves the form title alone. For example, "Modello D" with Comune "  Roma " gives
// "Modello D - Comune di Roma".
QString titleFor(const QString& form, const CommonData& common) {
    const QString comune = common.txtcomune.simplified();
    return comune.isEmpty() ? form : form % QStringLiteral(" - Comune di ") % comune;
}

// What a print-all row of the form prints is called.
QString rowTitleOf(const FormEntry& form, int row) {
    // The first print-all part for this row that has a non-empty title wins; otherwise the form's
    // document title is used.
    for (const PrintAllPart& part : form.printAll)
        if (part.row == row && !part.title.isEmpty())
            return part.title;
    return form.documentTitle;
}

// The page image of each page a form prints, from a dry run of its layout
// (no painting, no fonts).
QStringList printedImages(const PrintableForm& printable, const PrintableWork& work) {
    RecordingSheet dryRun;
    printFormForRow(*printable.form, printable.row, dryRun, PrintModeWithForm, printable.values,
                    work.common, work.memory, {});
    QStringList images(dryRun.pageCount());
    // Only the first image recorded on each page is kept, and steps with a page outside
    // 1..pageCount are ignored. A page with no image stays "".
    for (const RecordingSheet::Step& step : dryRun.steps())
        if (step.kind == RecordingSheet::Kind::PageImage && step.page >= 1 &&
            step.page <= images.size() && images[step.page - 1].isEmpty())
            images[step.page - 1] = step.text;
    return images;
}

DossierPlan planOf(const PrintableWork& work, int printMode, const PrintOffsets& offsets) {
    DossierPlan plan;
    const QString subject = work.common.txtoggetto.simplified();
    const QString clients = clientsOf(work);
    QStringList everyone;
    for (const PrintableForm& printable : work.forms) {
        const FormEntry& form = *printable.form;
        plan.routines << formPrintRoutine(printable, work, printMode, offsets);
        const QStringList images = printedImages(printable, work);
        // A form's pages continue from where the previous form ended, so firstPage is the dossier
        // page on which this form begins.
        const int firstPage = plan.pages + 1;
        plan.pages += int(images.size());
        const QList<int> starts = copyStartPages(images, form.pageImages, form.copyFirstPages);
        QStringList signers = form.copySigners
                                  ? form.copySigners(printable.values, work.common, work.memory)
                                  : QStringList{clients};
        // A form whose copies the signers do not match is filed whole.
        const bool split = signers.size() == starts.size();
        if (!split)
            signers = QStringList{signers.join(QStringLiteral(", "))};
        const QString rowTitle = rowTitleOf(form, printable.row);
        for (qsizetype i = 0; i < signers.size(); ++i) {
            // Per-copy titles apply only when the form is split and gives exactly one title per
            // signer.
            const QString documentTitle =
                split && form.copyTitles.size() == signers.size() ? form.copyTitles[i] : rowTitle;
            DossierCopy copy;
            // Copy numbers run across the whole dossier, so the file names sort in filing order.
            copy.fileName = dossierFileName(int(plan.copies.size()) + 1, documentTitle, signers[i]);
            copy.title = titleFor(documentTitle, work.common);
            copy.metadata.author = signers[i];
            copy.metadata.subject = subject;
            // For example, a form beginning on dossier page 5 with starts {1,3,6} and 8 pages
            // gives copies 5–6, 7–9 and 10–12. The last copy ends at plan.pages, which already
            // includes this form.
            copy.firstPage = firstPage + (split ? starts[i] - 1 : 0);
            copy.lastPage =
                split && i + 1 < starts.size() ? firstPage + starts[i + 1] - 2 : plan.pages;
            // Joined names are split back so that each person appears once in the whole dossier's
            // author.
            for (const QString& name : signers[i].split(QStringLiteral(", ")))
                if (!name.isEmpty() && !everyone.contains(name))
                    everyone << name;
            plan.copies << copy;
        }
    }
    plan.title = titleFor(QStringLiteral("Fascicolo"), work.common);
    plan.metadata.author = everyone.join(QStringLiteral(", "));
    plan.metadata.subject = subject;
    return plan;
}

// Writes the whole dossier, painted once, then each copy cut out of it: the
// copies' pages are the very pages of the whole. The files are written into
// `scratch`; a failure names the file where the user will look for it, in
// `destination`.
QString writeDossier(const DossierPlan& plan, const QDir& scratch, const QDir& destination,
                     int crossLineWidth) {
    const auto notWrittenFile = [&destination](const QString& fileName) {
        return notWritten(
            QStringLiteral("Non è stato possibile scrivere il file \"%1\"")
                .arg(QDir::toNativeSeparators(destination.absoluteFilePath(fileName))));
    };
    const QString wholePath = scratch.filePath(WholeDossierFileName);
    {
        // The sheet lives in its own block, so it is gone before the file is reopened for reading.
        PdfSheet pdf(wholePath, plan.title);
        pdf.setCrossLineWidth(crossLineWidth);
        runPrintAll(pdf, plan.routines);
        // A page count that differs from the plan would shift every copy's page range, so it fails
        // the export.
        if (pdf.failed() || !pdf.written() || pdf.pagesStarted() != plan.pages)
            return notWrittenFile(WholeDossierFileName);
    }
    QFile wholeFile(wholePath);
    if (!wholeFile.open(QIODevice::ReadOnly))
        return notWrittenFile(WholeDossierFileName);
    const QByteArray whole = wholeFile.readAll();
    wholeFile.close();

    for (const DossierCopy& copy : plan.copies) {
        // An empty cut is treated as a failure, as is a short write or a failed commit.
        const QByteArray pages = pdfPages(whole, copy.firstPage, copy.lastPage, copy.title);
        QSaveFile file(scratch.filePath(copy.fileName));
        if (pages.isEmpty() || !file.open(QIODevice::WriteOnly) ||
            file.write(pages) != pages.size() || !file.commit())
            return notWrittenFile(copy.fileName);
        if (!addPdfMetadata(file.fileName(), copy.metadata).isEmpty())
            return notWrittenFile(copy.fileName);
    }
    // Only now: each copy cut before would carry the whole's author.
    if (!addPdfMetadata(wholePath, plan.metadata).isEmpty())
        return notWrittenFile(WholeDossierFileName);
    return {};
}

// The highest folder of `path` that does not exist yet; "" when it exists.
QString firstMissingFolder(const QString& path) {
    // Walks up from the cleaned absolute path while each folder is missing, keeping the last
    // missing one. For example, for /a/b/c where only /a exists, the result is /a/b. The loop
    // stops at the root, whose parent is itself.
    QFileInfo info(QDir::cleanPath(QDir(path).absolutePath()));
    QString missing;
    while (!info.exists()) {
        missing = info.absoluteFilePath();
        const QFileInfo parent(info.absolutePath());
        if (parent.absoluteFilePath() == info.absoluteFilePath())
            break;
        info = parent;
    }
    return missing;
}

// Moves the written files into the folder, replacing files of the same
// names; on a failure puts everything back as it was.
bool moveIntoPlace(const QDir& from, const QDir& to, const QStringList& names) {
    struct Move {
        QString target;
        QString kept; // the file it replaced, set aside in `from`
    };
    QList<Move> done;
    bool ok = true;
    for (qsizetype i = 0; ok && i < names.size(); ++i) {
        Move move{to.absoluteFilePath(names[i]), {}};
        if (QFileInfo::exists(move.target)) {
            // The replaced file is set aside in the scratch folder under an index-based name, so
            // two set-aside files never clash. On success it is deleted together with the scratch
            // folder.
            move.kept = from.absoluteFilePath(QStringLiteral(".precedente-%1").arg(i));
            if (std::rename(QFile::encodeName(move.target).constData(),
                            QFile::encodeName(move.kept).constData()) != 0) {
                ok = false;
                break;
            }
        }
        ok = std::rename(QFile::encodeName(from.absoluteFilePath(names[i])).constData(),
                         QFile::encodeName(move.target).constData()) == 0;
        // When the new file cannot take the target's place, the set-aside original goes straight
        // back before the earlier moves are rolled back.
        if (!ok && !move.kept.isEmpty())
            std::rename(QFile::encodeName(move.kept).constData(),
                        QFile::encodeName(move.target).constData());
        if (ok)
            done << move;
    }
    if (ok)
        return true;
    // Completed moves are undone newest first: the new file is deleted and the file it replaced is
    // renamed back.
    for (auto move = done.crbegin(); move != done.crend(); ++move) {
        QFile::remove(move->target);
        if (!move->kept.isEmpty())
            std::rename(QFile::encodeName(move->kept).constData(),
                        QFile::encodeName(move->target).constData());
    }
    return false;
}

} // namespace

QList<int> copyStartPages(const QStringList& printedImages, const QStringList& pageImages,
                          const QStringList& firstPages) {
    QList<int> starts;
    // previous is the pageImages index of the last page that had a known image. For example,
    // printed A,B,A,B with pageImages [A,B] gives {1,3}, because page 3's A comes at or before B.
    qsizetype previous = -1;
    for (qsizetype page = 0; page < printedImages.size(); ++page) {
        const QString& image = printedImages[page];
        if (image.isEmpty()) {
            // A page without an image starts a copy only when it is the first page, and it leaves
            // previous unchanged.
            if (page == 0)
                starts << 1;
            continue;
        }
        const qsizetype index = pageImages.indexOf(image);
        // Because of <=, the same image repeated on the next page also starts a new copy. An image
        // missing from pageImages never starts over, but it can still start a copy through
        // firstPages.
        const bool startsOver = index >= 0 && previous >= 0 && index <= previous;
        if (page == 0 || startsOver || firstPages.contains(image))
            starts << int(page) + 1;
        if (index >= 0)
            previous = index;
    }
    return starts;
}

namespace {

// A file name's own characters: no folder separator, no character Windows
// refuses, nothing invisible.
QString fileNameSafe(QString text) {
    // Each refused character becomes '-', so the length in characters is unchanged.
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    return text;
}

qsizetype bytesOf(const QString& text) {
    // Counts bytes in the encoding Qt uses for file names, so the limit is measured as the disk
    // sees it rather than in characters.
    return QFile::encodeName(text).size();
}

// The longest start of `text` that takes at most `bytes` bytes, cut between
// characters (never inside a letter with its accent or a surrogate pair).
QString cutToBytes(const QString& text, qsizetype bytes) {
    QString cut;
    for (qsizetype i = 0; i < text.size();) {
        // Each piece is one character plus its low surrogate and any following non-spacing marks,
        // so a piece is kept or dropped whole. The final trim can leave the result shorter than
        // the limit.
        qsizetype next = i + 1;
        if (text.at(i).isHighSurrogate() && next < text.size())
            ++next;
        while (next < text.size() && text.at(next).category() == QChar::Mark_NonSpacing)
            ++next;
        const QString piece = text.mid(i, next - i);
        if (bytesOf(cut) + bytesOf(piece) > bytes)
            break;
        cut += piece;
        i = next;
    }
    return cut.trimmed();
}

} // namespace

QString dossierFileName(int number, const QString& title, const QString& signer) {
    // For example, number 3, title "Modello A3" and signer "Rossi Mario" give "03 Modello A3 -
    // Rossi Mario.pdf". Numbers past 99 grow to three digits.
    const QString start = fileNameSafe(QString::number(number).rightJustified(2, QLatin1Char('0')) %
                                       QLatin1Char(' ') % title);
    const QString suffix = QStringLiteral(".pdf");
    const QString people = fileNameSafe(signer.simplified());
    if (people.isEmpty())
        return cutToBytes(start, MaxDossierFileNameBytes - bytesOf(suffix)) % suffix;
    const auto named = [&](const QString& who) -> QString {
        return start % QStringLiteral(" - ") % who;
    };
    QString name = named(people);
    // Several signers: the first one stands for the others.
    const QStringList each = people.split(QStringLiteral(", "));
    // Only a too-long name with several signers switches to "first e altri"; a single long signer
    // is just cut.
    if (bytesOf(name % suffix) > MaxDossierFileNameBytes && each.size() > 1)
        name = named(each.first() % QStringLiteral(" e altri"));
    return cutToBytes(name, MaxDossierFileNameBytes - bytesOf(suffix)) % suffix;
}

DossierExportResult exportDossier(const FormCatalog& forms, const WorkFile& work,
                                  const QString& folder, const PrintOptions& options,
                                  DossierSigner* signer) {
    QString error;
    const std::optional<PrintableWork> printable = printableWork(forms, work, &error);
    if (!printable)
        return failure(error);
    if (printable->forms.isEmpty())
        return failure(QStringLiteral("Il lavoro non contiene modelli da stampare."));
    if (folder.trimmed().isEmpty())
        return failure(notWritten(QStringLiteral("Nessuna cartella indicata")));

    // A path that exists but is not a folder is refused before anything is created.
    const QFileInfo target(folder);
    if (target.exists() && !target.isDir())
        return failure(
            notWritten(QStringLiteral("\"%1\" non è una cartella").arg(target.absoluteFilePath())));
    // Computed before mkpath, so that undo knows the highest folder this export created. "" means
    // the folder existed and nothing is removed.
    const QString created = firstMissingFolder(folder);
    if (!QDir().mkpath(target.absoluteFilePath())) {
        if (!created.isEmpty())
            QDir(created).removeRecursively();
        return failure(notWritten(QStringLiteral("Impossibile creare la cartella \"%1\"")
                                      .arg(target.absoluteFilePath())));
    }
    const auto undo = [&created](const QString& message) {
        if (!created.isEmpty())
            QDir(created).removeRecursively();
        return failure(message);
    };

    const QDir destination(target.absoluteFilePath());
    // The scratch folder sits inside the target so that the final renames stay within one file
    // system. QTemporaryDir removes it with its contents when it goes out of scope.
    QTemporaryDir scratch(destination.absoluteFilePath(QStringLiteral(".fascicolo-XXXXXX")));
    if (!scratch.isValid())
        return undo(notWritten(QStringLiteral("Impossibile scrivere nella cartella \"%1\"")
                                   .arg(destination.absolutePath())));

    const DossierPlan plan = planOf(*printable, options.printMode, options.offsets);
    QStringList names;
    for (const DossierCopy& copy : plan.copies)
        names << copy.fileName;
    // The whole dossier comes after every copy, both in the moves and in the returned file list.
    names << WholeDossierFileName;
    QStringList finalNames = names;
    if (signer)
        for (QString& name : finalNames)
            name = signer->signedName(name);
    // Every final name is checked before anything is written, so a folder or a write-protected
    // file in the way fails the export with nothing changed.
    for (const QString& name : finalNames) {
        const QFileInfo existing(destination.absoluteFilePath(name));
        if (existing.exists() && !existing.isFile())
            return undo(notWritten(
                QStringLiteral("\"%1\" non è un file ordinario").arg(existing.absoluteFilePath())));
        if (existing.exists() && isWriteProtected(existing))
            return undo(notWritten(
                QStringLiteral("\"%1\" è protetto da scrittura").arg(existing.absoluteFilePath())));
    }
    if (const QString problem =
            writeDossier(plan, QDir(scratch.path()), destination, options.crossLineWidth);
        !problem.isEmpty())
        return undo(problem);
    // Signing works on the unsigned names in scratch. The signer leaves each file under its signed
    // name, which is the name moveIntoPlace then moves.
    for (const QString& name : signer ? names : QStringList{})
        if (const QString problem = signer->sign(QDir(scratch.path()).filePath(name));
            !problem.isEmpty())
            return undo(
                notWritten(problem.endsWith(QLatin1Char('.')) ? problem.chopped(1) : problem));
    if (!moveIntoPlace(QDir(scratch.path()), destination, finalNames))
        return undo(notWritten(QStringLiteral("Impossibile spostare i file nella cartella \"%1\"")
                                   .arg(destination.absolutePath())));
    return {true, finalNames, {}};
}

DossierExportResult exportDossierAt(const FormCatalog& forms, const QString& workPath,
                                    const QString& folder, const PrintOptions& options,
                                    DossierSigner* signer) {
    const WorkFileResult read = readWorkFile(workPath);
    // A work that cannot be read returns its error unchanged, before the folder is touched.
    if (!read.work)
        return failure(read.error);
    return exportDossier(forms, *read.work, folder, options, signer);
}
