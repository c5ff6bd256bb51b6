#include "forms/a6/modela6window.h"

#include "core/program/windowcatalog.h"
#include "ui/fieldconventions.h"
#include "ui/formwidgets.h"
#include "ui/printing/printdispatch.h"
#include "ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Heights of the controls, in twips.
constexpr int TextHeight = 285;
constexpr int OptionHeight = 255;

QLineEdit* addTextBox(QWidget* frame, const QString& name, const QRect& rect, int maxLength) {
    auto* edit = new QLineEdit(frame);
    edit->setObjectName(name);
    edit->setFont(formFont(11, false));
    edit->setGeometry(rect);
    edit->setMaxLength(maxLength);
    return edit;
}

QRadioButton* addOption(QWidget* frame, const QString& name, const QString& caption,
                        const QRect& rect) {
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    option->setFont(formFont(11, false));
    option->setGeometry(rect);
    return option;
}

// Ticks the options of one frame as given, none included: an exclusive
// option cannot be unticked while it is exclusive.
void setOptions(std::initializer_list<std::pair<QRadioButton*, bool>> options) {
    for (const auto& [option, chosen] : options)
        option->setAutoExclusive(false);
    for (const auto& [option, chosen] : options)
        option->setChecked(chosen);
    for (const auto& [option, chosen] : options)
        option->setAutoExclusive(true);
}

const QString TakingOverHelp = QStringLiteral(
    "Indicare il provvedimento sismico originario solo se si tratta di dichiarazione del DL "
    "subentrante ad un precedente DL.");
const QString TakingOverVariantHelp = QStringLiteral(
    "Indicare il provvedimento sismico in variante solo se si tratta di dichiarazione del DL "
    "subentrante ad un precedente DL.");

} // namespace

ModelA6Window::ModelA6Window(std::function<CommonData()> commonData, QWidget* parent)
    : ChildWindow(WindowNames::ModelA6, parent)
    , m_commonData(std::move(commonData)) {
    setFont(formFont(11, false));
    resize(twipsToPixels(14880), twipsToPixels(9495));
    buildControls();
    setUpKeyboardAndHelp();
    restore(ModelA6State{});
}

ModelA6Window::~ModelA6Window() = default;

void ModelA6Window::buildControls() {
    QGroupBox* acceptance =
        addFrame(this, QStringLiteral("Accettazione incarico"), twips(120, 120, 5775, 855));
    addLabel(acceptance, QStringLiteral("Data accettazione"), twips(240, 360, 1680, TextHeight));
    m_date =
        addTextBox(acceptance, QStringLiteral("txtdata"), twips(2040, 360, 1335, TextHeight), 10);

    QGroupBox* works = addFrame(this, QStringLiteral("I lavori strutturali risultano"),
                                twips(120, 1080, 5775, 855));
    m_options[0] = addOption(works, QStringLiteral("Option1"), QStringLiteral("Già iniziati"),
                             twips(240, 360, 2175, OptionHeight));
    m_options[1] =
        addOption(works, QStringLiteral("Option2"), QStringLiteral("Non ancora iniziati"),
                  twips(2640, 360, 2775, OptionHeight));

    QGroupBox* feasible =
        addFrame(this, QStringLiteral("Di ritenere realizzabili"), twips(120, 2040, 5775, 855));
    m_options[2] =
        addOption(feasible, QStringLiteral("Option3"), QStringLiteral("I lavori progettati"),
                  twips(240, 360, 2175, OptionHeight));
    m_options[3] = addOption(feasible, QStringLiteral("Option4"),
                             QStringLiteral("I lavori che restano da eseguire"),
                             twips(2640, 360, 3015, OptionHeight));

    QGroupBox* takingOver =
        addFrame(this, QStringLiteral("Caso di DL subentrante"), twips(6120, 120, 6135, 3360));
    constexpr int BoxX = 2160;
    constexpr int BoxWidth = 3735;
    // The labels wrap; their first line sits level with the text of the box.
    QLabel* original =
        addLabel(takingOver, QStringLiteral("Provvedimento sismico originario numero"),
                 twips(240, 525, BoxX - 420, 540), Qt::AlignLeft | Qt::AlignTop);
    QLabel* earlier = addLabel(
        takingOver, QStringLiteral("Precedenti provvedimenti sismici in variante/integrazione"),
        twips(240, 1125, BoxX - 420, 900), Qt::AlignLeft | Qt::AlignTop);
    original->setWordWrap(true);
    earlier->setWordWrap(true);
    m_original = addTextBox(takingOver, QStringLiteral("txtnorigine"),
                            twips(BoxX, 480, BoxWidth, TextHeight), 25);
    for (int i = 0; i < 4; ++i)
        m_previous[std::size_t(i)] =
            addTextBox(takingOver, QStringLiteral("txtnprec%1").arg(i + 1),
                       twips(BoxX, 1080 + 360 * i, BoxWidth, TextHeight), 25);
    m_copy = new QPushButton(QStringLiteral("Copia dalla finestra dei dati comuni"), takingOver);
    m_copy->setObjectName(QStringLiteral("Command4"));
    m_copy->setAutoDefault(true);
    m_copy->setFont(formFont(11, false));
    m_copy->setGeometry(twips(BoxX, 2640, BoxWidth, 495));
    connect(m_copy, &QPushButton::clicked, this, &ModelA6Window::copyFromCommonData);

    m_print = new QPushButton(QStringLiteral("Stampa"), this);
    m_print->setObjectName(QStringLiteral("Command1"));
    // Enter on a focused button presses it, as the window's users expect.
    m_print->setAutoDefault(true);
    m_print->setGeometry(twips(9480, 3720, 1215, 615));
    connect(m_print, &QPushButton::clicked, this,
            [this] { printDispatch().printWindow(windowName()); });

    m_exit = new QPushButton(QStringLiteral("Esci"), this);
    m_exit->setObjectName(QStringLiteral("Command2"));
    m_exit->setAutoDefault(true);
    m_exit->setGeometry(twips(11040, 3720, 1215, 615));
    connect(m_exit, &QPushButton::clicked, this, &ChildWindow::closeRequested);
}

