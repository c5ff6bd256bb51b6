#pragma once

#include "forms/formregistry.h"

// Model A7 as the program knows it: names, pages, controls and print.
FormEntry modelA7Form();
