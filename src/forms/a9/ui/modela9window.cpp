#include "forms/a9/ui/modela9window.h"

#include "core/program/windowcatalog.h"
#include "forms/a9/modela9form.h"
#include "ui/fieldconventions.h"
#include "ui/formwidgets.h"
#include "ui/printing/printdispatch.h"
#include "ui/twips.h"
#include "ui/wrappingbuttons.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Heights of the controls and the places shared by the code frames, in twips.
constexpr int RowHeight = 300;
constexpr int LineHeight = 285;
constexpr int CodeFrameX = 120;
constexpr int CodeFrameWidth = 8400;
constexpr int SideFrameX = 8700;
constexpr int SideFrameWidth = 6060;
constexpr int FrameGap = 90;
constexpr int AmountLabelX = 4920;
constexpr int AmountX = 6960;
constexpr int AmountWidth = 1200;

// A label taller than a row wraps its caption.
QLabel* addWrappingLabel(QWidget* frame, const QString& text, const QRect& rect,
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel* label = addLabel(frame, text, rect, alignment);
    label->setWordWrap(rect.height() > twipsToPixels(RowHeight));
    return label;
}

// The label naming the works of a code: light yellow, with a single border.
QLabel* addWorksLabel(QWidget* frame, const QString& text, const QRect& rect) {
    QLabel* label = addWrappingLabel(frame, text, rect, Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setIndent(3);
    label->setAutoFillBackground(true);
    QPalette yellow = label->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    label->setPalette(yellow);
    return label;
}

QString option(int number) {
    return QStringLiteral("Option%1").arg(number);
}

QString check(int number) {
    return QStringLiteral("Check%1").arg(number);
}

const QString VolumeHelp =
    QStringLiteral("Indicare il volume strutturale dell'opera oggetto dei lavori.");
const QString AmountHelp = QStringLiteral(
    "Indicare il valore del contributo. Per le opere di cui al codice identificativo A1 o B1 "
    "viene calcolata automaticamente una volta inserito il volume. Per gli altri viene "
    "calcolato automaticamente una volta selezionati.");

const QString AmountCaption = QStringLiteral("Valore del contributo [€]");

} // namespace

ModelA9Window::ModelA9Window(QWidget* parent)
    : FormWindow(ModelA9Form::WindowName, modelA9Fields().controls(), parent) {
    setFont(formFont(11, false));
    resize(twipsToPixels(14880), twipsToPixels(9495));
    buildCodeFrames();
    buildSideFrames();
    setUpHelp();
    restore(ModelA9State{});
    connectRules();
}

ModelA9Window::~ModelA9Window() = default;

void ModelA9Window::buildCodeFrames() {
    enum class Row { Volume, Tick, Typed };
    struct CodeFrame {
        const char* caption;
        const char* works;
        int worksLines;
        Row row;
        int index;               // of the code (volume code, tick) or amount
        const char* tickCaption; // ticked codes
    };
    // Captions as the window has always shown them, misspellings included.
    static const CodeFrame frames[] = {
        {"Codice identificativo A", "Nuove costruzioni - Varianti con incremento di volume", 1,
         Row::Volume, 0, nullptr},
        {"Codice identificativo B",
         "Adeguamento sismico - miglioramento sismico . sopraelevazioni - ampliamenti con "
         "opere strutturalmente connesse all'esistenza.",
         2, Row::Volume, 1, nullptr},
        {"Codice indentificativo C",
         "Riparazione o intervento locale - altri lavori minori (quantificabili per volumetria)", 1,
         Row::Tick, 0, "Selezione"},
        {"Codice identificativo D",
         "Riparazione o intervento locale - altri lavori minori (non quantificabili per "
         "volumetria",
         1, Row::Tick, 1, "Selezione"},
        {"Codice identificativo E", "Lavori non quantificabili come minori", 1, Row::Tick, 2,
         "Selezione"},
        {"Codice identificativo F", "Varianti sostanziali senza incremento di volumetria.", 1,
         Row::Typed, 5, nullptr},
        {"Codice identificatigo G", "Altro", 1, Row::Tick, 3, "Seleziona"},
    };
    static const std::array<TickedCode, 4> tickedCodes{TickedCode::C, TickedCode::D, TickedCode::E,
                                                       TickedCode::G};

    int top = 120;
    for (const CodeFrame& codeFrame : frames) {
        const int worksHeight = codeFrame.worksLines * RowHeight;
        const int row = 270 + worksHeight + 120;
        const int height = row + RowHeight + 150;
        QGroupBox* frame = addFrame(this, QString::fromUtf8(codeFrame.caption),
                                    twips(CodeFrameX, top, CodeFrameWidth, height));
        addWorksLabel(frame, QString::fromUtf8(codeFrame.works),
                      twips(120, 270, CodeFrameWidth - 240, worksHeight));

        int amount = 0;
        switch (codeFrame.row) {
        case Row::Volume: {
            const auto code = codeFrame.index == 0 ? VolumeCode::A : VolumeCode::B;
            amount = amountIndex(code);
            addWrappingLabel(frame, QStringLiteral("Volume [mc]"),
                             twips(120, row, 1050, RowHeight));
            m_volumes[std::size_t(codeFrame.index)] =
                addTextBox(frame, QStringLiteral("txtvolume%1").arg(codeFrame.index + 1),
                           twips(1200, row, 900, RowHeight), 0);
            auto* group = new QButtonGroup(frame);
            m_classGroups[std::size_t(codeFrame.index)] = group;
            const QChar letter = code == VolumeCode::A ? u'A' : u'B';
            for (int k = 0; k < VolumeClassCount; ++k) {
                QRadioButton* button = addOption(frame, option(5 + 4 * codeFrame.index + k),
                                                 letter + QString::number(k + 1),
                                                 twips(2220 + 660 * k, row, 600, RowHeight));
                group->addButton(button);
                m_classes[std::size_t(codeFrame.index)][std::size_t(k)] = button;
            }
            break;
        }
        case Row::Tick:
            amount = amountIndex(tickedCodes[std::size_t(codeFrame.index)]);
            m_ticks[std::size_t(codeFrame.index)] = addCheck(
                frame, check(codeFrame.index + 1), QString::fromUtf8(codeFrame.tickCaption),
                twips(120, row, 1500, RowHeight));
            break;
        case Row::Typed:
            amount = codeFrame.index;
            addWrappingLabel(
                frame,
                QStringLiteral("50% del contributo versato in occasione dell'originaria "
                               "denuncia dei lavori"),
                twips(120, row, 6360, RowHeight));
            break;
        }
        if (codeFrame.row == Row::Typed)
            addWrappingLabel(frame, QStringLiteral("[€]"), twips(6480, row, 420, RowHeight),
                             Qt::AlignRight | Qt::AlignVCenter);
        else
            addWrappingLabel(frame, AmountCaption,
                             twips(AmountLabelX, row, AmountX - AmountLabelX - 90, RowHeight),
                             Qt::AlignRight | Qt::AlignVCenter);
        m_amounts[std::size_t(amount)] =
            addTextBox(frame, QStringLiteral("txtcontr(%1)").arg(amount),
                       twips(AmountX, row, AmountWidth, RowHeight), 0);
        top += height + FrameGap;
    }
}

