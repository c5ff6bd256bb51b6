/*
 * Builds the Model A3 window by hand, placing every control at fixed positions given in twips, and
 * moves its contents to and from a ModelA3State. The constructor runs in a fixed order.
 * buildControls creates the widgets and drawing boxes, setUpKeyboardAndHelp hands those pointers
 * to the field conventions, and fillDrawingBoxes loads the architectural drawing titles into each
 * box. restore then shows the state derived from the common data. If restore ran before the boxes
 * were filled, a stored title could not be matched to its entry. state and restore read and write
 * the same controls, one ModelA3State field per control.
 */
#include "forms/a3/modela3window.h"

#include "core/archives/drawingtitles.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "ui/fieldconventions.h"
#include "ui/formwidgets.h"
#include "ui/printing/printdispatch.h"
#include "ui/twips.h"
#include "ui/wrappingcheckbox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Heights of the controls, in twips.
constexpr int TextHeight = 285;
constexpr int ListHeight = 315;
constexpr int OptionHeight = 255;
constexpr int CheckHeight = 435; // room for a caption of two lines

// The drawing boxes: three columns of ten, each box with its number before it.
constexpr int DrawingRows = 10;
// Rows are 360 twips apart, starting at 360, and each column is 4800 further right. For box 13 the
// column is 1 and the row is 3, so its number label sits at x 5040, y 1440 and the box at x 5460.
constexpr int DrawingFirstRow = 360;
constexpr int DrawingRowStep = 360;
constexpr int DrawingColumnStep = 4800;
constexpr int DrawingNumberX = 240;
// The number label ends at 240 + 360 = 600, leaving 60 twips before the box at 660. The box's 4080
// width ends at 4740, 60 short of the next column's origin.
constexpr int DrawingNumberWidth = 360;
constexpr int DrawingBoxX = 660;
constexpr int DrawingBoxWidth = 4080;

// Radio buttons that share one frame as parent exclude each other, which is how the three
// assignment choices form one group.
QRadioButton* addOption(QWidget* frame, const QString& name, const QString& caption,
                        const QRect& rect) {
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    option->setFont(formFont(11, false));
    option->setGeometry(rect);
    return option;
}

// Returns the WrappingCheckBox as a plain QCheckBox, the type the window's members hold.
QCheckBox* addCheck(QWidget* parent, const QString& name, const QString& caption,
                    const QRect& rect) {
    auto* box = new WrappingCheckBox(caption, parent);
    box->setObjectName(name);
    box->setFont(formFont(11, false));
    box->setGeometry(rect);
    return box;
}

// Each help text is registered in setUpKeyboardAndHelp; RaisingHelp serves both raising boxes.
const QString DrawingHelp = QStringLiteral(
    "Indicare il contenuto dell'elaborato progettuale, oppure scegliere dall'elenco. Per "
    "modificare l'elenco utilizzare la finestra ARCHIVIO TAVOLE GRAFICHE.");
const QString PublicAdministrationHelp =
    QStringLiteral("Solo se il Progettista è dipendente di una Pubblica Amministrazione, "
                   "indicare quale amministrazione.");
const QString RaisingHelp =
    QStringLiteral("Selezionare solo nel caso che l'intervento comporti una sopraelevazione di "
                   "un edificio esistente.");
const QString NoExtensionHelp =
    QStringLiteral("Selezionare solo nel caso che l'intervento non comporti un ampliamento "
                   "dell'ultimo piano di un edificio esistente.");
const QString ExtensionHelp =
    QStringLiteral("Selezionare solo nel caso che l'intervento comporti un ampliamento "
                   "dell'ultimo piano di un edificio esistente.");

// Shows a text in a drawing box: the entry of that text when there is one,
// else the text as typed.
void showDrawing(QComboBox* box, const QString& text) {
    // findText gives -1 for a text with no entry, which clears the selection. setEditText then
    // puts the stored text in the edit field either way, so a typed title comes back exactly as
    // saved.
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    box->setEditText(text);
}

} // namespace

// An empty commonData gives ModelA3State::atLoad a default CommonData instead of calling it.
ModelA3Window::ModelA3Window(std::function<CommonData()> commonData, QWidget* parent)
    : ChildWindow(WindowNames::ModelA3, parent) {
    setFont(formFont(11, false));
    // The window is 14880 by 9495 twips; the buttons at y 6960 with height 615 end at 7575, inside
    // that height.
    resize(twipsToPixels(14880), twipsToPixels(9495));
    buildControls();
    setUpKeyboardAndHelp();
    fillDrawingBoxes();
    restore(ModelA3State::atLoad(commonData ? commonData() : CommonData()));
}

