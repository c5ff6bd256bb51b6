#pragma once

#include "forms/formregistry.h"

// Model A3 as the program knows it: names, pages, controls and print.
FormEntry modelA3Form();
