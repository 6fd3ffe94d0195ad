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

void PackPictures(Packer& packer) {
  const std::string shared = Files::ReadText(packer.ContentFolder() / "art/Shared.defs").value_or("");
  packer.ForEachSource("art", ".svg", [&](const Source& drawing) {
    packer.AddCached(drawing.address + std::string(PictureFile::kExtension), kVersion + shared + drawing.text,
                     drawing.At(),
                     [shared, svg = drawing.text] { return ToBytes(RasterizeSvg(svg, shared).Serialize()); });
  });
}

SoundRecipe ParseRecipe(const Source& source) {
  try {
    return SoundRecipe::Parse(source.text);
  } catch (const SoundRecipeError& error) {
    throw ContentError(source.At(error.line), error.what());
  }
}

void PackSounds(Packer& packer) {
  packer.ForEachSource("sounds", ".sound", [&](const Source& source) {
    packer.AddCached(source.address + std::string(AudioClip::kExtension), kVersion + source.text, source.At(),
                     [recipe = ParseRecipe(source)] {
                       const std::vector<int16_t> samples = Synthesize(recipe);
                       const auto* first = reinterpret_cast<const uint8_t*>(samples.data());
                       return Bytes(first, first + std::span(samples).size_bytes());
                     });
  });
}

const Step kPictures("pictures", Stage::Build, PackPictures);
const Step kSounds("sounds", Stage::Build, PackSounds);

}  // namespace
}  // namespace Pack
