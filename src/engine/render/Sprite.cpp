#include "engine/render/Sprite.h"

#include <cstring>
#include <numbers>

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

/// The ways that the sides of an outline and of a hole face: across, up and along both diagonals, each both ways.
constexpr Vector2 kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
constexpr size_t kSideCount = std::size(kSides);
/// How far a square reaches along each side's way, in half sides of it.
constexpr float SquareReach(size_t side) { return side < 4 ? 1 : 2; }

/// The two triangles of the whole area.
constexpr uint8_t kWholeAreaTriangles[] = {0, 1, 2, 0, 2, 3};
/// The triangles that fill a convex polygon of as many corners as `Polygon` holds, from its first corner.
constexpr auto kFan = [] {
  std::array<uint8_t, 3 * 10> fan{};
  for (uint8_t corner = 2; corner < 12; ++corner) {
    fan[3 * (corner - 2)] = 0;
    fan[3 * (corner - 2) + 1] = corner - 1;
    fan[3 * (corner - 2) + 2] = corner;
  }
  return fan;
}();
/// A hole is looked for among cells of texels, at most this many across or up, which keeps the search quick.
constexpr int kMostCells = 32;
/// The search widens a hole by halving steps down to this, in texels, and in at most so many moves.
constexpr float kFinestStep = 0.5f;
constexpr int kMostMoves = 1024;
/// A hole's corners are at least this far apart, in texels.
constexpr float kLeastSide = 2;

/// Which squares of texels hold any that show, and the centres of those that do.
struct Cells {
  Cells(int width, int height)
      : side(std::max((std::max(width, height) + kMostCells - 1) / kMostCells, 1)),
        across((width + side - 1) / side),
        up((height + side - 1) / side),
        shows(size_t(across) * up) {}

  void Mark(int x, int y) { shows[size_t(y / side) * across + x / side] = true; }
  void ListShown() {
    shown.reserve(std::ranges::count(shows, true));
    for (int y = 0; y < up; ++y) {
      for (int x = 0; x < across; ++x) {
        if (shows[size_t(y) * across + x]) shown.push_back(Vector2{x + 0.5f, y + 0.5f} * float(side));
      }
    }
  }
  bool Shows(int x, int y) const { return x >= 0 && y >= 0 && x < across && y < up && shows[size_t(y) * across + x]; }
  /// How far from a cell's centre a filter of that reach may read one of its texels.
  float Reach(float filterReach) const { return (side - 1) / 2.f + filterReach; }

  int side, across, up;
  std::vector<bool> shows;
  std::vector<Vector2> shown;
};

/// How far the polygon reaches along a way.
float Support(const Polygon& polygon, Vector2 way) {
  float most = -Math::kInfinity;
  for (const Vector2 corner : polygon.Corners()) most = std::max(most, Vector2::Dot(corner, way));
  return most;
}

Polygon CutAll(const Polygon& within, std::span<const float, kSideCount> limits) {
  Polygon polygon = within;
  for (size_t side = 0; side < kSideCount; ++side) polygon = Cut(polygon, kSides[side], limits[side]);
  return polygon;
}

/// Whether no texel that shows lies within the reach of the region under the limits, which is the region widened by
/// that reach: a square about each point of it. The side that has just moved, which most texels lie beyond, is looked
/// at first.
bool ReadsNothing(const Cells& cells, std::span<const float, kSideCount> limits, float reach, size_t moved = 0) {
  for (const Vector2 centre : cells.shown) {
    const auto within = [&](size_t side) {
      return Vector2::Dot(centre, kSides[side]) <= limits[side] + reach * SquareReach(side);
    };
    if (!within(moved)) continue;
    bool inside = true;
    for (size_t side = 0; side < kSideCount && inside; ++side) inside = side == moved || within(side);
    if (inside) return false;
  }
  return true;
}

