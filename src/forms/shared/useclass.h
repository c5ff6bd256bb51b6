#pragma once

#include <QString>

#include <array>

// The use class of four options, the first chosen ("I" to "IV"), or empty.
// Minor works qualify by their use class as well as by their size, so the
// request and the tester's statement both ask for it.
QString useClassText(const std::array<bool, 4>& chosen);
