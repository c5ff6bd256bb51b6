/*
 * Describes the Model D entry window as data and builds it. Tables give each option, check box and
 * text box its frame, place in twips inside that frame, caption or label, and help text.
 * description() walks the frames in screen order, adds each frame, then its controls sorted by row
 * and column so Tab follows reading order, then the delegate lists, the exclusive option groups
 * and the two buttons. ModelDWindow hands this to DescribedFormWindow with the values at load.
 * Each option click or Text14 edit reads state(), applies a Model D rule and writes the result
 * back with restore().
 */
#include "forms/d/ui/modeldwindow.h"

#include "forms/d/modeldform.h"
#include "forms/d/modeldrules.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>
#include <map>

namespace {

// Heights of the controls, in twips; the layout gives only their places.
constexpr int TextHeight = 285;
// Height of the two delegate choice lists, Combo1 and Combo2.
constexpr int ListHeight = 315;
constexpr int CheckHeight = 240; // rows of check boxes are 240 twips apart
// Height of an option whose caption fits on one line.
constexpr int OptionHeight = 285;
// Options whose caption takes two lines; a little taller than the 375 twips of
// the original font, whose lines were closer.
constexpr int TwoLineHeight = 405;
// Space between a label and the field it names.
constexpr int LabelGap = 60;

// ---- The controls, as data ---------------------------------------------------------

enum class Frame {
    // Each enumerator is one frame of the window. The order on screen and in Tab comes from the
    // frames table in description(), not from this order.
    Procedure,
    Amnesty,
    Works,
    Notification,
    Structure,
    SeismicClass,
    Consolidation,
    StateInterest,
    RegionalInterest,
    Client,
    Architectural,
    Structural,
    Annexes,
};

// Where an option or check box goes. x and y are measured inside its frame, not across the window:
// Option32 sits at x 120 inside the client frame, which itself starts at 11280.
struct FlagPlace {
    // addControls() keeps only the places whose frame is the one it is filling.
    Frame frame;
    // y and x are also the key that sets the Tab order within a frame.
    int x, y, width, height;
    // UTF-8 text, since several captions carry accented letters.
    const char* caption;
};

// Option1 to Option35.
const FlagPlace OptionPlaces[35] = {
    {Frame::Procedure, 120, 360, 1455, TwoLineHeight, "Ordinario"},
    {Frame::Procedure, 1320, 360, 1575, TwoLineHeight, "in sanatoria con lavori"},
    {Frame::Procedure, 3000, 360, 1575, TwoLineHeight, "in sanatoria senza lavori a farsi"},
    {Frame::Procedure, 4800, 360, 1215, TwoLineHeight, "in sanatoria con collaudo"},
    {Frame::Amnesty, 120, 240, 2535, OptionHeight, "Autodenuncia"},
    {Frame::Amnesty, 120, 600, 3060, OptionHeight, "Provvedimento del GC protocollo"},
    {Frame::Amnesty, 120, 960, 2580, OptionHeight, "Provvedimento Comune Tipo"},
    {Frame::Amnesty, 120, 1320, 1260, OptionHeight, "Verbale di"},
    {Frame::Amnesty, 120, 1680, 1860, OptionHeight, "Sentenza tribunale di"},
    {Frame::Works, 120, 360, 1275, TwoLineHeight, "Nuova costruzione"},
    {Frame::Works, 1440, 360, 1395, TwoLineHeight, "adeguamento"},
    {Frame::Works, 2880, 360, 1515, TwoLineHeight, "miglioramento"},
    {Frame::Works, 4440, 360, 1575, TwoLineHeight, "riparazione o intervento locale"},
    {Frame::Notification, 120, 240, 1695, OptionHeight, "Prima denuncia"},
    {Frame::Notification, 1920, 240, 1695, OptionHeight, "Variante"},
    {Frame::Notification, 3720, 240, 1695, OptionHeight, "Integrazione"},
    {Frame::Structure, 240, 360, 1695, OptionHeight, "Muratura ordinaria"},
    {Frame::Structure, 2040, 360, 1695, OptionHeight, "Muratura armata"},
    {Frame::Structure, 3840, 360, 1695, OptionHeight, "Cemento armato"},
    {Frame::Structure, 240, 720, 1695, OptionHeight, "c.a. precompresso"},
    {Frame::Structure, 2040, 720, 1695, OptionHeight, "Metallica"},
    {Frame::Structure, 3840, 720, 1695, OptionHeight, "Legno"},
    {Frame::SeismicClass, 240, 360, 735, OptionHeight, "1"},
    {Frame::SeismicClass, 1080, 360, 735, OptionHeight, "2"},
    {Frame::SeismicClass, 2040, 360, 735, OptionHeight, "3"},
    {Frame::Consolidation, 240, 360, 1215, OptionHeight, "Sì"},
    {Frame::Consolidation, 1560, 360, 1215, OptionHeight, "No"},
    {Frame::StateInterest, 120, 360, 855, OptionHeight, "Sì"},
    {Frame::StateInterest, 1080, 360, 855, OptionHeight, "No"},
    {Frame::RegionalInterest, 240, 360, 975, OptionHeight, "Sì"},
    {Frame::RegionalInterest, 1320, 360, 855, OptionHeight, "No"},
    {Frame::Client, 120, 240, 1035, OptionHeight, "privato"},
    {Frame::Client, 1200, 240, 1815, OptionHeight, "costruttore"},
    {Frame::Client, 120, 600, 1035, OptionHeight, "pubblico"},
    {Frame::Client, 1200, 600, 1815, OptionHeight, "Collaudatore d'ufficio"},
};

// The check boxes, keyed by name.
const std::map<QString, FlagPlace>& checkPlaces() {
    // Built once, on first call. The map is keyed by name because the check numbers skip values
    // (there is no Check7 or Check10). Every name that modelDChecks() yields needs an entry here,
    // because at() throws std::out_of_range for a missing key.
    static const std::map<QString, FlagPlace> places{
        {"Check1", {Frame::Works, 120, 840, 1935, CheckHeight, "Sopraelevazione"}},
        {"Check2", {Frame::Works, 2160, 840, 1815, CheckHeight, "Ampliamento"}},
        {"Check3", {Frame::Works, 4080, 840, 1815, CheckHeight, "Altro"}},
        {"Check4", {Frame::Structure, 4920, 1080, 1335, CheckHeight, "Legge 1086"}},
        {"Check5", {Frame::Architectural, 120, 240, 2775, CheckHeight, "Relazione tecnica"}},
        {"Check6", {Frame::Architectural, 120, 480, 2775, CheckHeight, "Planimetria catastale"}},
        {"Check8",
         {Frame::Architectural, 3000, 240, 2355, CheckHeight, "Planimetria inquadramento"}},
        {"Check9",
         {Frame::Architectural, 3000, 480, 2355, CheckHeight, "Piante, prospetti, sezioni"}},
        {"Check11", {Frame::Structural, 240, 240, 2415, CheckHeight, "Relazione generale/calcolo"}},
        {"Check12", {Frame::Structural, 2760, 240, 2175, CheckHeight, "Relazione geologica"}},
        {"Check13", {Frame::Structural, 5040, 240, 2535, CheckHeight, "Relazione geotecnica"}},
        {"Check14", {Frame::Structural, 240, 480, 2415, CheckHeight, "Relazione sulle fondazioni"}},
        {"Check15", {Frame::Structural, 2760, 480, 2175, CheckHeight, "Relazione sui materiali"}},
        {"Check16", {Frame::Structural, 5040, 480, 2535, CheckHeight, "Fascicolo calcoli"}},
        {"Check17", {Frame::Structural, 240, 720, 2415, CheckHeight, "Elaborati grafici"}},
        {"Check18", {Frame::Structural, 2760, 720, 2175, CheckHeight, "Particolari costruttivi"}},
        {"Check19", {Frame::Structural, 5040, 720, 2535, CheckHeight, "Piano manutenzione"}},
        {"Check20",
         {Frame::Structural, 240, 960, 2415, CheckHeight, "Relazione omissione ver.sism."}},
        {"Check21", {Frame::Structural, 2760, 960, 2175, CheckHeight, "Plan. con estremi denunce"}},
        {"Check22", {Frame::Structural, 5040, 960, 2535, CheckHeight, "Relazione modell.sismica"}},
        {"Check25", {Frame::Annexes, 240, 240, 2415, CheckHeight, "Dichiarazione committ.privato"}},
        {"Check26", {Frame::Annexes, 2760, 240, 2295, CheckHeight, "Dich. committ. pubblico"}},
        {"Check27", {Frame::Annexes, 5160, 240, 2415, CheckHeight, "Dich.collaudatore d'ufficio"}},
        {"Check28", {Frame::Annexes, 240, 480, 2415, CheckHeight, "Dichiarazione costruttore"}},
        {"Check29", {Frame::Annexes, 2760, 480, 2295, CheckHeight, "Asseverazione prog.arch."}},
        {"Check30", {Frame::Annexes, 5160, 480, 2415, CheckHeight, "Asseverazione strutturista"}},
        {"Check31", {Frame::Annexes, 240, 720, 2415, CheckHeight, "Asseverazione verificatore"}},
        {"Check32", {Frame::Annexes, 2760, 720, 2295, CheckHeight, "Asseverazione geologo"}},
        {"Check33", {Frame::Annexes, 5160, 720, 2415, CheckHeight, "Accettazione incarico D.L."}},
        {"Check34", {Frame::Annexes, 240, 960, 2415, CheckHeight, "Accettazione collaudatore"}},
        {"Check35", {Frame::Annexes, 2760, 960, 2295, CheckHeight, "Asseverazione per variante"}},
        {"Check36", {Frame::Annexes, 5160, 960, 2415, CheckHeight, "Asseverazione per contributo"}},
        {"Check37", {Frame::Annexes, 240, 1200, 2415, CheckHeight, "Ricevuta pagamento contr."}},
        {"Check38", {Frame::Annexes, 2760, 1200, 2295, CheckHeight, "Nota Ordine per terna"}},
        {"Check39", {Frame::Annexes, 5160, 1200, 2415, CheckHeight, "Documento committente"}},
    };
    // A reference to the static map, so callers share one table.
    return places;
}

// Where a text box goes inside its frame. Its height is always TextHeight.
struct TextPlace {
    Frame frame;
    int x, y, width;
    // As many characters as its printed line holds in the smallest type
    // the print sets a long value in.
    int maxLength;
    const char* label; // nullptr: the option before the box names it
    // Left edge of the label. The label runs from here to LabelGap before the box: for Text1 that
    // is 4080 - 60 - 3780 = 240 twips wide.
    int labelLeft;
};

// Text1 to Text26.
const TextPlace TextPlaces[26] = {
    {Frame::Amnesty, 4080, 600, 780, 10, "n.", 3780},
    {Frame::Amnesty, 5280, 600, 975, 10, "data", 4860},
    {Frame::Amnesty, 2760, 960, 1020, 28, nullptr, 0},
    {Frame::Amnesty, 4080, 960, 780, 10, "n.", 3780},
    {Frame::Amnesty, 5280, 960, 975, 10, "data", 4860},
    {Frame::Amnesty, 1440, 1320, 3360, 40, nullptr, 0},
    {Frame::Amnesty, 5280, 1320, 975, 10, "data", 4860},
    {Frame::Amnesty, 2040, 1680, 1740, 21, nullptr, 0},
    {Frame::Amnesty, 4080, 1680, 780, 10, "n.", 3780},
    {Frame::Amnesty, 5280, 1680, 975, 10, "data", 4860},
    {Frame::Notification, 3360, 600, 1215, 12, "Variante richiesta da Ufficio con protocollo", 120},
    {Frame::Notification, 5040, 600, 975, 10, "data", 4620},
    {Frame::Notification, 3360, 960, 2655, 25, "Provvedimento sismico originario n.", 120},
    {Frame::Structure, 840, 1080, 3975, 75, "Altro", 240},
    {Frame::Architectural, 720, 720, 2160, 30, "Altro", 120},
    {Frame::Architectural, 3600, 720, 3975, 50, "Altro", 3000},
    {Frame::Architectural, 6240, 360, 1335, 10, "N. tavole", 5400},
    {Frame::Structural, 720, 1200, 2160, 45, "Altro", 240},
    {Frame::Structural, 3360, 1200, 4215, 32, "Altro", 2940},
    {Frame::Structural, 1800, 1560, 615, 10, "N. fascicoli calcoli", 240},
    {Frame::Structural, 3960, 1560, 615, 10, "N. elaborati grafici", 2460},
    {Frame::Structural, 6360, 1560, 615, 10, "N. tavole particolari", 4620},
    {Frame::Structural, 1800, 1920, 615, 10, "Totale elaborati", 240},
    {Frame::Structural, 3960, 1920, 615, 10, "n. fascicoli", 2460},
    {Frame::Structural, 6360, 1920, 615, 10, "n. tavole grafiche", 4620},
    {Frame::Annexes, 600, 1440, 3255, 54, "Altro", 120},
};

// The help shared by the sixteen drawing check boxes of the architectural and structural frames.
const char* const ChecklistHelp = "Selezionare se la presente tavola rientra tra gli elaborati "
                                  "preparati.";
// Appended to each help of Text1 to Text10. The leading space separates it from the sentence
// before it.
const char* const AmnestyOnly =
    " Solo nel caso di lavori già realizzati e nei casi diversi dall'autodenuncia.";
// Appended to the helps of Text11 and Text12. It starts with a comma so that it continues their
// sentence.
const char* const SpontaneousVariant = ", oppure lasciare in bianco se la variante/integrazione "
                                       "è stata prodotta spontaneamente.";

// Help texts keyed by control name. A control with no entry gets an empty text from the help
// lambda in addControls().
const std::map<QString, QString>& helpTexts() {
    // The lambda lets the fixed entries and the composed ones all be added before the map becomes
    // const, and it runs only once.
    static const std::map<QString, QString> help = [] {
        // Entries whose text is written out whole.
        std::map<QString, QString> texts{
            {"Option26", "Il sito rientra tra gli abitati ammessi a consolidamento."},
            {"Option27", "Il sito NON rientra tra gli abitati ammessi a consolidamento."},
            {"Option28", "Il manufatto rientra tra gli edifici o le infrastrutture strategiche "
                         "o rilevanti di interesse statale."},
            {"Option29", "Il manufatto NON rientra tra gli edifici o le infrastrutture "
                         "strategiche o rilevanti di interesse statale."},
            {"Option30", "Il manufatto rientra tra gli edifici o le infrastrutture strategiche "
                         "o rilevanti di interesse regionale."},
            {"Option31", "Il manufatto NON rientra tra gli edifici o le infrastrutture "
                         "strategiche o rilevanti di interesse regionale."},
            {"Text13", "Indicare il provvedimento sismico originario solo se si tratta di "
                       "dichiarazione del Collaudatore subentrante ad un precedente "
                       "Collaudatore."},
        };
        // The amnesty text boxes, each completed by AmnestyOnly in the loop below.
        const std::pair<const char*, const char*> amnesty[] = {
            {"Text1", "Indicare il numero di protocollo del provvedimento di sospensione lavori "
                      "del genio civile."},
            {"Text2", "Indicare la data di emissione del provvedimento di sospensione lavori del "
                      "genio civile."},
            {"Text3", "Indicare il tipo di provvedimento di sospensione lavori emesso dal "
                      "Comune."},
            {"Text4", "Indicare il numero di protocollo del provvedimento di sospensione lavori "
                      "del Comune."},
            {"Text5", "Indicare la data di emissione del provvedimento di sospensione lavori del "
                      "Comune."},
            {"Text6", "Indicare chi ha emesso il verbale del provvedimento (Polizia municipale, "
                      "Polizia, ecc.)."},
            {"Text7", "Indicare la data di emissione del verbale."},
            {"Text8", "Indicare quale Tribunale ha emesso la sentenza."},
            {"Text9", "Indicare il numero della Sentenza del tribunale."},
            {"Text10", "Indicare la data di emissione della sentenza."},
        };
        // emplace leaves an existing key untouched; the names here are not among the fixed
        // entries, so each one is added.
        for (const auto& [name, text] : amnesty)
            texts.emplace(QString::fromLatin1(name),
                          QString::fromUtf8(text) + QString::fromUtf8(AmnestyOnly));
        // The protocol of the variant request. SpontaneousVariant adds that it may stay blank.
        texts.emplace(QStringLiteral("Text11"),
                      QStringLiteral("Indicare il protocollo della richiesta di "
                                     "variante/integrazione") +
                          QString::fromUtf8(SpontaneousVariant));
        // The date of the variant request, with the same closing clause as Text11.
        texts.emplace(QStringLiteral("Text12"),
                      QStringLiteral("Indicare la data della richiesta di variante/integrazione") +
                          QString::fromUtf8(SpontaneousVariant));
        // Every check box of the drawing checklist gets the same help.
        for (const char* check : {"Check5", "Check6", "Check8", "Check9", "Check11", "Check12",
                                  "Check13", "Check14", "Check15", "Check16", "Check17", "Check18",
                                  "Check19", "Check20", "Check21", "Check22"})
            texts.emplace(QString::fromLatin1(check), QString::fromUtf8(ChecklistHelp));
        // The finished map, which initialises the static.
        return texts;
    }();
    return help;
}

// The frames in the order the user goes through them, each with its
// controls row by row and from left to right, so that Tab goes through them as
// they are read.
void addControls(FormWindowDescription& window, Frame which, const QString& frame) {
    using C = FormControl;
    // One entry to sort. It carries its position as the sort key and keeps a text box and its
    // label together, in that order, through the sort.
    struct Control {
        int y, x;
        QList<FormControl> rows;
    };
    // Filled from options, then check boxes, then text boxes, before sorting.
    QList<Control> controls;
    // An empty QString for a control that has no help entry.
    const auto help = [](const QString& name) {
        const auto text = helpTexts().find(name);
        return text == helpTexts().end() ? QString() : text->second;
    };
    // Numbers count from 1 so that the name OptionN matches the table entry at index N - 1.
    for (int number = 1; number <= int(std::size(OptionPlaces)); ++number) {
        const FlagPlace& place = OptionPlaces[number - 1];
        if (place.frame != which)
            continue;
        const QString name = QStringLiteral("Option%1").arg(number);
        // wrapping() lets a caption break over two lines, which the TwoLineHeight options rely on.
        controls.append(
            {place.y,
             place.x,
             {C::option(name, QString::fromUtf8(place.caption),
                        QRect(place.x, place.y, place.width, place.height), frame, help(name))
                  .wrapping()}});
    }
    // Check boxes are taken in the order modelDChecks() gives them, and only those it gives. Their
    // places are looked up by name.
    for (const ModelDFlag& flag : modelDChecks()) {
        const QString name = QString::fromLatin1(flag.name);
        const FlagPlace& place = checkPlaces().at(name);
        if (place.frame != which)
            continue;
        controls.append(
            {place.y,
             place.x,
             {C::check(name, QString::fromUtf8(place.caption),
                       QRect(place.x, place.y, place.width, place.height), frame, help(name))}});
    }
    // Text boxes are numbered from 1 as Text1 to Text26, matching TextPlaces index + 1.
    for (int number = 1; number <= int(std::size(TextPlaces)); ++number) {
        const TextPlace& place = TextPlaces[number - 1];
        if (place.frame != which)
            continue;
        const QString name = QStringLiteral("Text%1").arg(number);
        // The text box goes first, so it comes before its label once the rows are appended.
        Control control{place.y,
                        place.x,
                        {C::text(name, QRect(place.x, place.y, place.width, TextHeight), frame,
                                 place.maxLength, help(name))}};
        // The label stands from its left edge to just before the box it names.
        if (place.label)
            control.rows << C::label(
                QString::fromUtf8(place.label),
                QRect(place.labelLeft, place.y, place.x - LabelGap - place.labelLeft, TextHeight),
                frame, Qt::AlignRight | Qt::AlignVCenter, true);
        // Appended whether or not a label was added.
        controls.append(control);
    }
    // Sorts by row, then by column. In the works frame the four options at y 360 come before the
    // three check boxes at y 840, and those go left to right by x. Being stable keeps the
    // insertion order for controls with exactly the same place.
    std::stable_sort(controls.begin(), controls.end(), [](const Control& a, const Control& b) {
        return std::pair(a.y, a.x) < std::pair(b.y, b.x);
    });
    // Each entry adds its control and any label, in the sorted order.
    for (const Control& control : controls)
        window.controls << control.rows;
}

// The whole window: frames, controls, lists, option groups and buttons, with no values yet.
FormWindowDescription description() {
    using C = FormControl;
    // A frame's rectangle in twips. A frame without caption is placed inside the frame before it,
    // so its place is measured from that frame.
    struct FramePlace {
        Frame which;
        const char* caption; // nullptr: a frame without caption inside the one before
        int x, y, width, height;
    };
    // The order of this table is the order of the frames in the window and in Tab. Notification
    // must come right after Works, as it is placed inside the frame before it.
    static const FramePlace frames[] = {
        {Frame::Procedure, "Tipo di procedimento", 240, 120, 6375, 975},
        {Frame::Amnesty, "Per le sanatorie", 240, 1200, 6375, 2175},
        {Frame::Works, "Tipo di denuncia", 240, 3480, 6375, 2775},
        {Frame::Notification, nullptr, 120, 1200, 6135, 1455},
        {Frame::Structure, "Struttura portante principale", 240, 6360, 6375, 1575},
        {Frame::SeismicClass, "Class. sismica Comune", 240, 8040, 3255, 855},
        {Frame::Consolidation, "Sito a consolidamento", 3600, 8040, 3015, 855},
        {Frame::StateInterest, "Interesse statale", 6720, 120, 2055, 975},
        {Frame::RegionalInterest, "Interesse regionale", 8880, 120, 2295, 975},
        {Frame::Client, "Tipo di committente", 11280, 120, 3135, 975},
        {Frame::Architectural, "Progetto architettonico", 6720, 1200, 7695, 1215},
        {Frame::Structural, "Progetto strutturale", 6720, 2520, 7695, 2415},
        {Frame::Annexes, "Allegati", 6720, 5040, 7695, 1935},
    };

    // The description that is filled in step by step and returned.
    FormWindowDescription window;
    // The window uses the compact face.
    window.face = FormFace::Compact;
    // Holds the name of the last frame added, so that a frame without caption knows its outer
    // frame.
    QString previous;
    // Each frame is added before its controls, which refer to it by name.
    for (const FramePlace& place : frames) {
        // The frame's rectangle, built from the table's place.
        const QRect rect(place.x, place.y, place.width, place.height);
        QString frame;
        // A frame with a caption is named by that caption, and its controls refer to that name.
        if (place.caption) {
            frame = QString::fromUtf8(place.caption);
            // A frame with a caption is added by itself, not inside another.
            window.controls << C::frame(frame, rect);
        } else {
            // The only frame without a caption gets a fixed name instead.
            frame = QStringLiteral("notification");
            // The frame is added inside the one named by previous.
            window.controls << C::innerFrame(frame, rect, previous);
        }
        // Fills the frame just added with its own controls.
        addControls(window, place.which, frame);
        // Remembered for a frame without caption that may come next.
        previous = frame;
    }

    // A frame of two delegate lists that is not in the frames table. Its controls are added here
    // directly.
    const QString delegates = QStringLiteral("Deleghe");
    window.controls << C::frame(delegates, QRect(6720, 7080, 4815, 1815));
    // Both lists share one entry list: a blank entry ahead of the delegates.
    QStringList entries{BlankEntry};
    entries << modelDDelegates();
    const std::pair<const char*, const char*> lists[] = {{"Combo1", "Per consegna"},
                                                         {"Combo2", "Per ritiro"}};
    // Rows are 360 twips apart: Combo1 at 360, Combo2 at 720. Each label spans 1440 - 240 - 60 =
    // 1140 twips, ending LabelGap before the list.
    int y = 360;
    for (const auto& [name, label] : lists) {
        window.controls << C::choiceList(QString::fromLatin1(name),
                                         QRect(1440, y, 3135, ListHeight), delegates, entries)
                        << C::label(QString::fromUtf8(label),
                                    QRect(240, y, 1440 - 240 - LabelGap, ListHeight), delegates);
        y += 360;
    }

    // One exclusive group per set of options that exclude each other.
    for (int option = 1; option <= int(std::size(OptionPlaces));) {
        // The range of options that exclude each other and contain this one. The loop then jumps
        // past its last member: a range of 1 to 4 moves the next lookup to 5. The range's last
        // number must be at least option, or the loop does not advance.
        const OptionGroup range = modelDOptionGroup(option);
        // The names of the options in this range.
        QStringList group;
        for (int number = range.first; number <= range.last; ++number)
            group << QStringLiteral("Option%1").arg(number);
        // Each range of options becomes one exclusive group.
        window.exclusiveGroups << group;
        option = range.last + 1;
    }

    // Print button, placed in the window in twips.
    window.print = QRect(12360, 7440, 1215, 615);
    // Exit button, just below the print button.
    window.exit = QRect(12360, 8160, 1215, 615);
    // This window has always left Enter on its buttons to the fields.
    window.buttonsTakeEnter = false;
    // Focus starts on the first option of the first frame, which is also first in Tab order.
    window.initialFocus = QStringLiteral("Option1");
    return window;
}

} // namespace

