#include "engine/render/Sprite.h"

#include <cstring>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/Resources.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Portrait.h"

namespace {

constexpr int kPageSide = 2048;
/// A picture with a longer side than this gets a texture of its own.
constexpr int kLargestShared = 512;
/// Each picture's edge is repeated this far around it, so that no mipmap blends in a neighbour.
constexpr int kAtlasMipLevels = 2, kGutter = 1 << kAtlasMipLevels;

/// By lower-case address.
std::unordered_map<std::string, Ptr<Sprite>> sprites;
std::unordered_map<std::string, Ptr<Texture>> textures;
AtlasPages atlas(kPageSide, kGutter, Texture::Format::Rgba, Texture::Filter::Mipmapped);

std::optional<PictureFile> ReadPicture(std::string_view address) {
  const std::optional<std::string> bytes = Resources::ReadText(address, PictureFile::kExtension);
  return bytes ? PictureFile::Parse(*bytes) : std::nullopt;
}

void ReportMissing(std::string_view address) {
  static std::set<std::string, std::less<>> reported;
  if (reported.emplace(address).second) Log::Error("[Picture] There is no picture \"" + std::string(address) + "\".");
}

Ptr<Texture> OwnTexture(PictureFile file) {
  const Ptr<Texture> texture = New<Texture>(file.width, file.height);
  texture->filter = Texture::Filter::Mipmapped;
  texture->WriteLater([file = std::move(file)](Texture& into) {
    into.Write({0, 0, file.width, file.height}, file.DecodePixels());
  });
  return texture;
}

void WriteWithGutter(Texture& page, PixelRect slot, const PictureFile& file) {
  const std::vector<uint8_t> picture = file.DecodePixels();
  std::vector<uint8_t> padded(size_t(slot.width) * slot.height * 4);
  uint8_t* to = padded.data();
  for (int y = 0; y < slot.height; ++y) {
    const uint8_t* row = &picture[size_t(std::clamp(y - kGutter, 0, file.height - 1)) * file.width * 4];
    for (int x = 0; x < slot.width; ++x, to += 4)
      std::memcpy(to, row + Math::Clamp(x - kGutter, 0, file.width - 1) * 4, 4);
  }
  page.Write(slot, padded);
}

Ptr<Sprite> MakeSprite(const PictureFile& file) {
  if (std::max(file.width, file.height) > kLargestShared) {
    return New<Sprite>(OwnTexture(file), PixelRect{0, 0, file.width, file.height}, file.border, file.pixelsPerUnit);
  }
  const auto [page, slot] = atlas.Allocate(file.width + 2 * kGutter, file.height + 2 * kGutter);
  page->maxMipLevel = kAtlasMipLevels;
  page->WriteLater([file, slot = slot](Texture& into) { WriteWithGutter(into, slot, file); });
  const PixelRect area{slot.x + kGutter, slot.y + kGutter, file.width, file.height};
  return New<Sprite>(page, area, file.border, file.pixelsPerUnit);
}

}  // namespace

Sprite::Sprite(Ptr<Texture> texture, PixelRect area, SpriteBorder border, float pixelsPerUnit)
    : _texture(std::move(texture)), _area(area), _border(border), _pixelsPerUnit(pixelsPerUnit) {}

Ptr<Sprite> Sprite::Find(std::string_view address) {
  if (const auto known = sprites.find(Strings::ToLower(address)); known != sprites.end()) return known->second;
  const std::optional<PictureFile> file = ReadPicture(address);
  const Ptr<Sprite> sprite = file ? MakeSprite(*file) : Portrait::MakeSprite(address);
  if (sprite) Register(address, sprite);
  return sprite;
}

Ptr<Sprite> Sprite::Load(std::string_view address) {
  if (Ptr<Sprite> sprite = Find(address)) return sprite;
  ReportMissing(address);
  return Placeholder();
}

Ptr<Sprite> Sprite::Placeholder() {
  static const Ptr<Sprite> placeholder = [] {
    constexpr float kSide = 96;
    const Ptr<Texture> texture = New<Texture>(1, 1);
    texture->SetPixel(0, 0, Color::Gray().WithAlpha(0.5f));
    return New<Sprite>(texture, PixelRect{0, 0, 1, 1}, SpriteBorder{}, 1 / kSide);
  }();
  return placeholder;
}

void Sprite::Register(std::string_view address, Ptr<Sprite> sprite) {
  sprite->name = address.substr(address.rfind('/') + 1);
  sprites[Strings::ToLower(address)] = std::move(sprite);
}

Rect Sprite::Uv() const {
  const float width = _texture->Width(), height = _texture->Height();
  return {_area.x / width, _area.y / height, _area.width / width, _area.height / height};
}

Vector2 Sprite::Size() const { return {_area.width / _pixelsPerUnit, _area.height / _pixelsPerUnit}; }

Ptr<Texture> Texture::Load(std::string_view address) {
  Ptr<Texture>& texture = textures[Strings::ToLower(address)];
  if (texture) return texture;
  std::optional<PictureFile> file = ReadPicture(address);
  if (!file) {
    ReportMissing(address);
    return Sprite::Placeholder()->GetTexture();
  }
  texture = OwnTexture(std::move(*file));
  texture->name = address;
  texture->wrap = Wrap::Repeat;
  return texture;
}
