/*
 * Builds the Model A9 entry window from a description and keeps its fee rules live as the user
 * types. description() stacks the seven code frames down the left side. On the right it places the
 * category, doubling, totals and signer frames, then the volumes check, the buttons and the
 * warning line. The constructor finds the created widgets by their control names, connects the
 * rules and checks the shown numbers once. Each edit goes through runRule, which copies the window
 * state, applies one fee rule and restores the result. checkNumber tints a badly written volume or
 * amount and gathers every such warning into lblAvviso.
 */
#include "forms/a9/ui/modela9window.h"

#include "forms/a9/modela9form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// A volume and an amount take as many figures as any work needs, and fit
// the lines the form prints them on.
constexpr int VolumeLength = 15;
constexpr int AmountLength = 15;

// Heights of the controls and the places shared by the code frames, in twips.
constexpr int RowHeight = 300;
constexpr int LineHeight = 285;
// The code frames end at 120 + 8400 = 8520, which leaves 180 twips before the side frames start at
// SideFrameX 8700.
constexpr int CodeFrameX = 120;
constexpr int CodeFrameWidth = 8400;
constexpr int SideFrameX = 8700;
constexpr int SideFrameWidth = 6060;
constexpr int FrameGap = 90;
constexpr int AmountLabelX = 4920;
// Inside a code frame, the amount box runs from 6960 to 8160, within the frame's width of 8400.
constexpr int AmountX = 6960;
constexpr int AmountWidth = 1200;

// Option names follow the Option<n> pattern of the work file, so the numbers built here must match
// those registered in modelA9Fields.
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

// A label taller than a row wraps its caption.
FormControl label(const QString& caption, const QRect& place, const QString& frame,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    // Wrapping is on exactly when the place is taller than one row. The 480-high total caption
    // wraps, while 300-high captions do not.
    return FormControl::label(caption, place, frame, alignment, place.height() > RowHeight);
}

// The order matches Check1 to Check4: index 3 is code G, because code F has no tick.
const std::array<TickedCode, 4> TickedCodes{TickedCode::C, TickedCode::D, TickedCode::E,
                                            TickedCode::G};

