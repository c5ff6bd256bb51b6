/*
 * Implements a test Dialogs service that records each dialog in shown and answers it from the
 * queue the test filled, with a fixed fallback when that queue is empty. The constructor installs
 * the instance through installDialogs and keeps the service it replaced. The destructor puts that
 * service back, so nested instances must be destroyed in reverse order.
 */
#include "support/scripteddialogs.h"

#include "support/scriptedsigning.h"

namespace {

// The signing questions never block a test either: unless a test scripts
// them, the signer is the one remembered and no PIN is given. Installed with
// the first scripted dialogs, kept for the run.
void scriptSigningPrompts() {
    // As a function-local static, it is built on the first call only and lives until the program
    // exits. Later instances reuse it.
    static ScriptedSigningPrompts prompts;
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
    : m_previous(installDialogs(this)) {
    // The dialogs are installed before the signing prompts are set up.
    scriptSigningPrompts();
}

ScriptedDialogs::~ScriptedDialogs() {
    // Restores whatever was installed before this instance, which may be null.
    installDialogs(m_previous);
}

QStringList ScriptedDialogs::textsOf(Kind kind) const {
    QStringList texts;
    for (const Shown& s : shown)
        if (s.kind == kind)
            texts << s.text;
    return texts;
}

void ScriptedDialogs::message(const QString& text, const QString& title) {
    shown.append({Kind::Message, title, text, {}});
}

bool ScriptedDialogs::question(const QString& text, const QString& title) {
    shown.append({Kind::Question, title, text, {}});
    // When the queue is empty, the answer is false.
    return questionAnswers.isEmpty() ? false : questionAnswers.dequeue();
}

Dialogs::Choice ScriptedDialogs::choice(const QString& text, const QString& title) {
    shown.append({Kind::Choice, title, text, {}});
    return choiceAnswers.isEmpty() ? Choice::No : choiceAnswers.dequeue();
}

std::optional<QString> ScriptedDialogs::input(const QString& message, const QString& title,
                                              const QString& defaultAnswer) {
    // Only input records a default answer; every other kind leaves that field empty.
    shown.append({Kind::Input, title, message, defaultAnswer});
    return inputAnswers.isEmpty() ? std::nullopt : inputAnswers.dequeue();
}

// Open, save and folder choosers all take from fileAnswers, so answers are used in the order those
// three are asked. The filter is ignored.
QString ScriptedDialogs::openFileName(const QString& title, const QString& directory,
                                      const QString&) {
    shown.append({Kind::OpenFile, title, directory, {}});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString ScriptedDialogs::saveFileName(const QString& title, const QString& suggestedPath,
                                      const QString&) {
    shown.append({Kind::SaveFile, title, suggestedPath, {}});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString ScriptedDialogs::existingFolder(const QString& title, const QString& directory) {
    shown.append({Kind::Folder, title, directory, {}});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}
