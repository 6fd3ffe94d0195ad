#pragma once

#include <optional>

#include "engine/render/Texture.h"

/// Hands out areas of square textures, each where its top stays lowest over what is already taken, opening a new page
/// when the others are full. Areas are never given back, so what lies under the tops is all there is to know.
/// Pages of `kLayerSide` take a layer (`Texture::Layer`), so that one draw can read from any of them.
class AtlasPages {
 public:
  /// Every layer of the device's array has this side, and the driver keeps each layer whole with its mipmaps, so the
  /// last page opened, seldom more than half full, costs a layer all the same. At 1024 a battle's pictures and glyphs
  /// take seven layers (37 MB) where at 2048 they took three (63 MB), as the lobby's take six where they took three,
  /// and the largest picture that shares a page (512 with its gutter) still fits beside another.
  static constexpr int kLayerSide = 1024;
  /// How many times a mipmapped page that is a layer is halved.
  static constexpr int kLayerMipLevels = 2;

  struct Slot {
    Ptr<Texture> page;
    PixelRect area;
  };

  /// Every slot's place and size are multiples of `grain`.
  AtlasPages(int side, int grain, Texture::Format format, Texture::Filter filter)
      : _side(side), _grain(grain), _format(format), _filter(filter) {}

  /// The size must not exceed a page's.
  Slot Allocate(int width, int height);
  /// As `Allocate`, but only on the pages already open: nothing when none of them has the room.
  std::optional<Slot> AllocateOnOpenPages(int width, int height);
  /// Whether the texture is one of its pages.
  bool Holds(const Texture& texture) const;
  /// Lets go of the pages that nobody else holds, which nobody then draws from: their room is free again.
  void ForgetUnheld();
  /// The first page, opened if there is none.
  Ptr<Texture> FirstPage();

 private:
  /// A stretch of a page's width above which nothing is taken yet, from `y`.
  struct Step {
    int x, y, width;
  };
  struct Page {
    Ptr<Texture> texture;
    /// From left to right, across the whole page.
    std::vector<Step> skyline;
  };

  void OpenPage();
  std::optional<PixelRect> Place(Page& page, int width, int height) const;
  static void Raise(Page& page, PixelRect area);

  int _side, _grain;
  Texture::Format _format;
  Texture::Filter _filter;
  std::vector<Page> _pages;
};
