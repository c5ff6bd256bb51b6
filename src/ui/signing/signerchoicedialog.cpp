/*
 * Lets the user pick a signature format (none, CAdES or PAdES) and a signing source: either a
 * certificate found on the tokens of a PKCS#11 module, or a PKCS#12 file. The form starts from the
 * previous SignerChoice, and listCertificates fills the certificate box from the module on demand.
 * choice copies the previous choice and overwrites it with the form's values, and updateEnabled
 * enables only the fields for the chosen format and source.
 */
#include "ui/signing/signerchoicedialog.h"

#include "core/signing/pkcs11token.h"
#include "ui/dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The entry reads: signer line, issuer, validity start and end as local dd/MM/yyyy dates, then the
// token's label.
QString certificateEntry(const TokenInfo& token, const CertificateInfo& certificate) {
    return QStringLiteral("%1 - %2 - valido dal %3 al %4 - %5")
        .arg(signerLine(certificate), certificate.issuer,
             certificate.notBefore.toLocalTime().toString(QStringLiteral("dd/MM/yyyy")),
             certificate.notAfter.toLocalTime().toString(QStringLiteral("dd/MM/yyyy")),
             token.label);
}

// The entry's data: the token's label and the certificate's id.
QStringList entryData(const QString& token, const QString& certificate) {
    // The same pair is built for storing an entry and for findData, so a stored entry and a lookup
    // compare as equal lists.
    return {token, certificate};
}

} // namespace

// m_last holds the previous choice for reselecting a certificate and for the fields choice does
// not overwrite.
SignerChoiceDialog::SignerChoiceDialog(const SignerChoice& last, QWidget* parent)
    : QDialog(parent)
    , m_format(new QComboBox(this))
    , m_card(new QRadioButton(QStringLiteral("Smart card o token (PKCS#11)"), this))
    , m_file(new QRadioButton(QStringLiteral("File di firma (PKCS#12)"), this))
    , m_module(new QLineEdit(last.module, this))
    , m_certificate(new QComboBox(this))
    , m_cardState(new QLabel(this))
    , m_pkcs12(new QLineEdit(last.pkcs12File, this))
    , m_last(last) {
    setObjectName(QStringLiteral("frmFirmaFascicolo"));
    setWindowTitle(QStringLiteral("Esporta fascicolo"));
    m_format->setObjectName(QStringLiteral("cbofirma"));
    m_format->addItems({QStringLiteral("nessuna"), QStringLiteral("CAdES (.p7m)"),
                        QStringLiteral("PAdES (PDF firmato)")});
    // No format maps to index 0, Cades to 1 and any other format to 2. These indexes must match
    // the cases in choice.
    m_format->setCurrentIndex(!last.format ? 0 : *last.format == SignatureFormat::Cades ? 1 : 2);
    m_card->setObjectName(QStringLiteral("optcarta"));
    m_file->setObjectName(QStringLiteral("optfile"));
    (last.pkcs12 ? m_file : m_card)->setChecked(true);
    m_module->setObjectName(QStringLiteral("txtmodulo"));
    m_certificate->setObjectName(QStringLiteral("cbocertificato"));
    m_certificate->setMinimumContentsLength(60);
    m_pkcs12->setObjectName(QStringLiteral("txtp12"));
    m_cardState->setWordWrap(true);
    // The state label stays hidden until listCertificates has something to report.
    m_cardState->setVisible(false);

    auto* moduleRow = new QHBoxLayout;
    moduleRow->addWidget(m_module);
    auto* browseModule = new QPushButton(QStringLiteral("Sfoglia..."), this);
    moduleRow->addWidget(browseModule);
    auto* reload = new QPushButton(QStringLiteral("Aggiorna"), this);
    reload->setObjectName(QStringLiteral("cmdaggiorna"));
    moduleRow->addWidget(reload);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_pkcs12);
    auto* browseFile = new QPushButton(QStringLiteral("Sfoglia..."), this);
    fileRow->addWidget(browseFile);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Firma digitale:"), m_format);
    form->addRow(m_card);
    form->addRow(QStringLiteral("Modulo PKCS#11:"), moduleRow);
    form->addRow(QStringLiteral("Certificato:"), m_certificate);
    // A row with an empty label puts the device state under the certificate box.
    form->addRow(QString(), m_cardState);
    form->addRow(m_file);
    form->addRow(QStringLiteral("File:"), fileRow);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Esporta"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("cmdesporta"));
    buttons->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(m_format, &QComboBox::currentIndexChanged, this, &SignerChoiceDialog::updateEnabled);
    // Only the card button's toggle is watched: the exclusive pair means it also fires when the
    // file button is chosen.
    connect(m_card, &QRadioButton::toggled, this, &SignerChoiceDialog::updateEnabled);
    connect(reload, &QPushButton::clicked, this, &SignerChoiceDialog::listCertificates);
    connect(browseModule, &QPushButton::clicked, this, [this] {
        const QString path = dialogs().openFileName(
            QStringLiteral("Modulo PKCS#11"), m_module->text(), QStringLiteral("Moduli (*.so)"));
        // Picking a module lists its certificates at once.
        if (!path.isEmpty()) {
            m_module->setText(path);
            listCertificates();
        }
    });
    connect(browseFile, &QPushButton::clicked, this, [this] {
        const QString path =
            dialogs().openFileName(QStringLiteral("File di firma"), m_pkcs12->text(),
                                   QStringLiteral("Certificati PKCS#12 (*.p12 *.pfx)"));
        if (!path.isEmpty())
            m_pkcs12->setText(path);
    });
    // Certificates are loaded at start only when signing with the card, so "nessuna" or the file
    // source never loads a module.
    if (m_format->currentIndex() != 0 && !last.pkcs12)
        listCertificates();
    updateEnabled();
}

