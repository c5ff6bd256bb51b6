#pragma once

#include <QString>
#include <QStringList>

class FormCatalog;

// The program's commands without windows (--export-pdf, --export-dossier,
// --check, --register, --verify, --help, --version) over the given forms, on the core alone; needs
// a QGuiApplication for fonts and PDF. Returns the exit code: 0 done, 1 the
// command failed, 2 the arguments are wrong, a second command or an option
// that only another command takes among them (3 for --check that finds
// something, --register that finds a deadline due, --verify that finds a
// signature not intact). `arguments` starts with the program's name.
int runCommandLine(const FormCatalog& forms, const QStringList& arguments);

// File names reach the program as bytes and are handled as text: bytes that
// are no UTF-8 text would come back as other characters, so that the file
// could not be found or would be written under another name. The first such
// argument of argv (the program's name aside), as best it reads; empty when
// there is none.
QString undecodableArgument(int argc, char* argv[]);

// The message for such a name, in Italian.
QString undecodableNameMessage(const QString& name);
