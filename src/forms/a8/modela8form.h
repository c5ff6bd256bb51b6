#pragma once

#include "forms/formregistry.h"

// Model A8 as the program knows it: names, pages, controls and print.
FormEntry modelA8Form();
