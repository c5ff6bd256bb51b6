#pragma once

#include "forms/formregistry.h"

// Model A9 as the program knows it: names, pages, controls and print.
FormEntry modelA9Form();
