/*
 * Asks the signing questions through modal Qt dialogs, and keeps the one service that
 * signingPrompts() hands out. The widget-based service is a function-local static, so it exists
 * from the first call on. installSigningPrompts swaps in another object, which it does not own,
 * and returns the previous one so that a caller can put it back.
 */
#include "ui/signing/signingprompts.h"

#include "ui/signing/signerchoicedialog.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace {

class WidgetSigningPrompts final : public SigningPrompts {
public:
    std::optional<SignerChoice> chooseSigner(const SignerChoice& last) override {
        SignerChoiceDialog dialog(last, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.choice();
    }

    std::optional<Secret> secret(const QString& message, const QString& title) override {
        QInputDialog box(QApplication::activeWindow());
        box.setWindowTitle(title);
        box.setLabelText(message);
        box.setTextEchoMode(QLineEdit::Password);
        box.setOkButtonText(QStringLiteral("OK"));
        box.setCancelButtonText(QStringLiteral("Annulla"));
        const bool accepted = box.exec() == QDialog::Accepted;
        // The answer is read before the field is blanked, so it survives the wipe below; a
        // cancelled box is also read and wiped before nothing is returned.
        Secret typed{box.textValue().toUtf8()};
        // The field's own copy goes as soon as it was read.
        box.setTextValue(QString(box.textValue().size(), QLatin1Char(' ')));
        box.setTextValue({});
        if (!accepted)
            return std::nullopt;
        return typed;
    }
};

// Returns a reference to the pointer, so that installSigningPrompts can reassign the pointer
// itself.
SigningPrompts*& current() {
    static WidgetSigningPrompts widgets;
    static SigningPrompts* service = &widgets;
    return service;
}

} // namespace

SigningPrompts& signingPrompts() {
    return *current();
}

SigningPrompts* installSigningPrompts(SigningPrompts* service) {
    static WidgetSigningPrompts widgets;
    SigningPrompts* previous = current();
    current() = service ? service : &widgets;
    return previous;
}
