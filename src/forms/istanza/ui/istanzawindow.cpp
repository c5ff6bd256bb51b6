/*
 * Lays out the minor-works request window and ties its controls to the fee rules. description()
 * places every control by name at fixed coordinates, and each frame's children name that frame's
 * caption as their parent. The constructor hands this layout, the control table of istanzaFields()
 * and a default IstanzaState to DescribedFormWindow. connectRules() then wires the controls'
 * signals to rules, and through runRule each rule reads the whole state, changes it and writes it
 * back.
 */
#include "forms/istanza/ui/istanzawindow.h"

#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "forms/istanza/istanzaform.h"
#include "forms/shared/ui/minorworkswindowparts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int RowHeight = 285;

// Each frame's caption is also the parent key of its child controls, so a single constant keeps a
// frame and its contents together.
const QString AnnexFrame = QStringLiteral("Allegati");
const QString FrameA = QStringLiteral("Codice identificativo A");
const QString FrameB = QStringLiteral("Codice identificativo B");
const QString TickFrame = QStringLiteral("Codici identificativi C, D, E");
const QString DoublingFrame = QStringLiteral("Raddoppio importo");
const QString TotalsFrame = QStringLiteral("Contributo per lavori minori");

const QString VolumeHelp =
    QStringLiteral("Indicare il volume strutturale dell'opera oggetto dei lavori.");
const QString AmountHelp = QStringLiteral(
    "Indicare il valore del contributo per lavori minori. Per i codici A e B viene calcolato "
    "una volta inserito il volume, per gli altri una volta selezionati.");

QString option(int number) {
    return QStringLiteral("Option%1").arg(number);
}

// Names the amount box of code index 0 to 4 (A to E), the names under which istanzaFields binds
// the txtcontr array.
QString amountBox(int index) {
    return QStringLiteral("txtcontr(%1)").arg(index);
}

// Code A or B: the volume, its four classes and the amount.
void addVolumeCode(FormWindowDescription& window, const QString& frame, int top, int code) {
    using C = FormControl;
    // Code 0 is A and code 1 is B, so the volume box is txtvolume1 or txtvolume2 and the amount
    // box is txtcontr(0) or txtcontr(1).
    const QChar letter = code == 0 ? u'A' : u'B';
    window.controls << C::frame(frame, QRect(7440, top, 7320, 735))
                    << C::label(QStringLiteral("Volume [mc]"), QRect(120, 300, 1050, RowHeight),
                                frame)
                    << C::text(QStringLiteral("txtvolume%1").arg(code + 1),
                               QRect(1200, 300, 900, RowHeight), frame, 15, VolumeHelp);
    // Class options are named Option(5 + 4 * code + k), so code A takes Option5 to Option8 and
    // code B Option9 to Option12, groups 2 and 3 of istanzaFields. For k = 3 the option starts at
    // x = 2220 + 1980 = 4200 and ends at 4800, before the amount label at 4920.
    for (int k = 0; k < VolumeClassCount; ++k)
        window.controls << C::option(option(5 + 4 * code + k), letter + QString::number(k + 1),
                                     QRect(2220 + 660 * k, 300, 600, RowHeight), frame);
    window.controls << C::label(QStringLiteral("Contributo [€]"), QRect(4920, 300, 1200, RowHeight),
                                frame, Qt::AlignRight | Qt::AlignVCenter)
                    << C::text(amountBox(code), QRect(6180, 300, 1000, RowHeight), frame, 15,
                               AmountHelp);
    window.chain << QStringLiteral("txtvolume%1").arg(code + 1) << amountBox(code);
}

FormWindowDescription description() {
    using C = FormControl;
    FormWindowDescription window;
    addMinorWorksItem(window, 120);
    window.controls << C::frame(AnnexFrame, QRect(120, 2040, 7200, 1620));
    const char* annexes[] = {
        "Progetto delle opere strutturali", "Mod. A10 - Asseverazione del collaudatore",
        "Ricevuta del versamento del contributo", "Documenti di riconoscimento dei committenti"};
    // The annexes become Check4 to Check7, one every 315 units down the frame, in the order of
    // IstanzaState's annex members.
    for (int i = 0; i < 4; ++i)
        window.controls << C::check(QStringLiteral("Check%1").arg(4 + i),
                                    QString::fromUtf8(annexes[i]),
                                    QRect(240, 300 + 315 * i, 6800, 255), AnnexFrame,
                                    QStringLiteral("Segnare i documenti allegati all'istanza."));

    // The right-hand frames stack with a gap of 90: code A starts at 120 and is 735 high, so it
    // ends at 855 and code B starts at 945. The ticks follow at 1770, the doubling at 3075 and the
    // totals at 4080.
    addVolumeCode(window, FrameA, 120, 0);
    addVolumeCode(window, FrameB, 945, 1);

    window.controls << C::frame(TickFrame, QRect(7440, 1770, 7320, 1215));
    const char* ticks[] = {"Codice C - riparazione o intervento locale (quantificabile)",
                           "Codice D - riparazione o intervento locale (non quantificabile)",
                           "Codice E - lavori non quantificabili come minori"};
    // Check1 to Check3 tick codes C, D and E, each beside its amount box txtcontr(2) to
    // txtcontr(4).
    for (int i = 0; i < 3; ++i)
        window.controls << C::check(QStringLiteral("Check%1").arg(i + 1),
                                    QString::fromUtf8(ticks[i]),
                                    QRect(120, 300 + 300 * i, 5940, 255), TickFrame)
                        << C::text(amountBox(i + 2), QRect(6180, 300 + 300 * i, 1000, RowHeight),
                                   TickFrame, 15, AmountHelp);
    for (int i = 0; i < 3; ++i)
        window.chain << amountBox(i + 2);

    window.controls
        << C::frame(DoublingFrame, QRect(7440, 3075, 7320, 915))
        << C::option(option(13),
                     QStringLiteral("L'importo va raddoppiato perché i lavori sono in sanatoria"),
                     QRect(240, 270, 6900, RowHeight), DoublingFrame)
        << C::option(option(14), QStringLiteral("L'importo NON va raddoppiato"),
                     QRect(240, 570, 6900, RowHeight), DoublingFrame)
        << C::frame(TotalsFrame, QRect(7440, 4080, 7320, 1320))
        << C::label(QStringLiteral("Somma dei contributi [€]"), QRect(120, 300, 4200, RowHeight),
                    TotalsFrame)
        << C::text(QStringLiteral("txttot1"), QRect(6180, 300, 1000, RowHeight), TotalsFrame, 12)
        << C::label(QStringLiteral("Importo totale (compreso eventuale raddoppio) [€]"),
                    QRect(120, 630, 5900, RowHeight), TotalsFrame)
        << C::text(QStringLiteral("txttot2"), QRect(6180, 630, 1000, RowHeight), TotalsFrame, 12)
        << C::label(QStringLiteral("Ricevuta del versamento (n. e data)"),
                    QRect(120, 960, 3000, RowHeight), TotalsFrame)
        << C::text(QStringLiteral("txtversamento"), QRect(3180, 960, 4000, RowHeight), TotalsFrame,
                   60,
                   QStringLiteral("Indicare il numero e la data della ricevuta del versamento."));
    window.chain << QStringLiteral("txtversamento");
    window.initialFocus = QStringLiteral("txtvoce");
    window.print = QRect(10080, 5580, 1215, 615);
    window.exit = QRect(12000, 5580, 1215, 615);
    return window;
}

} // namespace

