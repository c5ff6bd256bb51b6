#pragma once

#include "forms/d/modeldstate.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The rules of the Model D window that need no widgets: which options exclude
// each other, what a click on an option does to the other values, and which
// controls are enabled for a set of values.

// The option numbers the rules speak of (option n is the control "Optionn").
namespace ModelDOption {
inline constexpr int Ordinary = 1;            // "Ordinario"
inline constexpr int FirstAmnestyMeasure = 5; // "Autodenuncia"
inline constexpr int LastAmnestyMeasure = 9;  // "Sentenza tribunale di"
inline constexpr int NewConstruction = 10;    // "Nuova costruzione"
inline constexpr int FirstStructure = 17;     // "Muratura ordinaria"
inline constexpr int ReinforcedConcrete = 19; // "Cemento armato"
inline constexpr int LastStructure = 22;      // "Legno"
} // namespace ModelDOption

// The delegate entries of both delegation lists, after the blank entry " ".
const QStringList& modelDDelegates();

// Option n (1 to 35) of the values; nullptr outside that range.
bool* modelDOption(ModelDState& state, int option);

// The user's click on option n: it becomes the one selected in its group,
// then its rule runs. "Ordinario" deselects the amnesty measures; "Nuova
// costruzione" unticks the three sub-cases; a structure option empties the
// other structure text and ticks "Legge 1086", or unticks it for masonry, and
// stays selected.
void clickModelDOption(ModelDState& state, int option);

// The user's change of the other structure text: no structure option is
// selected afterwards.
void changeModelDText14(ModelDState& state, const QString& text);

// Whether the control of that name (objectName, "Text6") is enabled for the
// values. The enabled states follow from the values alone: the amnesty
// measures while the procedure is an amnesty, each measure's boxes while that
// measure is selected under an amnesty, the sub-cases while the works are on
// an existing building, the variant boxes under a variant or an integration.
// Every other control is always enabled.
bool modelDControlEnabled(const ModelDState& state, QStringView control);
