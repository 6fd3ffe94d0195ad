#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

/// The margins of a nine-slice picture that keep their size when it is stretched.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool IsEmpty() const { return left + bottom + right + top <= 0; }
  bool operator==(const SpriteBorder&) const = default;
};

/// A named picture for the interface: an area of a texture, usually of a shared atlas page.
class Sprite {
 public:
  Sprite(Ptr<Texture> texture, PixelRect area, SpriteBorder border = {}, float pixelsPerUnit = 1);

  /// The picture made from content/art/ADDRESS.svg, or null when there is none.
  static Ptr<Sprite> Find(std::string_view address);
  /// As Find, but a missing picture logs once and gives the placeholder.
  static Ptr<Sprite> Load(std::string_view address);
  static Ptr<Sprite> Placeholder();
  /// A page of the atlas that pictures share, for preparing the device to draw them.
  static Ptr<Texture> SharedPage();
  /// A picture that the game paints itself when it is first drawn, `paint` filling a transparent texture of its size:
  /// in a slot of the atlas that pictures share when it is small enough and an open page has the room, where canvases
  /// read it with the others, or else in a texture of its own.
  static Ptr<Sprite> Painted(int width, int height, std::function<void(Texture&)> paint, float pixelsPerUnit = 1);
  /// Makes a picture that the game paints itself available at an address.
  static void Register(std::string_view address, Ptr<Sprite> sprite);
  /// Lets go of the pictures read or painted that nothing else holds, with their textures: a picture of its own at
  /// once, and those on an atlas page together with the page, once none of them is held. A registered one stays. For
  /// when a scene has replaced the last one, so that the portraits and icons that a battle showed go with it.
  static void ForgetUnused();

  const Ptr<Texture>& GetTexture() const { return _texture; }
  PixelRect Area() const { return _area; }
  /// The area as fractions of the texture.
  Rect Uv() const;
  /// The native size, in canvas units.
  Vector2 Size() const;
  /// In canvas units.
  SpriteBorder Border() const { return _border; }
  /// The part of the area that is drawn: corners, as shares of the area from its bottom left, and the triangles between
  /// them, three corners each, counterclockwise.
  struct Cover {
    std::span<const Vector2> corners;
    std::span<const uint8_t> triangles;
  };
  /// The outline of the whole area.
  static constexpr std::array<Vector2, 4> kWholeArea{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  /// The most halved mipmap that `Outline` allows for.
  static constexpr int kMostOutlinedLevel = 2;
  /// A convex outline of at most eight corners, counterclockwise, around whatever a bilinear filter could read as
  /// other than transparent in the picture or in its mipmaps up to `level`, as shares of the area from its bottom left.
  /// The four corners of the area when the outline would spare little of it, or while nothing of the picture shows.
  std::span<const Vector2> Outline(int level) const;
  /// The outline's corners, then those of a convex hole within it where such a filter reads only transparent texels, if
  /// the hole spares enough of the outline, and the triangles that fill the outline around the hole; or without a hole,
  /// the outline's corners and the triangles that fill it.
  Cover CoverOf(int level, bool holed = true) const;
  /// Whether a bilinear filter of the picture or of its mipmaps up to `level` could read other than transparent texels
  /// within the middle of its nine slices, the part between its borders; true while that is not known.
  bool MiddleShows(int level) const;

  /// Takes note of which texels of the picture show, from its pixels (RGBA rows from the bottom up) as they are
  /// written, so that its covers are later worked out without reading its texture, whose pixels may have gone by then.
  void Measure(PixelRows picture);

  /// The last part of its address.
  std::string name;
  Vector2 pivot{0.5f, 0.5f};

 private:
  Ptr<Texture> _texture;
  PixelRect _area;
  SpriteBorder _border;
  float _pixelsPerUnit;
  /// Where a mipmap's cover lies in `_corners` and `_triangles`, and how many of its corners are the outline's.
  struct CoverPlace {
    uint8_t firstCorner = 0, corners = 0, outlineCorners = 0, triangleCorners = 0;
    uint16_t firstTriangleCorner = 0;
  };
  /// Works out the covers of every mipmap, or leaves them unknown while there is nothing to outline.
  void FindCovers() const;
  struct Silhouette;
  static std::shared_ptr<const Silhouette> SilhouetteOf(PixelRows picture, int width, int height);

  /// Which texels show; measured from the texture when the picture was not measured as it was written.
  mutable std::shared_ptr<const Silhouette> _silhouette;

  /// The covers for each mipmap one after the other; empty until the first is asked for.
  mutable std::vector<Vector2> _corners;
  mutable std::vector<uint8_t> _triangles;
  mutable std::array<CoverPlace, kMostOutlinedLevel + 1> _covers{};
  /// For each mipmap, whether `MiddleShows`: unknown, shows or clear.
  enum class Middle : uint8_t { Unknown, Shows, Clear };
  mutable std::array<Middle, kMostOutlinedLevel + 1> _middle{};
};
