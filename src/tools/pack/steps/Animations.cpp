// content/animations/A/B.xml becomes "Animations/A/B", and ships as it is written.

#include "engine/animation/AnimationFiles.h"
#include "tools/pack/Packer.h"

namespace Pack {
namespace {

void PackAnimations(Packer& packer) {
  packer.ForEachSource("animations", ".xml", [&](const Source& source) {
    packer.Add("Animations/" + source.address + ".xml", AsBytes(source.text), source.At());
  });
}

void CheckAnimations(Packer& packer) {
  packer.ForEachSource("animations", ".xml", [&](const Source& source) {
    constexpr std::string_view kFolder = "Animations/";
    for (std::string fault : AnimationFiles::Check(std::string(kFolder) + source.address)) {
      // A fault that opens with the packed address is turned back to the path the writer knows, so
      // "Animations/A/B" reads "content/animations/A/B". The prefix is swapped only at the very
      // start, and a fault that begins in another way is reported as it came.
      if (fault.starts_with(kFolder)) fault.replace(0, kFolder.size(), "content/animations/");
      packer.Error(fault);
    }
  });
}

const Step build("animations", Stage::Build, PackAnimations);
const Step check("animations", Stage::Check, CheckAnimations);

}  // namespace
}  // namespace Pack
