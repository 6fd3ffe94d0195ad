#pragma once

#include <string>

#include "base/Log.h"

/// Marks an operation whose body is still to be written. It warns once; the caller goes on with a neutral result.
#define NOT_YET_BUILT()                                                              \
  do {                                                                               \
    static bool warned = false;                                                      \
    if (!warned) Log::Warning(std::string("not yet built: ") + __PRETTY_FUNCTION__); \
    warned = true;                                                                   \
  } while (false)
