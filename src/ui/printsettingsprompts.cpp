#include "ui/printsettingsprompts.h"

#include "core/program/numbertext.h"
#include "core/program/programvalues.h"
#include "ui/dialogs.h"

namespace {

// Shows an input box and reads the answer as a whole number; empty optional
// on Cancel. An empty answer given with OK is worth 0.
std::optional<int> askWholeNumber(const PromptText& prompt, int current) {
    const std::optional<QString> answer =
        dialogs().input(prompt.message, prompt.title, numberText(current));
    if (!answer)
        return std::nullopt;
    return wholeNumberValue(*answer);
}

} // namespace

bool promptCrossLineWidth() {
    const std::optional<int> width =
        askWholeNumber(widthPromptText(), programValues().crossLineWidth);
    if (!width)
        return false;
    if (!storeCrossLineWidth(*width))
        warn(CrossWidthNotSavedMessage);
    return true;
}

bool promptPrintOffset(PrintOffset which) {
    int& value = offsetValue(programValues().printOffsets, which);
    const std::optional<int> answer = askWholeNumber(offsetPromptText(which), value);
    if (!answer)
        return false;
    value = *answer;
    // A printer is calibrated once: the shift holds for the next runs too.
    if (!storePrintSettings())
        warn(PrintSettingsNotSavedMessage);
    return true;
}