/// The centre and the half side of the largest square of cells within the outline from which the filter reads nothing,
/// or nothing when no square of two cells on a side is clear.
std::optional<std::pair<Vector2, float>> ClearSquare(const Polygon& outline, const Cells& cells, float reach,
                                                     std::vector<uint8_t>& sides) {
  // A cell is clear when no shown cell's texels lie within the reach of any of its points.
  const int around = int(std::floor((cells.side / 2.f + cells.Reach(reach)) / cells.side));
  std::array<float, kSideCount> bounds;
  for (size_t way = 0; way < kSideCount; ++way) bounds[way] = Support(outline, kSides[way]);
  const auto clear = [&](int x, int y) {
    for (int dy = -around; dy <= around; ++dy) {
      for (int dx = -around; dx <= around; ++dx) {
        if (cells.Shows(x + dx, y + dy)) return false;
      }
    }
    const float side = float(cells.side);
    for (const Vector2 corner : Sprite::kWholeArea) {
      const Vector2 point = (Vector2{float(x), float(y)} + corner) * side;
      for (size_t way = 0; way < kSideCount; ++way) {
        if (Vector2::Dot(point, kSides[way]) > bounds[way]) return false;
      }
    }
    return true;
  };
  // Each cell's count is the side of the largest clear square with its top right there.
  sides.assign(size_t(cells.across) * cells.up, 0);
  int best = 0, bestX = 0, bestY = 0;
  for (int y = 0; y < cells.up; ++y) {
    for (int x = 0; x < cells.across; ++x) {
      if (!clear(x, y)) continue;
      const auto at = [&](int ax, int ay) { return ax < 0 || ay < 0 ? 0 : int(sides[size_t(ay) * cells.across + ax]); };
      const int side = std::min({at(x - 1, y), at(x, y - 1), at(x - 1, y - 1)}) + 1;
      sides[size_t(y) * cells.across + x] = uint8_t(side);
      if (side > best) std::tie(best, bestX, bestY) = std::tuple(side, x, y);
    }
  }
  if (best < 2) return std::nullopt;
  const float half = best * cells.side / 2.f;
  return std::pair{Vector2{float(bestX + 1), float(bestY + 1)} * float(cells.side) - Vector2{half, half}, half};
}

/// A convex hole within the outline, of the same eight ways of side, from which the filter reads nothing: an even
/// octagon within the largest clear square, whose sides are pushed out by steps while the hole stays clear and grows.
/// Where a corner stops a side, the side beside it that cuts that corner may fall back as the side goes on. Nothing
/// when the hole would spare too little.
Polygon FindHole(const Polygon& outline, const Cells& cells, float filterReach, std::vector<uint8_t>& sides) {
  const float reach = cells.Reach(filterReach);
  const std::optional<std::pair<Vector2, float>> square = ClearSquare(outline, cells, filterReach, sides);
  if (!square) return {};
  // How far each side moves as the octagon widens evenly: a diagonal way is longer than an axis.
  const auto stride = [](size_t side) { return side < 4 ? 1.f : std::numbers::sqrt2_v<float>; };
  std::array<float, kSideCount> limits, most;
  for (size_t side = 0; side < kSideCount; ++side) {
    limits[side] = Vector2::Dot(square->first, kSides[side]) + square->second * stride(side);
    most[side] = Support(outline, kSides[side]);
  }
  if (!ReadsNothing(cells, limits, reach)) return {};
  // The sides in order round the octagon, and the place of each in that order.
  constexpr size_t kRound[] = {0, 4, 2, 7, 1, 5, 3, 6};
  constexpr size_t kPlace[] = {0, 4, 2, 6, 1, 5, 7, 3};
  float area = TwiceArea(CutAll(outline, limits).Corners());
  int moves = 0;
  // Small steps widen it nearly evenly, so that no side takes the room that the others would have used better.
  for (float step = float(cells.side); step >= kFinestStep && moves < kMostMoves;) {
    bool grown = false;
    for (size_t side = 0; side < kSideCount; ++side) {
      const size_t before = kRound[(kPlace[side] + kSideCount - 1) % kSideCount],
                   after = kRound[(kPlace[side] + 1) % kSideCount];
      // Pushed out alone, or with the one side or the other or both beside it falling back.
      for (const auto& [backBefore, backAfter] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        std::array<float, kSideCount> moved = limits;
        moved[side] = std::min(limits[side] + step * stride(side), most[side]);
        moved[before] -= backBefore * step * stride(before);
        moved[after] -= backAfter * step * stride(after);
        const float movedArea = TwiceArea(CutAll(outline, moved).Corners());
        if (movedArea <= area + kFinestStep * kFinestStep || !ReadsNothing(cells, moved, reach, side)) continue;
        std::tie(limits, area) = std::pair(moved, movedArea);
        grown = true;
        ++moves;
        break;
      }
    }
    if (!grown) step /= 2;
  }
  // A corner next to another only costs a vertex, and leaving one out of a convex hole only makes it smaller.
  const Polygon cut = CutAll(outline, limits);
  Polygon hole;
  for (const Vector2 corner : cut.Corners()) {
    if (hole.count == 0 || Vector2::Distance(corner, hole.corners[hole.count - 1]) >= kLeastSide) hole.Add(corner);
  }
  if (hole.count > 1 && Vector2::Distance(hole.corners[0], hole.corners[hole.count - 1]) < kLeastSide) --hole.count;
  if (hole.count < 3 || TwiceArea(hole.Corners()) < kLeastSpared * TwiceArea(outline.Corners())) return {};
  return hole;
}

