#pragma once

#include "forms/formregistry.h"

// The minor-works request as the program knows it: names, pages, controls and
// print.
FormEntry istanzaForm();
