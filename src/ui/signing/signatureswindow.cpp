/*
 * Verifies the signed files the user picks against the certificates in the trusted authorities
 * folder. Each file becomes one top-level tree item, with a child per signature and grandchildren
 * for that signature's report lines. Each top-level item keeps, in custom roles, the file's path
 * and whether it is an envelope that was read without error. A selection anywhere in a file's
 * subtree is traced up to its top item, which decides both selectedFile and whether "Estrai
 * documento" is enabled.
 */
#include "ui/signing/signatureswindow.h"

#include "core/program/programvalues.h"
#include "core/signing/signaturereport.h"
#include "core/signing/signatureverification.h"
#include "core/signing/trustedauthorities.h"
#include "ui/dialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Both roles are set on column 0 of top-level items only.
constexpr int PathRole = Qt::UserRole;
constexpr int EnvelopeRole = Qt::UserRole + 1;

} // namespace

SignaturesWindow::SignaturesWindow(QWidget* parent)
    : QDialog(parent)
    , m_files(new QTreeWidget(this))
    , m_extract(new QPushButton(QStringLiteral("Estrai documento"), this)) {
    setObjectName(QStringLiteral("frmVerificaFirme"));
    setWindowTitle(QStringLiteral("Verifica firme"));
    m_files->setObjectName(QStringLiteral("lstfirme"));
    m_files->setHeaderHidden(true);
    m_files->setMinimumSize(640, 360);
    m_extract->setObjectName(QStringLiteral("cmdestrai"));

    auto* note = new QLabel(
        QStringLiteral("Le autorità di fiducia sono i certificati nella cartella \"%1\".")
            .arg(trustedAuthoritiesFolder()),
        this);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* open =
        buttons->addButton(QStringLiteral("Apri file..."), QDialogButtonBox::ActionRole);
    open->setObjectName(QStringLiteral("cmdapri"));
    buttons->addButton(m_extract, QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("Chiudi"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(open, &QPushButton::clicked, this, &SignaturesWindow::openFiles);
    connect(m_extract, &QPushButton::clicked, this, &SignaturesWindow::extractDocument);
    connect(m_files, &QTreeWidget::currentItemChanged, this, &SignaturesWindow::updateEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_files);
    layout->addWidget(note);
    layout->addWidget(buttons);
    updateEnabled();
}

void SignaturesWindow::verifyFiles(const QStringList& paths) {
    // The authorities are read again on each call, so certificates added to the folder count from
    // the next verification on. One moment serves for every file in the batch.
    const TrustedAuthorities trusted = TrustedAuthorities::fromFolder(trustedAuthoritiesFolder());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString& path : paths) {
        const VerifiedFile verified = verifySignedFile(path, trusted, now);
        auto* file = new QTreeWidgetItem(m_files);
        file->setData(0, PathRole, path);
        // A file that failed, or one that is not an envelope, is marked false, which keeps
        // extraction disabled for it.
        file->setData(0, EnvelopeRole,
                      verified.error.isEmpty() && verified.kind == VerifiedFile::Kind::Envelope);
        const QString name = QFileInfo(path).fileName();
        // A failed file gets a single red line with no children and is neither expanded nor made
        // current.
        if (!verified.error.isEmpty()) {
            file->setText(0, name % QStringLiteral(": ") % verified.error);
            file->setForeground(0, Qt::darkRed);
            continue;
        }
        // Any altered signature turns the whole file's line red, and AlteredMessage replaces the
        // "integre" text.
        file->setText(0, name % (verified.allIntact() ? QStringLiteral(": firme integre")
                                                      : QStringLiteral(": ") % AlteredMessage));
        if (!verified.allIntact())
            file->setForeground(0, Qt::darkRed);
        for (qsizetype i = 0; i < verified.signatures.size(); ++i) {
            const SignatureCheck& check = verified.signatures[i];
            auto* signature = new QTreeWidgetItem(file);
            // Signatures are numbered from 1. An envelope value of 0 adds no suffix, and a value
            // of 1 is shown as "busta interna 2".
            signature->setText(
                0, QStringLiteral("Firma %1").arg(i + 1) %
                       (check.envelope > 0
                            ? QStringLiteral(" (busta interna %1)").arg(check.envelope + 1)
                            : QString()));
            for (const QString& line : signatureReport(check))
                (new QTreeWidgetItem(signature))->setText(0, line);
        }
        // The file and each signature are expanded so the report lines show without clicking.
        m_files->expandItem(file);
        for (int i = 0; i < file->childCount(); ++i)
            m_files->expandItem(file->child(i));
        // The last verified file becomes current, which runs updateEnabled through
        // currentItemChanged.
        m_files->setCurrentItem(file);
    }
    // Runs again after the loop to cover a batch in which every file failed and none became
    // current.
    updateEnabled();
}

QString SignaturesWindow::selectedFile() const {
    const QTreeWidgetItem* item = m_files->currentItem();
    // Climbs from a signature or report line to its file's item.
    while (item && item->parent())
        item = item->parent();
    return item ? item->data(0, PathRole).toString() : QString();
}

void SignaturesWindow::openFiles() {
    const QString path = dialogs().openFileName(
        QStringLiteral("Verifica firme"), programValues().workFolder,
        QStringLiteral("File firmati (*.p7m *.pdf *.P7M *.PDF);;Tutti i file (*)"));
    // The dialog yields one file at a time, even though verifyFiles accepts several.
    if (!path.isEmpty())
        verifyFiles({path});
}

void SignaturesWindow::extractDocument() {
    const QString envelope = selectedFile();
    if (envelope.isEmpty())
        return;
    const QFileInfo info(envelope);
    // Suggests extractedName of the envelope's name, in the envelope's own folder.
    const QString target = dialogs().saveFileName(
        QStringLiteral("Estrai documento"), info.dir().filePath(extractedName(info.fileName())),
        QStringLiteral("Tutti i file (*)"));
    if (target.isEmpty())
        return;
    // The leading :: calls the free extractDocument, not this member. An empty result means
    // success.
    if (const QString problem = ::extractDocument(envelope, target); !problem.isEmpty())
        warn(problem);
}

void SignaturesWindow::updateEnabled() {
    const QTreeWidgetItem* item = m_files->currentItem();
    // The same climb as in selectedFile, so a selected report line enables extraction for its
    // envelope.
    while (item && item->parent())
        item = item->parent();
    m_extract->setEnabled(item && item->data(0, EnvelopeRole).toBool());
}
