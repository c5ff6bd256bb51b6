/*
 * Builds the Model A6 window from data. description() lists each frame, label, text box, option
 * and the copy button with its rectangle in twips, the frame it belongs to and its help text, then
 * adds the Enter/Down chain, the one Up exception, the first focus and the places of the print and
 * exit buttons. The constructor passes that description to DescribedFormWindow, together with the
 * field table of modelA6Fields(), the values of a default ModelA6State and the common data source.
 * The copy button's action is the only behaviour defined here.
 */
#include "forms/a6/modela6window.h"

#include "core/program/windowcatalog.h"

namespace {

using Kind = FormControl::Kind;

// Heights of the controls, in twips.
constexpr int TextHeight = 285;
constexpr int OptionHeight = 255;

const QString Acceptance = QStringLiteral("Accettazione incarico");
const QString Works = QStringLiteral("I lavori strutturali risultano");
const QString Feasible = QStringLiteral("Di ritenere realizzabili");
const QString TakingOver = QStringLiteral("Caso di DL subentrante");

const QString TakingOverHelp = QStringLiteral(
    "Indicare il provvedimento sismico originario solo se si tratta di dichiarazione del DL "
    "subentrante ad un precedente DL.");
const QString TakingOverVariantHelp = QStringLiteral(
    "Indicare il provvedimento sismico in variante solo se si tratta di dichiarazione del DL "
    "subentrante ad un precedente DL.");

// Builds an option with 0 in the sixth slot, as labels have. The name is read as Latin-1 because
// control names are plain ASCII, while caption and help are read as UTF-8 because they hold
// accented letters such as "Già".
FormControl option(const char* name, const char* caption, const QRect& place, const QString& frame,
                   const char* help) {
    return {Kind::Option,
            QString::fromLatin1(name),
            QString::fromUtf8(caption),
            place,
            frame,
            0,
            QString::fromUtf8(help)};
}

FormWindowDescription description() {
    // The boxes end at 2160 + 3735 = 5895, which leaves 240 twips before the right edge of the
    // 6135-wide frame, the same margin the labels keep on the left. The labels are BoxX - 420 =
    // 1740 wide, so they end at 1980, 180 twips short of the boxes.
    constexpr int BoxX = 2160;
    constexpr int BoxWidth = 3735;
    FormWindowDescription window;
    // Child rectangles are placed within their frame: the date label and both option rows start at
    // (240, 360) in their own frame. The sixth value is 10 for the date box, 25 for the
    // authorisation boxes and 0 elsewhere.
    window.controls = {
        {Kind::Frame, {}, Acceptance, QRect(120, 120, 5775, 855)},
        {Kind::Label,
         {},
         QStringLiteral("Data accettazione"),
         QRect(240, 360, 1680, TextHeight),
         Acceptance},
        {Kind::Text,
         QStringLiteral("txtdata"),
         {},
         QRect(2040, 360, 1335, TextHeight),
         Acceptance,
         10,
         QStringLiteral(
             "Indicare la data di accettazione dell'incarico conferito dal Committente.")},
        {Kind::Frame, {}, Works, QRect(120, 1080, 5775, 855)},
        option("Option1", "Già iniziati", QRect(240, 360, 2175, OptionHeight), Works,
               "Alla data di accettazione dell'incarico conferito dal Committente i lavori "
               "risultano già iniziati."),
        option("Option2", "Non ancora iniziati", QRect(2640, 360, 2775, OptionHeight), Works,
               "Alla data di accettazione dell'incarico conferito dal Committente i lavori non "
               "risultano ancora iniziati."),
        {Kind::Frame, {}, Feasible, QRect(120, 2040, 5775, 855)},
        option("Option3", "I lavori progettati", QRect(240, 360, 2175, OptionHeight), Feasible,
               "Si ritiene realizzabili i lavori progettati."),
        option("Option4", "I lavori che restano da eseguire", QRect(2640, 360, 3015, OptionHeight),
               Feasible,
               "In caso di subentro ad altro DL con lavori già iniziati si dichiara di aver "
               "preso atto delle opere effettivamente realizzate."),
        {Kind::Frame, {}, TakingOver, QRect(6120, 120, 6135, 3360)},
        // The labels wrap; their first line sits level with the text of the box.
        {Kind::Label,
         {},
         QStringLiteral("Provvedimento sismico originario numero"),
         QRect(240, 525, BoxX - 420, 540),
         TakingOver,
         0,
         {},
         Qt::AlignLeft | Qt::AlignTop,
         true},
        {Kind::Label,
         {},
         QStringLiteral("Precedenti provvedimenti sismici in variante/integrazione"),
         QRect(240, 1125, BoxX - 420, 900),
         TakingOver,
         0,
         {},
         Qt::AlignLeft | Qt::AlignTop,
         true},
        {Kind::Text,
         QStringLiteral("txtnorigine"),
         {},
         QRect(BoxX, 480, BoxWidth, TextHeight),
         TakingOver,
         25,
         TakingOverHelp},
    };
    window.chain << QStringLiteral("txtnorigine");
    // Each variant box sits 360 twips below the one before it. For i = 0 to 3 this gives txtnprec1
    // to txtnprec4 at y 1080, 1440, 1800 and 2160.
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("txtnprec%1").arg(i + 1);
        window.controls.append({Kind::Text,
                                name,
                                {},
                                QRect(BoxX, 1080 + 360 * i, BoxWidth, TextHeight),
                                TakingOver,
                                25,
                                TakingOverVariantHelp});
        window.chain << name;
    }
    // The button starts at y 2640 and is 495 high, so it ends at 3135, still inside the 3360-high
    // frame.
    FormControl copy{Kind::Button, QStringLiteral("Command4"),
                     QStringLiteral("Copia dalla finestra dei dati comuni"),
                     QRect(BoxX, 2640, BoxWidth, 495), TakingOver};
    // The action reads the window's values into a ModelA6State, lets copyAuthorisationNumbers
    // overwrite the five numbers, and turns the whole state back into values. The date and the
    // options therefore come back exactly as they were read.
    copy.action = [](FormValues values, const CommonData& common) {
        ModelA6State state = modelA6Fields().fromValues(values);
        copyAuthorisationNumbers(state, common);
        return modelA6Fields().toValues(state);
    };
    window.controls.append(copy);
    // The authorisation numbers form a column that Enter and Down run down to
    // "Stampa"; Up climbs it and from the first number back to the date,
    // which itself moves nowhere.
    window.previous = {{QStringLiteral("txtnorigine"), QStringLiteral("txtdata")}};
    window.initialFocus = QStringLiteral("txtdata");
    // Both buttons sit below the frames, whose lowest edge is 120 + 3360 = 3480. The exit button's
    // right edge, 11040 + 1215 = 12255, meets the right edge of the "Caso di DL subentrante"
    // frame, 6120 + 6135.
    window.print = QRect(9480, 3720, 1215, 615);
    window.exit = QRect(11040, 3720, 1215, 615);
    return window;
}

} // namespace

ModelA6Window::ModelA6Window(const CommonDataSource& commonData, QWidget* parent)
    : DescribedFormWindow(WindowNames::ModelA6, modelA6Fields().specs(), description(),
                          modelA6Fields().toValues(ModelA6State{}), commonData, parent) {}
