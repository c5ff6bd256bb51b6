/*
 * Builds the common data window frame by frame, and records each field as a pair of a CommonData
 * member pointer and its control in m_texts, m_checks or m_lists, so that state() and restore()
 * read and write every field by walking those three lists. After the frames are built, the Enter
 * chain, tab order and help texts are set up by control name. The people lists are then filled
 * from the archives and the practice memory, and the stored data is restored into the filled
 * lists. A person chosen by the user goes through personChosen to choosePerson, which updates the
 * archive store and the practice memory; a failure there only warns. Paired check boxes clear each
 * other on the user's click only, and the close button asks before it emits closeRequested.
 */
#include "ui/practice/commondatawindow.h"

#include "ui/formwidgets.h"

#include "core/archives/archivestore.h"
#include "core/practice/rolelists.h"
#include "core/program/clock.h"
#include "core/program/programvalues.h"
#include "core/program/windowcatalog.h"
#include "ui/dialogs.h"
#include "ui/fieldconventions.h"
#include "ui/practice/choicelist.h"
#include "ui/twips.h"
#include "ui/wrappingbuttons.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <tuple>
#include <vector>

namespace {

// Heights of the controls, in twips; the layout gives only their places.
constexpr int TextHeight = 300;
constexpr int ListHeight = 315;
constexpr int CheckHeight = 300;
// Space between a label and the field it names.
constexpr int LabelGap = 60;

// Built on the first call and shared by every control of the window.
const QFont& regularFont() {
    static const QFont font = formFont(controlTextSize(), false);
    return font;
}

// A label ending just before the field it names, from `left` at the most.
QLabel* addLabelBefore(QWidget* frame, const QString& text, const QRect& field, int left) {
    // Keeps the field's top and height, so the label lines up with it; the right edge stops
    // LabelGap short of the field, e.g. a field at 1080 twips gives a label ending one pixel
    // before the pixel position of 1020 twips.
    QRect rect = field;
    rect.setLeft(twipsToPixels(left));
    rect.setRight(field.left() - twipsToPixels(LabelGap) - 1);
    return addLabel(frame, text, rect, Qt::AlignRight | Qt::AlignVCenter);
}

// The object name is what the keyboard chain, the help texts and the stored names later find with
// findChild.
ChoiceList* addList(QWidget* frame, const QString& name, const QRect& rect) {
    auto* list = new ChoiceList(frame);
    list->setObjectName(name);
    list->setFont(regularFont());
    list->setGeometry(rect);
    return list;
}

// Maps the section of a chosen row to where the person came from: the blank head, the shared
// archive entries or the memory tail; a row that restore added as an extra entry, and anything
// else, count as Other.
EntryOrigin originOf(ChoiceListModel::Section section) {
    switch (section) {
    case ChoiceListModel::Section::Head:
        return EntryOrigin::Blank;
    case ChoiceListModel::Section::Shared:
        return EntryOrigin::Archive;
    case ChoiceListModel::Section::Tail:
        return EntryOrigin::Memory;
    case ChoiceListModel::Section::Extra:
        break;
    }
    return EntryOrigin::Other;
}

} // namespace

CommonDataWindow::CommonDataWindow(QWidget* parent)
    : ChildWindow(WindowNames::CommonData, parent) {
    // Sets the same active kind that activated() sets when the window comes to the front.
    programValues().activeWindowKind = 1;
    setFont(regularFont());
    resize(twipsToPixels(14880), twipsToPixels(9495));

    // The builders must run before setUpKeyboardAndHelp, which finds every control by name, and
    // buildPeopleFrames must run before fillPeopleLists, which reaches the lists through m_people
    // by index.
    buildSiteFrame();
    buildCaseFrames();
    buildVariantFrame();
    buildDateFrame();

    m_close = new QPushButton(QStringLiteral("Chiudi finestra"), this);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setFont(regularFont());
    m_close->setGeometry(twips(12360, 3120, 1455, 735));
    // The click only asks; the window itself is closed by whoever handles closeRequested.
    connect(m_close, &QPushButton::clicked, this, &CommonDataWindow::askToClose);

    buildPeopleFrames();
    setUpKeyboardAndHelp();

    // Filling replaces each list's model and leaves nothing chosen, so it has to come before
    // restore, or the restored people would be wiped.
    fillPeopleLists();
    // A new work keeps the people of the last one: the lists show them, so that
    // the forms never print someone the window does not show.
    restore(commonDataAtLoad(today(), programValues().practiceMemory));
}

