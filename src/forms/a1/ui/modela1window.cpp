/*
 * Describes the Model A1 window as a fixed layout of four frames holding labels, text boxes,
 * options and checks, then builds the window from it. The control names here must match those of
 * modelA1Fields, which also give the values of a fresh ModelA1State when the window opens. Each
 * control names its frame by the frame's caption. Y values restart inside each frame: 360 is the
 * first row of both Private and Works. A missing-data line under the frames runs the same rule as
 * the form entry.
 */
#include "forms/a1/ui/modela1window.h"

#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "forms/a1/modela1form.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Rows are 360 apart (360, 720, 1080...) and boxes are 285 high, leaving 75 between rows.
constexpr int TextHeight = 285;
constexpr int OptionHeight = 255;
// Labels end at 240 + 2100 = 2340, 60 short of the boxes at 2400. A full-width box ends at 2400 +
// 3495 = 5895, inside a frame 6135 wide.
constexpr int LabelX = 240;
constexpr int LabelWidth = 2100;
constexpr int BoxX = 2400;
constexpr int BoxWidth = 3495;
constexpr int DateWidth = 1335;

// Each caption is both a frame's title and the key its controls use to name that frame, so
// renaming a frame must go through these constants.
const QString Private = QStringLiteral("Committenti privati (Mod. A1.1)");
const QString Works = QStringLiteral("Stato dei lavori");
const QString Public = QStringLiteral("Committente pubblico (Mod. A1.2)");
const QString Tester = QStringLiteral("Collaudatore d'ufficio (Mod. A1.3)");

