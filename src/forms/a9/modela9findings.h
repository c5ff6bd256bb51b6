#pragma once

#include "core/forms/finding.h"
#include "forms/a9/modela9state.h"

#include <QList>

// What the completeness check finds in Model A9's own values: a volume or a
// code chosen without its amount, numbers not written the Italian way. The
// findings name their label, problem and control; the check adds the form.
QList<Finding> modelA9Findings(const ModelA9State& a9);
