#include "support/scripteddialogs.h"

ScriptedDialogs::ScriptedDialogs()
    : m_previous(installDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
    installDialogs(m_previous);
}

QStringList ScriptedDialogs::messages() const {
    QStringList texts;
    for (const Shown& s : shown)
        if (s.kind == Kind::Message)
            texts << s.text;
    return texts;
}

QStringList ScriptedDialogs::questions() const {
    QStringList texts;
    for (const Shown& s : shown)
        if (s.kind == Kind::Question)
            texts << s.text;
    return texts;
}

void ScriptedDialogs::message(const QString& text, const QString& title) {
    shown.append({Kind::Message, title, text, {}});
}

bool ScriptedDialogs::question(const QString& text, const QString& title) {
    shown.append({Kind::Question, title, text, {}});
    return questionAnswers.isEmpty() ? false : questionAnswers.dequeue();
}

std::optional<QString> ScriptedDialogs::input(const QString& message, const QString& title,
                                              const QString& defaultAnswer) {
    shown.append({Kind::Input, title, message, defaultAnswer});
    return inputAnswers.isEmpty() ? std::nullopt : inputAnswers.dequeue();
}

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
