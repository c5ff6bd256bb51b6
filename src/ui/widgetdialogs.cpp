/*
 * Implements the Dialogs service with Qt message, input and file dialogs. Each one is built on the
 * stack, parented to the active window and run modally. Button captions are set to Italian words
 * by hand, and the message boxes show no icon. The three file choosers share chosenPath, which
 * first passes the dialog to mendFileChooser. When Qt's own chooser is in use, its list goes
 * through ItalianFileList, a proxy that rewrites sizes, dates and the folder type for display, and
 * its columns are widened to fit their titles.
 */
#include "ui/widgetdialogs.h"

#include "ui/twips.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace {

QWidget* dialogParent() {
    return QApplication::activeWindow();
}

// The file list of Qt's own chooser as the program's locale writes it.
class ItalianFileList final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Only the display text of a Qt file system model is rewritten; every other role, and any
    // other source model, passes through unchanged. Indexes are mapped to the source because the
    // file system model answers isDir, size and lastModified only for its own indexes.
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case SizeColumn:
            if (!files->isDir(source))
                return QLocale().formattedDataSize(files->size(source));
            break;
        case TypeColumn:
            // A folder's type is replaced only when the source wrote the English word, so a type
            // text that is already localised stays as it is.
            if (files->isDir(source) &&
                QIdentityProxyModel::data(index, role).toString() == QLatin1String("Folder"))
                return QStringLiteral("Cartella");
            break;
        case DateColumn:
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int SizeColumn = 1;
    static constexpr int TypeColumn = 2;
    static constexpr int DateColumn = 3;
};

QString chosenPath(QFileDialog& dialog) {
    mendFileChooser(dialog);
    // An empty string stands for cancel; value(0) also gives an empty string when nothing was
    // selected.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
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
    // Escape maps to Annulla, and any other exit code, such as closing the box, falls to the
    // default branch and reads as Cancel.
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
    // 2000 twips come to (2000 + 7) / 15 = 133 pixels, so the box sits 133 pixels right of and
    // below the primary screen's top-left corner, or below and right of 0,0 when no screen is
    // reported.
    box.move(origin + QPoint(twipsToPixels(2000), twipsToPixels(2000)));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

QString WidgetDialogs::openFileName(const QString& title, const QString& directory,
                                    const QString& filter) {
    QFileDialog dialog(dialogParent(), title, directory, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenPath(dialog);
}

QString WidgetDialogs::existingFolder(const QString& title, const QString& directory) {
    QFileDialog dialog(dialogParent(), title, directory);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosenPath(dialog);
}

QString WidgetDialogs::saveFileName(const QString& title, const QString& suggestedPath,
                                    const QString& filter) {
    QFileDialog dialog(dialogParent(), title, suggestedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return chosenPath(dialog);
}

void mendFileChooser(QFileDialog& dialog) {
    // Only Qt's own chooser has a list of its own to mend.
    auto* details = dialog.findChild<QTreeView*>();
    if (!details)
        return;
    // The proxy is parented to the dialog and is deleted with it.
    dialog.setProxyModel(new ItalianFileList(&dialog));
    QHeaderView* header = details->header();
    // Section 0, the name, is left alone; each other column grows to its size hint when that is
    // wider, and is never shrunk.
    for (int section = 1; section < header->count(); ++section)
        header->resizeSection(
            section, std::max(header->sectionSize(section), header->sectionSizeHint(section)));
}