void ModelA9Window::buildSideFrames() {
    const auto optionRow = [](int line) { return 300 + 330 * line; };

    QGroupBox* category = addFrame(this, QStringLiteral("Categoria lavori"),
                                   twips(SideFrameX, 120, SideFrameWidth, 1740));
    const char* categories[] = {"Lavori quantificabili in volumetria",
                                "Lavori NON quantificabili per volumetria",
                                "Varianti senza incremento di volumetria", "Altro"};
    for (int i = 0; i < 4; ++i)
        m_category[std::size_t(i)] =
            addOption(category, option(i + 1), QString::fromUtf8(categories[i]),
                      twips(240, optionRow(i), SideFrameWidth - 480, LineHeight));

    QGroupBox* doubling = addFrame(this, QStringLiteral("Raddoppio importo"),
                                   twips(SideFrameX, 1980, SideFrameWidth, 1020));
    m_doubling[0] =
        addOption(doubling, option(13),
                  QStringLiteral("L'importo va raddoppiato perchè i lavori sono in sanatoria"),
                  twips(240, optionRow(0), SideFrameWidth - 480, LineHeight));
    m_doubling[1] = addOption(doubling, option(14), QStringLiteral("L'importo NON va raddoppiato"),
                              twips(240, optionRow(1), SideFrameWidth - 480, LineHeight));

    QGroupBox* totals = addFrame(this, QStringLiteral("Contributi totali"),
                                 twips(SideFrameX, 3120, SideFrameWidth, 1380));
    addWrappingLabel(totals, QStringLiteral("Somma totale delle caselle dei contributi"),
                     twips(240, 330, 3900, RowHeight));
    m_sum = addTextBox(totals, QStringLiteral("txttot1"), twips(4320, 330, 1500, RowHeight), 0);
    addWrappingLabel(totals,
                     QStringLiteral("Importo totale contributo (compreso eventuale raddoppio)"),
                     twips(240, 720, 3900, 480));
    m_due = addTextBox(totals, QStringLiteral("txttot2"), twips(4320, 810, 1500, RowHeight), 0);

    QGroupBox* signer = addFrame(this, QStringLiteral("Chi fa l'asseverazione"),
                                 twips(SideFrameX, 4620, SideFrameWidth, 1020));
    const char* signers[] = {"Progettista architettonico", "Progettista strutturale",
                             "Rilevatore architettonico", "Verificatore strutturale"};
    for (int i = 0; i < 4; ++i)
        m_signer[std::size_t(i)] =
            addOption(signer, option(15 + i), QString::fromUtf8(signers[i]),
                      twips(i % 2 == 0 ? 240 : 3120, optionRow(i / 2), 2760, LineHeight));

    m_attached = addCheck(this, check(5), QStringLiteral("Si allega calcolo delle volumetrie"),
                          twips(SideFrameX + 120, 5790, SideFrameWidth - 240, RowHeight));

    addPrintAndExit(twips(10080, 6360, 1215, 615), twips(12000, 6360, 1215, 615));

    m_numberWarnings = addLabel(this, QString(), twips(SideFrameX, 7140, SideFrameWidth, 1200),
                                Qt::AlignLeft | Qt::AlignTop);
    m_numberWarnings->setObjectName(QStringLiteral("lblAvviso"));
    m_numberWarnings->setWordWrap(true);
    QPalette red = m_numberWarnings->palette();
    red.setColor(QPalette::WindowText, QColor(176, 0, 0));
    m_numberWarnings->setPalette(red);
    m_numberWarnings->hide();
}

