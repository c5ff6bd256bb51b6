// pratelia-cli: the commands of `pratelia` that need no window, in a program
// that loads neither the widgets nor the printers: a script that exports
// many works starts it quickly.
#include "cli/windowless.h"

int main(int argc, char* argv[]) {
    return runWithoutWindows(argc, argv);
}