CommonDataWindow::~CommonDataWindow() = default;

void CommonDataWindow::buildSiteFrame() {
    QGroupBox* frame =
        addFrame(this, QStringLiteral("Oggetto e Ubicazione"), twips(240, 120, 6735, 3735));

    m_office = addList(frame, QStringLiteral("cmbgenio"), twips(1920, 360, 2295, ListHeight));
    // The office list has only head entries: no shared archive section and no memory tail.
    m_office->setEntries(civilEngineeringOffices());
    m_lists.append({&CommonData::cmbgenio, m_office});
    // The label runs from 240 twips to LabelGap short of the list at 1920, so its width is 1920 −
    // 240 − 60 = 1620 twips.
    QLabel* office = addLabel(frame, QStringLiteral("GENIO CIVILE DI"),
                              twips(240, 360, 1920 - 240 - LabelGap, ListHeight));
    office->setFont(formFont(controlTextSize(), true));

    // One row of the site table: control name, label text, leftmost label edge, box position and
    // width in twips, the most characters the box takes, and the CommonData member it stores.
    struct Box {
        const char* name;
        const char* label; // the label on its left, ending just before the box
        int labelLeft;
        int x, y, width, maxLength;
        QString CommonData::*value;
    };
    // Rows stand 360 twips apart, from 840 to 3000; a label's left edge clears the box to its
    // left, e.g. Particelle starts at 1620, after the Foglio box that ends at 1080 + 495 = 1575.
    static const Box boxes[] = {
        {"txtcomune", "Comune", 120, 1080, 840, 3375, 75, &CommonData::txtcomune},
        {"txtcap", "CAP", 4560, 5400, 840, 615, 5, &CommonData::txtcap},
        {"txtoggetto", "Lavori di", 120, 1080, 1200, 4935, 90, &CommonData::txtoggetto},
        {"txtvia", "Indirizzo", 120, 1080, 1560, 4935, 80, &CommonData::txtvia},
        {"txtf1", "C.T.: Foglio", 60, 1080, 1920, 495, 3, &CommonData::txtf1},
        {"txtp1", "Particelle", 1620, 2640, 1920, 3375, 45, &CommonData::txtp1},
        {"txtf2", "Foglio", 120, 1080, 2280, 495, 3, &CommonData::txtf2},
        {"txtp2", "Particelle", 1620, 2640, 2280, 3375, 45, &CommonData::txtp2},
        {"txtf3", "C.U.: Foglio", 60, 1080, 2640, 495, 3, &CommonData::txtf3},
        {"txtp3", "Particelle", 1620, 2640, 2640, 615, 5, &CommonData::txtp3},
        {"txts1", "Sub", 3300, 3840, 2640, 2175, 45, &CommonData::txts1},
        {"txtf4", "Foglio", 120, 1080, 3000, 495, 3, &CommonData::txtf4},
        {"txtp4", "Particelle", 1620, 2640, 3000, 615, 5, &CommonData::txtp4},
        {"txts2", "Sub", 3300, 3840, 3000, 2175, 45, &CommonData::txts2},
    };
    // Every box goes into m_texts, so state() and restore() handle it without naming it again.
    for (const Box& box : boxes) {
        const QRect rect = twips(box.x, box.y, box.width, TextHeight);
        QLineEdit* edit = addTextBox(frame, QString::fromLatin1(box.name), rect, box.maxLength);
        addLabelBefore(frame, QString::fromLatin1(box.label), rect, box.labelLeft);
        m_texts.append({box.value, edit});
    }
}

