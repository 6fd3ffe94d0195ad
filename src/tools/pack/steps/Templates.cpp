// content/templates/A/B.xml becomes "A/B", and content/scenes/Name.xml "Scenes/Name". Both ship as they are written.

#include "engine/templates/Templates.h"

#include <pugixml.hpp>

#include "tools/pack/Packer.h"

namespace Pack {
namespace {

constexpr std::pair<const char*, const char*> kFolderToAddress[] = {{"templates", ""}, {"scenes", "Scenes/"}};

void PackTemplates(Packer& packer) {
  for (const auto& folder : kFolderToAddress) {
    packer.ForEachSource(folder.first, ".xml", [&](const Source& source) {
      const pugi::xml_parse_result parsed = pugi::xml_document().load_buffer(source.text.data(), source.text.size());
      if (!parsed) throw ContentError(source.AtOffset(parsed.offset), parsed.description());
      packer.Add(folder.second + source.address + ".xml", AsBytes(source.text), source.At());
    });
  }
}

/// The loader knows a file by its resource name; its author knows it by its place in the content.
std::string WithSourceFile(const Packer& packer, std::string fault) {
  const size_t colon = fault.find(':');
  const auto resource = packer.Output().find(fault.substr(0, colon));
  return resource == packer.Output().end() ? fault : fault.replace(0, colon, resource->second.origin.ToString());
}

void CheckTemplates(Packer& packer) {
  for (const auto& folder : kFolderToAddress) {
    packer.ForEachSource(folder.first, ".xml", [&](const Source& source) {
      for (const std::string& fault : Templates::Check(folder.second + source.address)) {
        packer.Error(WithSourceFile(packer, fault));
      }
    });
  }
  Templates::Forget();
}

const Step build("templates", Stage::Build, PackTemplates);
const Step check("templates", Stage::Check, CheckTemplates);

}  // namespace
}  // namespace Pack
