#pragma once

#include <QList>
#include <QString>

// One entry of the Window menu and the child window it stands for.
struct WindowEntry {
    QString entryName;     // objectName of the Window-menu entry, e.g. "mnuf2"
    QString entryCaption;  // caption of the Window-menu entry
    QString windowName;    // objectName of the window, e.g. "frmModDA"
    QString windowCaption; // caption of the window itself
};

// The program's own windows; each form names its window in its entry.
namespace WindowNames {
inline const QString Information = QStringLiteral("frmINF");
inline const QString CommonData = QStringLiteral("frmAutComuni");
inline const QString PrintAll = QStringLiteral("frmAutCompleta");
inline const QString Check = QStringLiteral("frmControllo");
inline const QString Technicians = QStringLiteral("frmTecnici");
inline const QString Firms = QStringLiteral("frmImprese");
inline const QString Clients = QStringLiteral("frmCommittenti");
inline const QString DrawingTitles = QStringLiteral("frmTavole");
inline const QString PracticeStatus = QStringLiteral("frmStatoPratica");
inline const QString Register = QStringLiteral("frmRegistro");
} // namespace WindowNames

// The Window-menu entries of the windows that are no form of the dossier.
const QList<WindowEntry>& programWindowEntries();