void CommonDataWindow::buildCaseFrames() {
    QGroupBox* raising =
        addFrame(this, QStringLiteral("Caso di sopraelevazione"), twips(7200, 120, 3495, 1215));
    QCheckBox* notMasonry = addCheck(raising, QStringLiteral("Check20"),
                                     QStringLiteral("Edificio NON in muratura portante"),
                                     twips(240, 360, 3135, CheckHeight));
    QCheckBox* masonry = addCheck(raising, QStringLiteral("Check21"),
                                  QStringLiteral("Edificio in muratura portante"),
                                  twips(240, 720, 3135, CheckHeight));

    // The enlargement captions take two lines in a frame this narrow.
    QGroupBox* enlargement =
        addFrame(this, QStringLiteral("Caso di ampliamento"), twips(7200, 1440, 3495, 1455));
    QCheckBox* noEnlargement = addCheck(enlargement, QStringLiteral("Check22"),
                                        QStringLiteral("Intervento che NON comporta ampliamento"),
                                        twips(240, 360, 3135, 435));
    QCheckBox* topEnlargement =
        addCheck(enlargement, QStringLiteral("Check23"),
                 QStringLiteral("Intervento che comporta ampliamento ultimo piano"),
                 twips(240, 840, 3135, 435));

    // Each pair is wired both ways, so ticking either box clears the other one.
    makeExclusive(notMasonry, masonry);
    makeExclusive(masonry, notMasonry);
    makeExclusive(noEnlargement, topEnlargement);
    makeExclusive(topEnlargement, noEnlargement);
    // The check boxes are recorded only after their handlers are in place; their order in m_checks
    // is the order restore sets them.
    m_checks.append({&CommonData::Check20, notMasonry});
    m_checks.append({&CommonData::Check21, masonry});
    m_checks.append({&CommonData::Check22, noEnlargement});
    m_checks.append({&CommonData::Check23, topEnlargement});
}

void CommonDataWindow::buildVariantFrame() {
    QGroupBox* frame = addFrame(this, QStringLiteral("Caso di variante/integrazione"),
                                twips(10800, 120, 3975, 2775));
    constexpr int BoxX = 2160;
    constexpr int BoxWidth = 1575;
    // The labels wrap; their first line sits level with the text of the box.
    constexpr int FirstLine = (TextHeight - 195) / 2;
    // The label width is BoxX − 240 − LabelGap = 2160 − 240 − 60 = 1860 twips, and its height
    // leaves room for the wrapped lines.
    QLabel* original = addLabel(frame, QStringLiteral("Provvedimento sismico originario numero"),
                                twips(240, 480 + FirstLine, BoxX - 240 - LabelGap, 540),
                                Qt::AlignLeft | Qt::AlignTop);
    QLabel* earlier = addLabel(
        frame, QStringLiteral("Precedenti provvedimenti sismici in variante/integrazione"),
        twips(240, 1080 + FirstLine, BoxX - 240 - LabelGap, 900), Qt::AlignLeft | Qt::AlignTop);
    original->setWordWrap(true);
    earlier->setWordWrap(true);
    m_texts.append(
        {&CommonData::txtnorigine, addTextBox(frame, QStringLiteral("txtnorigine"),
                                              twips(BoxX, 480, BoxWidth, TextHeight), 25)});

    const QList<QString CommonData::*> previous{&CommonData::txtnprec1, &CommonData::txtnprec2,
                                                &CommonData::txtnprec3, &CommonData::txtnprec4};
    // The boxes txtnprec1 to txtnprec4 stand at 1080, 1440, 1800 and 2160 twips, each taking up to
    // 25 characters; the index also builds the name.
    for (int i = 0; i < previous.size(); ++i)
        m_texts.append(
            {previous.at(i), addTextBox(frame, QStringLiteral("txtnprec%1").arg(i + 1),
                                        twips(BoxX, 1080 + 360 * i, BoxWidth, TextHeight), 25)});
}

void CommonDataWindow::buildDateFrame() {
    QGroupBox* frame = addFrame(this, QStringLiteral("Data"), twips(7200, 3000, 3615, 855));
    struct DateBox {
        const char* name;
        int x, width, maxLength;
        QString CommonData::*value;
    };
    static const DateBox boxes[] = {
        {"txtgiorno", 120, 375, 2, &CommonData::txtgiorno},
        {"txtmese", 600, 375, 2, &CommonData::txtmese},
        {"txtanno", 1080, 615, 4, &CommonData::txtanno},
    };
    for (const DateBox& box : boxes) {
        QLineEdit* edit = addTextBox(frame, QString::fromLatin1(box.name),
                                     twips(box.x, 360, box.width, TextHeight), box.maxLength);
        // Day, month and year read from the right, like numbers.
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The date boxes alone get a pale yellow background; the palette is copied from the box,
        // so only the base colour changes.
        QPalette yellow = edit->palette();
        yellow.setColor(QPalette::Base, QColor(255, 255, 192));
        edit->setPalette(yellow);
        m_texts.append({box.value, edit});
    }
    QCheckBox* printDate =
        addCheck(frame, QStringLiteral("Check1"), QStringLiteral("Indicare la data"),
                 twips(1800, 360, 1695, CheckHeight));
    // Check1 is recorded like every other box, so whether the date prints is stored and restored
    // with the rest.
    m_checks.append({&CommonData::Check1, printDate});
}

