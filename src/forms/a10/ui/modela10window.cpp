/*
 * Describes the Model A10 window as data and builds the window from that description.
 * description() lists frames, labels, text boxes and checks with their rectangles, parent frame
 * names and help texts, and appends the editable names to window.chain in the order they are
 * added. The constructor hands that description, the control list of modelA10Fields and the values
 * of a default ModelA10State to DescribedFormWindow. As a result, the window opens with the four
 * statements ticked and no use class chosen, and the constructor then adds the missing-data line.
 */
#include "forms/a10/ui/modela10window.h"

#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "forms/a10/modela10form.h"
#include "forms/shared/ui/minorworkswindowparts.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

constexpr int RowHeight = 285;

// Each of these strings serves both as a frame's caption and as the parent name that the controls
// inside the frame give, so one constant keeps the two uses in step.
const QString TesterFrame = QStringLiteral("Collaudatore");
const QString SizeFrame = QStringLiteral("Dimensioni strutturali");
const QString StatementFrame = QStringLiteral("Il collaudatore assevera");

FormWindowDescription description() {
    using C = FormControl;
    FormWindowDescription window;
    window.controls << C::frame(TesterFrame, QRect(120, 120, 7200, 615))
                    << C::label(QStringLiteral("Iscritto all'Albo dal"),
                                QRect(120, 270, 2400, RowHeight), TesterFrame)
                    << C::text(QStringLiteral("txtdataiscr"), QRect(2580, 270, 1335, RowHeight),
                               TesterFrame, 15,
                               QStringLiteral(
                                   "Indicare la data di iscrizione del collaudatore all'Albo: "
                                   "occorrono almeno dieci anni di iscrizione."));
    window.chain << QStringLiteral("txtdataiscr");
    // The shared helper adds the minor-works item controls after txtdataiscr, so they follow it in
    // the chain.
    addMinorWorksItem(window, 840);

    struct Size {
        const char* name;
        const char* label;
        const char* help;
    };
    const Size sizes[] = {
        {"txtsuperficie", "Superficie [mq]", "Indicare la superficie coperta delle strutture."},
        {"txtaltezza", "Altezza [m]", "Indicare l'altezza massima delle strutture."},
        {"txtpiani", "Numero di piani", "Indicare il numero di piani delle strutture."},
        {"txtluce", "Luce massima [m]", "Indicare la luce massima degli elementi strutturali."},
        {"txtvolume", "Volume [mc]", "Indicare il volume strutturale dell'opera."},
    };
    window.controls << C::frame(SizeFrame, QRect(7440, 120, 7320, 1935));
    // Row i sits at 300 + 315 * i, giving 300, 615, 930, 1245 and 1560, so the last row ends at
    // 1845, inside the frame's height of 1935.
    for (int i = 0; i < 5; ++i) {
        const QString name = QString::fromLatin1(sizes[i].name);
        window.controls << C::label(QString::fromUtf8(sizes[i].label),
                                    QRect(240, 300 + 315 * i, 2400, RowHeight), SizeFrame)
                        << C::text(name, QRect(2700, 300 + 315 * i, 1200, RowHeight), SizeFrame, 15,
                                   QString::fromUtf8(sizes[i].help));
        window.chain << name;
    }

    window.controls << C::frame(StatementFrame, QRect(7440, 2160, 7320, 1500));
    const char* statements[] = {
        "Di aver esaminato il progetto delle opere strutturali",
        "Che i lavori rientrano nell'elenco per dimensioni e classe d'uso",
        "Di non aver progettato, diretto o eseguito le opere",
        "Che i lavori non sono ancora iniziati (non in sanatoria)",
    };
    // Names are built as Check1 to Check4 so that they equal the names registered in
    // modelA10Fields; rows fall at 300, 585, 870 and 1155.
    for (int i = 0; i < 4; ++i)
        window.controls << C::check(QStringLiteral("Check%1").arg(i + 1),
                                    QString::fromUtf8(statements[i]),
                                    QRect(240, 300 + 285 * i, 6960, 255), StatementFrame,
                                    QStringLiteral("Togliere la spunta se il collaudatore non "
                                                   "può asseverarlo."));
    window.initialFocus = QStringLiteral("txtdataiscr");
    window.print = QRect(10080, 3840, 1215, 615);
    window.exit = QRect(12000, 3840, 1215, 615);
    return window;
}

} // namespace

ModelA10Window::ModelA10Window(const CommonDataSource& commonData, QWidget* parent)
    : DescribedFormWindow(ModelA10Form::WindowName, modelA10Fields().controls(), description(),
                          modelA10Fields().toValues(ModelA10State{}), commonData, parent) {
    // Uses the same stateRule as the form entry's missing rule, so the window line and the
    // registry report the same message.
    addMissingDataLine(stateRule(modelA10Fields(), modelA10Missing), commonData,
                       QRect(120, 2880, 7200, 900));
}

FormWindow* ModelA10Form::createWindow(const CommonDataSource& commonData) {
    // The window is created with no parent widget.
    return new ModelA10Window(commonData);
}
