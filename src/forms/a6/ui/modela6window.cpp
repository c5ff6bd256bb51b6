/*
 * Describes the Model A6 window as data and lets DescribedFormWindow run it. description() builds
 * each control through FormControl's factory functions, such as frame, label, text, option and
 * button. It gives each control a rectangle in twips within its frame, then sets the Enter/Down
 * chain, the Up exception, the first focus and the print and exit rectangles. The window starts
 * from the values of a default ModelA6State. ModelA6Form::createWindow is the entry point that
 * builds it.
 */
#include "forms/a6/ui/modela6window.h"

#include "core/program/windowcatalog.h"
#include "forms/a6/modela6form.h"

namespace {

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

FormWindowDescription description() {
    using C = FormControl;
    // The boxes end at 2400 + 3495 = 5895, which is 240 twips inside the 6135-wide frame. The
    // labels are BoxX - 420 = 1980 wide, so they end at 2220, leaving 180 twips before the boxes.
    constexpr int BoxX = 2400;
    constexpr int BoxWidth = 3495;
    FormWindowDescription window;
    // The date label and both option rows are placed at (240, 360) inside their own frame. The
    // number after the frame in each text call is 10 for the date and 25 for the authorisation
    // boxes.
    window.controls = {
        C::frame(Acceptance, QRect(120, 120, 5775, 855)),
        C::label(QStringLiteral("Data accettazione"), QRect(240, 360, 1680, TextHeight),
                 Acceptance),
        C::text(QStringLiteral("txtdata"), QRect(2040, 360, 1335, TextHeight), Acceptance, 10,
                QStringLiteral(
                    "Indicare la data di accettazione dell'incarico conferito dal Committente.")),
        C::frame(Works, QRect(120, 1080, 5775, 855)),
        C::option(QStringLiteral("Option1"), QStringLiteral("Già iniziati"),
                  QRect(240, 360, 2175, OptionHeight), Works,
                  QStringLiteral("Alla data di accettazione dell'incarico conferito dal "
                                 "Committente i lavori risultano già iniziati.")),
        C::option(QStringLiteral("Option2"), QStringLiteral("Non ancora iniziati"),
                  QRect(2640, 360, 2775, OptionHeight), Works,
                  QStringLiteral("Alla data di accettazione dell'incarico conferito dal "
                                 "Committente i lavori non risultano ancora iniziati.")),
        C::frame(Feasible, QRect(120, 2040, 5775, 855)),
        C::option(QStringLiteral("Option3"), QStringLiteral("I lavori progettati"),
                  QRect(240, 360, 2175, OptionHeight), Feasible,
                  QStringLiteral("Si ritiene realizzabili i lavori progettati.")),
        C::option(QStringLiteral("Option4"), QStringLiteral("I lavori che restano da eseguire"),
                  QRect(2640, 360, 3015, OptionHeight), Feasible,
                  QStringLiteral("In caso di subentro ad altro DL con lavori già iniziati si "
                                 "dichiara di aver preso atto delle opere effettivamente "
                                 "realizzate.")),
        C::frame(TakingOver, QRect(6120, 120, 6135, 3360)),
        // The labels wrap; their first line sits level with the text of the box.
        C::label(QStringLiteral("Provvedimento sismico originario numero"),
                 QRect(240, 525, BoxX - 420, 540), TakingOver, Qt::AlignLeft | Qt::AlignTop, true),
        C::label(QStringLiteral("Precedenti provvedimenti sismici in variante/integrazione"),
                 QRect(240, 1125, BoxX - 420, 900), TakingOver, Qt::AlignLeft | Qt::AlignTop, true),
        C::text(QStringLiteral("txtnorigine"), QRect(BoxX, 480, BoxWidth, TextHeight), TakingOver,
                25, TakingOverHelp),
    };
    window.chain << QStringLiteral("txtnorigine");
    // For i = 0 to 3 this appends txtnprec1 to txtnprec4 at y 1080, 1440, 1800 and 2160. Each box
    // is pushed onto the chain as it is added, so the column runs in numeric order after
    // txtnorigine.
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("txtnprec%1").arg(i + 1);
        window.controls << C::text(name, QRect(BoxX, 1080 + 360 * i, BoxWidth, TextHeight),
                                   TakingOver, 25, TakingOverVariantHelp);
        window.chain << name;
    }
    // The button sits at y 2640 with a height of 495, ending at 3135 inside the 3360-high frame.
    window.controls << C::button(QStringLiteral("Command4"),
                                 QStringLiteral("Copia dalla finestra dei dati comuni"),
                                 QRect(BoxX, 2640, BoxWidth, 495), TakingOver,
                                 [](FormValues values, const CommonData& common) {
                                     // The action converts the values to a state, replaces only
                                     // the five authorisation numbers from the common data, and
                                     // converts back. Every other control is returned as it was
                                     // read.
                                     ModelA6State state = modelA6Fields().fromValues(values);
                                     copyAuthorisationNumbers(state, common);
                                     return modelA6Fields().toValues(state);
                                 });
    // The authorisation numbers form a column that Enter and Down run down to
    // "Stampa"; Up climbs it and from the first number back to the date,
    // which itself moves nowhere.
    window.previous = {{QStringLiteral("txtnorigine"), QStringLiteral("txtdata")}};
    window.initialFocus = QStringLiteral("txtdata");
    window.print = QRect(9480, 3720, 1215, 615);
    // The exit button ends at 11040 + 1215 = 12255, flush with the right edge of the "Caso di DL
    // subentrante" frame. Both buttons sit below 3480, where the frames end.
    window.exit = QRect(11040, 3720, 1215, 615);
    return window;
}

} // namespace

ModelA6Window::ModelA6Window(const CommonDataSource& commonData, QWidget* parent)
    : DescribedFormWindow(ModelA6Form::WindowName, modelA6Fields().controls(), description(),
                          modelA6Fields().toValues(ModelA6State{}), commonData, parent) {}

FormWindow* ModelA6Form::createWindow(const CommonDataSource& commonData) {
    return new ModelA6Window(commonData);
}
