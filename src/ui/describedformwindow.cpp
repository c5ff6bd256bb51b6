/*
 * Builds a form window from a FormWindowDescription. build() creates each described control in
 * order, with fonts chosen by face. setUpKeyboardAndHelp() then wires the typing chain, the
 * backward links, the help texts and select-on-focus. Only after that are the starting values set.
 * Buttons run their action on the current values and the common data and write the result back
 * into the form.
 */
#include "ui/describedformwindow.h"

#include "core/archives/drawingtitles.h"

#include "core/program/programvalues.h"
#include "ui/fieldconventions.h"
#include "ui/formwidgets.h"
#include "ui/practice/choicelist.h"
#include "ui/twips.h"
#include "ui/wrappingbuttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>

namespace {

// The compact face keeps each frame's caption on its top border, so that
// controls placed close under it lie inside the frame.
const char* const CompactFrameStyle =
    "QGroupBox { border: 1px solid palette(mid); border-radius: 2px;"
    " margin-top: 7px; padding-top: 0px; }"
    "QGroupBox::title { subcontrol-origin: margin;"
    " subcontrol-position: top left; left: 6px; padding: 0px 2px; }";

// The compact face keeps the size its windows were drawn for: their captions
// would not fit their places at the size of the other windows.
constexpr int CompactTextSize = 11;
constexpr int CompactCaptionSize = 13;

// The compact face uses a narrow font at fixed sizes; the other faces follow the program's text
// sizes.
QFont controlFont(FormFace face) {
    return face == FormFace::Compact ? narrowFormFont(CompactTextSize, false)
                                     : formFont(controlTextSize(), false);
}

QFont captionFont(FormFace face) {
    return face == FormFace::Compact ? narrowFormFont(CompactCaptionSize, true)
                                     : formFont(captionTextSize(), true);
}

// A boxed label needs autoFill for its yellow Window colour to be painted. A warning label has red
// text and starts hidden.
void dressLabel(QLabel* label, FormControl::Look look) {
    switch (look) {
    case FormControl::Look::Plain:
        break;
    case FormControl::Look::Boxed: {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setIndent(3);
        label->setAutoFillBackground(true);
        QPalette yellow = label->palette();
        yellow.setColor(QPalette::Window, QColor(255, 255, 192));
        label->setPalette(yellow);
        break;
    }
    case FormControl::Look::Warning: {
        QPalette red = label->palette();
        red.setColor(QPalette::WindowText, QColor(176, 0, 0));
        label->setPalette(red);
        label->hide();
        break;
    }
    }
}

} // namespace

DescribedFormWindow::DescribedFormWindow(const QString& windowName, QList<FormField> fields,
                                         const FormWindowDescription& description,
                                         const FormValues& atLoad, CommonDataSource commonData,
                                         QWidget* parent)
    : FormWindow(windowName, std::move(fields), parent)
    , m_commonData(std::move(commonData)) {
    setFont(controlFont(description.face));
    if (description.face == FormFace::Compact)
        setStyleSheet(QString::fromLatin1(CompactFrameStyle));
    // The size is given in twips, like every place in the description, and converted to pixels.
    resize(twipsToPixels(14880), twipsToPixels(9495));
    build(description);
    setUpKeyboardAndHelp(description);
    // This comes last, after build and the keyboard setup, so every named control exists when the
    // values are set.
    setValues(atLoad);
}

DescribedFormWindow::~DescribedFormWindow() = default;

