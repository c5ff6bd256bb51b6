#include "ui/widgetdialogs.h"

#include "ui/twips.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

QWidget* dialogParent() {
    return QApplication::activeWindow();
}

} // namespace

void WidgetDialogs::message(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, dialogParent());
    box.exec();
}

bool WidgetDialogs::question(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No,
                    dialogParent());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

Dialogs::Choice WidgetDialogs::choice(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, dialogParent());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Choice::Yes;
    case QMessageBox::No:
        return Choice::No;
    default:
        return Choice::Cancel;
    }
}

std::optional<QString> WidgetDialogs::input(const QString& message, const QString& title,
                                            const QString& defaultAnswer) {
    QInputDialog box(dialogParent());
    box.setWindowTitle(title);
    box.setLabelText(message);
    box.setTextValue(defaultAnswer);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Annulla"));
    box.adjustSize();
    QPoint origin;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        origin = screen->geometry().topLeft();
    box.move(origin + QPoint(twipsToPixels(2000), twipsToPixels(2000)));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

QString WidgetDialogs::openFileName(const QString& title, const QString& directory,
                                    const QString& filter) {
    return QFileDialog::getOpenFileName(dialogParent(), title, directory, filter);
}

QString WidgetDialogs::existingFolder(const QString& title, const QString& directory) {
    return QFileDialog::getExistingDirectory(dialogParent(), title, directory);
}

QString WidgetDialogs::saveFileName(const QString& title, const QString& suggestedPath,
                                    const QString& filter) {
    return QFileDialog::getSaveFileName(dialogParent(), title, suggestedPath, filter);
}
