// content/server/Name.json becomes the plain resource "Server/Name", which only the local server reads.

#include "tools/pack/Packer.h"

namespace Pack {
namespace {

void PackServerDocuments(Packer& packer) {
  packer.ForEachSource("server", ".json", [&](const Source& source) {
    packer.Add("Server/" + source.address + ".json", AsBytes(source.ParseJson().Dump()), source.At());
  });
}

const Step step("server", Stage::Build, PackServerDocuments);

}  // namespace
}  // namespace Pack
