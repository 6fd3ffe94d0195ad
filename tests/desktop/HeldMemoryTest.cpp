#include <gtest/gtest.h>

#include <fstream>

#include "engine/desktop/DrawListRenderer.h"
#include "engine/desktop/Window.h"
#include "engine/render/AtlasPages.h"
#include "engine/scene/FrameLoop.h"

namespace {

constexpr int kSide = 64;
constexpr Rect kEverything{0, 0, kSide, kSide};

/// What the process keeps in memory of what the device already holds.
class HeldMemoryTest : public testing::Test {
 protected:
  HeldMemoryTest() : atlas(AtlasPages::kLayerSide, 4, Texture::Format::Rgba, Texture::Filter::Mipmapped) {}

  /// A slot of the atlas, to be filled with one colour once it is drawn.
  AtlasPages::Slot Place(Color color) {
    const AtlasPages::Slot slot = atlas.Allocate(16, 16);
    slot.page->WriteLater([area = slot.area, color](Texture& into) {
      std::vector<uint8_t> pixels;
      for (int texel = 0; texel < area.width * area.height; ++texel)
        std::ranges::copy(ChannelBytes(color), std::back_inserter(pixels));
      into.Write(area, pixels);
    });
    return slot;
  }

  /// The middle of the screen with the slot drawn over all of it.
  Color Drawn(const AtlasPages::Slot& slot) {
    constexpr float kPage = AtlasPages::kLayerSide;
    const PixelRect area = slot.area;
    DrawList list;
    list.Begin({kSide, kSide});
    list.AddRect({slot.page.Get()}, kEverything,
                 {area.x / kPage, area.y / kPage, area.width / kPage, area.height / kPage}, Color::White());
    window.Device().BeginFrame(kSide, kSide);
    renderer.Draw(window.Device(), list);
    return window.Device().ReadBack(window.Device().Frame())->GetPixel(kSide / 2, kSide / 2);
  }

  Window window{"Test", Window::Kind::Offscreen};
  AtlasPages atlas;
  DrawListRenderer renderer;
};

/// How much of the shader compiler's code the process holds, in kilobytes, or nothing when it has none.
std::optional<long> CompilerCodeKilobytes() {
  std::ifstream smaps("/proc/self/smaps");
  std::optional<long> total;
  bool inCompiler = false;
  for (std::string line; std::getline(smaps, line);) {
    // A mapping's line begins with its range of addresses, and its fields follow it.
    if (line.find('-') < line.find(' ')) {
      inCompiler = line.find(" r-xp ") != std::string::npos && line.find("libLLVM") != std::string::npos;
      if (inCompiler && !total) total = 0;
    } else if (inCompiler && line.starts_with("Rss:")) {
      *total += std::stol(line.substr(4));
    }
  }
  return total;
}

}  // namespace

TEST_F(HeldMemoryTest, APageWhosePixelsWentShowsAPictureAddedLaterAsWellAsThoseBefore) {
  const AtlasPages::Slot red = Place(Color::Red());
  EXPECT_EQ(Drawn(red), Color::Red());
  Texture::LetGoOfSentPixels();
  Texture& page = *red.page;
  ASSERT_FALSE(page.HoldsPixels());

  // The new picture goes to the device alone, and the page is not written again for it.
  const AtlasPages::Slot green = Place(Color::Green());
  ASSERT_EQ(green.page, red.page);
  EXPECT_EQ(Drawn(green), Color::Green());
  EXPECT_EQ(Drawn(red), Color::Red());
  EXPECT_FALSE(page.HoldsPixels());

  // Read in memory, the page is whole again.
  Texture::LetGoOfSentPixels();
  EXPECT_EQ(page.GetPixel(green.area.x + 8, green.area.y + 8), Color::Green());
  EXPECT_EQ(page.GetPixel(red.area.x + 8, red.area.y + 8), Color::Red());
}

TEST_F(HeldMemoryTest, TheShaderCompilersCodeGoesOnceTheProgramsStayAsTheyAre) {
  if (!CompilerCodeKilobytes()) GTEST_SKIP() << "the driver compiles with no such library";
  const AtlasPages::Slot red = Place(Color::Red());
  EXPECT_EQ(Drawn(red), Color::Red());
  ASSERT_GT(*CompilerCodeKilobytes(), 1024) << "the compiler has made the programs";
  for (int frame = 0; frame < 150; ++frame) FrameLoop::Step(1 / 60.f);
  EXPECT_LT(*CompilerCodeKilobytes(), 256);
  // Nothing that draws needs it back.
  EXPECT_EQ(Drawn(red), Color::Red());
  EXPECT_LT(*CompilerCodeKilobytes(), 256);
}
