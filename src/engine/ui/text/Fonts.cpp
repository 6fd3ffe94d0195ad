/*
 * Finds font files through fontconfig, measures characters with FreeType and turns them into
 * distance fields in atlas pages. The work is split in two: Find only picks a face and an advance,
 * which is enough for layout, and Rasterize makes the picture when a glyph is first drawn. Both go
 * through one shared FontLibrary, which caches families by name and glyphs by character, weight
 * and family. A glyph's `face` and `index`, set while measuring, are what Rasterize later loads.
 */
#include "engine/ui/text/Fonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include "base/Log.h"
#include "engine/render/AtlasPages.h"

namespace {

/// In order of preference. Only these are searched, so that text measures the same on every machine.
constexpr std::array kFamilies = {"NanumSquareRound", "NanumBarunGothic", "DejaVu Sans"};
constexpr char32_t kMissingGlyph = U'□';
constexpr int kFieldPixelsPerEm = 48;
constexpr int kFieldSpread = 8;
constexpr int kPageSide = AtlasPages::kLayerSide;
// The field covers 8 pixels on both sides of the edge, so 16 / 48 = 1/3 of the text size.
static_assert(Fonts::kFieldRange == 2.f * kFieldSpread / kFieldPixelsPerEm);
static_assert(Fonts::kFieldTexel == 1.f / kFieldPixelsPerEm);

/// The texels whose field reaches the edge, as shares of the field's rows (from the bottom up), or all of it.
Rect InkOf(std::span<const uint8_t> field, int width, int height) {
  constexpr uint8_t kEdge = 128;
  int left = width, bottom = height, right = -1, top = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (field[size_t(y) * width + x] < kEdge) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::min(bottom, y);
      top = std::max(top, y);
    }
  }
  // No texel reached the edge, so the whole field counts as ink rather than an empty area.
  if (right < 0) return {0, 0, 1, 1};
  return {float(left) / width, float(bottom) / height, float(right + 1 - left) / width,
          float(top + 1 - bottom) / height};
}

std::string FindFontFile(FcConfig* config, const char* family, bool bold) {
  FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                                     bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, nullptr);
  FcDefaultSubstitute(wanted);
  FcResult result;
  FcPattern* match = FcFontMatch(config, wanted, &result);
  FcChar8* file = nullptr;
  if (match) FcPatternGetString(match, FC_FILE, 0, &file);
  // The string belongs to the matched pattern, so it is copied before that pattern is destroyed.
  // Without a match the path is empty.
  std::string path = file ? reinterpret_cast<const char*>(file) : "";
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(wanted);
  return path;
}

/// The open font files and every glyph taken from them so far.
class FontLibrary {
 public:
  FontLibrary() {
    FT_Init_FreeType(&_library);
    // "bsdf" is FreeType's renderer from bitmap to distance field, the one Rasterize ends up
    // using. The spread must agree with kFieldRange.
    FT_Property_Set(_library, "bsdf", "spread", &kFieldSpread);
    // Registered first and in order, these get the numbers 0, 1 and 2, which lets Measure use a
    // position in kFamilies as a family number.
    for (const char* family : kFamilies) Family(family);
    if (!_faces.front()) Log::Error("[Fonts] No font was found. Install the package fonts-nanum.");
  }
  ~FontLibrary() { FT_Done_FreeType(_library); }

  int Family(const std::string& name) {
    const auto [entry, isNew] = _families.try_emplace(name, int(_families.size()));
    if (!isNew) return entry->second;
    // A face that fails to open is still stored, as null. Every family thus takes two entries, and
    // family 1 in bold is always at 2 * 1 + 1 = 3.
    for (const bool bold : {false, true}) _faces.push_back(Open(FindFontFile(_config.get(), name.c_str(), bold)));
    return entry->second;
  }

  Glyph& Find(char32_t code, bool bold, int family) {
    // The family fills the upper 32 bits, the character and weight the lower: a bold 'A' gives 65
    // * 2 + 1 = 131. References to the map's values survive rehashing, so callers may keep the
    // returned glyph.
    const auto [entry, isNew] = _glyphs.try_emplace(uint64_t(family) << 32 | (code * 2 + bold));
    Glyph& glyph = entry->second;
    if (isNew && !Measure(code, bold, family, glyph)) {
      Log::Warning(fmt::format("[Fonts] No font has the character U+{:04X}.", uint32_t(code)));
      // If even the hollow box is not found, the glyph is marked as done and stays blank with no
      // advance.
      glyph.rasterized = !Measure(kMissingGlyph, bold, family, glyph);
    }
    return glyph;
  }

