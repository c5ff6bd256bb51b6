#pragma once

#include "forms/formregistry.h"

// Model A6 as the program knows it: names, pages, controls and print.
FormEntry modelA6Form();
