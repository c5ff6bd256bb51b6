#pragma once

#include "forms/formregistry.h"

// Model A10 as the program knows it: names, pages, controls and print.
FormEntry modelA10Form();