/// Triangles, as corners of the outline and then of the hole, that fill a convex outline around a convex hole within
/// it, or the whole outline. Going round the hole's centre, each joins the next corner of the one or the other that
/// comes first, so that no triangle crosses the hole.
void FillAround(std::span<const Vector2> outline, std::span<const Vector2> hole, std::vector<uint8_t>& triangles) {
  const size_t outer = outline.size(), inner = hole.size();
  if (inner == 0) {
    for (size_t corner = 2; corner < outer; ++corner)
      triangles.insert(triangles.end(), {0, uint8_t(corner - 1), uint8_t(corner)});
    return;
  }
  Vector2 centre;
  for (const Vector2 corner : hole) centre += corner / float(inner);
  const auto angle = [&](Vector2 corner) { return std::atan2(corner.y - centre.y, corner.x - centre.x); };
  // Angles from the outline's first corner, counterclockwise.
  const float start = angle(outline[0]);
  const auto from = [&](Vector2 corner) {
    const float turn = angle(corner) - start;
    return turn < 0 ? turn + 2 * Math::kPi : turn;
  };
  // The hole's corner just before the outline's first, going round: the first that the outline's first corner sees.
  size_t first = 0;
  for (size_t corner = 1; corner < inner; ++corner) {
    if (from(hole[corner]) > from(hole[first])) first = corner;
  }
  const auto outerAngle = [&](size_t step) { return step >= outer ? 2 * Math::kPi : from(outline[step]); };
  const auto innerAngle = [&](size_t step) {
    const float turn = from(hole[(first + step) % inner]);
    return step == 0 ? turn - 2 * Math::kPi : turn;
  };
  const auto innerCorner = [&](size_t step) { return uint8_t(outer + (first + step) % inner); };
  for (size_t o = 0, h = 0; o < outer || h < inner;) {
    if (h == inner || (o < outer && outerAngle(o + 1) <= innerAngle(h + 1))) {
      triangles.insert(triangles.end(), {uint8_t(o), uint8_t((o + 1) % outer), innerCorner(h)});
      ++o;
    } else {
      triangles.insert(triangles.end(), {uint8_t(o % outer), innerCorner(h + 1), innerCorner(h)});
      ++h;
    }
  }
}

}  // namespace

struct Sprite::Silhouette {
  /// The extremes of the centres of the texels that show, across, up and along both diagonals; none when nothing shows.
  std::array<float, 4> least, most;
  /// Which cells hold any texel that shows, without the list of their centres.
  Cells cells;
};