void CommonDataWindow::buildPeopleFrames() {
    QGroupBox* technicians = addFrame(this, QStringLiteral("Nominativi dei tecnici incaricati"),
                                      twips(240, 3960, 6735, 4575));
    QGroupBox* firms = addFrame(this, QStringLiteral("Nominativi delle Ditte incaricate"),
                                twips(7200, 3960, 6735, 1335));
    QGroupBox* clients =
        addFrame(this, QStringLiteral("Nominativi dei Committenti"), twips(7200, 5400, 6735, 3135));

    // Places inside the frames, in the order of peopleLists().
    struct Place {
        QGroupBox* frame;
        int x, y, width;
    };
    // Nine technician places, two firm places and seven client places, eighteen in all; places[i]
    // is read for each entry of peopleLists(), so that table may have at most eighteen entries.
    // The technician place at 3600 leaves 3240 free for the cmbinc1 list.
    std::vector<Place> places;
    for (int y : {360, 720, 1080, 1440, 1800, 2160, 2520, 2880, 3600})
        places.push_back({technicians, 2640, y, 3495});
    for (int y : {360, 720})
        places.push_back({firms, 2760, y, 3495});
    for (int y = 360; y <= 2520; y += 360)
        places.push_back({clients, 2880, y, 3375});

    for (std::size_t i = 0; i < peopleLists().size(); ++i) {
        const PeopleList& roleList = peopleLists()[i];
        const Place& place = places[i];
        // Every people list has the same height; only the frame, position and width come from its
        // place.
        const QRect rect = twips(place.x, place.y, place.width, ListHeight);
        ChoiceList* list = addList(place.frame, roleList.name, rect);
        // The label of the second further technician stands a little below its list.
        const int labelY = roleList.name == u"cmb9" ? place.y + 120 : place.y;
        addLabel(place.frame, roleList.label,
                 twips(240, labelY, place.x - 240 - LabelGap, ListHeight));
        // Only the user's choice (activated) reaches personChosen, so restore's setChosenText
        // never writes the practice memory; the role entry is captured by reference into
        // peopleLists().
        connect(list, &QComboBox::activated, this,
                [this, &roleList, list](int row) { personChosen(roleList, list, row); });
        m_people.append(list);
        // The role's CommonData member comes from its peopleLists() entry, so state() and
        // restore() cover every people list without a table here.
        m_lists.append({roleList.value, list});
    }

    // The roles of the two further technicians, each under its list.
    for (auto [assignment, name, y] : {std::tuple{&m_assignment1, "cmbinc1", 3240},
                                       std::tuple{&m_assignment2, "cmbinc2", 3960}}) {
        *assignment =
            addList(technicians, QString::fromLatin1(name), twips(2640, y, 3495, ListHeight));
        (*assignment)->setEntries(assignmentListEntries());
        addLabel(technicians, QStringLiteral("Tipo incarico"),
                 twips(1320, y, 2640 - 1320 - LabelGap, ListHeight));
    }
    // The role lists join m_lists after the people lists, so restore sets them last.
    m_lists.append({&CommonData::cmbinc1, m_assignment1});
    m_lists.append({&CommonData::cmbinc2, m_assignment2});
}

