/*
 * Defines the five commands the command line can run. Each is a Command subclass that gives its
 * options with their help lines, its usage lines for --help, and a run step that checks the parsed
 * arguments before calling that command's own function. A command's name is its first option's
 * first name, and takes() matches an option name against all of its options, so the order inside
 * options() matters. commands() builds each instance once as a function-local static and returns
 * them in a fixed order. runCommandLine uses that order to register options, write --help, and
 * fall back to the first entry, the PDF export, when no command is named.
 */
#include "cli/commands.h"

#include "cli/checkcommand.h"
#include "cli/exportdossiercommand.h"
#include "cli/exportpdfcommand.h"
#include "cli/output.h"
#include "cli/registercommand.h"
#include "cli/verifycommand.h"
#include "core/program/printsettings.h"

#include <QCommandLineParser>

#include <algorithm>

// options() is rebuilt on each call, and its first entry is the command's own option, so for
// ExportPdf this yields "--export-pdf". constFirst() needs options() to be non-empty, which holds
// for every command here.
QString Command::name() const {
    return typedOptionName(options().constFirst().option.names().constFirst());
}

// The parser reports bare names, so this takes "preprinted" rather than "--preprinted". By that
// test, both exports take "preprinted" and only Register takes "due".
bool Command::takes(const QString& optionName) const {
    const QList<CommandOption> own = options();
    return std::any_of(own.cbegin(), own.cend(), [&optionName](const CommandOption& option) {
        return option.option.names().contains(optionName);
    });
}

