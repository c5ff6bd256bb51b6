/*
 * Describes the controls of the Model A2 window: two framed groups of four boxes side by side, one
 * for each firm, then a frame holding the three declaration boxes, the print and exit buttons, and
 * a missing-data line along the bottom. addFirm builds each box name from a stem and the firm's
 * digit, giving the names that modelA2Fields binds to ModelA2State. The constructor starts the
 * window from a default ModelA2State and gives the bottom line modelA2Missing, wrapped by
 * stateRule.
 */
#include "forms/a2/ui/modela2window.h"

#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "forms/a2/modela2form.h"

namespace {

// Sizes shared by both firm frames, so that each row's label starts at LabelX and its box at BoxX
// in either frame.
constexpr int TextHeight = 285;
constexpr int LabelX = 240;
constexpr int LabelWidth = 2100;
constexpr int BoxX = 2400;
constexpr int BoxWidth = 3495;

// The declarations frame is named by this caption, and the three check boxes name it as their
// parent, so the one constant keeps the two in step.
const QString Declarations = QStringLiteral("Dichiarazioni di ogni ditta");

// The four boxes of one firm, in a frame of its own; `n` is "1" or "2".
void addFirm(FormWindowDescription& window, const QString& frame, int x, const char* n,
             const char* whose) {
    using C = FormControl;
    const QString firm = QString::fromUtf8(whose);
    // For example, stem "txtiva" with n "1" gives "txtiva1", one of the names bound by
    // modelA2Fields.
    const auto name = [n](const char* stem) -> QString {
        return QString::fromLatin1(stem) + QString::fromLatin1(n);
    };
    // Four rows at y 360, 720, 1080 and 1440, 360 apart, each a label followed by its box. Each
    // help text names the firm through `whose`.
    window.controls
        << C::frame(frame, QRect(x, 120, 6135, 1935))
        << C::label(QStringLiteral("Partita IVA"), QRect(LabelX, 360, LabelWidth, TextHeight),
                    frame)
        << C::text(name("txtiva"), QRect(BoxX, 360, 2175, TextHeight), frame, 11,
                   QStringLiteral("Indicare la partita IVA della %1.").arg(firm))
        << C::label(QStringLiteral("Opere affidate"), QRect(LabelX, 720, LabelWidth, TextHeight),
                    frame)
        << C::text(name("txtlavori"), QRect(BoxX, 720, BoxWidth, TextHeight), frame, 70,
                   QStringLiteral("Indicare le opere strutturali affidate alla %1.").arg(firm))
        << C::label(QStringLiteral("Data accettazione"),
                    QRect(LabelX, 1080, LabelWidth, TextHeight), frame)
        << C::text(
               name("txtdata"), QRect(BoxX, 1080, 1335, TextHeight), frame, 10,
               QStringLiteral("Indicare la data in cui la %1 ha accettato l'incarico.").arg(firm))
        << C::label(QStringLiteral("Direttore di cantiere"),
                    QRect(LabelX, 1440, LabelWidth, TextHeight), frame)
        << C::text(
               name("txtcantiere"), QRect(BoxX, 1440, BoxWidth, TextHeight), frame, 45,
               QStringLiteral("Indicare il direttore tecnico del cantiere della %1.").arg(firm));
    // Adds the four boxes to the window's chain in row order. Because description() calls addFirm
    // for firm 1 first, firm 1's boxes come before firm 2's.
    for (const char* stem : {"txtiva", "txtlavori", "txtdata", "txtcantiere"})
        window.chain << name(stem);
}

FormWindowDescription description() {
    using C = FormControl;
    FormWindowDescription window;
    // Each frame is 6135 wide: the first spans x 120 to 6255, and the second starts at 6360,
    // leaving a 105 gap.
    addFirm(window, QStringLiteral("Ditta"), 120, "1", "ditta indicata come Ditta");
    addFirm(window, QStringLiteral("Eventuale altra Ditta"), 6360, "2",
            "ditta indicata come Eventuale altra Ditta");
    // The declarations frame starts at 2160, just below the firm frames, which end at 120 + 1935 =
    // 2055. It is 12375 wide, spanning both firm frames from 120 to 12495 (6360 + 6135).
    window.controls
        << C::frame(Declarations, QRect(120, 2160, 12375, 1335))
        << C::check(QStringLiteral("Check1"),
                    QStringLiteral("Ha preso visione del progetto strutturale autorizzato"),
                    QRect(LabelX, 360, 6000, 255), Declarations,
                    QStringLiteral("La ditta dichiara di aver preso visione del progetto "
                                   "strutturale e di eseguire le opere in conformità ad esso."))
        << C::check(QStringLiteral("Check2"),
                    QStringLiteral("Terrà in cantiere progetto, autorizzazione e giornale dei "
                                   "lavori"),
                    QRect(LabelX, 660, 6000, 255), Declarations,
                    QStringLiteral("La ditta dichiara di tenere in cantiere copia del progetto "
                                   "autorizzato, dell'autorizzazione sismica e del giornale dei "
                                   "lavori."))
        << C::check(QStringLiteral("Check3"),
                    QStringLiteral("Opere in conglomerato cementizio armato o metalliche"),
                    QRect(LabelX, 960, 6000, 255), Declarations,
                    QStringLiteral("Segnare se le opere comprendono strutture in conglomerato "
                                   "cementizio armato, normale o precompresso, o metalliche."));
    // Focus starts on the first box of the first firm.
    window.initialFocus = QStringLiteral("txtiva1");
    // The buttons share row y 3660 with the missing-data line, which runs from 120 to 9600. Print
    // therefore starts at 9720 and exit at 11280.
    window.print = QRect(9720, 3660, 1215, 615);
    window.exit = QRect(11280, 3660, 1215, 615);
    return window;
}

} // namespace

ModelA2Window::ModelA2Window(const CommonDataSource& commonData, QWidget* parent)
    : DescribedFormWindow(ModelA2Form::WindowName, modelA2Fields().controls(), description(),
                          modelA2Fields().toValues(ModelA2State{}), commonData, parent) {
    // The line's text is rebuilt from the window's values through modelA2Fields, so it always
    // reports the firms that modelA2Firms lists.
    addMissingDataLine(stateRule(modelA2Fields(), modelA2Missing), commonData,
                       QRect(120, 3660, 9480, 615));
}

// The window is created with no parent widget.
FormWindow* ModelA2Form::createWindow(const CommonDataSource& commonData) {
    return new ModelA2Window(commonData);
}
