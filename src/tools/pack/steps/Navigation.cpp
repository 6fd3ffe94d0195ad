// content/navigation/Name.xml is baked into "Navigation/Name".

#include "engine/navigation/NavBaker.h"
#include "tools/pack/Packer.h"

namespace Pack {
namespace {

/// Raise it when the baker changes, so that cached meshes are made again.
constexpr std::string_view kBakerVersion = "navigation 1\n";

void BakeNavigation(Packer& packer) {
  packer.ForEachSource("navigation", ".xml", [&](const Source& source) {
    try {
      packer.AddCached(
          "Navigation/" + source.address + ".nav", std::string(kBakerVersion) + source.text, source.At(),
          [geometry = NavGeometry::Parse(source.text, source.At().ToString())] { return BakeNavMesh(geometry); });
    } catch (const DataError& fault) {
      packer.Error(fault.what());
    }
  });
}

const Step build("navigation", Stage::Build, BakeNavigation);

}  // namespace
}  // namespace Pack
