#pragma once

#include <QString>

#include <cstdio>

// One line of the command's own output, in the terminal's encoding.
inline void printLine(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}
