#pragma once

#include "core/signing/signerchoice.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Esporta fascicolo": whether and how the dossier is signed, and by whom.
// The card's certificates are listed from its module, non-repudiation ones
// first, each with the holder, codice fiscale, issuer and validity.
class SignerChoiceDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SignerChoiceDialog(const SignerChoice& last, QWidget* parent = nullptr);

    SignerChoice choice() const;

    // Reads the tokens of the module in the field again.
    void listCertificates();

private:
    void updateEnabled();

    QComboBox* m_format;
    QRadioButton* m_card;
    QRadioButton* m_file;
    QLineEdit* m_module;
    QComboBox* m_certificate;
    QLabel* m_cardState;
    QLineEdit* m_pkcs12;
    SignerChoice m_last;
};