  void Rasterize(Glyph& glyph) {
    // Set before the early returns, so a blank or failing glyph is not tried again on every draw.
    glyph.rasterized = true;
    FT_Face face = _faces[glyph.face];
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER)) return;
    // From a bitmap rather than from the outline: it is faster, and copes with overlapping strokes.
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF)) return;

    // `bitmap` refers to the face's glyph slot, so after the second render these are the sizes of
    // the field, rim included.
    const int width = bitmap.width, height = bitmap.rows;
    std::vector<uint8_t> pixels;
    // Rows are copied last first, because InkOf and the texture coordinates count from the bottom
    // up. Stepping by `pitch` skips any padding between rows.
    for (int row = height - 1; row >= 0; --row) {
      const uint8_t* start = bitmap.buffer + row * bitmap.pitch;
      pixels.insert(pixels.end(), start, start + width);
    }
    glyph.ink = InkOf(pixels, width, height);
    // The spare column and row separate neighbouring fields under linear filtering.
    const AtlasPages::Slot slot = _atlas.Allocate(width + 1, height + 1);
    slot.page->Write({slot.area.x, slot.area.y, width, height}, pixels);

    constexpr float kEm = kFieldPixelsPerEm, kPage = kPageSide;
    glyph.texture = slot.page.Get();
    // `bitmap_top` is the height of the top row above the baseline: 44 with 52 rows puts the
    // bottom at -8 / 48.
    glyph.box = {face->glyph->bitmap_left / kEm, (face->glyph->bitmap_top - height) / kEm, width / kEm, height / kEm};
    glyph.uv = {slot.area.x / kPage, slot.area.y / kPage, width / kPage, height / kPage};
  }

 private:
  FT_Face Open(const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(_library, path.c_str(), 0, &face)) return nullptr;
    FT_Set_Pixel_Sizes(face, 0, kFieldPixelsPerEm);
    return face;
  }

  bool Measure(char32_t code, bool bold, int family, Glyph& glyph) {
    // The family that was asked for, then the game's own in order.
    for (int fallback = -1; fallback < int(kFamilies.size()); ++fallback) {
      const int index = 2 * (fallback < 0 ? family : fallback) + bold;
      FT_Face face = _faces[index];
      glyph.index = face ? FT_Get_Char_Index(face, code) : 0;
      // Index 0 means that the face lacks the character. Without scaling, the advance comes in
      // font units, hence the division by `units_per_EM` below.
      if (glyph.index == 0 || FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE)) continue;
      // Some fonts claim characters that they leave blank.
      if (face->glyph->outline.n_contours == 0 && code != U' ') continue;
      glyph.face = index;
      glyph.advance = float(face->glyph->advance.x) / face->units_per_EM;
      return true;
    }
    return false;
  }

  std::unique_ptr<FcConfig, void (*)(FcConfig*)> _config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
  FT_Library _library = nullptr;
  /// The regular and then the bold face of each family.
  std::vector<FT_Face> _faces;
  std::unordered_map<std::string, int> _families;
  std::unordered_map<uint64_t, Glyph> _glyphs;
  AtlasPages _atlas{kPageSide, 1, Texture::Format::Gray, Texture::Filter::Linear};
};

FontLibrary& Library() {
  // Built on first use, which is when the fonts are opened.
  static FontLibrary library;
  return library;
}

bool IsInvisible(char32_t code) {
  return code < U' ' || code == U'\u007F' || (code >= U'\u200B' && code <= U'\u200F') || code == U'\uFE0F' ||
         code == U'\uFEFF';
}

}  // namespace

int Fonts::Family(const std::string& name) { return name.empty() ? 0 : Library().Family(name); }

Glyph& Fonts::Find(char32_t code, bool bold, int family) {
  // Shared by all invisible characters, line feeds included: no advance, no texture, and Rasterize
  // leaves it alone.
  static Glyph nothing{.rasterized = true};
  // Must come before the test below, which would otherwise take a tab for an invisible control
  // character.
  if (code == U'\t' || code == U'\u00A0' || code == U'\u3000') code = U' ';
  return IsInvisible(code) ? nothing : Library().Find(code, bold, family);
}

void Fonts::Rasterize(Glyph& glyph) {
  if (!glyph.rasterized) Library().Rasterize(glyph);
}
