#pragma once

#include "engine/render/Texture.h"

/// Hands out areas of square textures, in shelves, opening a new page when the others are full.
class AtlasPages {
 public:
  struct Slot {
    Ptr<Texture> page;
    PixelRect area;
  };

  /// Every slot's place and size are multiples of `grain`.
  AtlasPages(int side, int grain, Texture::Format format, Texture::Filter filter)
      : _side(side), _grain(grain), _format(format), _filter(filter) {}

  /// The size must not exceed a page's.
  Slot Allocate(int width, int height);
  /// Whether the texture is one of its pages.
  bool Holds(const Texture& texture) const;
  /// Lets go of the pages that nobody else holds, which nobody then draws from: their room is free again.
  void ForgetUnheld();

 private:
  struct Shelf {
    int y, height, usedWidth;
  };
  struct Page {
    Ptr<Texture> texture;
    std::vector<Shelf> shelves;
    int usedHeight = 0;
  };

  Shelf* ShelfFor(Page& page, int width, int height) const;

  int _side, _grain;
  Texture::Format _format;
  Texture::Filter _filter;
  std::vector<Page> _pages;
};
