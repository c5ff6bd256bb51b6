#pragma once

#include <QStringList>

// --register: the practices of the folders (those the register window lists
// when none are given), one a line: state, next deadline, days left, path,
// separated by tabs. 0, or 3 when a deadline falls within `dueDays` days or
// has passed. The register's index is used where the working folder has one.
int registerCommand(const QStringList& folders, int dueDays);
