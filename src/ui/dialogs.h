#pragma once

#include <QString>
#include <optional>

class QWidget;

// Every message box, question, input box and file chooser of the program goes
// through this service, so that tests can script the answers instead of
// blocking on a modal dialog.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A warning or refusal: OK button, no icon.
    virtual void message(const QString& text, const QString& title) = 0;
    // A Yes/No question with its own title; true when the answer is Yes.
    virtual bool question(const QString& text, const QString& title) = 0;
    // The answer to a question that may also call off the command under way.
    enum class Choice { Yes, No, Cancel };
    // A Sì / No / Annulla question with its own title.
    virtual Choice choice(const QString& text, const QString& title) = 0;
    // An input box with a default answer; empty optional on Cancel.
    virtual std::optional<QString> input(const QString& message, const QString& title,
                                         const QString& defaultAnswer) = 0;
    // File choosers; an empty result means the user cancelled.
    virtual QString openFileName(const QString& title, const QString& directory,
                                 const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& suggestedPath,
                                 const QString& filter) = 0;
    // A folder chooser that also lets the user make a new folder.
    virtual QString existingFolder(const QString& title, const QString& directory) = 0;
};

inline const QString AttentionTitle = QStringLiteral("ATTENZIONE");

// The service in use; the widget-based one unless another was installed.
Dialogs& dialogs();
// Installs a service (not owned) and returns the previous one; nullptr restores
// the widget-based service.
Dialogs* installDialogs(Dialogs* service);

// Convenience for the most common case: a warning titled "ATTENZIONE".
inline void warn(const QString& text) {
    dialogs().message(text, AttentionTitle);
}
