#include "cli/commandline.h"

#include "cli/commands.h"
#include "cli/output.h"
#include "core/program/programvalues.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// What belongs to no command and so goes with every one.
struct GlobalOptions {
    const QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")}};
    const QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")}};
    // Accepted here too, so that a command given with it (scripts/run) reads
    // the same working folder as the windows would.
    const QCommandLineOption workdir{QStringLiteral("workdir"), QString(),
                                     QStringLiteral("CARTELLA")};

    // After the commands' own in --help; --workdir is the windows' option.
    QList<CommandOption> described() const {
        return {{help, {QStringLiteral("mostra questo aiuto")}},
                {version, {QStringLiteral("mostra la versione")}}};
    }
    bool has(const QString& name) const {
        return help.names().contains(name) || version.names().contains(name) ||
               workdir.names().contains(name);
    }
};

// "--export-pdf FILE.pdf", "-h, --help": as --help names an option.
QString termOf(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names())
        names << typedOptionName(name);
    const QString term = names.join(QStringLiteral(", "));
    return option.valueName().isEmpty() ? term : QString(term + u' ' + option.valueName());
}

// The term in a column of its own with its lines beside it; a term too wide
// for the column stands alone above them.
void describe(QStringList& text, const CommandOption& option) {
    constexpr qsizetype Column = 25;
    const QString term = QStringLiteral("  ") + termOf(option.option);
    const QString blank(Column, u' ');
    qsizetype beside = 0;
    if (term.size() + 2 <= Column)
        text << term.leftJustified(Column) + option.help.at(beside++);
    else
        text << term;
    for (qsizetype i = beside; i < option.help.size(); ++i)
        text << blank + option.help.at(i);
}

qsizetype commandsTaking(const QString& optionName) {
    return std::count_if(
        commands().cbegin(), commands().cend(),
        [&optionName](const Command* command) { return command->takes(optionName); });
}

// Every command's lines of use, then each command's options in its order,
// those that several commands take after them, and last the global ones.
QString helpText(const GlobalOptions& global) {
    const QString first = QStringLiteral("Uso: pratelia ");
    const QString next = QStringLiteral("       pratelia ");
    QStringList text;
    for (const Command* command : commands()) {
        const QStringList usage = command->usage();
        text << (text.isEmpty() ? first : next) + usage.constFirst();
        for (qsizetype i = 1; i < usage.size(); ++i)
            text << QString(next.size(), u' ') + usage.at(i);
    }
    text << QStringLiteral("Senza argomenti avvia il programma.") << QString();
    QList<CommandOption> shared;
    QStringList sharedNames;
    for (const Command* command : commands()) {
        for (const CommandOption& option : command->options()) {
            const QString name = option.option.names().constFirst();
            if (option.help.isEmpty() || sharedNames.contains(name))
                continue;
            if (commandsTaking(name) == 1) {
                describe(text, option);
            } else {
                shared << option;
                sharedNames << name;
            }
        }
    }
    for (const CommandOption& option : shared + global.described())
        describe(text, option);
    return text.join(u'\n');
}

const Command* commandNamed(const QString& optionName) {
    for (const Command* command : commands())
        if (command->name() == typedOptionName(optionName))
            return command;
    return nullptr;
}

} // namespace

int runCommandLine(const FormCatalog& forms, const QStringList& arguments) {
    const GlobalOptions global;
    QCommandLineParser parser;
    parser.addOptions({global.help, global.version, global.workdir});
    QStringList added;
    for (const Command* command : commands()) {
        for (const CommandOption& option : command->options()) {
            if (added.contains(option.option.names().constFirst()))
                continue;
            parser.addOption(option.option);
            added << option.option.names().constFirst();
        }
    }

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        printLine(stderr, unknown.isEmpty()
                              ? QStringLiteral("pratelia: argomenti non validi; vedere --help.")
                              : QStringLiteral("pratelia: opzione sconosciuta: %1; vedere --help.")
                                    .arg(unknown.constFirst()));
        return 2;
    }
    if (parser.isSet(global.help)) {
        printLine(stdout, helpText(global));
        return 0;
    }
    if (parser.isSet(global.version)) {
        printLine(stdout,
                  QStringLiteral("Pratelia %1").arg(QCoreApplication::applicationVersion()));
        return 0;
    }

    // The first command named is the one to run: a second one, or an option
    // that only another takes, would be silently left out otherwise.
    const QStringList given = parser.optionNames();
    const Command* named = nullptr;
    for (const QString& name : given) {
        named = commandNamed(name);
        if (named)
            break;
    }
    const Command& command = named ? *named : *commands().constFirst();
    for (const QString& name : given) {
        if (global.has(name) || command.takes(name))
            continue;
        if (named)
            return wrongArguments(
                QStringLiteral("%1 non va con %2").arg(typedOptionName(name), named->name()));
        for (const Command* owner : commands())
            if (owner->takes(name))
                return wrongArguments(
                    QStringLiteral("%1 va con %2").arg(typedOptionName(name), owner->name()));
    }
    if (parser.isSet(global.workdir))
        programValues().appDir = QDir(parser.value(global.workdir)).absolutePath();
    return command.run(parser, forms);
}

QString undecodableArgument(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString text = QFile::decodeName(bytes);
        if (QFile::encodeName(text) != bytes)
            return text;
    }
    return {};
}

QString undecodableNameMessage(const QString& name) {
    return QStringLiteral("il nome \"%1\" contiene caratteri che non sono testo UTF-8 e non può "
                          "essere usato: rinominare il file o la cartella.")
        .arg(name);
}
