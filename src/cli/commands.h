#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

class FormCatalog;
class QCommandLineParser;

// An option of the command line with the lines that --help prints beside it.
struct CommandOption {
    QCommandLineOption option;
    // None for an option that the lines of another describe: --due is told
    // of with --register, the signer with --sign.
    QStringList help;
};

// One command without windows: the option that asks for it, every option
// that goes with it, what --help says of it, and its run. What belongs to no
// command (--help, --version, --workdir) is the command line's own.
class Command {
public:
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // The option that asks for the command comes first. An option that two
    // commands take (--preprinted) is the same CommandOption in both, so that
    // --help describes it once.
    virtual QList<CommandOption> options() const = 0;
    // The command's lines of --help's "Uso:", after "pratelia ".
    virtual QStringList usage() const = 0;
    // Checks what only the command can tell (how many files, the values of
    // its options) and runs it. Options of other commands never reach it.
    virtual int run(const QCommandLineParser& parser, const FormCatalog& forms) const = 0;

    // As typed: "--check".
    QString name() const;
    // Whether `optionName` (without its dashes) is one of the command's.
    bool takes(const QString& optionName) const;

protected:
    Command() = default;
};

// The commands in the order --help lists them. The first, --export-pdf,
// also runs when no command is named, so that what it lacks is what the
// refusal names.
const QList<const Command*>& commands();

// An option's name as the user types it: "--sign", "-h".
QString typedOptionName(const QString& name);

// Arguments that cannot run: one line on stderr, "pratelia: <what>; vedere
// --help.", and 2, their exit code.
int wrongArguments(const QString& what);
