#pragma once

#include "ui/dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>

// A dialogs service for tests: records every dialog shown and answers from
// queues the test fills. Installed on construction, removed on destruction.
class ScriptedDialogs final : public Dialogs {
public:
    enum class Kind { Message, Question, Choice, Input, OpenFile, SaveFile, Folder };
    struct Shown {
        Kind kind;
        QString title;
        QString text;
        QString defaultAnswer;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers, used first in first out. An unscripted question answers No, an
    // unscripted input box is cancelled, an unscripted file chooser is cancelled.
    QQueue<bool> questionAnswers;
    // Sì / No / Annulla questions; unscripted ones answer No.
    QQueue<Choice> choiceAnswers;
    QQueue<std::optional<QString>> inputAnswers;
    QQueue<QString> fileAnswers;

    QList<Shown> shown;

    // Texts of the message boxes shown so far.
    QStringList messages() const { return textsOf(Kind::Message); }
    QStringList questions() const { return textsOf(Kind::Question); }
    QStringList choices() const { return textsOf(Kind::Choice); }
    QStringList textsOf(Kind kind) const;
    void clear() { shown.clear(); }

    void message(const QString& text, const QString& title) override;
    bool question(const QString& text, const QString& title) override;
    Choice choice(const QString& text, const QString& title) override;
    std::optional<QString> input(const QString& message, const QString& title,
                                 const QString& defaultAnswer) override;
    QString openFileName(const QString& title, const QString& directory,
                         const QString& filter) override;
    QString saveFileName(const QString& title, const QString& suggestedPath,
                         const QString& filter) override;
    // Answered from fileAnswers too.
    QString existingFolder(const QString& title, const QString& directory) override;

private:
    Dialogs* m_previous = nullptr;
};