// A one-letter name gets one dash and any longer name gets two, so "h" becomes "-h" and
// "export-pdf" becomes "--export-pdf".
QString typedOptionName(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Returning 2, the exit code for wrong arguments, lets each caller return this result directly
// after the message is printed.
int wrongArguments(const QString& what) {
    printLine(stderr, QStringLiteral("pratelia: %1; vedere --help.").arg(what));
    return 2;
}

namespace {

// Both exports take it, so that --help describes it once, after the
// commands' own options.
CommandOption prePrinted() {
    // A fresh option object is built on each call; parser.isSet() still finds it, because
    // QCommandLineParser matches options by name.
    return {QCommandLineOption(QStringLiteral("preprinted")),
            {QStringLiteral("stampa solo i dati, per i moduli prestampati")}};
}

// How the exports print: the mode asked for, with the cross width and the
// shifts for pre-printed forms that the working folder keeps, as the
// window's "Stampa" would (a missing "specroc" only means the usual width
// and no shifts here).
PrintOptions printOptions(const QCommandLineParser& parser) {
    PrintOptions options;
    // Only two modes come out of here: pre-printed when --preprinted is given, and the full form
    // otherwise.
    options.printMode = parser.isSet(prePrinted().option) ? PrintModePrePrinted : PrintModeWithForm;
    // When reading yields no settings, default-constructed ones stand in, which gives zero width
    // and default shifts.
    const StoredPrintSettings stored =
        readPrintSettingsFile(printSettingsFilePath()).value_or(StoredPrintSettings{});
    // A stored width of 0 counts as unset and falls back to DefaultCrossLineWidth.
    options.crossLineWidth =
        stored.crossLineWidth == 0 ? DefaultCrossLineWidth : stored.crossLineWidth;
    options.offsets = stored.offsets;
    return options;
}

class ExportPdf final : public Command {
public:
    // The command's own option must stay first here, because name() reads the first entry.
    QList<CommandOption> options() const override {
        return {
            {m_exportPdf, {QStringLiteral("stampa in un unico PDF tutti i modelli del lavoro")}},
            prePrinted()};
    }
    QStringList usage() const override {
        return {QStringLiteral("[--export-pdf FILE.pdf LAVORO.pratelia [--preprinted]]")};
    }
    int run(const QCommandLineParser& parser, const FormCatalog& forms) const override {
        // Also what runs when no command is named: it says what is missing.
        const QStringList works = parser.positionalArguments();
        // This is also reached when positionals are given without any command option, so "pratelia
        // LAVORO.pratelia" alone gets this message instead of an export.
        if (!parser.isSet(m_exportPdf) || works.size() != 1)
            return wrongArguments(
                QStringLiteral("indicare --export-pdf FILE.pdf e un solo file di lavoro"));
        return exportPdfCommand(forms, works.constFirst(), parser.value(m_exportPdf),
                                printOptions(parser));
    }

private:
    const QCommandLineOption m_exportPdf{QStringLiteral("export-pdf"), QString(),
                                         QStringLiteral("FILE.pdf")};
};

class ExportDossier final : public Command {
public:
    // Options given with no help lines are still registered with the parser, but helpText skips
    // them; the --sign lines describe them instead.
    QList<CommandOption> options() const override {
        return {{m_exportDossier,
                 {QStringLiteral("scrive nella cartella un PDF/A per ogni modello"),
                  QStringLiteral("da firmare, nell'ordine del fascicolo, e il"),
                  QStringLiteral("fascicolo completo")}},
                prePrinted(),
                {m_sign,
                 {QStringLiteral("firma ogni file del fascicolo: CAdES (.p7m) o"),
                  QStringLiteral("PAdES (PDF firmato), con la smart card del modulo"),
                  QStringLiteral("PKCS#11 indicato (--pkcs11; --token e --cert"),
                  QStringLiteral("scelgono dispositivo e certificato) o con un file"),
                  QStringLiteral("PKCS#12 (--p12); PIN o password si chiedono dal"),
                  QStringLiteral("terminale, senza mostrarli, o si leggono dal"),
                  QStringLiteral("descrittore --pin-fd")}},
                {m_pkcs11, {}},
                {m_token, {}},
                {m_certificate, {}},
                {m_p12, {}},
                {m_pinFd, {}}};
    }
    QStringList usage() const override {
        return {QStringLiteral("--export-dossier CARTELLA LAVORO.pratelia [--preprinted]"),
                QStringLiteral("[--sign cades|pades (--pkcs11 MODULO [--token ETICHETTA]"),
                QStringLiteral("[--cert ID] | --p12 FILE.p12) [--pin-fd N]]")};
    }
    int run(const QCommandLineParser& parser, const FormCatalog& forms) const override {
        // Any signer detail given without --sign is refused here before anything else, so it is
        // never dropped silently.
        const bool signerGiven = parser.isSet(m_pkcs11) || parser.isSet(m_p12) ||
                                 parser.isSet(m_token) || parser.isSet(m_certificate) ||
                                 parser.isSet(m_pinFd);
        if (!parser.isSet(m_sign) && signerGiven)
            return wrongArguments(QStringLiteral("--pkcs11, --p12, --token, --cert e --pin-fd "
                                                 "vanno con --sign"));
        const QStringList works = parser.positionalArguments();
        if (works.size() != 1)
            return wrongArguments(
                QStringLiteral("indicare --export-dossier CARTELLA e un solo file di lavoro"));
        std::optional<SigningRequest> signing;
        if (parser.isSet(m_sign)) {
            const std::optional<SignatureFormat> format =
                signatureFormatNamed(parser.value(m_sign));
            if (!format)
                return wrongArguments(QStringLiteral("--sign vuole cades o pades"));
            // Exactly one signer source must be given: with both or with neither, the two isSet()
            // results are equal and the check fails.
            if (parser.isSet(m_pkcs11) == parser.isSet(m_p12))
                return wrongArguments(
                    QStringLiteral("con --sign indicare --pkcs11 MODULO oppure --p12 FILE"));
            if (parser.isSet(m_p12) && (parser.isSet(m_token) || parser.isSet(m_certificate)))
                return wrongArguments(QStringLiteral("--token e --cert vanno con --pkcs11"));
            bool number = true;
            // toInt() clears number for text such as "abc". Without --pin-fd, fd is -1 and number
            // stays true.
            const int fd = parser.isSet(m_pinFd) ? parser.value(m_pinFd).toInt(&number) : -1;
            // A value like "-3" parses as a number but is still refused, because it is negative.
            if (!number || (parser.isSet(m_pinFd) && fd < 0))
                return wrongArguments(QStringLiteral("--pin-fd vuole un descrittore di file"));
            // parser.value() returns an empty string for options that were not given, so the
            // fields of the signer not chosen reach the request empty.
            signing = SigningRequest{*format,
                                     parser.value(m_pkcs11),
                                     parser.value(m_token),
                                     parser.value(m_certificate),
                                     parser.value(m_p12),
                                     fd};
        }
        // Without --sign, signing is passed on empty.
        return exportDossierCommand(forms, works.constFirst(), parser.value(m_exportDossier),
                                    printOptions(parser), signing);
    }

private:
    const QCommandLineOption m_exportDossier{QStringLiteral("export-dossier"), QString(),
                                             QStringLiteral("CARTELLA")};
    const QCommandLineOption m_sign{QStringLiteral("sign"), QString(),
                                    QStringLiteral("cades|pades")};
    const QCommandLineOption m_pkcs11{QStringLiteral("pkcs11"), QString(),
                                      QStringLiteral("MODULO")};
    const QCommandLineOption m_token{QStringLiteral("token"), QString(),
                                     QStringLiteral("ETICHETTA")};
    const QCommandLineOption m_certificate{QStringLiteral("cert"), QString(), QStringLiteral("ID")};
    const QCommandLineOption m_p12{QStringLiteral("p12"), QString(), QStringLiteral("FILE.p12")};
    const QCommandLineOption m_pinFd{QStringLiteral("pin-fd"), QString(), QStringLiteral("N")};
};

class Verify final : public Command {
public:
    QList<CommandOption> options() const override {
        return {{m_verify,
                 {QStringLiteral("verifica le firme dei file .p7m e dei PDF firmati;"),
                  QStringLiteral("esce con 0 se sono tutte integre, con 3 se una non"),
                  QStringLiteral("lo è, con 1 se un file non è firmato o non si legge")}}};
    }
    QStringList usage() const override { return {QStringLiteral("--verify FILE...")}; }
    // The forms are unused: verification reads only the files given.
    int run(const QCommandLineParser& parser, const FormCatalog&) const override {
        const QStringList files = parser.positionalArguments();
        // Any number of files is accepted, as long as there is at least one.
        if (files.isEmpty())
            return wrongArguments(QStringLiteral("indicare --verify e i file da verificare"));
        return verifyCommand(files);
    }

private:
    const QCommandLineOption m_verify{QStringLiteral("verify")};
};

class Check final : public Command {
public:
    QList<CommandOption> options() const override {
        return {{m_check,
                 {QStringLiteral("controlla la completezza del lavoro: un problema"),
                  QStringLiteral("per riga; esce con 3 se ne trova, con 0 se non"),
                  QStringLiteral("ne trova")}}};
    }
    QStringList usage() const override { return {QStringLiteral("--check LAVORO.pratelia")}; }
    int run(const QCommandLineParser& parser, const FormCatalog& forms) const override {
        const QStringList works = parser.positionalArguments();
        if (works.size() != 1)
            return wrongArguments(QStringLiteral("indicare --check e un solo file di lavoro"));
        return checkCommand(forms, works.constFirst());
    }

private:
    const QCommandLineOption m_check{QStringLiteral("check")};
};

class Register final : public Command {
public:
    QList<CommandOption> options() const override {
        return {{m_register,
                 {QStringLiteral("elenca le pratiche delle cartelle (quelle del"),
                  QStringLiteral("registro se non indicate): stato, prossima"),
                  QStringLiteral("scadenza, giorni, file; esce con 3 se una"),
                  QStringLiteral("scadenza cade entro GIORNI (--due, 7 se non"),
                  QStringLiteral("indicato) o è passata")}},
                {m_due, {}}};
    }
    QStringList usage() const override {
        return {QStringLiteral("--register [--due GIORNI] [CARTELLA...]")};
    }
    int run(const QCommandLineParser& parser, const FormCatalog&) const override {
        bool number = true;
        // Without --due the window is 7 days. Both "abc" (number cleared) and "-1" (below zero)
        // are refused, while "0" is accepted.
        const int days = parser.isSet(m_due) ? parser.value(m_due).toInt(&number) : 7;
        if (!number || days < 0)
            return wrongArguments(QStringLiteral("--due vuole un numero di giorni"));
        return registerCommand(parser.positionalArguments(), days);
    }

private:
    const QCommandLineOption m_register{QStringLiteral("register")};
    const QCommandLineOption m_due{QStringLiteral("due"), QString(), QStringLiteral("GIORNI")};
};

} // namespace

// Function-local statics are built on the first call and last until the program ends, so the
// pointers in the list stay valid for every caller.
const QList<const Command*>& commands() {
    static const ExportPdf exportPdf;
    static const ExportDossier exportDossier;
    static const Verify verify;
    static const Check check;
    static const Register practiceRegister;
    // This order sets the order of usage lines and option descriptions in --help, and ExportPdf
    // must stay first because it is the fallback command.
    static const QList<const Command*> all{&exportPdf, &exportDossier, &verify, &check,
                                           &practiceRegister};
    return all;
}