ModelA3Window::~ModelA3Window() = default;

void ModelA3Window::buildControls() {
    QGroupBox* employer =
        addFrame(this, QStringLiteral("Caso di dipendente da P.A."), twips(120, 120, 6000, 855));
    addLabel(employer, QStringLiteral("Pubblica amministrazione"),
             twips(240, 360, 1860, TextHeight));
    // The field accepts at most 55 characters, and QLineEdit also truncates longer text passed to
    // setText in restore.
    m_pa = new QLineEdit(employer);
    m_pa->setObjectName(QStringLiteral("txtPA"));
    m_pa->setFont(formFont(11, false));
    m_pa->setGeometry(twips(2280, 360, 3480, TextHeight));
    m_pa->setMaxLength(55);

    QGroupBox* assignment =
        addFrame(this, QStringLiteral("Incarico ricevuto da"), twips(120, 1080, 6000, 1335));
    const char* const assignedBy[] = {"Proprietario", "competente Settore regionale",
                                      "Collaudatore d'Ufficio"};
    // The choices are named Option1 to Option3 and stacked 300 twips apart, at y 360, 660 and 960
    // in their frame. state and restore read them by their position in m_assignedBy.
    for (int i = 0; i < 3; ++i)
        m_assignedBy[std::size_t(i)] = addOption(assignment, QStringLiteral("Option%1").arg(i + 1),
                                                 QString::fromUtf8(assignedBy[i]),
                                                 twips(240, 360 + 300 * i, 3600, OptionHeight));

    QGroupBox* raising =
        addFrame(this, QStringLiteral("Caso di sopraelevazione"), twips(6360, 120, 4080, 1275));
    // The raising and extension boxes are independent check boxes, so neither pair excludes its
    // other box.
    m_check20 = addCheck(raising, QStringLiteral("Check20"),
                         QStringLiteral("Intervento che non comporta nuovi piani"),
                         twips(240, 300, 3720, CheckHeight));
    m_check21 = addCheck(raising, QStringLiteral("Check21"),
                         QStringLiteral("Intervento comporta nuovo piano ma per prima volta"),
                         twips(240, 720, 3720, CheckHeight));

    QGroupBox* extension =
        addFrame(this, QStringLiteral("Caso di ampliamento"), twips(10680, 120, 4080, 1275));
    m_check22 = addCheck(extension, QStringLiteral("Check22"),
                         QStringLiteral("Intervento che NON comporta ampliamento"),
                         twips(240, 300, 3720, CheckHeight));
    m_check23 = addCheck(extension, QStringLiteral("Check23"),
                         QStringLiteral("Intervento che comporta ampliamento ultimo piano"),
                         twips(240, 720, 3720, CheckHeight));

    // This box sits on the window itself, outside every frame, and ends at y 2115, above the
    // drawing frame at 2640.
    m_sameDrawings = addCheck(this, QStringLiteral("Check1"),
                              QStringLiteral("Gli elaborati sono identici a quelli presentati per "
                                             "il rilascio del titolo abilitativo"),
                              twips(6480, 1680, 8280, CheckHeight));

    buildDrawingBoxes();

    m_print = new QPushButton(QStringLiteral("Stampa"), this);
    m_print->setObjectName(QStringLiteral("Command1"));
    // Enter on a focused button presses it, as the window's users expect.
    m_print->setAutoDefault(true);
    m_print->setGeometry(twips(12000, 6960, 1215, 615));
    // The window only passes its name to the print dispatcher; the routine that prints is chosen
    // there.
    connect(m_print, &QPushButton::clicked, this,
            [this] { printDispatch().printWindow(windowName()); });

    m_exit = new QPushButton(QStringLiteral("Esci"), this);
    m_exit->setObjectName(QStringLiteral("Command2"));
    m_exit->setAutoDefault(true);
    m_exit->setGeometry(twips(13440, 6960, 1215, 615));
    // Esci emits ChildWindow's closeRequested instead of closing the window here.
    connect(m_exit, &QPushButton::clicked, this, &ChildWindow::closeRequested);
}

