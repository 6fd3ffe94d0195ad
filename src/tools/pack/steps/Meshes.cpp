// content/meshes/A/B.xml becomes "Meshes/A/B". It ships as it is written, and is built when it is first loaded.

#include "engine/render/mesh/MeshFile.h"
#include "tools/pack/Packer.h"

namespace Pack {
namespace {

void PackMeshes(Packer& packer) {
  packer.ForEachSource("meshes", ".xml", [&](const Source& source) {
    packer.Add("Meshes/" + source.address + ".xml", AsBytes(source.text), source.At());
  });
}

void CheckMeshes(Packer& packer) {
  packer.ForEachSource("meshes", ".xml", [&](const Source& source) {
    try {
      MeshFile::Build(source.address, MeshFile::ReadResource);
    } catch (const DataError& error) {
      packer.Error(std::string("content/") + error.what());
    }
  });
}

const Step build("meshes", Stage::Build, PackMeshes);
const Step check("meshes", Stage::Check, CheckMeshes);

}  // namespace
}  // namespace Pack