// The starting values come from a default IstanzaState, so the window opens with the not-doubled
// option and all four annexes ticked.
IstanzaWindow::IstanzaWindow(const CommonDataSource& commonData, QWidget* parent)
    : DescribedFormWindow(IstanzaForm::WindowName, istanzaFields().controls(), description(),
                          istanzaFields().toValues(IstanzaState{}), commonData, parent) {
    // The missing-data line sits under the annex frame, which ends at 2040 + 1620 = 3660, and
    // judges the state with istanzaMissing.
    addMissingDataLine(stateRule(istanzaFields(), istanzaMissing), commonData,
                       QRect(120, 3780, 7200, 900));
    // Rules are connected last because they find the controls by object name, and the controls
    // exist only once the base class has built the description.
    connectRules();
}

void IstanzaWindow::connectRules() {
    // Lookups by object name. A name that matches no control gives a null sender, and Qt then
    // refuses the connection with a warning.
    const auto text = [this](const QString& name) { return findChild<QLineEdit*>(name); };
    const auto button = [this](const QString& name) { return findChild<QAbstractButton*>(name); };
    for (const int c : {0, 1}) {
        const auto code = c == 0 ? VolumeCode::A : VolumeCode::B;
        connect(text(QStringLiteral("txtvolume%1").arg(c + 1)), &QLineEdit::textChanged, this,
                [this, code](const QString& typed) {
                    runRule([&](IstanzaState& v) { changeVolume(v, code, typed); });
                });
        for (int k = 0; k < VolumeClassCount; ++k) {
            const int volumeClass = k + 1;
            const auto choose = [this, code, volumeClass] {
                runRule([&](IstanzaState& v) { chooseClass(v, code, volumeClass); });
            };
            QAbstractButton* classOption = button(option(5 + 4 * c + k));
            // toggled(true) covers options set from code or from the keyboard. clicked covers a
            // click on the option already chosen, which emits no toggle. A click on an unchosen
            // option emits both signals, so the rule runs twice.
            connect(classOption, &QAbstractButton::toggled, this, [choose](bool on) {
                if (on)
                    choose();
            });
            connect(classOption, &QAbstractButton::clicked, this, choose);
        }
    }
    const TickedCode ticked[] = {TickedCode::C, TickedCode::D, TickedCode::E};
    for (int i = 0; i < 3; ++i) {
        const TickedCode code = ticked[i];
        connect(
            button(QStringLiteral("Check%1").arg(i + 1)), &QAbstractButton::toggled, this,
            [this, code](bool on) { runRule([&](IstanzaState& v) { tickCode(v, code, on); }); });
    }
    for (int i = 0; i < 5; ++i)
        connect(text(amountBox(i)), &QLineEdit::textChanged, this,
                [this] { runRule([](IstanzaState& v) { recomputeTotals(v); }); });
    // Option13 asks for doubling and Option14 does not; both get the same toggled-plus-clicked
    // pair as the class options.
    for (const int number : {13, 14}) {
        const bool doubled = number == 13;
        const auto choose = [this, doubled] {
            runRule([&](IstanzaState& v) { chooseDoubling(v, doubled); });
        };
        connect(button(option(number)), &QAbstractButton::toggled, this, [choose](bool on) {
            if (on)
                choose();
        });
        connect(button(option(number)), &QAbstractButton::clicked, this, choose);
    }
}

void IstanzaWindow::runRule(const std::function<void(IstanzaState&)>& rule) {
    // Rules are skipped while showingValues() reports true, so writes made while values are being
    // shown set off no further rules.
    if (showingValues())
        return;
    // The rule works on a copy of the whole state, and restore() then writes every control back at
    // once, so a single rule can change several fields together.
    IstanzaState values = state();
    rule(values);
    restore(values);
}

FormWindow* IstanzaForm::createWindow(const CommonDataSource& commonData) {
    return new IstanzaWindow(commonData);
}
