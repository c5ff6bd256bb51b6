#include "ui/describedformwindow.h"

#include "core/program/programvalues.h"
#include "ui/fieldconventions.h"
#include "ui/formwidgets.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStringListModel>

DescribedFormWindow::DescribedFormWindow(const QString& windowName, QList<FormField> fields,
                                         const FormWindowDescription& description,
                                         const FormValues& atLoad, CommonDataSource commonData,
                                         QWidget* parent)
    : FormWindow(windowName, std::move(fields), parent)
    , m_commonData(std::move(commonData)) {
    setFont(formFont(11, false));
    resize(twipsToPixels(14880), twipsToPixels(9495));
    build(description);
    setUpKeyboardAndHelp(description);
    setValues(atLoad);
}

DescribedFormWindow::~DescribedFormWindow() = default;

void DescribedFormWindow::build(const FormWindowDescription& description) {
    using Kind = FormControl::Kind;
    // Every drawing box offers the same titles: one model serves them all,
    // rather than a copy of a possibly long list in each box.
    QStringListModel* titles = nullptr;
    if (description.drawingTitles)
        titles = new QStringListModel(
            drawingTitleChoices(dataFilePath(drawingTitleFileName(*description.drawingTitles))),
            this);

    QHash<QString, QWidget*> frames;
    for (const FormControl& control : description.controls) {
        QWidget* parent = control.inFrame.isEmpty() ? this : frames.value(control.inFrame, this);
        const QRect place = twips(control.place);
        switch (control.kind) {
        case Kind::Frame:
            frames.insert(control.caption, addFrame(parent, control.caption, place));
            break;
        case Kind::Label:
            addLabel(parent, control.caption, place, control.alignment)->setWordWrap(control.wrap);
            break;
        case Kind::Text:
            addTextBox(parent, control.name, place, control.maxLength);
            break;
        case Kind::TypingList: {
            QComboBox* list = addTypingList(parent, control.name, place);
            if (titles)
                list->setModel(titles);
            // The lists show no text until the user picks or types one.
            list->setCurrentIndex(-1);
            break;
        }
        case Kind::Option:
            addOption(parent, control.name, control.caption, place);
            break;
        case Kind::Check:
            addCheck(parent, control.name, control.caption, place);
            break;
        case Kind::Button: {
            auto* button = new QPushButton(control.caption, parent);
            button->setObjectName(control.name);
            button->setAutoDefault(true);
            button->setFont(formFont(11, false));
            button->setGeometry(place);
            connect(button, &QPushButton::clicked, this, [this, action = control.action] {
                setValues(action(values(), m_commonData ? m_commonData() : CommonData()));
            });
            break;
        }
        }
    }
    addPrintAndExit(twips(description.print), twips(description.exit));
}

void DescribedFormWindow::setUpKeyboardAndHelp(const FormWindowDescription& description) {
    FieldConventions& conventions = fields();
    const auto find = [this](const QString& name) { return findChild<QWidget*>(name); };
    QList<QWidget*> chain;
    for (const QString& name : description.chain)
        chain << find(name);
    conventions.setChain(chain, printButton());
    for (const auto& [from, to] : description.previous)
        conventions.setPrevious(find(from), find(to));
    for (const FormControl& control : description.controls)
        if (!control.help.isEmpty())
            conventions.setHelp(find(control.name), control.help);
    m_initialFocus = find(description.initialFocus);
}
