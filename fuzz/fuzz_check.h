#pragma once
// A broken promise of a reader stops the run the way a crash does, so that libFuzzer keeps
// the input and the corpus replay fails on it.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, what)                                                  \
  do {                                                                               \
    if (!(condition)) {                                                              \
      std::fprintf(stderr, "%s:%d: %s\n  (%s)\n", __FILE__, __LINE__, what, #condition); \
      std::abort();                                                                  \
    }                                                                                \
  } while (false)
