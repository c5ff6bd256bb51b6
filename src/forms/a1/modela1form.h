#pragma once

#include "forms/formregistry.h"

// Model A1 as the program knows it: names, pages, controls and print.
FormEntry modelA1Form();
