#pragma once

#include "base/Files.h"

namespace Pack {

class Packer;

/// Writes what the packer made: the built-in resources into "resources", and into "bundles" the ZIP archives and the
/// patch list that the content host serves. Files that would not change are left alone, and those that an earlier run
/// wrote but this one did not are removed. Answers how many files were written.
int Publish(const Packer& packer, const Files::Path& outFolder);

}  // namespace Pack
