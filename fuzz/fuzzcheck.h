#pragma once

#include <cstdio>
#include <cstdlib>

// A property every input must keep; a broken one is a finding, reported with
// its line and turned into a crash that libFuzzer records.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #condition, __LINE__);            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
