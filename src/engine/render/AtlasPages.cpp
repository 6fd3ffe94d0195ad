/*
 * Packs rectangles into square textures, opening another page when no open one has room. Each page
 * keeps a skyline: steps from left to right that cover its whole width, each with the height up to
 * which it is taken. Place picks a spot on the skyline and Raise then lifts it there, so room left
 * beneath a picture is not used again.
 */
#include "engine/render/AtlasPages.h"

AtlasPages::Slot AtlasPages::Allocate(int width, int height) {
  if (std::optional<Slot> slot = AllocateOnOpenPages(width, height)) return *std::move(slot);
  OpenPage();
  // This cannot come back empty: a size over the page's side has already thrown, and anything else
  // fits on a bare page.
  return *AllocateOnOpenPages(width, height);
}

std::optional<AtlasPages::Slot> AtlasPages::AllocateOnOpenPages(int width, int height) {
  // Rounds up to whole grains, so with a grain of 4 a width of 13 takes 16.
  width = (width + _grain - 1) / _grain * _grain;
  height = (height + _grain - 1) / _grain * _grain;
  if (width > _side || height > _side) throw std::invalid_argument("a picture is larger than an atlas page");

  for (Page& page : _pages) {
    if (const std::optional<PixelRect> area = Place(page, width, height)) return Slot{page.texture, *area};
  }
  return std::nullopt;
}

std::optional<PixelRect> AtlasPages::Place(Page& page, int width, int height) const {
  // The lowest place whose top stays lowest, then that leaves the least room unused beneath it, then the leftmost.
  struct Choice {
    size_t step;
    int y, top, unused;
  };
  std::optional<Choice> best;
  const std::vector<Step>& skyline = page.skyline;
  for (size_t first = 0; first < skyline.size() && skyline[first].x + width <= _side; ++first) {
    int y = 0;
    // A picture rests on the highest step it spans: over heights 0 and 20 it starts at 20, and the
    // gap above the lower step counts as unused.
    for (size_t step = first; step < skyline.size() && skyline[step].x < skyline[first].x + width; ++step) {
      y = std::max(y, skyline[step].y);
    }
    if (y + height > _side) continue;
    int unused = 0;
    for (size_t step = first; step < skyline.size() && skyline[step].x < skyline[first].x + width; ++step) {
      const int end = std::min(skyline[step].x + skyline[step].width, skyline[first].x + width);
      unused += (y - skyline[step].y) * (end - skyline[step].x);
    }
    // A strict comparison keeps the earlier choice on a tie, which is the one further left.
    if (!best || std::pair(y + height, unused) < std::pair(best->top, best->unused))
      best = {first, y, y + height, unused};
  }
  if (!best) return std::nullopt;

  const PixelRect area{skyline[best->step].x, best->y, width, height};
  Raise(page, area);
  return area;
}

void AtlasPages::Raise(Page& page, PixelRect area) {
  std::vector<Step> raised;
  raised.reserve(page.skyline.size() + 2);
  for (const Step& step : page.skyline) {
    const int end = step.x + step.width;
    if (end <= area.x || step.x >= area.x + area.width) {
      raised.push_back(step);
      continue;
    }
    if (step.x < area.x) raised.push_back({step.x, step.y, area.x - step.x});
    // Place puts `area.x` at the start of a step, so just one step passes this test and the new
    // top is added once. On a flat page 256 wide, a 64 x 32 picture leaves {0, 32, 64} and {64, 0,
    // 192}.
    if (step.x <= area.x) raised.push_back({area.x, area.y + area.height, area.width});
    if (end > area.x + area.width) raised.push_back({area.x + area.width, step.y, end - area.x - area.width});
  }
  // Steps of one height side by side are one.
  page.skyline.clear();
  for (const Step& step : raised) {
    if (!page.skyline.empty() && page.skyline.back().y == step.y) {
      page.skyline.back().width += step.width;
    } else {
      page.skyline.push_back(step);
    }
  }
}

Ptr<Texture> AtlasPages::FirstPage() {
  if (_pages.empty()) OpenPage();
  return _pages.front().texture;
}

void AtlasPages::OpenPage() {
  Texture& page = *_pages.emplace_back(Page{New<Texture>(_side, _side, _format), {{0, 0, _side}}}).texture;
  page.filter = _filter;
  if (_side != kLayerSide) return;
  page.TakeLayer();
  page.maxMipLevel = kLayerMipLevels;
}

bool AtlasPages::Holds(const Texture& texture) const {
  return std::ranges::any_of(_pages, [&](const Page& page) { return page.texture.Get() == &texture; });
}

void AtlasPages::ForgetUnheld() {
  // A count of one means that this list alone still holds the texture. Its skyline goes with it.
  std::erase_if(_pages, [](const Page& page) { return page.texture.Shared().use_count() == 1; });
}
