/*
 * Keeps the Model D window's option logic apart from any widget. clickModelDOption clears the
 * clicked option's exclusive group through the member table behind modelDOption, sets the clicked
 * option, and then applies that option's follow-on rule. changeModelDText14 clears the structure
 * group. modelDControlEnabled looks a control's name up in a fixed table of predicates over the
 * values, and any name not in the table counts as enabled.
 */
#include "forms/d/modeldrules.h"

#include <array>

namespace {

// Clears options first to last inclusive. Callers keep both ends inside 1 to 35, because
// modelDOption gives nullptr outside that range and the result is dereferenced here.
void deselect(ModelDState& state, int first, int last) {
    for (int option = first; option <= last; ++option)
        *modelDOption(state, option) = false;
}

// Options 2 to 4 are the three amnesty procedures, so with Option1 selected alone this is false.
bool amnestyProcedure(const ModelDState& state) {
    return state.Option2 || state.Option3 || state.Option4;
}

bool existingBuilding(const ModelDState& state) {
    return state.Option11 || state.Option12 || state.Option13;
}

// Each measure's boxes need both an amnesty procedure and that measure selected. A measure still
// set while the procedure is Ordinario therefore does not enable its boxes.
bool officeMeasure(const ModelDState& state) {
    return amnestyProcedure(state) && state.Option6;
}

bool municipalityMeasure(const ModelDState& state) {
    return amnestyProcedure(state) && state.Option7;
}

bool report(const ModelDState& state) {
    return amnestyProcedure(state) && state.Option8;
}

bool judgement(const ModelDState& state) {
    return amnestyProcedure(state) && state.Option9;
}

bool variantOrIntegration(const ModelDState& state) {
    return state.Option15 || state.Option16;
}

// The controls that are enabled only for some values; the others always are.
struct Enabling {
    // The control's objectName, compared as a whole string by modelDControlEnabled.
    QStringView control;
    bool (*enabled)(const ModelDState&);
};
// The lookup stops at the first entry whose name matches, so a second entry for the same name
// would never be read.
constexpr Enabling Enablings[] = {
    {u"Option5", amnestyProcedure},
    {u"Option6", amnestyProcedure},
    {u"Option7", amnestyProcedure},
    {u"Option8", amnestyProcedure},
    {u"Option9", amnestyProcedure},
    {u"Check1", existingBuilding},
    {u"Check2", existingBuilding},
    {u"Check3", existingBuilding},
    {u"Text1", officeMeasure},
    {u"Text2", officeMeasure},
    {u"Text3", municipalityMeasure},
    {u"Text4", municipalityMeasure},
    {u"Text5", municipalityMeasure},
    {u"Text6", report},
    {u"Text7", report},
    {u"Text8", judgement},
    {u"Text9", judgement},
    {u"Text10", judgement},
    {u"Text11", variantOrIntegration},
    {u"Text12", variantOrIntegration},
    {u"Text13", variantOrIntegration},
};

} // namespace

const QStringList& modelDDelegates() {
    static const QStringList delegates{
        QStringLiteral("Il progettista/Rilev. architettonico"),
        QStringLiteral("Il progettista/verif. strutturale"),
        QStringLiteral("Il geologo"),
        QStringLiteral("Il direttore dei lavori"),
        QStringLiteral("Il collaudatore"),
        QStringLiteral("Il rappresentante legale del costruttore"),
    };
    return delegates;
}

// Maps option n to the member at index n - 1 of modelDOptions through its pointer to member; for
// example, 19 gives &state.Option19.
bool* modelDOption(ModelDState& state, int option) {
    const auto options = modelDOptions();
    if (option < 1 || option > int(options.size()))
        return nullptr;
    return &(state.*options[std::size_t(option - 1)].value);
}

void clickModelDOption(ModelDState& state, int option) {
    const OptionGroup group = modelDOptionGroup(option);
    // A zero first option is what modelDOptionGroup returns for a number in no group, so such a
    // click changes nothing.
    if (group.first == 0)
        return;
    // Clearing the whole group before setting the clicked option leaves exactly one option of that
    // group selected.
    deselect(state, group.first, group.last);
    *modelDOption(state, option) = true;

    using namespace ModelDOption;
    if (option == Ordinary) {
        deselect(state, FirstAmnestyMeasure, LastAmnestyMeasure);
    } else if (option == NewConstruction) {
        state.Check1 = false;
        state.Check2 = false;
        state.Check3 = false;
    } else if (option >= FirstStructure && option <= LastStructure) {
        // Emptying the other structure text deselects the structure options;
        // the clicked one is selected again last, so that it stays chosen.
        // Every structure but masonry falls under "Legge 1086".
        state.Check4 = option >= ReinforcedConcrete;
        // The reselection is needed because changeModelDText14 clears options 17 to 22, the
        // clicked one included. For example, a click on 18 ends with Option18 set, Check4 false
        // and Text14 empty.
        changeModelDText14(state, QString());
        *modelDOption(state, option) = true;
    }
}

void changeModelDText14(ModelDState& state, const QString& text) {
    state.Text14 = text;
    // Text in Text14 stands for a structure outside the list, so no listed structure stays
    // selected beside it.
    deselect(state, ModelDOption::FirstStructure, ModelDOption::LastStructure);
}

bool modelDControlEnabled(const ModelDState& state, QStringView control) {
    // Linear search over the 21 entries; a name not listed, such as "Option1", falls through to
    // true.
    for (const Enabling& enabling : Enablings)
        if (enabling.control == control)
            return enabling.enabled(state);
    return true;
}