void ModelA9Window::setUpHelp() {
    FieldConventions& conventions = fields();
    for (QLineEdit* volume : m_volumes)
        conventions.setHelp(volume, VolumeHelp);
    for (QLineEdit* amount : m_amounts)
        conventions.setHelp(amount, AmountHelp);
    // The totals select their text but leave the status line as it is.
    conventions.watch(m_sum);
    conventions.watch(m_due);
}

void ModelA9Window::checkNumber(QLineEdit* field) {
    const QString warning = italianNumberWarning(field->text());
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base,
                     warning.isEmpty() ? QPalette().color(QPalette::Base) : QColor(255, 224, 224));
    field->setPalette(palette);
    if (!warning.isEmpty() && field->hasFocus())
        emit statusText(warning);

    QStringList warnings;
    for (QLineEdit* number : m_volumes)
        warnings << italianNumberWarning(number->text());
    for (QLineEdit* number : m_amounts)
        warnings << italianNumberWarning(number->text());
    warnings.removeAll(QString());
    m_numberWarnings->setText(warnings.join(u'\n'));
    m_numberWarnings->setVisible(!warnings.isEmpty());
}

void ModelA9Window::valuesShown() {
    // Values shown from a work file raise no change signal.
    for (QLineEdit* number : m_volumes)
        checkNumber(number);
    for (QLineEdit* number : m_amounts)
        checkNumber(number);
}

void ModelA9Window::connectRules() {
    for (QLineEdit* number : m_volumes)
        connect(number, &QLineEdit::textChanged, this, [this, number] { checkNumber(number); });
    for (QLineEdit* number : m_amounts)
        connect(number, &QLineEdit::textChanged, this, [this, number] { checkNumber(number); });
    for (std::size_t c = 0; c < m_volumes.size(); ++c) {
        const auto code = c == 0 ? VolumeCode::A : VolumeCode::B;
        connect(m_volumes[c], &QLineEdit::textChanged, this, [this, code](const QString& text) {
            runRule([&](ModelA9State& values) { changeVolume(values, code, text); });
        });
        for (std::size_t k = 0; k < m_classes[c].size(); ++k) {
            const int volumeClass = int(k) + 1;
            const auto choose = [this, code, volumeClass] {
                runRule([&](ModelA9State& values) { chooseClass(values, code, volumeClass); });
            };
            QRadioButton* option = m_classes[c][k];
            // Choosing from code (setChecked) and clicking an option already
            // chosen both count as a click.
            connect(option, &QRadioButton::toggled, this, [choose](bool on) {
                if (on)
                    choose();
            });
            connect(option, &QRadioButton::clicked, this, choose);
        }
    }

    static const std::array<TickedCode, 4> tickedCodes{TickedCode::C, TickedCode::D, TickedCode::E,
                                                       TickedCode::G};
    for (std::size_t i = 0; i < m_ticks.size(); ++i) {
        const TickedCode code = tickedCodes[i];
        connect(m_ticks[i], &QCheckBox::toggled, this, [this, code](bool ticked) {
            runRule([&](ModelA9State& values) { tickCode(values, code, ticked); });
        });
    }

    for (std::size_t i = 0; i < m_amounts.size(); ++i) {
        // The box already holds its new text: what is left is the totals.
        connect(m_amounts[i], &QLineEdit::textChanged, this,
                [this] { runRule([](ModelA9State& values) { recomputeTotals(values); }); });
    }

    for (std::size_t i = 0; i < m_doubling.size(); ++i) {
        const bool doubled = i == 0;
        const auto choose = [this, doubled] {
            runRule([&](ModelA9State& values) { chooseDoubling(values, doubled); });
        };
        connect(m_doubling[i], &QRadioButton::toggled, this, [choose](bool on) {
            if (on)
                choose();
        });
        connect(m_doubling[i], &QRadioButton::clicked, this, choose);
    }
}

void ModelA9Window::runRule(const std::function<void(ModelA9State&)>& rule) {
    if (showingValues())
        return;
    ModelA9State values = state();
    rule(values);
    restore(values);
}

QWidget* ModelA9Window::initialFocus() const {
    return m_volumes[0];
}

FormWindow* ModelA9Form::createWindow(const CommonDataSource&) {
    return new ModelA9Window;
}
