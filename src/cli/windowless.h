#pragma once

// The program without windows, as both `pratelia` (given a command) and
// `pratelia-cli` start it: no display needed, no output but the command's
// own, then runCommandLine over the program's forms. Returns the exit code.
int runWithoutWindows(int argc, char* argv[]);

// The name and version Qt reports, and the current directory as the working
// folder until one is chosen. Needs the application object.
void identifyProgram();