void ModelA3Window::buildDrawingBoxes() {
    QGroupBox* drawings =
        addFrame(this, QStringLiteral("Elaborati progettuali"), twips(120, 2640, 14640, 4080));
    // Box i goes to column i / 10 and row i % 10, so boxes 0 to 9 fill the first column top to
    // bottom before box 10 starts the second. Object names count from 0, while the visible labels
    // show i + 1.
    for (int i = 0; i < ModelA3DrawingCount; ++i) {
        const int column = i / DrawingRows;
        const int y = DrawingFirstRow + DrawingRowStep * (i % DrawingRows);
        const int x = DrawingColumnStep * column;
        addLabel(drawings, QString::number(i + 1),
                 twips(x + DrawingNumberX, y, DrawingNumberWidth, ListHeight),
                 Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new QComboBox(drawings);
        box->setObjectName(QStringLiteral("cmbElab(%1)").arg(i));
        box->setFont(formFont(11, false));
        box->setGeometry(twips(x + DrawingBoxX, y, DrawingBoxWidth, ListHeight));
        // Any text may be typed, but typing never adds it to the entries.
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        m_elab[std::size_t(i)] = box;
    }
}

void ModelA3Window::setUpKeyboardAndHelp() {
    // All drawing boxes share one help text. The exit button gets no help and is not part of the
    // Enter chain.
    FieldConventions& conventions = fields();
    // Enter runs down each column of drawing boxes, on to the top of the next
    // column, and from the last box to "Stampa".
    conventions.setChain({m_elab.begin(), m_elab.end()}, m_print);
    for (QComboBox* box : m_elab)
        conventions.setHelp(box, DrawingHelp);
    conventions.setHelp(m_pa, PublicAdministrationHelp);
    conventions.setHelp(m_check20, RaisingHelp);
    conventions.setHelp(m_check21, RaisingHelp);
    conventions.setHelp(m_check22, NoExtensionHelp);
    conventions.setHelp(m_check23, ExtensionHelp);
}

// Every box gets the same title list, read once from the architectural title list's data file. An
// empty list leaves the boxes as free-text fields only.
void ModelA3Window::fillDrawingBoxes() {
    const QStringList titles =
        drawingTitleChoices(dataFilePath(drawingTitleFileName(DrawingTitleList::Architectural)));
    for (QComboBox* box : m_elab)
        box->addItems(titles);
}

// currentText of an editable box is its edit text, so a title that was typed but is not in the
// list is saved as typed.
ModelA3State ModelA3Window::state() const {
    ModelA3State values;
    values.txtPA = m_pa->text();
    values.Option1 = m_assignedBy[0]->isChecked();
    values.Option2 = m_assignedBy[1]->isChecked();
    values.Option3 = m_assignedBy[2]->isChecked();
    values.Check20 = m_check20->isChecked();
    values.Check21 = m_check21->isChecked();
    values.Check22 = m_check22->isChecked();
    values.Check23 = m_check23->isChecked();
    values.Check1 = m_sameDrawings->isChecked();
    for (std::size_t i = 0; i < m_elab.size(); ++i)
        values.cmbElab[i] = m_elab[i]->currentText();
    return values;
}

// Controls are set field by field. The drawing boxes go through showDrawing so that a stored title
// selects its entry when one exists.
void ModelA3Window::restore(const ModelA3State& values) {
    m_pa->setText(values.txtPA);
    const std::array<bool, 3> assignedBy{values.Option1, values.Option2, values.Option3};
    // Options of one frame exclude each other only when one of them is ticked;
    // a state with none chosen clears the three.
    for (QRadioButton* option : m_assignedBy)
        option->setAutoExclusive(false);
    for (std::size_t i = 0; i < m_assignedBy.size(); ++i)
        m_assignedBy[i]->setChecked(assignedBy[i]);
    // Exclusivity is switched back on so that the user's own clicks again tick only one option of
    // the frame.
    for (QRadioButton* option : m_assignedBy)
        option->setAutoExclusive(true);
    m_check20->setChecked(values.Check20);
    m_check21->setChecked(values.Check21);
    m_check22->setChecked(values.Check22);
    m_check23->setChecked(values.Check23);
    m_sameDrawings->setChecked(values.Check1);
    for (std::size_t i = 0; i < m_elab.size(); ++i)
        showDrawing(m_elab[i], values.cmbElab[i]);
}

// Focus starts on the public administration field, the first field of the first frame.
QWidget* ModelA3Window::initialFocus() const {
    return m_pa;
}
