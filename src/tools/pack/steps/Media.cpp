// Drawings in content/art become pictures, and recipes in content/sounds become clips.

#include "engine/audio/AudioClip.h"
#include "tools/pack/Packer.h"
#include "tools/pack/media/SoundRecipe.h"
#include "tools/pack/media/SvgPicture.h"
#include "tools/pack/media/Synthesizer.h"

namespace Pack {
namespace {

/// Raise it when the rasteriser's or the synthesizer's output changes, so that cached results are made again.
const std::string kVersion = "1\n";

/// Adds what `convert` makes of the source's text, which together with `context` decides the result.
void AddConverted(Packer& packer, const Source& source, std::string_view extension, const std::string& context,
                  std::function<Bytes(std::string_view)> convert) {
  packer.AddCached(source.address + std::string(extension), kVersion + context + source.text, source.At(), [=] {
    try {
      return convert(source.text);
    } catch (const MediaError& error) {
      throw ContentError(source.At(error.line), error.what());
    }
  });
}

void PackPictures(Packer& packer) {
  const std::string shared = Files::ReadText(packer.ContentFolder() / "art/Shared.defs").value_or("");
  const auto rasterize = [shared](std::string_view svg) { return ToBytes(RasterizeSvg(svg, shared).Serialize()); };
  packer.ForEachSource("art", ".svg", [&](const Source& drawing) {
    AddConverted(packer, drawing, PictureFile::kExtension, shared, rasterize);
  });
}

Bytes MakeClip(std::string_view recipe) {
  const std::vector<int16_t> samples = Synthesize(SoundRecipe::Parse(recipe));
  const auto* first = reinterpret_cast<const uint8_t*>(samples.data());
  return {first, first + std::span(samples).size_bytes()};
}

void PackSounds(Packer& packer) {
  packer.ForEachSource("sounds", ".sound", [&](const Source& recipe) {
    AddConverted(packer, recipe, AudioClip::kExtension, "", MakeClip);
  });
}

const Step kPictures("pictures", Stage::Build, PackPictures);
const Step kSounds("sounds", Stage::Build, PackSounds);

}  // namespace
}  // namespace Pack
