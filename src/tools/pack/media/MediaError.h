#pragma once

#include "base/Bytes.h"

/// Why a drawing or a recipe cannot be used, and on which line; 0 stands for the file as a whole.
struct MediaError : DataError {
  MediaError(int line, const std::string& cause) : DataError(cause), line(line) {}
  int line;
};
