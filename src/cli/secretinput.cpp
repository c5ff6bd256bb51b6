/*
 * Reads a secret one byte at a time, so nothing past the newline is taken from the descriptor; on
 * the terminal it turns echo off around the read and puts the saved settings back before closing.
 */
#include "cli/secretinput.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A PIN or password is short; a longer line is no answer to the question.
constexpr qsizetype MaxSecretLength = 1024;

std::optional<Secret> readLine(int fd) {
    QByteArray line;
    line.reserve(MaxSecretLength + 1);
    char c = 0;
    for (;;) {
        const ssize_t got = ::read(fd, &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || c == '\n')
            break;
        // A 1025th byte before the newline voids the whole answer; the bytes already read are
        // moved into a Secret that goes out of scope here rather than left in a plain array.
        if (line.size() >= MaxSecretLength) {
            Secret discard{std::move(line)};
            return std::nullopt;
        }
        line += c;
    }
    if (line.endsWith('\r'))
        line.chop(1);
    return Secret(std::move(line));
}

} // namespace

std::optional<Secret> readSecret(const QString& prompt, int fd) {
    if (fd >= 0)
        return readLine(fd);
    const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        return std::nullopt;
    const QByteArray question = prompt.toLocal8Bit();
    (void)!::write(terminal, question.constData(), size_t(question.size()));
    termios before{};
    // When the settings cannot be read, the line is still read, only with the typing shown.
    const bool hidden = ::tcgetattr(terminal, &before) == 0;
    if (hidden) {
        termios quiet = before;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(terminal, TCSAFLUSH, &quiet);
    }
    std::optional<Secret> secret = readLine(terminal);
    // The Enter key was not echoed, so after the settings return a newline is written to move the
    // terminal past the prompt.
    if (hidden)
        ::tcsetattr(terminal, TCSAFLUSH, &before);
    (void)!::write(terminal, "\n", 1);
    ::close(terminal);
    return secret;
}
