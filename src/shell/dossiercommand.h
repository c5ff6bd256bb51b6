#pragma once

class WorkSession;

// File > "Esporta fascicolo...": asks for a folder and writes the dossier of
// the work as it stands there (one PDF per copy to sign, and the whole), in
// the print mode in force; says what it wrote or why it wrote nothing.
void exportDossierCommand(const WorkSession& session);
