// content/server/Name.json becomes the plain resource "Server/Name", which only the local server reads.

#include "net/eServerResult.h"
#include "tools/pack/Packer.h"

namespace Pack {
namespace {

void PackServerDocuments(Packer& packer) {
  packer.ForEachSource("server", ".json", [&](const Source& source) {
    packer.Add("Server/" + source.address + ".json", AsBytes(source.ParseJson().Dump()), source.At());
  });
}

void CheckResultTexts(Packer& packer) {
  for (const eServerResult::e result : Enums::Values<eServerResult::e>()) {
    packer.RequireText(eServerResult::GetLocalKey(result), Where{"locale/server.csv"});
  }
}

const Step step("server", Stage::Build, PackServerDocuments);
const Step check("result texts", Stage::Check, CheckResultTexts);

}  // namespace
}  // namespace Pack