void addCodeFrames(FormWindowDescription& window) {
    using C = FormControl;
    enum class Row { Volume, Tick, Typed };
    struct CodeFrame {
        const char* caption;
        const char* works;
        int worksLines;
        Row row;
        int index;               // of the code (volume code, tick) or amount
        const char* tickCaption; // ticked codes
    };
    // The array order fixes the frames' order from top to bottom. For Volume frames, index selects
    // the code (0 for A, 1 for B). For Tick frames it is the position in TickedCodes and names
    // Check<index+1>. For code F it is the txtcontr slot 5 directly.
    static const CodeFrame frames[] = {
        {"Codice identificativo A", "Nuove costruzioni - Varianti con incremento di volume", 1,
         Row::Volume, 0, nullptr},
        {"Codice identificativo B",
         "Adeguamento sismico - miglioramento sismico, sopraelevazioni - ampliamenti con "
         "opere strutturalmente connesse all'esistenza.",
         2, Row::Volume, 1, nullptr},
        {"Codice identificativo C",
         "Riparazione o intervento locale - altri lavori minori (quantificabili per volumetria)", 1,
         Row::Tick, 0, "Selezione"},
        {"Codice identificativo D",
         "Riparazione o intervento locale - altri lavori minori (non quantificabili per "
         "volumetria)",
         1, Row::Tick, 1, "Selezione"},
        {"Codice identificativo E", "Lavori non quantificabili come minori", 1, Row::Tick, 2,
         "Selezione"},
        {"Codice identificativo F", "Varianti sostanziali senza incremento di volumetria.", 1,
         Row::Typed, 5, nullptr},
        {"Codice identificativo G", "Altro", 1, Row::Tick, 3, "Seleziona"},
    };

    // top moves down the left column as each frame is added.
    int top = 120;
    for (const CodeFrame& codeFrame : frames) {
        const QString frame = QString::fromUtf8(codeFrame.caption);
        const int worksHeight = codeFrame.worksLines * RowHeight;
        // For a one-line works caption, worksHeight is 300, row is 270 + 300 + 120 = 690 and
        // height is 690 + 300 + 150 = 1140. Code B's two-line caption gives row 990 and height
        // 1440.
        const int row = 270 + worksHeight + 120;
        const int height = row + RowHeight + 150;
        window.controls << C::frame(frame, QRect(CodeFrameX, top, CodeFrameWidth, height))
                        << C::boxedLabel(QString::fromUtf8(codeFrame.works),
                                         QRect(120, 270, CodeFrameWidth - 240, worksHeight), frame);

        int amount = 0;
        switch (codeFrame.row) {
        case Row::Volume: {
            const auto code = codeFrame.index == 0 ? VolumeCode::A : VolumeCode::B;
            amount = amountIndex(code);
            window.controls << label(QStringLiteral("Volume [mc]"),
                                     QRect(120, row, 1050, RowHeight), frame)
                            << C::text(QStringLiteral("txtvolume%1").arg(codeFrame.index + 1),
                                       QRect(1200, row, 900, RowHeight), frame, VolumeLength,
                                       VolumeHelp);
            const QChar letter = code == VolumeCode::A ? u'A' : u'B';
            QStringList classes;
            for (int k = 0; k < VolumeClassCount; ++k) {
                // Class options are numbered from 5 in blocks of four per code. Code A (index 0)
                // uses Option5 to Option8, and code B (index 1) uses Option9 to Option12, with k
                // from 0 to 3.
                const QString name = option(5 + 4 * codeFrame.index + k);
                window.controls << C::option(name, letter + QString::number(k + 1),
                                             QRect(2220 + 660 * k, row, 600, RowHeight), frame);
                classes << name;
            }
            // The four class options of one code are registered together as one group, separate
            // from the other code's classes.
            window.exclusiveGroups << classes;
            break;
        }
        case Row::Tick:
            // Tick frame indexes 0 to 3 map through TickedCodes to codes C, D, E and G.
            // amountIndex of that code picks which txtcontr box sits in the frame.
            amount = amountIndex(TickedCodes[std::size_t(codeFrame.index)]);
            window.controls << C::check(check(codeFrame.index + 1),
                                        QString::fromUtf8(codeFrame.tickCaption),
                                        QRect(120, row, 1500, RowHeight), frame);
            break;
        case Row::Typed:
            // Code F has no code value to look up, so its amount slot is the stored index 5, the
            // box the layout prints beside code F.
            amount = codeFrame.index;
            window.controls << label(QStringLiteral("50% del contributo versato in occasione "
                                                    "dell'originaria denuncia dei lavori"),
                                     QRect(120, row, 6360, RowHeight), frame);
            break;
        }
        // Code F's long caption runs up to 6480, so it gets a short [€] label ending at 6900, just
        // before the box at 6960. The other frames share AmountCaption, which runs from 4920 and
        // is 6960 − 4920 − 90 = 1950 wide.
        if (codeFrame.row == Row::Typed)
            window.controls << label(QStringLiteral("[€]"), QRect(6480, row, 420, RowHeight), frame,
                                     Qt::AlignRight | Qt::AlignVCenter);
        else
            window.controls << label(
                AmountCaption, QRect(AmountLabelX, row, AmountX - AmountLabelX - 90, RowHeight),
                frame, Qt::AlignRight | Qt::AlignVCenter);
        window.controls << C::text(QStringLiteral("txtcontr(%1)").arg(amount),
                                   QRect(AmountX, row, AmountWidth, RowHeight), frame, AmountLength,
                                   AmountHelp);
        // Frames follow each other with a 90-twip gap. Code A, at 120 and 1140 high, puts code B's
        // top at 1350.
        top += height + FrameGap;
    }
}

void addSideFrames(FormWindowDescription& window) {
    using C = FormControl;
    const auto optionRow = [](int line) { return 300 + 330 * line; };

    const QString category = QStringLiteral("Categoria lavori");
    window.controls << C::frame(category, QRect(SideFrameX, 120, SideFrameWidth, 1740));
    const char* categories[] = {"Lavori quantificabili in volumetria",
                                "Lavori NON quantificabili per volumetria",
                                "Varianti senza incremento di volumetria", "Altro"};
    // The four category options are Option1 to Option4, one per line.
    for (int i = 0; i < 4; ++i)
        window.controls << C::option(option(i + 1), QString::fromUtf8(categories[i]),
                                     QRect(240, optionRow(i), SideFrameWidth - 480, LineHeight),
                                     category);

    const QString doubling = QStringLiteral("Raddoppio importo");
    window.controls
        << C::frame(doubling, QRect(SideFrameX, 1980, SideFrameWidth, 1020))
        << C::option(option(13),
                     QStringLiteral("L'importo va raddoppiato perché i lavori sono in sanatoria"),
                     QRect(240, optionRow(0), SideFrameWidth - 480, LineHeight), doubling)
        << C::option(option(14), QStringLiteral("L'importo NON va raddoppiato"),
                     QRect(240, optionRow(1), SideFrameWidth - 480, LineHeight), doubling);

    const QString totals = QStringLiteral("Contributi totali");
    window.controls << C::frame(totals, QRect(SideFrameX, 3120, SideFrameWidth, 1380))
                    << label(QStringLiteral("Somma totale delle caselle dei contributi"),
                             QRect(240, 330, 3900, RowHeight), totals)
                    << C::text(QStringLiteral("txttot1"), QRect(4320, 330, 1500, RowHeight), totals,
                               AmountLength)
                    << label(QStringLiteral(
                                 "Importo totale contributo (compreso eventuale raddoppio)"),
                             QRect(240, 720, 3900, 480), totals)
                    << C::text(QStringLiteral("txttot2"), QRect(4320, 810, 1500, RowHeight), totals,
                               AmountLength);

    const QString signer = QStringLiteral("Chi fa l'asseverazione");
    window.controls << C::frame(signer, QRect(SideFrameX, 4620, SideFrameWidth, 1020));
    const char* signers[] = {"Progettista architettonico", "Progettista strutturale",
                             "Rilevatore architettonico", "Verificatore strutturale"};
    // The signer options go two per line: even i at x 240, odd i at 3120, on line i/2. Option15
    // and Option16 share the first line, and Option17 and Option18 the second.
    for (int i = 0; i < 4; ++i)
        window.controls << C::option(
            option(15 + i), QString::fromUtf8(signers[i]),
            QRect(i % 2 == 0 ? 240 : 3120, optionRow(i / 2), 2760, LineHeight), signer);

    window.controls << C::check(check(5), QStringLiteral("Si allega calcolo delle volumetrie"),
                                QRect(SideFrameX + 120, 5790, SideFrameWidth - 240, RowHeight), {});
    window.print = QRect(10080, 6360, 1215, 615);
    window.exit = QRect(12000, 6360, 1215, 615);
    window.controls << C::warningLine(QStringLiteral("lblAvviso"),
                                      QRect(SideFrameX, 7140, SideFrameWidth, 1200));
}

