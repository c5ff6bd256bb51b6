/*
 * Builds the Model A5 window by hand from Qt widgets placed in twips. It has a frame with the
 * administration's name, a frame of four editable drawing lists, three radio buttons for the rules
 * followed, and the Stampa and Esci buttons. The constructor creates the controls first, then sets
 * the Enter chain and the help texts, then fills the lists, because the later steps need the
 * widgets stored in the members. state() reads every control into a ModelA5State and restore()
 * writes one back. Printing goes through the shared print dispatcher by window name.
 */
#include "forms/a5/modela5window.h"

#include "core/archives/drawingtitles.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "ui/fieldconventions.h"
#include "ui/formwidgets.h"
#include "ui/printing/printdispatch.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString DrawingHelp = QStringLiteral(
    "Indicare il contenuto dell'elaborato progettuale, oppure scegliere dall'elenco. Per "
    "modificare l'elenco utilizzare la finestra ARCHIVIO TAVOLE GRAFICHE.");
const QString PublicAdministrationHelp =
    QStringLiteral("Solo se il Geologo è dipendente di una Pubblica Amministrazione, indicare "
                   "quale amministrazione.");

} // namespace

ModelA5Window::ModelA5Window(QWidget* parent)
    : ChildWindow(WindowNames::ModelA5, parent) {
    setFont(formFont(11, false));
    // The size is given in twips, 14880 by 9495, and converted to pixels like every other geometry
    // in the window.
    resize(twipsToPixels(14880), twipsToPixels(9495));
    buildControls();
    setUpKeyboardAndHelp();
    // Filling comes last because it walks m_elab, which buildControls has only just populated.
    fillDrawingLists();
}

ModelA5Window::~ModelA5Window() = default;

void ModelA5Window::buildControls() {
    QGroupBox* employer =
        addFrame(this, QStringLiteral("Caso di dipendente da P.A."), twips(120, 240, 5775, 855));
    addLabel(employer, QStringLiteral("Pubblica amministrazione"), twips(240, 360, 1905, 285));
    m_pa = new QLineEdit(employer);
    m_pa->setObjectName(QStringLiteral("txtPA"));
    m_pa->setFont(formFont(11, false));
    m_pa->setGeometry(twips(2160, 360, 3375, 285));
    // The administration's name is capped at 55 characters, which caps txtPA in the state as well.
    m_pa->setMaxLength(55);

    QGroupBox* drawings =
        addFrame(this, QStringLiteral("Elaborati progettuali"), twips(120, 1440, 5775, 2655));
    // Each list sits 360 twips below the one before it, starting at 360: for i = 0..3, y is 360,
    // 720, 1080 and 1440 inside the drawings frame.
    for (int i = 0; i < int(m_elab.size()); ++i) {
        const int y = 360 + 360 * i;
        addLabel(drawings, QString::number(i + 1), twips(240, y, 200, 315));
        auto* list = new QComboBox(drawings);
        list->setObjectName(QStringLiteral("cmbElab(%1)").arg(i));
        list->setFont(formFont(11, false));
        list->setGeometry(twips(480, y, 3855, 315));
        // Any text may be typed, but typing never adds it to the entries.
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        m_elab[std::size_t(i)] = list;
    }

    QGroupBox* norms =
        addFrame(this, QStringLiteral("Normativa utilizzata"), twips(6120, 240, 6975, 855));
    // The three options share one row at y 360 in their frame; only x and width differ, and the
    // third is wider for its longer caption.
    const struct {
        const char* caption;
        int x, width;
    } options[] = {{"DM 14-1-2008", 240, 1455},
                   {"DM 14-9-2005", 2160, 1455},
                   {"Norme previgenti al DM2005", 3960, 2655}};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(options[i].caption), norms);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        option->setFont(formFont(11, false));
        option->setGeometry(twips(options[i].x, 360, options[i].width, 255));
        m_norms[std::size_t(i)] = option;
    }
    // The first option starts checked, matching the ModelA5State default where only Option1 is
    // true.
    m_norms[0]->setChecked(true);

    m_print = new QPushButton(QStringLiteral("Stampa"), this);
    m_print->setObjectName(QStringLiteral("Command1"));
    m_print->setGeometry(twips(7200, 2280, 1215, 615));
    // Enter on a focused button presses it, as the window's users expect.
    m_print->setAutoDefault(true);
    // The button does not call the layout directly: the dispatcher is asked to print the window by
    // its name.
    connect(m_print, &QPushButton::clicked, this,
            [this] { printDispatch().printWindow(windowName()); });

    m_exit = new QPushButton(QStringLiteral("Esci"), this);
    m_exit->setObjectName(QStringLiteral("Command2"));
    m_exit->setGeometry(twips(9120, 2280, 1215, 615));
    m_exit->setAutoDefault(true);
    // Esci only emits closeRequested; closing the window is left to whatever listens to that
    // signal.
    connect(m_exit, &QPushButton::clicked, this, &ChildWindow::closeRequested);
}

void ModelA5Window::setUpKeyboardAndHelp() {
    FieldConventions& conventions = fields();
    // Enter runs down the four lists and on to "Stampa".
    conventions.setChain({m_elab[0], m_elab[1], m_elab[2], m_elab[3]}, m_print);
    for (QComboBox* list : m_elab)
        conventions.setHelp(list, DrawingHelp);
    conventions.setHelp(m_pa, PublicAdministrationHelp);
}

void ModelA5Window::fillDrawingLists() {
    const QStringList titles =
        drawingTitleChoices(dataFilePath(drawingTitleFileName(DrawingTitleList::Geological)));
    for (QComboBox* list : m_elab) {
        list->addItems(titles);
        // The lists show no text until the user picks or types one.
        list->setCurrentIndex(-1);
    }
}

// With editable lists, currentText gives whatever is typed even if it is not in the list, and
// gives an empty string when nothing is picked or typed.
ModelA5State ModelA5Window::state() const {
    ModelA5State values;
    values.txtPA = m_pa->text();
    for (std::size_t i = 0; i < m_elab.size(); ++i)
        values.cmbElab[i] = m_elab[i]->currentText();
    values.Option1 = m_norms[0]->isChecked();
    values.Option2 = m_norms[1]->isChecked();
    values.Option3 = m_norms[2]->isChecked();
    return values;
}

void ModelA5Window::restore(const ModelA5State& values) {
    m_pa->setText(values.txtPA);
    for (std::size_t i = 0; i < m_elab.size(); ++i) {
        QComboBox* list = m_elab[i];
        // findText returns -1 for a typed document that is not among the titles, which clears the
        // selection. setEditText runs afterwards so the stored text still shows. The reverse order
        // would let the index change wipe it.
        list->setCurrentIndex(list->findText(values.cmbElab[i], Qt::MatchExactly));
        list->setEditText(values.cmbElab[i]);
    }
    const std::array<bool, 3> chosen{values.Option1, values.Option2, values.Option3};
    for (std::size_t i = 0; i < m_norms.size(); ++i)
        m_norms[i]->setChecked(chosen[i]);
}

QWidget* ModelA5Window::initialFocus() const {
    // Focus starts on the administration's name, which is not in the Enter chain that runs through
    // the lists.
    return m_pa;
}