void CommonDataWindow::setUpKeyboardAndHelp() {
    // findChild searches the whole window, frames included, and gives null for a name no control
    // has.
    const auto field = [this](const char* name) {
        return findChild<QWidget*>(QString::fromLatin1(name));
    };
    FieldConventions& conventions = fields();

    // One chain runs from the office down the site and references into the
    // people lists; Enter in the last client list goes nowhere.
    QList<QWidget*> chain;
    // Enter order: the office, the site and cadastral boxes, then the people lists, each further
    // technician's role list right after that technician's list, and the clients last.
    for (const char* name :
         {"cmbgenio", "txtcomune", "txtcap",  "txtoggetto", "txtvia",  "txtf1",  "txtp1",
          "txtf2",    "txtp2",     "txtf3",   "txtp3",      "txts1",   "txtf4",  "txtp4",
          "txts2",    "cmb1",      "cmb2",    "cmb3",       "cmb4",    "cmb5",   "cmb6",
          "cmb7",     "cmb8",      "cmbinc1", "cmb9",       "cmbinc2", "cmb10",  "cmb11",
          "Combo1",   "Combo2",    "Combo3",  "Combo4",     "Combo5",  "Combo6", "Combo7"})
        chain.append(field(name));
    conventions.setChain(chain);
    // Tab follows the same order (each further technician's role after its list).
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain.at(i), chain.at(i + 1));

    // The variant numbers form a column of their own, closed at both ends: Up
    // in the first and Enter in the last leave the focus where it is.
    const QList<QWidget*> variant{field("txtnorigine"), field("txtnprec1"), field("txtnprec2"),
                                  field("txtnprec3"), field("txtnprec4")};
    for (qsizetype i = 0; i < variant.size(); ++i) {
        conventions.setNext(variant.at(i), i + 1 < variant.size() ? variant.at(i + 1) : nullptr);
        conventions.setPrevious(variant.at(i), i > 0 ? variant.at(i - 1) : nullptr);
    }

    // The date boxes show no help but select their text like every text box.
    for (const char* name : {"txtgiorno", "txtmese", "txtanno"})
        conventions.watch(field(name));

    // Keys are object names; a name missing from the window gives setHelp a null widget.
    const std::map<QString, QString> help{
        {"txtcomune", "Indicare il nome del Comune dove sorgerà l'immobile."},
        {"txtcap", "Indicare il CAP del Comune dove sorgerà l'immobile."},
        {"txtoggetto", "Indicare l'oggetto dei lavori."},
        {"txtvia", "Indicare l'indirizzo del luogo dove sorgerà l'immobile."},
        {"txtf1", "Indicare il foglio catastale della particella di terreno."},
        {"txtp1", "Indicare i numeri delle particelle di terreno."},
        {"txtp3", "Indicare i numeri delle particelle del Catasto Fabbricati."},
        {"txts1", "Indicare i numeri dei subalterni."},
        {"Check20", "Indicare soltanto in caso di sopraelevazione di un edificio esistente."},
        {"Check22", "Indicare soltanto in caso che l'intervento non comporti un ampliamento "
                    "dell'ultimo piano dell'edificio."},
        {"Check23", "Indicare soltanto in caso che l'intervento comporti un ampliamento "
                    "dell'ultimo piano dell'edificio."},
        {"txtnorigine", "Indicare il provvedimento sismico originario."},
        {"txtnprec1", "Indicare il provvedimento sismico in variante."},
        {"Check1", "Se la casella è selezionata la data soprastante sarà sempre inserita nella "
                   "stampa dei moduli."},
        {"cmbinc1", "Selezionare dall'elenco il tipo di incarico conferito al tecnico."},
    };
    // Fields that share the help text of the first of their group.
    const std::map<QString, QString> sameAs{
        {"txtf2", "txtf1"},         {"txtf3", "txtf1"},         {"txtf4", "txtf1"},
        {"txtp2", "txtp1"},         {"txtp4", "txtp3"},         {"txts2", "txts1"},
        {"Check21", "Check20"},     {"txtnprec2", "txtnprec1"}, {"txtnprec3", "txtnprec1"},
        {"txtnprec4", "txtnprec1"}, {"cmbinc2", "cmbinc1"},
    };
    // Help is set first from the own texts, then copied for the grouped fields below.
    for (const auto& [name, text] : help)
        conventions.setHelp(findChild<QWidget*>(name), text);
    // help.at throws std::out_of_range if a group's first field has no text in help.
    for (const auto& [name, model] : sameAs)
        conventions.setHelp(findChild<QWidget*>(name), help.at(model));
    // People lists take the help of their role entry, matched by index with m_people.
    for (std::size_t i = 0; i < peopleLists().size(); ++i)
        conventions.setHelp(m_people.at(qsizetype(i)), peopleLists()[i].help);
}

