#pragma once

#include <QStringList>

class FormCatalog;

// The program's commands without windows (--export-pdf, --export-dossier,
// --check, --help, --version) over the given forms, on the core alone; needs
// a QGuiApplication for fonts and PDF. Returns the exit code: 0 done, 1 the
// command failed, 2 the arguments are wrong (3 for --check that finds
// something). `arguments` starts with the program's name.
int runCommandLine(const FormCatalog& forms, const QStringList& arguments);
