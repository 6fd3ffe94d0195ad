// content/settings/Name.json becomes the plain resource "Settings/Name".

#include "framework/core/data/CryptUtils.h"
#include "tools/pack/Packer.h"

namespace Pack {
namespace {

void PackSettings(Packer& packer) {
  bool hasKeys = false;
  packer.ForEachSource("settings", ".json", [&](const Source& source) {
    const std::string address = "Settings/" + source.address;
    // The document with the keys is recognised by its address. It is packed like the others, but
    // its keys are also put to use in this process.
    const bool isKeys = address == Qv::CryptUtils::Keys::kAddress;
    hasKeys |= isKeys;
    const Json settings = source.ParseJson();
    if (isKeys) Qv::CryptUtils::SetKeys(Qv::CryptUtils::Keys::FromJson(settings));
    packer.Add(address + ".json", AsBytes(settings.Dump()), source.At());
  });
  // Can only be told after all settings have been visited, since the keys may come in any of them.
  if (!hasKeys) packer.Error(Where{"settings/Crypt.json"}, "the file is missing");
}

const Step step("settings", Stage::Settings, PackSettings);

}  // namespace
}  // namespace Pack
