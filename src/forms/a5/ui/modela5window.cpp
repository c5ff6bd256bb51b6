/*
 * Describes the Model A5 window as data instead of building widgets. The description lists frames,
 * labels, a text box, four typing lists and three options, each with a rectangle in twips and the
 * caption of the frame it belongs to. It also gives the Enter chain, the first focus, the
 * drawing-title list and the button rectangles. DescribedFormWindow builds the window from this
 * description, the field table's control names and the values of a default ModelA5State.
 * ModelA5Form::createWindow hands out a new window of this kind.
 */
#include "forms/a5/ui/modela5window.h"

#include "core/program/windowcatalog.h"
#include "forms/a5/modela5form.h"

namespace {

// The frame captions are also the keys by which each control names its frame, so a caption and
// every use of it must change together.
const QString Employer = QStringLiteral("Caso di dipendente da P.A.");
const QString Drawings = QStringLiteral("Elaborati progettuali");
const QString Norms = QStringLiteral("Normativa utilizzata");

const QString DrawingHelp = QStringLiteral(
    "Indicare il contenuto dell'elaborato progettuale, oppure scegliere dall'elenco. Per "
    "modificare l'elenco utilizzare la finestra ARCHIVIO TAVOLE GRAFICHE.");

FormWindowDescription description() {
    using C = FormControl;
    FormWindowDescription window;
    window.controls = {
        C::frame(Employer, QRect(120, 240, 5775, 855)),
        C::label(QStringLiteral("Pubblica amministrazione"), QRect(240, 360, 2055, 285), Employer),
        C::text(QStringLiteral("txtPA"), QRect(2340, 360, 3195, 285), Employer, 55,
                QStringLiteral("Solo se il Geologo è dipendente di una Pubblica Amministrazione, "
                               "indicare quale amministrazione.")),
        C::frame(Drawings, QRect(120, 1440, 5775, 2655)),
    };
    // The lists sit 360 twips apart from y 360 to 1440. Each list name is appended to the chain,
    // so Enter moves from cmbElab(0) through cmbElab(3) in order.
    for (int i = 0; i < 4; ++i) {
        const int y = 360 + 360 * i;
        const QString name = QStringLiteral("cmbElab(%1)").arg(i);
        window.controls << C::label(QString::number(i + 1), QRect(240, y, 200, 315), Drawings)
                        << C::typingList(name, QRect(480, y, 3855, 315), Drawings, DrawingHelp);
        window.chain << name;
    }
    window.controls << C::frame(Norms, QRect(6120, 240, 6975, 855))
                    << C::option(QStringLiteral("Option1"), QStringLiteral("DM 14-1-2008"),
                                 QRect(240, 360, 1695, 255), Norms)
                    << C::option(QStringLiteral("Option2"), QStringLiteral("DM 14-9-2005"),
                                 QRect(2160, 360, 1695, 255), Norms)
                    << C::option(QStringLiteral("Option3"),
                                 QStringLiteral("Norme previgenti al DM2005"),
                                 QRect(3960, 360, 2655, 255), Norms);
    window.initialFocus = QStringLiteral("txtPA");
    window.drawingTitles = DrawingTitleList::Geological;
    window.print = QRect(7200, 2280, 1215, 615);
    window.exit = QRect(9120, 2280, 1215, 615);
    return window;
}

} // namespace

ModelA5Window::ModelA5Window(QWidget* parent)
    : DescribedFormWindow(ModelA5Form::WindowName, modelA5Fields().controls(), description(),
                          modelA5Fields().toValues(ModelA5State{}), {}, parent) {}

// The common data source is not used: the window starts from defaults, not from common data.
FormWindow* ModelA5Form::createWindow(const CommonDataSource&) {
    return new ModelA5Window;
}
