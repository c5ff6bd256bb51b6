/*
 * Returns the numeral of the first chosen option, so {false, true, true, false} gives "II". If no
 * option is chosen, the result is an empty string.
 */
#include "forms/shared/useclass.h"

QString useClassText(const std::array<bool, 4>& chosen) {
    static const char* const names[] = {"I", "II", "III", "IV"};
    for (std::size_t i = 0; i < chosen.size(); ++i)
        if (chosen[i])
            return QString::fromLatin1(names[i]);
    return {};
}