// The window is built from the shared field list, the description and the values at load. When the
// common data source is empty, those values come from a default CommonData.
ModelDWindow::ModelDWindow(const CommonDataSource& commonData, QWidget* parent)
    : DescribedFormWindow(
          ModelDForm::WindowName, modelDFields().controls(), description(),
          modelDFields().toValues(ModelDState::atLoad(commonData ? commonData() : CommonData())),
          commonData, parent) {
    // Sets the window title.
    setWindowTitle(ModelDForm::WindowCaption);
    // Ties each option's clicked signal to its number. findChild relies on the OptionN names given
    // in the description. clicked comes from the user's click, not from setChecked, so restore()
    // does not call this back.
    for (int number = 1; number <= int(std::size(OptionPlaces)); ++number)
        connect(findChild<QAbstractButton*>(QStringLiteral("Option%1").arg(number)),
                &QAbstractButton::clicked, this, [this, number] { optionClicked(number); });
    // Typing another structure deselects the structure options. restore()
    // sets the box without signals, so only the user's changes get here.
    connect(findChild<QLineEdit*>(QStringLiteral("Text14")), &QLineEdit::textChanged, this,
            &ModelDWindow::text14Changed);
    // Sets which controls are enabled for the values just loaded.
    valuesShown();
}

ModelDWindow::~ModelDWindow() = default;

// Reads the values shown, applies the rule for a click on this option, and shows the result.
void ModelDWindow::optionClicked(int option) {
    ModelDState values = state();
    clickModelDOption(values, option);
    restore(values);
}

// Reads the values shown, applies the rule for the new Text14, and shows the result.
void ModelDWindow::text14Changed(const QString& text) {
    ModelDState values = state();
    changeModelDText14(values, text);
    restore(values);
}

// Enables and disables the controls to match the values now shown.
void ModelDWindow::valuesShown() {
    updateEnabled(state());
}

// Only fields with a widget of the same name are touched. Each is enabled when the Model D rules
// allow it for these values.
void ModelDWindow::updateEnabled(const ModelDState& values) {
    for (const FormField& field : modelDFields().controls())
        if (QWidget* control = findChild<QWidget*>(field.key))
            control->setEnabled(modelDControlEnabled(values, field.key));
}

// Opens a new window for Model D on the given source of common data.
FormWindow* ModelDForm::createWindow(const CommonDataSource& commonData) {
    return new ModelDWindow(commonData);
}
