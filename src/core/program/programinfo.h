/*
 * Fixed Italian texts that name and describe the program, kept as inline constants in one
 * namespace so that every window shares them; versionLine() adds the version number given to the
 * build.
 */
#pragma once

#include <QString>

// Texts about the program itself, shown by the information windows.
namespace ProgramInfo {
inline const QString ShortName = QStringLiteral("Pratelia");
inline const QString FullTitle = QStringLiteral("Pratelia - Pratiche di autorizzazione sismica");
inline const QString Credits = QStringLiteral(
    "Compilazione e stampa dei modelli per l'autorizzazione sismica dei lavori\n"
    "presso il Genio Civile della Regione Campania: Modello D, Modelli A1-A10, B9 e B10,\n"
    "archivi di tecnici, imprese e committenti, calcolo del contributo.");
inline const QString Authors = QStringLiteral("Sviluppato dal gruppo di lavoro di Pratelia.");
QString versionLine();
} // namespace ProgramInfo
