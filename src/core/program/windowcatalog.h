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

namespace WindowNames {
inline const QString Information = QStringLiteral("frmINF");
inline const QString CommonData = QStringLiteral("frmAutComuni");
inline const QString ModelD = QStringLiteral("frmModDA");
inline const QString ModelA1 = QStringLiteral("frmModA1");
inline const QString ModelA2 = QStringLiteral("frmModA2");
inline const QString ModelA3 = QStringLiteral("frmModA3");
inline const QString ModelA4 = QStringLiteral("frmModA4");
inline const QString ModelA5 = QStringLiteral("frmModA5");
inline const QString ModelA6 = QStringLiteral("frmModA6");
inline const QString ModelA7 = QStringLiteral("frmModA7");
inline const QString ModelA8 = QStringLiteral("frmModA8");
inline const QString ModelA9 = QStringLiteral("frmModA9");
inline const QString PrintAll = QStringLiteral("frmAutCompleta");
inline const QString Check = QStringLiteral("frmControllo");
inline const QString ModelA10 = QStringLiteral("frmModA10");
inline const QString MinorWorksRequest = QStringLiteral("frmIstanza");
inline const QString ModelB9B10 = QStringLiteral("frmModB9B10");
inline const QString Technicians = QStringLiteral("frmTecnici");
inline const QString Firms = QStringLiteral("frmImprese");
inline const QString Clients = QStringLiteral("frmCommittenti");
inline const QString DrawingTitles = QStringLiteral("frmTavole");
} // namespace WindowNames

// Every child window in Window-menu order.
const QList<WindowEntry>& windowEntries();
// The entry of a window, or nullptr for a name that is no child window.
const WindowEntry* windowEntry(const QString& windowName);

// The windows of the current work, in the order in which closing the common
// data window unloads them.
const QStringList& windowsDependingOnCommonData();