void DescribedFormWindow::build(const FormWindowDescription& description) {
    using Kind = FormControl::Kind;
    // Every drawing box offers the same titles: one model serves them all,
    // rather than a copy of a possibly long list in each box.
    QStringListModel* titles = nullptr;
    // Without drawingTitles no model is made, and typing lists start with no entries.
    if (description.drawingTitles)
        titles = new QStringListModel(
            drawingTitleChoices(dataFilePath(drawingTitleFileName(*description.drawingTitles))),
            this);

    const FormFace face = description.face;
    QHash<QString, QWidget*> frames;
    for (const FormControl& control : description.controls) {
        // A control goes into its frame only if that frame was built earlier in the list; an
        // unknown or later frame leaves the control on the window itself.
        QWidget* parent = control.inFrame.isEmpty() ? this : frames.value(control.inFrame, this);
        const QRect place = twips(control.place);
        QWidget* built = nullptr;
        switch (control.kind) {
        case Kind::Frame:
            built = addFrame(parent, control.caption, place);
            built->setFont(captionFont(face));
            // Frames are found by caption, or by name when the caption is empty. If two frames
            // have the same key, the later one replaces the earlier in the hash.
            frames.insert(control.caption.isEmpty() ? control.name : control.caption, built);
            break;
        case Kind::Label: {
            QLabel* label = addLabel(parent, control.caption, place, control.alignment);
            label->setWordWrap(control.wrap);
            label->setObjectName(control.name);
            dressLabel(label, control.look);
            built = label;
            break;
        }
        case Kind::Text:
            built = addTextBox(parent, control.name, place, control.maxLength);
            break;
        case Kind::TypingList: {
            QComboBox* list = addTypingList(parent, control.name, place);
            // A list to type in takes a title as long as the lists of titles
            // keep, which every form that prints one has room for.
            list->lineEdit()->setMaxLength(
                control.maxLength > 0 ? control.maxLength : DrawingTitleRecord::MaxTitleBytes);
            if (titles)
                list->setModel(titles);
            // The lists show no text until the user picks or types one.
            list->setCurrentIndex(-1);
            built = list;
            break;
        }
        case Kind::ChoiceList: {
            auto* list = new ChoiceList(parent);
            list->setObjectName(control.name);
            list->setGeometry(place);
            list->setEntries(control.entries);
            built = list;
            break;
        }
        case Kind::Option:
            if (control.wrap) {
                auto* option = new WrappingRadioButton(control.caption, parent);
                option->setObjectName(control.name);
                option->setGeometry(place);
                built = option;
            } else {
                built = addOption(parent, control.name, control.caption, place);
            }
            break;
        case Kind::Check:
            built = addCheck(parent, control.name, control.caption, place);
            break;
        case Kind::Button: {
            auto* button = new QPushButton(control.caption, parent);
            button->setObjectName(control.name);
            button->setAutoDefault(true);
            button->setGeometry(place);
            built = button;
            // The action receives the current values and the common data, or a default CommonData
            // when no source was given. Its result replaces the form's values.
            connect(button, &QPushButton::clicked, this, [this, action = control.action] {
                setValues(action(values(), m_commonData ? m_commonData() : CommonData()));
            });
            break;
        }
        }
        // Frames keep the caption font set above; every other control takes the control font.
        if (control.kind != Kind::Frame)
            built->setFont(controlFont(face));
    }
    addPrintAndExit(twips(description.print), twips(description.exit));
    for (QPushButton* button : {printButton(), exitButton()}) {
        button->setFont(controlFont(face));
        // buttonsTakeEnter decides whether pressing Enter on a focused print or exit button clicks
        // it.
        button->setAutoDefault(description.buttonsTakeEnter);
    }
    // Each group is a QButtonGroup, which is exclusive by default, so only one of its named
    // buttons can be checked at a time, even across frames.
    for (const QStringList& names : description.exclusiveGroups) {
        auto* group = new QButtonGroup(this);
        for (const QString& name : names)
            group->addButton(findChild<QAbstractButton*>(name));
    }
}

void DescribedFormWindow::setUpKeyboardAndHelp(const FormWindowDescription& description) {
    FieldConventions& conventions = fields();
    const auto find = [this](const QString& name) { return findChild<QWidget*>(name); };
    QList<QWidget*> chain;
    for (const QString& name : description.chain)
        chain << find(name);
    // Chain members are found by object name, so a name missing from the controls gives a null
    // entry; the print button is passed along with the chain.
    conventions.setChain(chain, printButton());
    for (const auto& [from, to] : description.previous)
        conventions.setPrevious(find(from), find(to));
    for (const FormControl& control : description.controls) {
        if (!control.help.isEmpty())
            conventions.setHelp(find(control.name), control.help);
        // Every text box selects its text when it gets the focus, in the
        // chain or not.
        if (control.kind == FormControl::Kind::Text)
            conventions.watch(find(control.name));
    }
    // The initial focus is looked up by name, like every name here, among the controls build
    // created.
    m_initialFocus = find(description.initialFocus);
}
