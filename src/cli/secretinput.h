#pragma once

#include "core/signing/secret.h"

#include <QString>

#include <optional>

// Reads a PIN or a password: one line from the file descriptor `fd` when it
// is 0 or more, else from the terminal with the typing hidden. Never from
// the arguments, which other users of the machine can read. Nothing when
// there is no terminal and no descriptor, or the line cannot be read.
std::optional<Secret> readSecret(const QString& prompt, int fd);