namespace {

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

/// Notes what shows of a picture as it is written, while the sprite lives.
void MeasureIfHeld(const WeakPtr<Sprite>& sprite, std::span<const uint8_t> picture, int width) {
  if (const Ptr<Sprite> measured = sprite.Lock()) measured->Measure({picture.data(), size_t(width) * 4});
}

/// A picture in a texture of its own, decoded once it is needed, and noted by the sprite that shows it, if any.
Ptr<Texture> OwnTexture(PictureFile file, const std::function<Ptr<Sprite>(Ptr<Texture>)>& show = nullptr) {
  const Ptr<Texture> texture = New<Texture>(file.width, file.height);
  texture->filter = Texture::Filter::Mipmapped;
  const WeakPtr<Sprite> sprite = show ? show(texture) : nullptr;
  texture->WriteLater([file = std::move(file), sprite](Texture& into) {
    const std::vector<uint8_t> pixels = file.DecodePixels();
    MeasureIfHeld(sprite, pixels, file.width);
    into.Write({0, 0, file.width, file.height}, pixels);
  });
  return texture;
}

/// Rows of `width` pixels from the bottom up, for a slot that is a gutter wider on every side.
std::vector<uint8_t> WithGutter(PixelRect slot, int width, std::span<const uint8_t> picture) {
  const int height = int(picture.size() / 4 / width);
  std::vector<uint8_t> padded(size_t(slot.width) * slot.height * 4);
  uint8_t* to = padded.data();
  for (int y = 0; y < slot.height; ++y) {
    const uint8_t* row = &picture[size_t(std::clamp(y - kGutter, 0, height - 1)) * width * 4];
    for (int x = 0; x < slot.width; ++x, to += 4) std::memcpy(to, row + Math::Clamp(x - kGutter, 0, width - 1) * 4, 4);
  }
  return padded;
}

/// The picture's area in a slot of the shared atlas that holds it with a gutter around it.
PixelRect AreaInSlot(const AtlasPages::Slot& slot, int width, int height) {
  return {slot.area.x + kGutter, slot.area.y + kGutter, width, height};
}

Ptr<Sprite> MakeSprite(const PictureFile& file) {
  if (std::max(file.width, file.height) > kLargestShared) {
    Ptr<Sprite> sprite;
    OwnTexture(file, [&](Ptr<Texture> texture) {
      sprite =
          New<Sprite>(std::move(texture), PixelRect{0, 0, file.width, file.height}, file.border, file.pixelsPerUnit);
      return sprite;
    });
    return sprite;
  }
  const AtlasPages::Slot slot = atlas.Allocate(file.width + 2 * kGutter, file.height + 2 * kGutter);
  const Ptr<Sprite> sprite =
      New<Sprite>(slot.page, AreaInSlot(slot, file.width, file.height), file.border, file.pixelsPerUnit);
  slot.page->WriteLater([file, slot = slot.area, sprite = WeakPtr<Sprite>(sprite)](Texture& into) {
    const std::vector<uint8_t> pixels = file.DecodePixels();
    MeasureIfHeld(sprite, pixels, file.width);
    into.Write(slot, WithGutter(slot, file.width, pixels));
  });
  return sprite;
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

Ptr<Sprite> Sprite::Painted(int width, int height, std::function<void(Texture&)> paint, float pixelsPerUnit) {
  // A painted picture takes only room that the pictures read from files have left, so that a screen of faces opens no
  // page of its own.
  const std::optional<AtlasPages::Slot> slot =
      std::max(width, height) > kLargestShared ? std::nullopt
                                               : atlas.AllocateOnOpenPages(width + 2 * kGutter, height + 2 * kGutter);
  if (!slot) {
    const Ptr<Texture> picture = New<Texture>(width, height);
    picture->filter = Texture::Filter::Mipmapped;
    picture->WriteOnceLater(std::move(paint));
    return New<Sprite>(picture, PixelRect{0, 0, width, height}, SpriteBorder{}, pixelsPerUnit);
  }
  const Ptr<Sprite> sprite = New<Sprite>(slot->page, AreaInSlot(*slot, width, height), SpriteBorder{}, pixelsPerUnit);
  // Painting draws, so it is done once, and what it painted is kept for the page to be written again from.
  auto painted = std::make_shared<std::vector<uint8_t>>();
  slot->page->WriteLater([width, height, paint = std::move(paint), painted, slot = slot->area,
                          sprite = WeakPtr<Sprite>(sprite)](Texture& into) {
    if (painted->empty()) {
      Texture picture(width, height);
      paint(picture);
      MeasureIfHeld(sprite, picture.Pixels(), width);
      *painted = WithGutter(slot, width, picture.Pixels());
    }
    into.Write(slot, *painted);
  });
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
  const Cover cover = CoverOf(level);
  const CoverPlace& place = _covers[std::clamp(level, 0, kMostOutlinedLevel)];
  return _corners.empty() ? cover.corners : cover.corners.first(place.outlineCorners);
}

Sprite::Cover Sprite::CoverOf(int level, bool holed) const {
  if (_corners.empty()) FindCovers();
  if (_corners.empty()) return {kWholeArea, kWholeAreaTriangles};
  const CoverPlace& place = _covers[std::clamp(level, 0, kMostOutlinedLevel)];
  if (!holed && place.corners > place.outlineCorners) {
    return {std::span(_corners).subspan(place.firstCorner, place.outlineCorners),
            std::span(kFan).first(3 * (place.outlineCorners - 2))};
  }
  return {std::span(_corners).subspan(place.firstCorner, place.corners),
          std::span(_triangles).subspan(place.firstTriangleCorner, place.triangleCorners)};
}

void Sprite::Measure(PixelRows picture) {
  _silhouette = SilhouetteOf(picture, _area.width, _area.height);
  _middle = {};
}

bool Sprite::MiddleShows(int level) const {
  if (level < 0 || level > kMostOutlinedLevel || _texture->PixelFormat() != Texture::Format::Rgba) return true;
  Middle& known = _middle[level];
  if (known != Middle::Unknown) return known == Middle::Shows;
  known = Middle::Shows;
  if (_area.width <= 0 || _area.height <= 0) return true;
  _texture->RunPendingWrites();
  if (!_silhouette) _silhouette = SilhouetteOf(_texture->RowsOf(_area), _area.width, _area.height);
  const Cells& cells = _silhouette->cells;
  // The middle in texels, widened by the filter's reach, against the centres of the first and last texels of each cell.
  const float reach = kFilterReach[level];
  const float left = _border.left * _pixelsPerUnit - reach,
              right = _area.width - _border.right * _pixelsPerUnit + reach;
  const float bottom = _border.bottom * _pixelsPerUnit - reach,
              top = _area.height - _border.top * _pixelsPerUnit + reach;
  for (int y = 0; y < cells.up; ++y) {
    const float lowest = float(y * cells.side) + 0.5f, highest = float((y + 1) * cells.side) - 0.5f;
    if (highest < bottom || lowest > top) continue;
    for (int x = 0; x < cells.across; ++x) {
      const float leftmost = float(x * cells.side) + 0.5f, rightmost = float((x + 1) * cells.side) - 0.5f;
      if (rightmost < left || leftmost > right || !cells.Shows(x, y)) continue;
      return true;
    }
  }
  known = Middle::Clear;
  return false;
}

std::shared_ptr<const Sprite::Silhouette> Sprite::SilhouetteOf(PixelRows picture, int width, int height) {
  auto silhouette = std::make_shared<Silhouette>(Silhouette{{}, {}, Cells(width, height)});
  auto& [least, most, cells] = *silhouette;
  std::ranges::fill(least, Math::kInfinity);
  std::ranges::fill(most, -Math::kInfinity);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = picture.Row(y);
    for (int x = 0; x < width; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      const float across = x + 0.5f, up = y + 0.5f;
      const float measures[] = {across, up, across + up, across - up};
      for (int way = 0; way < 4; ++way) {
        least[way] = std::min(least[way], measures[way]);
        most[way] = std::max(most[way], measures[way]);
      }
      cells.Mark(x, y);
    }
  }
  return silhouette;
}

void Sprite::FindCovers() const {
  // A grey picture is opaque.
  if (_texture->PixelFormat() != Texture::Format::Rgba || _area.width <= 0 || _area.height <= 0) return;
  // A picture read or painted is measured as it is written.
  _texture->RunPendingWrites();
  if (!_silhouette) _silhouette = SilhouetteOf(_texture->RowsOf(_area), _area.width, _area.height);
  const auto& [least, most, shownCells] = *_silhouette;
  if (least[0] > most[0]) return;
  Cells cells = shownCells;
  cells.ListShown();

  // Worked out for every mipmap at once, and kept in one block, as a battle meets a sprite's first large particle.
  const float width = float(_area.width), height = float(_area.height);
  std::array<Polygon, kMostOutlinedLevel + 1> outlines, holes;
  std::vector<uint8_t> squares;
  size_t corners = 0;
  for (int mipmap = 0; mipmap <= kMostOutlinedLevel; ++mipmap) {
    Polygon& polygon = outlines[mipmap];
    for (const Vector2 corner : kWholeArea) polygon.Add(corner * Vector2{width, height});
    for (int way = 0; way < 4; ++way) {
      // A square of the filter's reach about a centre reaches twice as far along a diagonal.
      const float reach = kFilterReach[mipmap] * (way < 2 ? 1 : 2);
      polygon = Cut(polygon, kSides[way * 2], most[way] + reach);
      polygon = Cut(polygon, kSides[way * 2 + 1], -(least[way] - reach));
    }
    if (TwiceArea(polygon.Corners()) > 2 * (1 - kLeastSpared) * width * height) {
      polygon.count = 0;
      for (const Vector2 corner : kWholeArea) polygon.Add(corner * Vector2{width, height});
    }
    holes[mipmap] = FindHole(polygon, cells, kFilterReach[mipmap], squares);
    corners += polygon.count + holes[mipmap].count;
  }
  // A fan has two corners fewer than its triangles, and the band around a hole as many as its corners.
  _corners.reserve(corners);
  _triangles.reserve(3 * corners);

  for (int mipmap = 0; mipmap <= kMostOutlinedLevel; ++mipmap) {
    const Polygon &outline = outlines[mipmap], &hole = holes[mipmap];
    CoverPlace& place = _covers[mipmap];
    place.firstCorner = uint8_t(_corners.size());
    place.outlineCorners = uint8_t(outline.count);
    place.corners = uint8_t(outline.count + hole.count);
    place.firstTriangleCorner = uint16_t(_triangles.size());
    for (const Vector2 corner : outline.Corners()) _corners.push_back({corner.x / width, corner.y / height});
    for (const Vector2 corner : hole.Corners()) _corners.push_back({corner.x / width, corner.y / height});
    FillAround(outline.Corners(), hole.Corners(), _triangles);
    place.triangleCorners = uint8_t(_triangles.size() - place.firstTriangleCorner);
  }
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