FormWindowDescription description() {
    using C = FormControl;
    const auto label = [](const char* caption, int y, const QString& frame) {
        return C::label(QString::fromUtf8(caption), QRect(LabelX, y, LabelWidth, TextHeight),
                        frame);
    };
    const auto box = [](const char* name, int y, int width, const QString& frame, int length,
                        const char* help) {
        return C::text(QString::fromLatin1(name), QRect(BoxX, y, width, TextHeight), frame, length,
                       QString::fromUtf8(help));
    };
    FormWindowDescription window;
    // The frames form a two-by-two grid. Public starts at x 6360, just past Private's 120 + 6135 =
    // 6255, and Works starts at y 2520, under Private's 120 + 2295 = 2415. Option5 is BoxX -
    // LabelX + 90 = 2250 wide, ending at 2490 before Option6 at 2520.
    window.controls = {
        C::frame(Private, QRect(120, 120, 6135, 2295)),
        C::option(QStringLiteral("Option1"), QStringLiteral("Proprietari"),
                  QRect(LabelX, 360, 2055, OptionHeight), Private,
                  QStringLiteral("I committenti sono proprietari dell'immobile oggetto dei "
                                 "lavori.")),
        C::option(QStringLiteral("Option2"), QStringLiteral("Titolari di altro diritto"),
                  QRect(BoxX, 360, 3255, OptionHeight), Private,
                  QStringLiteral("I committenti sono titolari di un altro diritto che abilita "
                                 "ai lavori: indicarlo nella casella Diritto.")),
        label("Diritto", 720, Private),
        box("txttitolo", 720, BoxWidth, Private, 35,
            "Solo per i titolari di altro diritto, indicare quale (usufrutto, locazione, "
            "superficie...)."),
        label("Titolo abilitativo", 1080, Private),
        box("txtpermesso", 1080, BoxWidth, Private, 40,
            "Indicare il titolo abilitativo edilizio rilasciato per i lavori (permesso di "
            "costruire, SCIA...) e il suo numero."),
        label("Data del titolo", 1440, Private),
        box("txtdatap", 1440, DateWidth, Private, 10,
            "Indicare la data di rilascio del titolo abilitativo edilizio."),
        C::check(QStringLiteral("Check1"), QStringLiteral("Contributo versato"),
                 QRect(LabelX, 1815, LabelWidth, OptionHeight), Private,
                 QStringLiteral("Segnare se il contributo per l'istruttoria è già stato "
                                "versato.")),
        box("txtversamento", 1800, BoxWidth, Private, 35,
            "Indicare gli estremi della ricevuta del versamento del contributo per "
            "l'istruttoria."),

        C::frame(Works, QRect(120, 2520, 6135, 1215)),
        C::option(QStringLiteral("Option3"), QStringLiteral("Non ancora iniziati"),
                  QRect(LabelX, 360, 2055, OptionHeight), Works,
                  QStringLiteral("I lavori strutturali non sono ancora iniziati.")),
        C::option(QStringLiteral("Option4"), QStringLiteral("Già eseguiti (sanatoria)"),
                  QRect(BoxX, 360, 3255, OptionHeight), Works,
                  QStringLiteral("I lavori strutturali sono già stati eseguiti in assenza di "
                                 "autorizzazione sismica (caso di sanatoria).")),
        label("Verbale di accertamento", 720, Works),
        box("txtverbale", 720, BoxWidth, Works, 50,
            "Solo per i lavori già eseguiti, indicare numero e data del verbale che li ha "
            "accertati."),

        C::frame(Public, QRect(6360, 120, 6135, 2295)),
        label("Pubblica amministrazione", 360, Public),
        box("txtPA", 360, BoxWidth, Public, 45,
            "Solo se il committente è una Pubblica Amministrazione, indicare quale: si stampa "
            "il Modello A1.2."),
        label("C.F./P.IVA dell'Ente", 720, Public),
        box("txtcfPA", 720, 2175, Public, 16,
            "Indicare il codice fiscale o la partita IVA della Pubblica Amministrazione."),
        C::option(QStringLiteral("Option5"), QStringLiteral("Legale rappresentante"),
                  QRect(LabelX, 1095, BoxX - LabelX + 90, OptionHeight), Public,
                  QStringLiteral("Il committente firma quale legale rappresentante dell'Ente.")),
        C::option(QStringLiteral("Option6"), QStringLiteral("Responsabile del procedimento"),
                  QRect(BoxX + 120, 1095, 3255, OptionHeight), Public,
                  QStringLiteral("Il committente firma quale responsabile del procedimento "
                                 "dell'Ente.")),
        label("Atto di approvazione", 1440, Public),
        box("txtatto", 1440, BoxWidth, Public, 60,
            "Indicare l'atto con cui l'Ente ha approvato il progetto (delibera, determina...), "
            "con numero e data."),
        C::check(QStringLiteral("Check2"), QStringLiteral("Imposta di bollo assolta"),
                 QRect(LabelX, 1815, 3255, OptionHeight), Public,
                 QStringLiteral("Segnare se l'imposta di bollo sull'istanza è stata assolta.")),

        C::frame(Tester, QRect(6360, 2520, 6135, 1215)),
        label("Provvedimento di nomina", 360, Tester),
        box("txta21", 360, 2175, Tester, 30,
            "Solo per il Collaudatore nominato d'ufficio, indicare il numero del provvedimento "
            "di nomina: si stampa il Modello A1.3."),
        label("Data della nomina", 720, Tester),
        box("txtdatan", 720, DateWidth, Tester, 10,
            "Indicare la data del provvedimento di nomina del Collaudatore d'ufficio."),
    };
    // The tab chain covers only the text boxes, top to bottom in each frame. Options and checks
    // are left out.
    window.chain = {QStringLiteral("txttitolo"),  QStringLiteral("txtpermesso"),
                    QStringLiteral("txtdatap"),   QStringLiteral("txtversamento"),
                    QStringLiteral("txtverbale"), QStringLiteral("txtPA"),
                    QStringLiteral("txtcfPA"),    QStringLiteral("txtatto"),
                    QStringLiteral("txta21"),     QStringLiteral("txtdatan")};
    // Focus starts on txtpermesso, second in the chain, not on txttitolo, which matters only with
    // Option2.
    window.initialFocus = QStringLiteral("txtpermesso");
    // The buttons sit below the frames, whose bottom row ends at 2520 + 1215 = 3735. Exit ends at
    // 11280 + 1215 = 12495, the right edge of the right-hand frames.
    window.print = QRect(9720, 3900, 1215, 615);
    window.exit = QRect(11280, 3900, 1215, 615);
    return window;
}

} // namespace

ModelA1Window::ModelA1Window(const CommonDataSource& commonData, QWidget* parent)
    : DescribedFormWindow(ModelA1Form::WindowName, modelA1Fields().controls(), description(),
                          modelA1Fields().toValues(ModelA1State{}), commonData, parent) {
    // The line runs from x 120 to 9600, just left of Print at 9720, and shows the rule that
    // form.missing also uses.
    addMissingDataLine(stateRule(modelA1Fields(), modelA1Missing), commonData,
                       QRect(120, 3900, 9480, 615));
}

// The window is made without a parent, so the caller takes ownership.
FormWindow* ModelA1Form::createWindow(const CommonDataSource& commonData) {
    return new ModelA1Window(commonData);
}
