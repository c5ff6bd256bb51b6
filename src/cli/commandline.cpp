#include "cli/commandline.h"

#include "cli/checkcommand.h"
#include "cli/exportdossiercommand.h"
#include "cli/exportpdfcommand.h"
#include "cli/output.h"
#include "cli/registercommand.h"
#include "cli/verifycommand.h"
#include "core/program/printsettings.h"
#include "core/program/programvalues.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

const QString Usage =
    QStringLiteral("Uso: pratelia [--export-pdf FILE.pdf LAVORO.pratelia [--preprinted]]\n"
                   "       pratelia --export-dossier CARTELLA LAVORO.pratelia [--preprinted]\n"
                   "                [--sign cades|pades (--pkcs11 MODULO [--token ETICHETTA]\n"
                   "                [--cert ID] | --p12 FILE.p12) [--pin-fd N]]\n"
                   "       pratelia --verify FILE...\n"
                   "       pratelia --check LAVORO.pratelia\n"
                   "       pratelia --register [--due GIORNI] [CARTELLA...]\n"
                   "Senza argomenti avvia il programma.\n\n"
                   "  --export-pdf FILE.pdf  stampa in un unico PDF tutti i modelli del lavoro\n"
                   "  --export-dossier CARTELLA\n"
                   "                         scrive nella cartella un PDF/A per ogni modello\n"
                   "                         da firmare, nell'ordine del fascicolo, e il\n"
                   "                         fascicolo completo\n"
                   "  --sign cades|pades     firma ogni file del fascicolo: CAdES (.p7m) o\n"
                   "                         PAdES (PDF firmato), con la smart card del modulo\n"
                   "                         PKCS#11 indicato (--pkcs11; --token e --cert\n"
                   "                         scelgono dispositivo e certificato) o con un file\n"
                   "                         PKCS#12 (--p12); PIN o password si chiedono dal\n"
                   "                         terminale, senza mostrarli, o si leggono dal\n"
                   "                         descrittore --pin-fd\n"
                   "  --verify               verifica le firme dei file .p7m e dei PDF firmati;\n"
                   "                         esce con 0 se sono tutte integre, con 3 se una non\n"
                   "                         lo è, con 1 se un file non è firmato o non si legge\n"
                   "  --check                controlla la completezza del lavoro: un problema\n"
                   "                         per riga; esce con 3 se ne trova, con 0 se non\n"
                   "                         ne trova\n"
                   "  --register             elenca le pratiche delle cartelle (quelle del\n"
                   "                         registro se non indicate): stato, prossima\n"
                   "                         scadenza, giorni, file; esce con 3 se una\n"
                   "                         scadenza cade entro GIORNI (--due, 7 se non\n"
                   "                         indicato) o è passata\n"
                   "  --preprinted           stampa solo i dati, per i moduli prestampati\n"
                   "  -h, --help             mostra questo aiuto\n"
                   "  -v, --version          mostra la versione");

int wrongArguments(const QString& what) {
    printLine(stderr, QStringLiteral("pratelia: %1; vedere --help.").arg(what));
    return 2;
}

// How the exports print: the mode asked for, with the cross width and the
// shifts for pre-printed forms that the working folder keeps, as the
// window's "Stampa" would (a missing "specroc" only means the usual width
// and no shifts here).
PrintOptions printOptions(bool prePrinted) {
    PrintOptions options;
    options.printMode = prePrinted ? PrintModePrePrinted : PrintModeWithForm;
    const StoredPrintSettings stored =
        readPrintSettingsFile(printSettingsFilePath()).value_or(StoredPrintSettings{});
    options.crossLineWidth =
        stored.crossLineWidth == 0 ? DefaultCrossLineWidth : stored.crossLineWidth;
    options.offsets = stored.offsets;
    return options;
}

} // namespace

