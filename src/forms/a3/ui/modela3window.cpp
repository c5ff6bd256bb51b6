/*
 * Describes the Model A3 window as data instead of building widgets. description lists the frames,
 * labels, the text field, options and check boxes, each with its rectangle, help text and the
 * frame it belongs to, and DescribedFormWindow builds the window from that list. The window's
 * values are kept as the generic form values of modelA3Fields, which state and restore convert to
 * and from ModelA3State.
 */
#include "forms/a3/ui/modela3window.h"

#include "core/program/windowcatalog.h"
#include "forms/a3/modela3form.h"
#include "forms/shared/ui/drawingboxeswindow.h"

namespace {

// Heights of the controls, in twips.
constexpr int TextHeight = 285;
constexpr int OptionHeight = 255;
constexpr int CheckHeight = 435; // room for a caption of two lines

// Frame captions are used both as captions and as the frame name passed to each control, so one
// constant keeps the two the same.
const QString Employer = QStringLiteral("Caso di dipendente da P.A.");
const QString Assignment = QStringLiteral("Incarico ricevuto da");
const QString Raising = QStringLiteral("Caso di sopraelevazione");
const QString Extension = QStringLiteral("Caso di ampliamento");
const QString Drawings = QStringLiteral("Elaborati progettuali");

const QString DrawingHelp = QStringLiteral(
    "Indicare il contenuto dell'elaborato progettuale, oppure scegliere dall'elenco. Per "
    "modificare l'elenco utilizzare la finestra ARCHIVIO TAVOLE GRAFICHE.");
const QString RaisingHelp =
    QStringLiteral("Selezionare solo nel caso che l'intervento comporti una sopraelevazione di "
                   "un edificio esistente.");

FormWindowDescription description() {
    using C = FormControl;
    FormWindowDescription window;
    // The employer frame holds one label and txtPA, which takes up to 55 characters and carries
    // its own help text.
    window.controls = {
        C::frame(Employer, QRect(120, 120, 6000, 855)),
        C::label(QStringLiteral("Pubblica amministrazione"), QRect(240, 360, 2100, TextHeight),
                 Employer),
        C::text(QStringLiteral("txtPA"), QRect(2400, 360, 3360, TextHeight), Employer, 55,
                QStringLiteral("Solo se il Progettista è dipendente di una Pubblica "
                               "Amministrazione, indicare quale amministrazione.")),
        C::frame(Assignment, QRect(120, 1080, 6000, 1335)),
    };
    const char* const assignedBy[] = {"Proprietario", "competente Settore regionale",
                                      "Collaudatore d'Ufficio"};
    // Option1 to Option3 go into the assignment frame at y 360, 660 and 960.
    for (int i = 0; i < 3; ++i)
        window.controls << C::option(QStringLiteral("Option%1").arg(i + 1),
                                     QString::fromUtf8(assignedBy[i]),
                                     QRect(240, 360 + 300 * i, 3600, OptionHeight), Assignment);
    const QString extensionHelp =
        QStringLiteral("Selezionare solo nel caso che l'intervento comporti un ampliamento "
                       "dell'ultimo piano di un edificio esistente.");
    // Each case frame holds two check boxes, at y 300 and 720. Check1 is given an empty frame
    // name, so it belongs to no frame.
    window.controls
        << C::frame(Raising, QRect(6360, 120, 4080, 1275))
        << C::check(QStringLiteral("Check20"),
                    QStringLiteral("Intervento che non comporta nuovi piani"),
                    QRect(240, 300, 3720, CheckHeight), Raising, RaisingHelp)
        << C::check(QStringLiteral("Check21"),
                    QStringLiteral("Intervento comporta nuovo piano ma per prima volta"),
                    QRect(240, 720, 3720, CheckHeight), Raising, RaisingHelp)
        << C::frame(Extension, QRect(10680, 120, 4080, 1275))
        << C::check(QStringLiteral("Check22"),
                    QStringLiteral("Intervento che NON comporta ampliamento"),
                    QRect(240, 300, 3720, CheckHeight), Extension,
                    QStringLiteral("Selezionare solo nel caso che l'intervento non comporti un "
                                   "ampliamento dell'ultimo piano di un edificio esistente."))
        << C::check(QStringLiteral("Check23"),
                    QStringLiteral("Intervento che comporta ampliamento ultimo piano"),
                    QRect(240, 720, 3720, CheckHeight), Extension, extensionHelp)
        << C::check(QStringLiteral("Check1"),
                    QStringLiteral("Gli elaborati sono identici a quelli presentati per il "
                                   "rilascio del titolo abilitativo"),
                    QRect(6480, 1680, 8280, CheckHeight), {})
        << C::frame(Drawings, QRect(120, 2640, 14640, 4080));
    // The drawing boxes follow their frame in the list. There are ModelA3DrawingCount of them, all
    // sharing DrawingHelp.
    addDrawingBoxes(window, Drawings, ModelA3DrawingCount, DrawingHelp);
    // The focus is named by control, so this must match the name given to the text field above.
    window.initialFocus = QStringLiteral("txtPA");
    // Selects the title list that fills the drawing boxes, the architectural one here.
    window.drawingTitles = DrawingTitleList::Architectural;
    window.print = QRect(12000, 6960, 1215, 615);
    window.exit = QRect(13440, 6960, 1215, 615);
    return window;
}

} // namespace

// An empty commonData gives atLoad a default CommonData. The source itself is still passed on to
// the window.
ModelA3Window::ModelA3Window(const CommonDataSource& commonData, QWidget* parent)
    : DescribedFormWindow(
          ModelA3Form::WindowName, modelA3Fields().controls(), description(),
          modelA3Fields().toValues(ModelA3State::atLoad(commonData ? commonData() : CommonData())),
          commonData, parent) {}

// Each call makes a new window with no parent, for the caller to place.
FormWindow* ModelA3Form::createWindow(const CommonDataSource& commonData) {
    return new ModelA3Window(commonData);
}