void CommonDataWindow::fillPeopleLists() {
    // The store is built from the program's folder and archive counts for this load only.
    ArchiveStore store(programValues().appDir, programValues().archiveCounts);
    std::map<ArchiveKind, SharedEntries> entries;
    // Each archive kind is loaded once, and its list is shared by every people list that draws
    // from it instead of being copied into each.
    for (ArchiveKind kind : AllArchiveKinds) {
        ArchiveResult<QStringList> loaded = store.loadListEntries(kind);
        // A failed load warns and leaves that kind with an empty shared list, so its people lists
        // still offer the blank and memory entries.
        if (!loaded)
            warn(loaded.message());
        entries[kind] =
            std::make_shared<const QStringList>(loaded ? loaded.value() : QStringList());
    }
    const PracticeMemory& memory = programValues().practiceMemory;
    for (std::size_t i = 0; i < peopleLists().size(); ++i) {
        const PeopleList& roleList = peopleLists()[i];
        // At most one memory entry, and only when offersMemoryEntry allows it for this role.
        const QStringList tail =
            offersMemoryEntry(roleList, memory) ? QStringList{roleList.memoryEntry} : QStringList();
        // Every people list starts with the blank entry, then its archive's shared entries, then
        // the memory tail.
        m_people.at(qsizetype(i))->setEntries({BlankEntry}, entries.at(roleList.archive), tail);
    }
}

void CommonDataWindow::makeExclusive(QCheckBox* box, QCheckBox* partner) {
    // Only the user's click puts the pair right: a restored state stays as it was.
    connect(box, &QCheckBox::clicked, partner, [partner](bool ticked) {
        // Unticking leaves the partner as it is, so both boxes of a pair may end up unticked.
        if (ticked)
            partner->setChecked(false);
    });
}

// Reads the chosen row's section and text from the list's model and passes them, with a fresh
// archive store and the practice memory, to choosePerson; on failure only a warning is shown and
// the list keeps the choice.
void CommonDataWindow::personChosen(const PeopleList& list, ChoiceList* box, int row) {
    const ChoiceListModel* entries = box->entries();
    ArchiveStore store(programValues().appDir, programValues().archiveCounts);
    const ArchiveStatus done =
        choosePerson(list, originOf(entries->sectionOf(row)), entries->textAt(row), store,
                     programValues().practiceMemory);
    if (!done)
        warn(done.message());
}

void CommonDataWindow::askToClose() {
    // Only a yes emits closeRequested; a no leaves the window open.
    if (dialogs().question(QStringLiteral("Sei sicuro di voler continuare e chiudere anche la "
                                          "finestra dei dati comuni?"),
                           QStringLiteral("Conferma di chiusura")))
        emit closeRequested();
}

// Fills a fresh CommonData through the member pointers; a list with nothing chosen gives an empty
// text, and members with no control here keep their default values.
CommonData CommonDataWindow::state() const {
    CommonData values;
    for (const TextField& field : m_texts)
        values.*field.value = field.edit->text();
    for (const CheckField& field : m_checks)
        values.*field.value = field.box->isChecked();
    for (const ListField& field : m_lists)
        values.*field.value = field.list->currentText();
    return values;
}

// Check boxes are set with setChecked, which does not fire clicked, so the makeExclusive handlers
// stay out of it and a stored pair comes back as it was.
void CommonDataWindow::restore(const CommonData& values) {
    for (const TextField& field : m_texts)
        field.edit->setText(values.*field.value);
    for (const CheckField& field : m_checks)
        field.box->setChecked(values.*field.value);
    for (const ListField& field : m_lists)
        field.list->setChosenText(values.*field.value);
    // Every field of this window is always enabled: there is nothing to derive.
}

void CommonDataWindow::activated() {
    // The same value as in the constructor.
    programValues().activeWindowKind = 1;
}

QWidget* CommonDataWindow::initialFocus() const {
    // Focus starts on the office list, the head of the Enter chain.
    return m_office;
}
