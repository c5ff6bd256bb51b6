#pragma once

#include "forms/formregistry.h"

// Model A4 as the program knows it: names, pages, controls and print.
FormEntry modelA4Form();