FormWindowDescription description() {
    FormWindowDescription window;
    addCodeFrames(window);
    addSideFrames(window);
    window.initialFocus = QStringLiteral("txtvolume1");
    return window;
}

} // namespace

// The starting values are those of a default ModelA9State, so the window opens with Option1,
// Option14, Option16 and Check5 chosen.
ModelA9Window::ModelA9Window(QWidget* parent)
    : DescribedFormWindow(ModelA9Form::WindowName, modelA9Fields().controls(), description(),
                          modelA9Fields().toValues(ModelA9State{}), {}, parent) {
    // Widgets are looked up by the names description() gave them. The class lookup uses the same 5
    // + 4c + k numbering as addCodeFrames.
    for (std::size_t c = 0; c < m_volumes.size(); ++c) {
        m_volumes[c] = findChild<QLineEdit*>(QStringLiteral("txtvolume%1").arg(c + 1));
        for (std::size_t k = 0; k < m_classes[c].size(); ++k)
            m_classes[c][k] = findChild<QRadioButton*>(option(int(5 + 4 * c + k)));
    }
    for (std::size_t i = 0; i < m_ticks.size(); ++i)
        m_ticks[i] = findChild<QCheckBox*>(check(int(i + 1)));
    for (std::size_t i = 0; i < m_amounts.size(); ++i)
        m_amounts[i] = findChild<QLineEdit*>(QStringLiteral("txtcontr(%1)").arg(i));
    for (std::size_t i = 0; i < m_doubling.size(); ++i)
        m_doubling[i] = findChild<QRadioButton*>(option(int(13 + i)));
    m_numberWarnings = findChild<QLabel*>(QStringLiteral("lblAvviso"));
    // Every pointer, lblAvviso included, is found before valuesShown runs, because checkNumber
    // reads the volume and amount boxes and writes to m_numberWarnings.
    connectRules();
    valuesShown();
}

ModelA9Window::~ModelA9Window() = default;

// A bad number tints the box pale red, and a good one restores the default base colour. The status
// text is sent only for the box that has focus, while lblAvviso lists the warnings of all volumes
// and amounts and hides when there are none.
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
    // Well-written numbers give empty warnings, which are dropped here so they leave no blank
    // lines in the label.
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
    // Each volume box feeds changeVolume for its own code, and each class option feeds chooseClass
    // with classes numbered 1 to 4.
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

    // A tick toggled either way runs tickCode with the tick's new state, so clearing a tick also
    // passes through the fee rule.
    for (std::size_t i = 0; i < m_ticks.size(); ++i) {
        const TickedCode code = TickedCodes[i];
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
        // m_doubling[0] is Option13 (doubled) and m_doubling[1] is Option14 (not doubled).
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

// While showingValues() is true the rule is skipped, so values shown from a work file are never
// recomputed. Otherwise the rule edits a copy of the whole state, and restore writes the result
// back to the controls.
void ModelA9Window::runRule(const std::function<void(ModelA9State&)>& rule) {
    if (showingValues())
        return;
    ModelA9State values = state();
    rule(values);
    restore(values);
}

// The common data source is not used. The window is created without a parent.
FormWindow* ModelA9Form::createWindow(const CommonDataSource&) {
    return new ModelA9Window;
}
