#pragma once

#include "core/forms/finding.h"
#include "core/practice/commondata.h"
#include "forms/a8/modela8state.h"

#include <QList>

// The original authorisation and the earlier variants Model A8 names, against
// those of the common data: the window copies them when it opens, and a
// change made afterwards in one of the two would file a variant of another
// practice. Findings name their label, problem and control; the check adds
// the form.
QList<Finding> modelA8Findings(const ModelA8State& values, const CommonData& common);
