#pragma once

#include "forms/formregistry.h"

// Model A5 as the program knows it: names, pages, controls and print.
FormEntry modelA5Form();
