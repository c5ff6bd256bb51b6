/*
 * Describes the Model A7 window as data for DescribedFormWindow. There are three frames: the
 * tester's details, the tester's statements as two check boxes, and how the tester was chosen as
 * two options with the Ordine's note. Text boxes join the Enter/Down chain in the order they are
 * added. The constructor adds a line that shows the result of modelA7Missing. No common data
 * source is given to the window.
 */
#include "forms/a7/ui/modela7window.h"

#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "forms/a7/modela7form.h"
#include "forms/a7/modela7layout.h"

namespace {

constexpr int TextHeight = 285;
constexpr int OptionHeight = 255;
constexpr int LabelX = 240;
constexpr int LabelWidth = 2280;
constexpr int BoxX = 2640;

const QString Tester = QStringLiteral("Collaudatore");
const QString Statements = QStringLiteral("Dichiarazioni del collaudatore");
const QString Choice = QStringLiteral("Nomina del collaudatore");

FormWindowDescription description() {
    using C = FormControl;
    FormWindowDescription window;
    // Adds a label and its text box at the same height, plus the box's name to the chain. Labels
    // span 240 to 2520 and boxes start at 2640, so there is a 120-twip gap.
    const auto row = [&window](const QString& frame, int y, const char* caption, const char* name,
                               int width, int maxLength, const char* help) {
        window.controls << C::label(QString::fromUtf8(caption),
                                    QRect(LabelX, y, LabelWidth, TextHeight), frame)
                        << C::text(QString::fromLatin1(name), QRect(BoxX, y, width, TextHeight),
                                   frame, maxLength, QString::fromUtf8(help));
        window.chain << QString::fromLatin1(name);
    };
    // The frame is 7200 wide; the widest box, txtPA, ends at 2640 + 4320 = 6960, which is 240
    // inside it.
    window.controls << C::frame(Tester, QRect(120, 120, 7200, 1455));
    row(Tester, 360, "Pubblica amministrazione", "txtPA", 4320, 55,
        "Solo se il Collaudatore è dipendente di una Pubblica Amministrazione, indicare quale "
        "amministrazione.");
    row(Tester, 720, "Iscritto all'Albo dal", "txtiscr", 1335, 10,
        "Indicare la data di iscrizione del Collaudatore all'Albo professionale.");
    row(Tester, 1080, "Data accettazione", "txtdata", 1335, 10,
        "Indicare la data in cui il Collaudatore ha accettato l'incarico.");
    // The choice frame runs from 120 to 14760, the same right edge as the statements frame (7440 +
    // 7320). Option1 is given no help text.
    window.controls
        << C::frame(Statements, QRect(7440, 120, 7320, 1455))
        << C::check(QStringLiteral("Check1"),
                    QStringLiteral("Iscritto all'Albo da almeno dieci anni"),
                    QRect(240, 360, 6840, OptionHeight), Statements,
                    QStringLiteral("Il collaudatore deve essere iscritto all'Albo da almeno "
                                   "dieci anni (art. 67 del D.P.R. 380/2001)."))
        << C::check(QStringLiteral("Check2"),
                    QStringLiteral("Non ha preso parte a progettazione, direzione ed "
                                   "esecuzione delle opere"),
                    QRect(240, 780, 6840, OptionHeight), Statements,
                    QStringLiteral("Il collaudatore non deve essere intervenuto in alcun modo "
                                   "nella progettazione, direzione ed esecuzione dell'opera."))
        << C::frame(Choice, QRect(120, 1680, 14640, 1455))
        << C::option(QStringLiteral("Option1"), QStringLiteral("Nominato dal committente"),
                     QRect(LabelX, 360, 6840, OptionHeight), Choice)
        << C::option(QStringLiteral("Option2"),
                     QStringLiteral("Scelto dalla terna proposta dall'Ordine (committente "
                                    "costruttore)"),
                     QRect(LabelX, 720, 6840, OptionHeight), Choice,
                     QStringLiteral("Quando il committente è anche costruttore, il collaudatore "
                                    "è scelto nella terna di nominativi proposta dall'Ordine "
                                    "(Nota dell'Ordine per la terna dei collaudatori)."));
    // The note's number and date stand right of the option that asks for them.
    window.controls
        << C::label(QStringLiteral("Nota dell'Ordine n."), QRect(7320, 720, 1680, TextHeight),
                    Choice)
        << C::text(QStringLiteral("txtnota"), QRect(9060, 720, 1800, TextHeight), Choice, 15,
                   QStringLiteral("Indicare il numero della nota con cui l'Ordine ha proposto "
                                  "la terna dei collaudatori."))
        << C::label(QStringLiteral("del"), QRect(11040, 720, 480, TextHeight), Choice)
        << C::text(QStringLiteral("txtdnota"), QRect(11580, 720, 1335, TextHeight), Choice, 10,
                   QStringLiteral("Indicare la data della nota dell'Ordine."));
    // The note boxes are chained last, after txtdata. They join the chain whichever option is
    // chosen.
    window.chain << QStringLiteral("txtnota") << QStringLiteral("txtdnota");
    window.initialFocus = QStringLiteral("txtPA");
    // The print and exit buttons share height 3300 with the missing-data line, which ends at 120 +
    // 11760 = 11880, 120 twips before the print button. The exit button ends at 14655.
    window.print = QRect(12000, 3300, 1215, 615);
    window.exit = QRect(13440, 3300, 1215, 615);
    return window;
}

} // namespace

// An empty common data source is passed, and the missing-data line is given the same state rule
// that ModelA7Form uses for its entry.
ModelA7Window::ModelA7Window(QWidget* parent)
    : DescribedFormWindow(ModelA7Form::WindowName, modelA7Fields().controls(), description(),
                          modelA7Fields().toValues(ModelA7State{}), {}, parent) {
    addMissingDataLine(stateRule(modelA7Fields(), modelA7Missing), {},
                       QRect(120, 3300, 11760, 615));
}

// The common data source is ignored, because this window reads no common data.
FormWindow* ModelA7Form::createWindow(const CommonDataSource&) {
    return new ModelA7Window;
}
