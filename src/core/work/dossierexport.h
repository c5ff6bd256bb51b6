#pragma once

#include "core/work/workexport.h"
#include "core/work/workfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The dossier as offices that receive filings by certified e-mail want it:
// one PDF/A file per copy of each form signed on its own, in print-all
// order, named so that they sort in filing order ("01 Modello D.pdf",
// "03 Modello A3 - Rossi Mario.pdf"), plus the whole dossier in one file.
// Each file carries its title (the form and the Comune), author (who signs
// it), subject (the works) and language. The files are unencrypted; they
// are signed when a signer is given, else the user signs them with his own
// software.
//
// All or nothing: the files are written into a temporary folder inside the
// target, then moved into place; an existing file of the same name is
// replaced whole or kept whole, and a folder the export had to create is
// removed again when the export fails.
struct DossierExportResult {
    bool ok = false;
    QStringList files; // names of the files written, in filing order
    QString error;     // one Italian line when !ok
};

// Signs each file of the dossier once it is written, before anything is
// moved into place: a failed signature leaves the folder as it was.
class DossierSigner {
public:
    virtual ~DossierSigner() = default;
    // The name the file has once signed.
    virtual QString signedName(const QString& fileName) const = 0;
    // Signs the file at `path`, leaving only the signed one under
    // signedName(); one Italian line when it fails.
    virtual QString sign(const QString& path) = 0;
};

DossierExportResult exportDossier(const FormCatalog& forms, const WorkFile& work,
                                  const QString& folder, const PrintOptions& options,
                                  DossierSigner* signer = nullptr);
DossierExportResult exportDossierAt(const FormCatalog& forms, const QString& workPath,
                                    const QString& folder, const PrintOptions& options,
                                    DossierSigner* signer = nullptr);

inline const QString WholeDossierFileName = QStringLiteral("Fascicolo completo.pdf");

// The pages (from 1) on which the copies of a print begin, given the page
// image of each printed page ("" for a page without one): the first page, a
// page whose image is `firstPages` or comes earlier in `pageImages` than the
// page before's (the next signer's statement starts over).
QList<int> copyStartPages(const QStringList& printedImages, const QStringList& pageImages,
                          const QStringList& firstPages);

// "NN title - signer.pdf", with the characters a file name cannot hold
// replaced; "NN title.pdf" when nobody signs. A name too long for the disk
// names the first of several signers "e altri", then is cut between
// characters: it stays within MaxDossierFileNameBytes bytes.
inline constexpr qsizetype MaxDossierFileNameBytes = 251; // 255 with ".p7m" added
QString dossierFileName(int number, const QString& title, const QString& signer);
