#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTreeWidget;

// "Verifica firme": the signatures of the .p7m files and signed PDFs the
// user opens, each with the signer, codice fiscale, issuer, time, whether
// the bytes are intact, the certificate's validity then and its chain to
// the trusted authorities of the working folder. "Estrai documento" saves
// the document inside a .p7m.
class SignaturesWindow final : public QDialog {
    Q_OBJECT
public:
    explicit SignaturesWindow(QWidget* parent = nullptr);

    // Verifies the files and shows them below those already shown.
    void verifyFiles(const QStringList& paths);
    // The file of the selected line; "" when none.
    QString selectedFile() const;

private:
    void openFiles();
    void extractDocument();
    void updateEnabled();

    QTreeWidget* m_files;
    QPushButton* m_extract;
};
