#include "engine/render/AtlasPages.h"

AtlasPages::Slot AtlasPages::Allocate(int width, int height) {
  if (std::optional<Slot> slot = AllocateOnOpenPages(width, height)) return *std::move(slot);
  OpenPage();
  return *AllocateOnOpenPages(width, height);
}

std::optional<AtlasPages::Slot> AtlasPages::AllocateOnOpenPages(int width, int height) {
  width = (width + _grain - 1) / _grain * _grain;
  height = (height + _grain - 1) / _grain * _grain;
  if (width > _side || height > _side) throw std::invalid_argument("a picture is larger than an atlas page");

  for (Page& page : _pages) {
    if (Shelf* shelf = ShelfFor(page, width, height)) {
      shelf->usedWidth += width;
      return Slot{page.texture, {shelf->usedWidth - width, shelf->y, width, height}};
    }
  }
  return std::nullopt;
}

Ptr<Texture> AtlasPages::FirstPage() {
  if (_pages.empty()) OpenPage();
  return _pages.front().texture;
}

void AtlasPages::OpenPage() {
  Texture& page = *_pages.emplace_back(Page{New<Texture>(_side, _side, _format)}).texture;
  page.filter = _filter;
  if (_side != kLayerSide) return;
  page.TakeLayer();
  page.maxMipLevel = kLayerMipLevels;
}

AtlasPages::Shelf* AtlasPages::ShelfFor(Page& page, int width, int height) const {
  Shelf* lowest = nullptr;
  for (Shelf& shelf : page.shelves) {
    if (shelf.height < height || shelf.usedWidth + width > _side) continue;
    if (!lowest || shelf.height < lowest->height) lowest = &shelf;
  }
  const bool wastesLittle = lowest && lowest->height <= height * 4 / 3;
  if (wastesLittle || page.usedHeight + height > _side) return lowest;

  page.shelves.push_back({page.usedHeight, height, 0});
  page.usedHeight += height;
  return &page.shelves.back();
}

bool AtlasPages::Holds(const Texture& texture) const {
  return std::ranges::any_of(_pages, [&](const Page& page) { return page.texture.Get() == &texture; });
}

void AtlasPages::ForgetUnheld() {
  std::erase_if(_pages, [](const Page& page) { return page.texture.Shared().use_count() == 1; });
}
