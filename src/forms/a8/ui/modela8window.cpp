/*
 * Describes the Model A8 window as data for DescribedFormWindow: frames with their controls, a
 * chain of text boxes, print and exit buttons, and a missing-data line. A control that names a
 * frame is placed within that frame, which is why Option1 and Option3 share one rect. The window
 * starts from ModelA8State::atLoad, and one button copies the authorisation numbers again on
 * request.
 */
#include "forms/a8/ui/modela8window.h"

#include "core/program/windowcatalog.h"
#include "forms/a8/modela8form.h"

#include <QLineEdit>

namespace {

// Every text box shares one height and every option or check shares another, so rows line up
// across frames.
constexpr int TextHeight = 285;
constexpr int OptionHeight = 255;
constexpr int NumberWidth = 2040; // 25 characters

// The replaced drawings: three columns of four, each box with its number.
constexpr int DrawingRows = 4;
// The drawing columns are this far apart, so drawing 5 starts at x 4800.
constexpr int DrawingColumnStep = 4800;

// Print, exit and the missing-data line share this top, so they form one row below the drawings
// frame.
constexpr int ButtonsTop = 5400;

const QString Authorisations = QStringLiteral("Provvedimenti sismici");
const QString Kind = QStringLiteral("Tipo di variante");
const QString Volume = QStringLiteral("Volume");
const QString Signers = QStringLiteral("Parti non modificate valide per");
const QString Description = QStringLiteral("Descrizione della variante");
const QString Drawings = QStringLiteral("Elaborati sostituiti");

// Takes the values as they stand and replaces only the five numbers. The date, options,
// description and drawings typed so far are kept, and the copied fields match those the window
// loads with.
FormValues copyAuthorisations(FormValues values, const CommonData& common) {
    ModelA8State state = modelA8Fields().fromValues(values);
    const ModelA8State fromCommon = ModelA8State::atLoad(common);
    state.txtnorigine = fromCommon.txtnorigine;
    state.txtnprec1 = fromCommon.txtnprec1;
    state.txtnprec2 = fromCommon.txtnprec2;
    state.txtnprec3 = fromCommon.txtnprec3;
    state.txtnprec4 = fromCommon.txtnprec4;
    return modelA8Fields().toValues(state);
}

FormWindowDescription description() {
    using C = FormControl;
    FormWindowDescription window;
    const QString numberHelp =
        QStringLiteral("Indicare il numero di un precedente provvedimento sismico in "
                       "variante o integrazione.");
    window.controls
        << C::frame(Authorisations, QRect(120, 120, 7200, 2055))
        << C::label(QStringLiteral("Provvedimento originario n."),
                    QRect(240, 360, 2280, TextHeight), Authorisations)
        << C::text(QStringLiteral("txtnorigine"), QRect(2580, 360, NumberWidth, TextHeight),
                   Authorisations, 25,
                   QStringLiteral("Indicare il numero del provvedimento sismico originario."))
        << C::label(QStringLiteral("del"), QRect(4740, 360, 420, TextHeight), Authorisations)
        << C::text(QStringLiteral("txtdorig"), QRect(5220, 360, 1335, TextHeight), Authorisations,
                   10, QStringLiteral("Indicare la data del provvedimento sismico originario."))
        << C::label(QStringLiteral("Precedenti varianti n."), QRect(240, 720, 2280, TextHeight),
                    Authorisations);
    // Two numbers fill each row: i = 0 to 3 gives (2580, 720), (4740, 720), (2580, 1080) and
    // (4740, 1080).
    for (int i = 0; i < 4; ++i)
        window.controls << C::text(
            QStringLiteral("txtnprec%1").arg(i + 1),
            QRect(2580 + 2160 * (i % 2), 720 + 360 * (i / 2), NumberWidth, TextHeight),
            Authorisations, 25, numberHelp);
    // Command3 is given copyAuthorisations, which maps the current values and the common data to
    // new values.
    window.controls
        << C::button(QStringLiteral("Command3"),
                     QStringLiteral("Copia dalla finestra dei dati comuni"),
                     QRect(240, 1500, 4320, 375), Authorisations, copyAuthorisations)
        << C::frame(Kind, QRect(7440, 120, 3600, 1095))
        << C::option(QStringLiteral("Option1"), QStringLiteral("Variante non sostanziale"),
                     QRect(240, 360, 3240, OptionHeight), Kind)
        << C::option(QStringLiteral("Option2"), QStringLiteral("Variante sostanziale"),
                     QRect(240, 720, 3240, OptionHeight), Kind)
        << C::frame(Volume, QRect(11160, 120, 3600, 1095))
        << C::option(QStringLiteral("Option3"), QStringLiteral("Senza aumento di volume"),
                     QRect(240, 360, 3240, OptionHeight), Volume)
        << C::option(QStringLiteral("Option4"), QStringLiteral("Con aumento di volume"),
                     QRect(240, 720, 3240, OptionHeight), Volume,
                     QStringLiteral("Il tipo di variante e l'aumento di volume decidono i "
                                    "codici del contributo nel Modello A9."))
        << C::frame(Signers, QRect(7440, 1320, 7320, 855))
        << C::check(QStringLiteral("Check1"), QStringLiteral("Progettista architettonico"),
                    QRect(240, 360, 2400, OptionHeight), Signers)
        << C::check(QStringLiteral("Check2"), QStringLiteral("Progettista strutturale"),
                    QRect(2640, 360, 2400, OptionHeight), Signers)
        << C::check(QStringLiteral("Check3"), QStringLiteral("Geologo"),
                    QRect(5040, 360, 2160, OptionHeight), Signers)
        << C::frame(Description, QRect(120, 2280, 14640, 1035))
        << C::text(QStringLiteral("txtdescr1"), QRect(240, 300, 14160, TextHeight), Description, 80,
                   QStringLiteral("Descrivere in breve le modifiche introdotte dalla variante."))
        << C::text(QStringLiteral("txtdescr2"), QRect(240, 660, 14160, TextHeight), Description, 80,
                   QStringLiteral("Descrivere in breve le modifiche introdotte dalla variante."))
        << C::frame(Drawings, QRect(120, 3420, 14640, 1815));
    // The chain lists the authorisation numbers and the two description lines first. The loop
    // below appends the drawing boxes, so they follow in index order.
    window.chain << QStringLiteral("txtnorigine") << QStringLiteral("txtdorig")
                 << QStringLiteral("txtnprec1") << QStringLiteral("txtnprec2")
                 << QStringLiteral("txtnprec3") << QStringLiteral("txtnprec4")
                 << QStringLiteral("txtdescr1") << QStringLiteral("txtdescr2");
    // Four rows make a column: index 5 falls in column 1, row 1, so x is 4800 and y is 660, with
    // its label at 5040 and its box at 5460. Control names count from txttav(0), while labels
    // count from 1.
    for (int i = 0; i < ModelA8DrawingCount; ++i) {
        const int x = DrawingColumnStep * (i / DrawingRows);
        const int y = 300 + 360 * (i % DrawingRows);
        const QString name = QStringLiteral("txttav(%1)").arg(i);
        window.controls << C::label(QString::number(i + 1), QRect(x + 240, y, 360, TextHeight),
                                    Drawings, Qt::AlignRight | Qt::AlignVCenter)
                        << C::text(name, QRect(x + 660, y, 4080, TextHeight), Drawings, 46,
                                   QStringLiteral("Indicare un elaborato che la variante "
                                                  "sostituisce."));
        window.chain << name;
    }
    window.initialFocus = QStringLiteral("txtnorigine");
    window.print = QRect(12000, ButtonsTop, 1215, 615);
    window.exit = QRect(13440, ButtonsTop, 1215, 615);
    return window;
}

} // namespace

// The starting state comes from the common data source when it is set, and otherwise from a
// default CommonData.
ModelA8Window::ModelA8Window(const CommonDataSource& commonData, QWidget* parent)
    : DescribedFormWindow(
          ModelA8Form::WindowName, modelA8Fields().controls(), description(),
          modelA8Fields().toValues(ModelA8State::atLoad(commonData ? commonData() : CommonData())),
          commonData, parent) {
    // The missing-data line uses the same rule as the form entry and fills the bottom row to the
    // left of the print button.
    addMissingDataLine(stateRule(modelA8Fields(), modelA8Missing), commonData,
                       QRect(120, ButtonsTop, 11760, 615));
}

void ModelA8Window::restore(const ModelA8State& state) {
    setValues(modelA8Fields().toValues(state));
}

// The window is created without a parent.
FormWindow* ModelA8Form::createWindow(const CommonDataSource& commonData) {
    return new ModelA8Window(commonData);
}
