#include "engine/render/Sprite.h"

#include <cstring>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/Resources.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/Material.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Portrait.h"
#include "engine/scene/FrameLoop.h"

namespace {

constexpr int kPageSide = AtlasPages::kLayerSide;
/// A picture with a longer side than this gets a texture of its own.
constexpr int kLargestShared = 512;
/// Each picture's edge is repeated this far around it, so that no mipmap blends in a neighbour.
constexpr int kGutter = 1 << AtlasPages::kLayerMipLevels;

/// How far from the centre of a texel of the full-size picture a bilinear filter of each mipmap may read it, across or
/// up: a texel of a mipmap halved L times stands for a square of 2^L, read within 2^L of its centre. Half a texel more
/// allows for the driver's rounding.
constexpr float kFilterReach[] = {1.5f, 3, 6};
static_assert(std::size(kFilterReach) == Sprite::kMostOutlinedLevel + 1);
/// An outline that spares less of the area than this is not worth its extra corners.
constexpr float kLeastSpared = 0.1f;

/// A convex polygon: the four corners of a rectangle and at most one more for each of eight cuts.
struct Polygon {
  std::array<Vector2, 12> corners;
  size_t count = 0;

  std::span<const Vector2> Corners() const { return std::span(corners).first(count); }
  void Add(Vector2 corner) {
    if (count < corners.size()) corners[count++] = corner;
  }
};

/// What is left of a convex polygon where the point's product with `normal` is at most `most`.
Polygon Cut(const Polygon& polygon, Vector2 normal, float most) {
  Polygon kept;
  for (size_t index = 0; index < polygon.count; ++index) {
    const Vector2 from = polygon.corners[index], to = polygon.corners[(index + 1) % polygon.count];
    const float fromBeyond = Vector2::Dot(from, normal) - most, toBeyond = Vector2::Dot(to, normal) - most;
    if (fromBeyond <= 0) kept.Add(from);
    if ((fromBeyond < 0) != (toBeyond < 0) && fromBeyond != 0 && toBeyond != 0)
      kept.Add(from + (to - from) * (fromBeyond / (fromBeyond - toBeyond)));
  }
  return kept;
}

float TwiceArea(std::span<const Vector2> polygon) {
  float sum = 0;
  for (size_t index = 0; index < polygon.size(); ++index) {
    const Vector2 a = polygon[index], b = polygon[(index + 1) % polygon.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

struct KnownSprite {
  Ptr<Sprite> sprite;
  /// Read from a picture or painted, and so made again once forgotten; one that the game registers is not.
  bool remade = false;
};

/// By lower-case address.
std::unordered_map<std::string, KnownSprite> sprites;
std::unordered_map<std::string, Ptr<Texture>> textures;
AtlasPages atlas(kPageSide, kGutter, Texture::Format::Rgba, Texture::Filter::Mipmapped);

void Remember(std::string_view address, Ptr<Sprite> sprite, bool remade) {
  sprite->name = address.substr(address.rfind('/') + 1);
  sprites[Strings::ToLower(address)] = {std::move(sprite), remade};
}

// What a scene drew goes with it once another has replaced it, unless something of the new one holds it. Materials hold
// textures, so they go first.
const FrameSystem kForgetUnusedPictures(FramePhase::SceneLeft, [] {
  Material::ForgetUnused();
  Texture::ForgetUnused();
  Sprite::ForgetUnused();
});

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
  page->WriteLater([file, slot = slot](Texture& into) { WriteWithGutter(into, slot, file); });
  const PixelRect area{slot.x + kGutter, slot.y + kGutter, file.width, file.height};
  return New<Sprite>(page, area, file.border, file.pixelsPerUnit);
}

}  // namespace

Sprite::Sprite(Ptr<Texture> texture, PixelRect area, SpriteBorder border, float pixelsPerUnit)
    : _texture(std::move(texture)), _area(area), _border(border), _pixelsPerUnit(pixelsPerUnit) {}

Ptr<Sprite> Sprite::Find(std::string_view address) {
  if (const auto known = sprites.find(Strings::ToLower(address)); known != sprites.end()) return known->second.sprite;
  const std::optional<PictureFile> file = ReadPicture(address);
  const Ptr<Sprite> sprite = file ? MakeSprite(*file) : Portrait::MakeSprite(address);
  if (sprite) Remember(address, sprite, true);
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

Ptr<Texture> Sprite::SharedPage() { return atlas.FirstPage(); }

void Sprite::Register(std::string_view address, Ptr<Sprite> sprite) { Remember(address, std::move(sprite), false); }

void Sprite::ForgetUnused() {
  const auto couldGo = [](const KnownSprite& known) { return known.remade && known.sprite.Shared().use_count() == 1; };
  // How many of the pictures that could go hold each texture.
  std::unordered_map<const Texture*, long> heldByThose;
  for (const auto& [address, known] : sprites) {
    if (couldGo(known)) ++heldByThose[known.sprite->GetTexture().Get()];
  }
  // A picture goes with its texture, once nothing else holds that: an atlas page goes with the last of its pictures,
  // since its room is handed out only once.
  const auto textureGoes = [&](const Ptr<Texture>& texture) {
    const long holders = heldByThose[texture.Get()] + (atlas.Holds(*texture) ? 1 : 0);
    return texture.Shared().use_count() == holders;
  };
  std::vector<std::string> going;
  for (const auto& [address, known] : sprites) {
    if (couldGo(known) && textureGoes(known.sprite->GetTexture())) going.push_back(address);
  }
  for (const std::string& address : going) sprites.erase(address);
  atlas.ForgetUnheld();
}

void Texture::ForgetUnused() {
  std::erase_if(textures, [](const auto& entry) { return !entry.second || entry.second.Shared().use_count() == 1; });
}

Rect Sprite::Uv() const {
  const float width = _texture->Width(), height = _texture->Height();
  return {_area.x / width, _area.y / height, _area.width / width, _area.height / height};
}

std::span<const Vector2> Sprite::Outline(int level) const {
  level = std::clamp(level, 0, kMostOutlinedLevel);
  if (!_outlines.empty()) {
    const size_t start = level == 0 ? 0 : _outlineEnds[level - 1];
    return std::span(_outlines).subspan(start, _outlineEnds[level] - start);
  }
  // A grey picture is opaque.
  if (_texture->PixelFormat() != Texture::Format::Rgba || _area.width <= 0 || _area.height <= 0) return kWholeArea;
  _texture->RunPendingWrites();
  const std::span<const uint8_t> pixels = _texture->Pixels();
  // The extremes of the centres of the texels that show, across, up and along both diagonals.
  float least[4], most[4];
  std::ranges::fill(least, Math::kInfinity);
  std::ranges::fill(most, -Math::kInfinity);
  for (int y = 0; y < _area.height; ++y) {
    const uint8_t* row = &pixels[(size_t(_area.y + y) * _texture->Width() + _area.x) * 4];
    for (int x = 0; x < _area.width; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      const float across = x + 0.5f, up = y + 0.5f;
      const float measures[] = {across, up, across + up, across - up};
      for (int way = 0; way < 4; ++way) {
        least[way] = std::min(least[way], measures[way]);
        most[way] = std::max(most[way], measures[way]);
      }
    }
  }
  if (least[0] > most[0]) return kWholeArea;

  // Worked out for every mipmap at once, and kept in one block, as a battle meets a sprite's first large particle.
  const float width = float(_area.width), height = float(_area.height);
  std::array<Polygon, kMostOutlinedLevel + 1> outlines;
  size_t corners = 0;
  for (int mipmap = 0; mipmap <= kMostOutlinedLevel; ++mipmap) {
    Polygon& polygon = outlines[mipmap];
    for (const Vector2 corner : kWholeArea) polygon.Add(corner * Vector2{width, height});
    constexpr Vector2 kWays[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (int way = 0; way < 4; ++way) {
      // A square of the filter's reach about a centre reaches twice as far along a diagonal.
      const float reach = kFilterReach[mipmap] * (way < 2 ? 1 : 2);
      polygon = Cut(polygon, kWays[way], most[way] + reach);
      polygon = Cut(polygon, -kWays[way], -(least[way] - reach));
    }
    if (TwiceArea(polygon.Corners()) > 2 * (1 - kLeastSpared) * width * height) {
      polygon.count = 0;
      for (const Vector2 corner : kWholeArea) polygon.Add(corner);
    } else {
      for (Vector2& corner : std::span(polygon.corners).first(polygon.count))
        corner = {corner.x / width, corner.y / height};
    }
    corners += polygon.count;
  }
  _outlines.reserve(corners);
  for (int mipmap = 0; mipmap <= kMostOutlinedLevel; ++mipmap) {
    _outlines.insert(_outlines.end(), outlines[mipmap].corners.begin(),
                     outlines[mipmap].corners.begin() + outlines[mipmap].count);
    _outlineEnds[mipmap] = uint8_t(_outlines.size());
  }
  return Outline(level);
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