int runCommandLine(const FormCatalog& forms, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Pratelia: pratiche di autorizzazione sismica.\n"
                       "Senza argomenti avvia il programma."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Mostra questo aiuto."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Mostra la versione."));
    const QCommandLineOption exportPdf(
        QStringLiteral("export-pdf"),
        QStringLiteral("Stampa in un unico PDF tutti i modelli del lavoro indicato."),
        QStringLiteral("PDF"));
    const QCommandLineOption prePrinted(
        QStringLiteral("preprinted"),
        QStringLiteral("Stampa solo i dati, per i moduli prestampati."));
    // Accepted here too, so that a command given with it (scripts/run) reads
    // the same working folder as the windows would.
    const QCommandLineOption workdir(QStringLiteral("workdir"),
                                     QStringLiteral("La cartella di lavoro."),
                                     QStringLiteral("CARTELLA"));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Controlla la completezza del lavoro indicato, senza stamparlo."));
    const QCommandLineOption exportDossier(
        QStringLiteral("export-dossier"),
        QStringLiteral("Scrive nella cartella indicata un PDF per ogni modello da firmare e il "
                       "fascicolo completo."),
        QStringLiteral("CARTELLA"));
    const QCommandLineOption practiceRegister(
        QStringLiteral("register"),
        QStringLiteral("Elenca le pratiche delle cartelle con la prossima scadenza."));
    const QCommandLineOption due(
        QStringLiteral("due"),
        QStringLiteral("Con --register, i giorni entro cui una scadenza va segnalata."),
        QStringLiteral("GIORNI"));
    const QCommandLineOption verify(QStringLiteral("verify"),
                                    QStringLiteral("Verifica le firme dei file indicati."));
    const QCommandLineOption sign(
        QStringLiteral("sign"),
        QStringLiteral("Con --export-dossier, firma i file: cades o pades."),
        QStringLiteral("FORMATO"));
    const QCommandLineOption pkcs11(QStringLiteral("pkcs11"),
                                    QStringLiteral("Il modulo PKCS#11 della smart card."),
                                    QStringLiteral("MODULO"));
    const QCommandLineOption token(QStringLiteral("token"),
                                   QStringLiteral("L'etichetta del dispositivo di firma."),
                                   QStringLiteral("ETICHETTA"));
    const QCommandLineOption certificate(
        QStringLiteral("cert"), QStringLiteral("L'identificativo del certificato di firma."),
        QStringLiteral("ID"));
    const QCommandLineOption p12(QStringLiteral("p12"),
                                 QStringLiteral("Il file PKCS#12 del certificato di firma."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption pinFd(
        QStringLiteral("pin-fd"),
        QStringLiteral("Il descrittore di file da cui leggere PIN o password."),
        QStringLiteral("N"));
    parser.addOptions({help, version, exportPdf, prePrinted, workdir, check, exportDossier,
                       practiceRegister, due, verify, sign, pkcs11, token, certificate, p12,
                       pinFd});
    parser.addPositionalArgument(QStringLiteral("lavoro"),
                                 QStringLiteral("Il file del lavoro (.pratelia)."));

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        printLine(stderr, unknown.isEmpty()
                              ? QStringLiteral("pratelia: argomenti non validi; vedere --help.")
                              : QStringLiteral("pratelia: opzione sconosciuta: %1; vedere --help.")
                                    .arg(unknown.constFirst()));
        return 2;
    }
    if (parser.isSet(help)) {
        printLine(stdout, Usage);
        return 0;
    }
    if (parser.isSet(version)) {
        printLine(stdout,
                  QStringLiteral("Pratelia %1").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    const QStringList works = parser.positionalArguments();
    if (parser.isSet(check)) {
        if (parser.isSet(exportPdf) || works.size() != 1)
            return wrongArguments(QStringLiteral("indicare --check e un solo file di lavoro"));
        return checkCommand(forms, works.constFirst());
    }
    if (parser.isSet(workdir))
        programValues().appDir = QDir(parser.value(workdir)).absolutePath();
    if (parser.isSet(practiceRegister)) {
        if (parser.isSet(exportPdf) || parser.isSet(exportDossier) || parser.isSet(prePrinted))
            return wrongArguments(QStringLiteral("--register non va con altri comandi"));
        bool number = true;
        const int days = parser.isSet(due) ? parser.value(due).toInt(&number) : 7;
        if (!number || days < 0)
            return wrongArguments(QStringLiteral("--due vuole un numero di giorni"));
        return registerCommand(works, days);
    }
    if (parser.isSet(due))
        return wrongArguments(QStringLiteral("--due va con --register"));
    if (parser.isSet(verify)) {
        if (parser.isSet(exportPdf) || parser.isSet(exportDossier) || parser.isSet(sign) ||
            works.isEmpty())
            return wrongArguments(QStringLiteral("indicare --verify e i file da verificare"));
        return verifyCommand(works);
    }
    const bool signerGiven = parser.isSet(pkcs11) || parser.isSet(p12) || parser.isSet(token) ||
                             parser.isSet(certificate) || parser.isSet(pinFd);
    if (!parser.isSet(sign) && signerGiven)
        return wrongArguments(QStringLiteral("--pkcs11, --p12, --token, --cert e --pin-fd vanno "
                                             "con --sign"));
    if (parser.isSet(sign) && !parser.isSet(exportDossier))
        return wrongArguments(QStringLiteral("--sign va con --export-dossier"));
    if (parser.isSet(exportDossier)) {
        if (parser.isSet(exportPdf) || works.size() != 1)
            return wrongArguments(
                QStringLiteral("indicare --export-dossier CARTELLA e un solo file di lavoro"));
        std::optional<SigningRequest> signing;
        if (parser.isSet(sign)) {
            const std::optional<SignatureFormat> format = signatureFormatNamed(parser.value(sign));
            if (!format)
                return wrongArguments(QStringLiteral("--sign vuole cades o pades"));
            if (parser.isSet(pkcs11) == parser.isSet(p12))
                return wrongArguments(
                    QStringLiteral("con --sign indicare --pkcs11 MODULO oppure --p12 FILE"));
            if (parser.isSet(p12) && (parser.isSet(token) || parser.isSet(certificate)))
                return wrongArguments(QStringLiteral("--token e --cert vanno con --pkcs11"));
            bool number = true;
            const int fd = parser.isSet(pinFd) ? parser.value(pinFd).toInt(&number) : -1;
            if (!number || (parser.isSet(pinFd) && fd < 0))
                return wrongArguments(QStringLiteral("--pin-fd vuole un descrittore di file"));
            signing = SigningRequest{*format,
                                     parser.value(pkcs11),
                                     parser.value(token),
                                     parser.value(certificate),
                                     parser.value(p12),
                                     fd};
        }
        return exportDossierCommand(forms, works.constFirst(), parser.value(exportDossier),
                                    printOptions(parser.isSet(prePrinted)), signing);
    }
    if (!parser.isSet(exportPdf) || works.size() != 1)
        return wrongArguments(
            QStringLiteral("indicare --export-pdf FILE.pdf e un solo file di lavoro"));
    return exportPdfCommand(forms, works.constFirst(), parser.value(exportPdf),
                            printOptions(parser.isSet(prePrinted)));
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
