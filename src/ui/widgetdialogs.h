#pragma once

#include "ui/dialogs.h"

class QFileDialog;

// The real dialogs: Qt message boxes without icons, an input box placed at
// 2000,2000 twips from the top-left corner of the screen, Qt file dialogs.
class WidgetDialogs final : public Dialogs {
public:
    void message(const QString& text, const QString& title) override;
    bool question(const QString& text, const QString& title) override;
    Choice choice(const QString& text, const QString& title) override;
    std::optional<QString> input(const QString& message, const QString& title,
                                 const QString& defaultAnswer) override;
    QString openFileName(const QString& title, const QString& directory,
                         const QString& filter) override;
    QString existingFolder(const QString& title, const QString& directory) override;
    QString saveFileName(const QString& title, const QString& suggestedPath,
                         const QString& filter) override;
};

// Qt's own file chooser, used where the platform offers none, lists sizes and
// dates by the system's locale rather than the program's, names a folder with
// a word its Italian catalogue lacks and cuts the longer Italian column
// titles. Mends that list; a native chooser is left as it is.
void mendFileChooser(QFileDialog& dialog);
