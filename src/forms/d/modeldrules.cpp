#include "forms/d/modeldrules.h"

#include <array>

namespace {

constexpr std::array<OptionGroup, 10> Groups{{
    {1, 4},   // kind of procedure
    {5, 9},   // amnesty measure
    {10, 13}, // kind of works
    {14, 16}, // notification
    {17, 22}, // load-bearing structure
    {23, 25}, // seismic class
    {26, 27}, // site to be consolidated
    {28, 29}, // state interest
    {30, 31}, // regional interest
    {32, 35}, // kind of client
}};

void deselect(ModelDState& state, int first, int last) {
    for (int option = first; option <= last; ++option)
        *modelDOption(state, option) = false;
}

bool amnestyProcedure(const ModelDState& state) {
    return state.Option2 || state.Option3 || state.Option4;
}

// The number that follows a prefix ("Text" in "Text12"), 0 when there is none.
int numberAfter(QStringView control, QStringView prefix) {
    if (!control.startsWith(prefix))
        return 0;
    bool ok = false;
    const int number = control.mid(prefix.size()).toInt(&ok);
    return ok ? number : 0;
}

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

OptionGroup modelDOptionGroup(int option) {
    for (const OptionGroup& group : Groups)
        if (option >= group.first && option <= group.last)
            return group;
    return {};
}

bool* modelDOption(ModelDState& state, int option) {
    const auto options = modelDOptions();
    if (option < 1 || option > int(options.size()))
        return nullptr;
    return &(state.*options[std::size_t(option - 1)].value);
}

void clickModelDOption(ModelDState& state, int option) {
    const OptionGroup group = modelDOptionGroup(option);
    if (group.first == 0)
        return;
    deselect(state, group.first, group.last);
    *modelDOption(state, option) = true;

    switch (option) {
    case 1:
        deselect(state, 5, 9);
        break;
    case 10:
        state.Check1 = false;
        state.Check2 = false;
        state.Check3 = false;
        break;
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
        // Emptying the other structure text deselects the structure options;
        // the clicked one is selected again last, so that it stays chosen.
        state.Check4 = option >= 19;
        changeModelDText14(state, QString());
        *modelDOption(state, option) = true;
        break;
    default:
        break;
    }
}

void changeModelDText14(ModelDState& state, const QString& text) {
    state.Text14 = text;
    deselect(state, 17, 22);
}

bool modelDControlEnabled(const ModelDState& state, QStringView control) {
    if (const int option = numberAfter(control, u"Option"); option >= 5 && option <= 9)
        return amnestyProcedure(state);
    if (const int check = numberAfter(control, u"Check"); check >= 1 && check <= 3)
        return state.Option11 || state.Option12 || state.Option13;

    const int text = numberAfter(control, u"Text");
    if (text >= 1 && text <= 10) {
        if (!amnestyProcedure(state))
            return false;
        if (text <= 2)
            return state.Option6;
        if (text <= 5)
            return state.Option7;
        if (text <= 7)
            return state.Option8;
        return state.Option9;
    }
    if (text >= 11 && text <= 13)
        return state.Option15 || state.Option16;
    return true;
}
