#pragma once

#include "core/forms/finding.h"
#include "core/practice/practicememory.h"
#include "forms/d/modeldstate.h"

#include <QList>

// Annexes Model D lists that a person of the practice signs, when the
// practice names nobody in that role: the office would receive a statement
// nobody can sign. Findings name their label, problem and control; the check
// adds the form.
QList<Finding> modelDFindings(const ModelDState& values, const PracticeMemory& memory);
