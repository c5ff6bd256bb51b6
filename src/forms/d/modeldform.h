#pragma once

#include "forms/formregistry.h"

// Model D as the program knows it: names, pages, controls and print.
FormEntry modelDForm();