void ModelA6Window::setUpKeyboardAndHelp() {
    FieldConventions& conventions = fields();
    // The authorisation numbers form a column that Enter and Down run down to
    // "Stampa"; Up climbs it and from the first number back to the date,
    // which itself moves nowhere.
    conventions.setChain({m_original, m_previous[0], m_previous[1], m_previous[2], m_previous[3]},
                         m_print);
    conventions.setPrevious(m_original, m_date);

    conventions.setHelp(m_options[0],
                        QStringLiteral("Alla data di accettazione dell'incarico conferito dal "
                                       "Committente i lavori risultano già iniziati."));
    conventions.setHelp(m_options[1],
                        QStringLiteral("Alla data di accettazione dell'incarico conferito dal "
                                       "Committente i lavori non risultano ancora iniziati."));
    conventions.setHelp(m_options[2],
                        QStringLiteral("Si ritiene realizzabili i lavori progettati."));
    conventions.setHelp(m_options[3],
                        QStringLiteral("In caso di subentro ad altro DL con lavori già iniziati "
                                       "si dichiara di aver preso atto delle opere "
                                       "effettivamente realizzate."));
    conventions.setHelp(m_date, QStringLiteral("Indicare la data di accettazione dell'incarico "
                                               "conferito dal Committente."));
    conventions.setHelp(m_original, TakingOverHelp);
    for (QLineEdit* previous : m_previous)
        conventions.setHelp(previous, TakingOverVariantHelp);
}

void ModelA6Window::copyFromCommonData() {
    ModelA6State values = state();
    copyAuthorisationNumbers(values, m_commonData ? m_commonData() : CommonData());
    m_original->setText(values.txtnorigine);
    m_previous[0]->setText(values.txtnprec1);
    m_previous[1]->setText(values.txtnprec2);
    m_previous[2]->setText(values.txtnprec3);
    m_previous[3]->setText(values.txtnprec4);
}

ModelA6State ModelA6Window::state() const {
    ModelA6State values;
    values.txtdata = m_date->text();
    values.Option1 = m_options[0]->isChecked();
    values.Option2 = m_options[1]->isChecked();
    values.Option3 = m_options[2]->isChecked();
    values.Option4 = m_options[3]->isChecked();
    values.txtnorigine = m_original->text();
    values.txtnprec1 = m_previous[0]->text();
    values.txtnprec2 = m_previous[1]->text();
    values.txtnprec3 = m_previous[2]->text();
    values.txtnprec4 = m_previous[3]->text();
    return values;
}

void ModelA6Window::restore(const ModelA6State& values) {
    m_date->setText(values.txtdata);
    setOptions({{m_options[0], values.Option1}, {m_options[1], values.Option2}});
    setOptions({{m_options[2], values.Option3}, {m_options[3], values.Option4}});
    m_original->setText(values.txtnorigine);
    m_previous[0]->setText(values.txtnprec1);
    m_previous[1]->setText(values.txtnprec2);
    m_previous[2]->setText(values.txtnprec3);
    m_previous[3]->setText(values.txtnprec4);
}

QWidget* ModelA6Window::initialFocus() const {
    return m_date;
}
