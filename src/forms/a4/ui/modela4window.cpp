/*
 * Describes the frmModA4 window as a list of frames and controls placed in twips, then builds it
 * from that description. description() lays out three rows of frames, the drawing boxes, and the
 * buttons; small helpers stack option columns and place labelled parameter boxes. The constructor
 * loads the values ModelA4State::atLoad gives for the current common data, then adds the line that
 * reports what the work lacks.
 */
#include "forms/a4/ui/modela4window.h"

#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "forms/a4/modela4form.h"
#include "forms/a4/modela4layout.h"
#include "forms/shared/ui/drawingboxeswindow.h"

namespace {

// Heights of the controls, in twips.
constexpr int TextHeight = 285;
constexpr int OptionHeight = 255;
// 435 against 255 for an option gives a two-line caption room. The two boxes of a frame stand at
// 300 and 720, so the second ends at 1155, inside a frame 1275 high.
constexpr int CheckHeight = 435; // room for a caption of two lines

// The frames of the second row share their top and height.
constexpr int SecondRowTop = 1320;
// The first row's frames end at 120 + 1095 = 1215 and this row ends at 1320 + 1935 = 3255. The
// third row starts at 3360, so each row leaves the same gap of 105.
constexpr int SecondRowHeight = 1935;

// The drawing frame ends at 4740 + 4080 = 8820, so the buttons and the missing-data line sit just
// below it.
constexpr int ButtonsTop = 9000;

// Each frame is named by its caption. Its controls pass the same constant as their frame argument,
// so a frame and its controls always agree.
const QString Statement = QStringLiteral("Asseverazione del");
const QString Employer = QStringLiteral("Caso di dipendente da P.A.");
const QString Assignment = QStringLiteral("Incarico ricevuto da");
const QString Works = QStringLiteral("Tipo di intervento");
const QString Structure = QStringLiteral("Struttura portante");
const QString Rules = QStringLiteral("Norme applicate");
const QString Parameters = QStringLiteral("Parametri di progetto");
const QString Raising = QStringLiteral("Caso di sopraelevazione");
const QString Extension = QStringLiteral("Caso di ampliamento");
const QString Drawings = QStringLiteral("Elaborati strutturali");

const QString DrawingHelp = QStringLiteral(
    "Indicare il contenuto dell'elaborato strutturale, oppure scegliere dall'elenco. Per "
    "modificare l'elenco utilizzare la finestra ARCHIVIO TAVOLE GRAFICHE.");

// The name is read as Latin-1 and the caption as UTF-8, so captions may carry accented letters.
struct Choice {
    const char* name;
    const char* caption;
};

// Option buttons one under the other in a frame, from `top`, `step` apart.
void addOptions(FormWindowDescription& window, const QString& frame,
                std::initializer_list<Choice> choices, QRect first, int step, const QString& help) {
    using C = FormControl;
    // Each button's rectangle is the previous one moved down by `step`. For example, the
    // assignment options stand at 300, 555 and 810 with step 255.
    for (const Choice& choice : choices) {
        window.controls << C::option(QString::fromLatin1(choice.name),
                                     QString::fromUtf8(choice.caption), first, frame, help);
        first.translate(0, step);
    }
}

// The label spans 240 to 2100 and the box starts at 2160. The name is also appended to
// window.chain after whatever is already there.
void addParameter(FormWindowDescription& window, int y, const char* caption, const char* name,
                  int maxLength, const char* help) {
    using C = FormControl;
    window.controls << C::label(QString::fromUtf8(caption), QRect(240, y, 1860, TextHeight),
                                Parameters)
                    << C::text(QString::fromLatin1(name), QRect(2160, y, 1080, TextHeight),
                               Parameters, maxLength, QString::fromUtf8(help));
    window.chain << QString::fromLatin1(name);
}

FormWindowDescription description() {
    using C = FormControl;
    FormWindowDescription window;

    // First row: which statement, the employer, who gave the assignment.
    window.controls << C::frame(Statement, QRect(120, 120, 4200, 1095));
    // Steps of 360 put the two buttons at 360 and 720.
    addOptions(window, Statement,
               {{"Option4", "Progettista strutturale (Mod. A4.1)"},
                {"Option5", "Verificatore strutturale (Mod. A4.2)"}},
               QRect(240, 360, 3840, OptionHeight), 360,
               QStringLiteral("Scegliere l'asseverazione da stampare: del progettista delle "
                              "strutture o del verificatore di una struttura esistente."));
    window.controls << C::frame(Employer, QRect(4440, 120, 5160, 1095))
                    << C::label(QStringLiteral("Pubblica amministrazione"),
                                QRect(240, 420, 2055, TextHeight), Employer)
                    << C::text(QStringLiteral("txtPA"), QRect(2340, 420, 2700, TextHeight),
                               Employer, 55,
                               QStringLiteral("Solo se il tecnico è dipendente di una Pubblica "
                                              "Amministrazione, indicare quale amministrazione."))
                    << C::frame(Assignment, QRect(9720, 120, 5040, 1095));
    addOptions(window, Assignment,
               {{"Option1", "Proprietario / Committente"},
                {"Option2", "competente Settore regionale"},
                {"Option3", "Collaudatore d'Ufficio"}},
               QRect(240, 300, 4560, OptionHeight), 255, {});

    // Second row: the works, the structure, the rules, the parameters.
    window.controls << C::frame(Works, QRect(120, SecondRowTop, 3600, SecondRowHeight));
    addOptions(window, Works,
               {{"Option6", "Nuova costruzione"},
                {"Option7", "Adeguamento sismico"},
                {"Option8", "Miglioramento sismico"},
                {"Option9", "Riparazione o intervento locale"}},
               QRect(240, 360, 3240, OptionHeight), 360, {});
    window.controls << C::frame(Structure, QRect(3840, SecondRowTop, 3600, SecondRowHeight));
    // With six buttons a step of 255 is needed: 360, 615 … 1635, ending at 1890 inside a frame
    // 1935 high. The works frame, with four buttons, can use 360.
    addOptions(window, Structure,
               {{"Option10", "Muratura ordinaria"},
                {"Option11", "Muratura armata"},
                {"Option12", "Cemento armato"},
                {"Option13", "C.a. precompresso"},
                {"Option14", "Acciaio"},
                {"Option15", "Legno"}},
               QRect(240, 360, 3240, OptionHeight), 255, {});
    window.controls << C::frame(Rules, QRect(7560, SecondRowTop, 3600, SecondRowHeight));
    addOptions(window, Rules,
               {{"Option16", "D.M. 14 gennaio 2008 (NTC 2008)"},
                {"Option17", "D.M. 17 gennaio 2018 (NTC 2018)"},
                {"Option18", "Altre norme"}},
               QRect(240, 360, 3240, OptionHeight), 360, {});
    // Placed under the three rule buttons (360, 720, 1080), so it sits just under "Altre norme".
    window.controls << C::text(QStringLiteral("txtnorme"), QRect(240, 1440, 3240, TextHeight),
                               Rules, 60,
                               QStringLiteral("Solo se scelto Altre norme, indicare le norme "
                                              "tecniche applicate."));
    // Added before the five parameters, so the chain runs txtPA, txtnorme, then txtzona to txttopo
    // in the order of the addParameter calls.
    window.chain << QStringLiteral("txtPA") << QStringLiteral("txtnorme");
    window.controls << C::frame(Parameters, QRect(11280, SecondRowTop, 3480, SecondRowHeight));
    // The parameter rows are 330 apart, from 300 to 1620. The last box ends at 1905, inside the
    // frame's 1935.
    addParameter(window, 300, "Zona sismica", "txtzona", 12,
                 "Indicare la zona sismica del Comune (1, 2, 3 o 4).");
    addParameter(window, 630, "Classe d'uso", "txtclasse", 12,
                 "Indicare la classe d'uso della costruzione (I, II, III o IV).");
    addParameter(window, 960, "Vita nominale (anni)", "txtvita", 12,
                 "Indicare la vita nominale della costruzione, in anni.");
    addParameter(window, 1290, "Cat. sottosuolo", "txtsuolo", 12,
                 "Indicare la categoria di sottosuolo (A, B, C, D o E).");
    addParameter(window, 1620, "Cat. topografica", "txttopo", 12,
                 "Indicare la categoria topografica (T1, T2, T3 o T4).");

    // Third row: raising and extension of an existing building.
    const QString raisingHelp =
        QStringLiteral("Selezionare solo nel caso che l'intervento comporti una sopraelevazione "
                       "di un edificio esistente.");
    const QString extensionHelp =
        QStringLiteral("Selezionare solo nel caso che l'intervento comporti un ampliamento "
                       "dell'ultimo piano di un edificio esistente.");
    window.controls << C::frame(Raising, QRect(120, 3360, 4080, 1275))
                    << C::check(QStringLiteral("Check20"),
                                QStringLiteral("Intervento che non comporta nuovi piani"),
                                QRect(240, 300, 3720, CheckHeight), Raising, raisingHelp)
                    << C::check(
                           QStringLiteral("Check21"),
                           QStringLiteral("Intervento comporta nuovo piano ma per prima volta"),
                           QRect(240, 720, 3720, CheckHeight), Raising, raisingHelp)
                    << C::frame(Extension, QRect(4320, 3360, 4080, 1275))
                    << C::check(QStringLiteral("Check22"),
                                QStringLiteral("Intervento che NON comporta ampliamento"),
                                QRect(240, 300, 3720, CheckHeight), Extension, extensionHelp)
                    << C::check(QStringLiteral("Check23"),
                                QStringLiteral("Intervento che comporta ampliamento ultimo piano"),
                                QRect(240, 720, 3720, CheckHeight), Extension, extensionHelp)
                    << C::frame(Drawings, QRect(120, 4740, 14640, 4080));

    // Adds one box per drawing, 30 in all. drawingTitles below picks the structural list that the
    // boxes offer to choose from.
    addDrawingBoxes(window, Drawings, ModelA4DrawingCount, DrawingHelp);
    window.initialFocus = QStringLiteral("txtPA");
    window.drawingTitles = DrawingTitleList::Structural;
    // The missing-data line added by the constructor spans 120 to 11880, stopping just short of
    // the print button at 12000.
    window.print = QRect(12000, ButtonsTop, 1215, 615);
    window.exit = QRect(13440, ButtonsTop, 1215, 615);
    return window;
}

} // namespace

// When the source is empty, atLoad runs on a default CommonData. The state is then turned into
// form values through the same field table that state() and restore() use.
ModelA4Window::ModelA4Window(const CommonDataSource& commonData, QWidget* parent)
    : DescribedFormWindow(
          ModelA4Form::WindowName, modelA4Fields().controls(), description(),
          modelA4Fields().toValues(ModelA4State::atLoad(commonData ? commonData() : CommonData())),
          commonData, parent) {
    // The line is computed by modelA4Missing from the window's values through the field table, and
    // is placed left of the buttons on their row.
    addMissingDataLine(stateRule(modelA4Fields(), modelA4Missing), commonData,
                       QRect(120, ButtonsTop, 11760, 615));
}

FormWindow* ModelA4Form::createWindow(const CommonDataSource& commonData) {
    // The window is created without a parent.
    return new ModelA4Window(commonData);
}
