#pragma once

#include "forms/formregistry.h"

// Model A2 as the program knows it: names, pages, controls and print.
FormEntry modelA2Form();