void SignerChoiceDialog::listCertificates() {
    // The box is cleared first, so a module that fails to load leaves no stale certificates, and
    // its error is shown.
    m_certificate->clear();
    QString error;
    const auto module = Pkcs11Module::load(m_module->text().trimmed(), &error);
    if (!module) {
        m_cardState->setText(error);
        m_cardState->setVisible(true);
        return;
    }
    const QList<TokenInfo> tokens = module->tokens();
    // Each certificate of each token adds one entry, so tokens can be present and the box still
    // end up empty.
    for (const TokenInfo& token : tokens)
        for (const CertificateInfo& certificate : token.certificates)
            m_certificate->addItem(certificateEntry(token, certificate),
                                   entryData(token.label, hexId(certificate.id)));
    // No tokens, tokens without certificates, or an empty text that hides the label.
    m_cardState->setText(tokens.isEmpty() ? QStringLiteral("Nessun dispositivo di firma trovato: "
                                                           "inserire la smart card e premere "
                                                           "\"Aggiorna\".")
                         : m_certificate->count() == 0
                             ? QStringLiteral("Sul dispositivo di firma non c'è nessun "
                                              "certificato con la sua chiave privata.")
                             : QString());
    m_cardState->setVisible(!m_cardState->text().isEmpty());
    // Reselects the previous token label and certificate id. If that pair is absent, the box keeps
    // its first entry.
    const int last = m_certificate->findData(entryData(m_last.token, m_last.certificate));
    if (last >= 0)
        m_certificate->setCurrentIndex(last);
}

SignerChoice SignerChoiceDialog::choice() const {
    // Starting from m_last keeps any field the form does not set.
    SignerChoice choice = m_last;
    switch (m_format->currentIndex()) {
    case 1:
        choice.format = SignatureFormat::Cades;
        break;
    case 2:
        choice.format = SignatureFormat::Pades;
        break;
    default:
        choice.format.reset();
    }
    // The source and paths are copied even when no format is chosen.
    choice.pkcs12 = m_file->isChecked();
    choice.module = m_module->text().trimmed();
    choice.pkcs12File = m_pkcs12->text().trimmed();
    // An empty box gives an invalid QVariant and so an empty list, which keeps the previous token
    // and certificate.
    const QStringList entry = m_certificate->currentData().toStringList();
    if (entry.size() == 2) {
        choice.token = entry[0];
        choice.certificate = entry[1];
    }
    return choice;
}

void SignerChoiceDialog::updateEnabled() {
    // Index 0 is "nessuna", which disables every source field.
    const bool signing = m_format->currentIndex() != 0;
    m_card->setEnabled(signing);
    m_file->setEnabled(signing);
    for (QWidget* card : std::initializer_list<QWidget*>{m_module, m_certificate, m_cardState})
        card->setEnabled(signing && m_card->isChecked());
    m_pkcs12->setEnabled(signing && m_file->isChecked());
}
