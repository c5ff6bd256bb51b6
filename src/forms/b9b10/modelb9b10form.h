#pragma once

#include "forms/formregistry.h"

// Models B9 and B10 as the program knows them: names, pages, controls and
// print.
FormEntry modelB9B10Form();
