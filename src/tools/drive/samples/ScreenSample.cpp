/*
 * Keeps one program-wide list of samples, filled by table constructors and searched by exact name.
 */
#include "tools/drive/samples/ScreenSample.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<ScreenSample>& Samples() {
  // Built on first use, so a static table in another file can add to it during its own
  // initialisation.
  static std::vector<ScreenSample> samples;
  return samples;
}

}  // namespace

const ScreenSample* ScreenSample::Find(std::string_view name) {
  const auto found = std::ranges::find(Samples(), name, &ScreenSample::name);
  return found == Samples().end() ? nullptr : &*found;
}

ScreenSampleTable::ScreenSampleTable(std::initializer_list<ScreenSample> samples) {
  Samples().insert(Samples().end(), samples);
}
