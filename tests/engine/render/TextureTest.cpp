#include "engine/render/Texture.h"

#include <gmock/gmock.h>

namespace {

/// A texture of 8 by 4 whose writes are put off, each filling its column of four with one grey, as a decoded file does.
struct Decoded {
  Decoded() {
    for (int column = 0; column < 2; ++column) {
      texture.WriteLater([this, column](Texture& into) {
        ++writes;
        into.Write({column * 4, 0, 4, 4}, std::vector<uint8_t>(4 * 4 * 4, uint8_t(100 + column)));
      });
    }
  }
  /// What the device does when it first draws the texture.
  void Send() {
    texture.RunPendingWrites();
    texture.deviceCopy = std::make_unique<DeviceCopy>();
    texture.TakeChanges();
  }

  Texture texture{8, 4};
  int writes = 0;
};

uint8_t Red(PixelRows rows, int x, int y) { return rows.Row(y)[x * 4]; }

}  // namespace

TEST(TextureTest, PixelsWrittenByPutOffWritesGoOnceTheDeviceHasThemAndAreWrittenAgainWhenRead) {
  Decoded decoded;
  Texture::LetGoOfSentPixels();
  EXPECT_TRUE(decoded.texture.HoldsPixels()) << "not yet on the device";
  decoded.Send();
  EXPECT_EQ(decoded.writes, 2);
  Texture::LetGoOfSentPixels();
  EXPECT_FALSE(decoded.texture.HoldsPixels());

  // Read again, the picture is as it was, and stays in memory from then on.
  EXPECT_EQ(decoded.texture.GetPixel(5, 3), decoded.texture.GetPixel(7, 0));
  EXPECT_EQ(Red(decoded.texture.RowsOf({0, 0, 8, 4}), 1, 2), 100);
  EXPECT_EQ(Red(decoded.texture.RowsOf({0, 0, 8, 4}), 6, 2), 101);
  EXPECT_EQ(decoded.writes, 4);
  EXPECT_TRUE(decoded.texture.TakeChanges().empty()) << "the device already has what was written again";
  Texture::LetGoOfSentPixels();
  EXPECT_TRUE(decoded.texture.HoldsPixels());
  EXPECT_EQ(decoded.writes, 4);
}

TEST(TextureTest, AnAreaWrittenAfterThePixelsWentIsReadAloneUntilTheDeviceHasIt) {
  Decoded decoded;
  decoded.Send();
  Texture::LetGoOfSentPixels();
  decoded.texture.WriteLater([](Texture& into) { into.Write({2, 1, 2, 2}, std::vector<uint8_t>(2 * 2 * 4, 7)); });

  // The device reads the new area, or a band of it, without the rest of the picture being written again.
  const std::vector<PixelRect> changes = decoded.texture.TakeChanges();
  ASSERT_EQ(changes, (std::vector<PixelRect>{{2, 1, 2, 2}}));
  EXPECT_EQ(Red(decoded.texture.RowsOf(changes[0]), 1, 1), 7);
  EXPECT_EQ(Red(decoded.texture.RowsOf({3, 2, 1, 1}), 0, 0), 7);
  EXPECT_EQ(decoded.writes, 2);
  EXPECT_FALSE(decoded.texture.HoldsPixels());

  // An area beyond it needs the whole picture, with the new area written over the old one in order.
  EXPECT_EQ(Red(decoded.texture.RowsOf({0, 0, 8, 4}), 0, 0), 100);
  EXPECT_EQ(Red(decoded.texture.RowsOf({0, 0, 8, 4}), 3, 2), 7);
  EXPECT_EQ(decoded.writes, 4);
}

TEST(TextureTest, PixelsStayWhenAWriteCannotBeRunAgain) {
  const struct {
    const char* write;
    std::function<void(Texture&)> make;
  } kCases[] = {
      {"a pixel set directly", [](Texture& texture) { texture.SetPixel(0, 0, Color::White()); }},
      {"a write run only once",
       [](Texture& texture) { texture.WriteOnceLater([](Texture& into) { into.SetPixel(1, 1, Color::White()); }); }},
  };
  for (const auto& [name, make] : kCases) {
    SCOPED_TRACE(name);
    Decoded decoded;
    decoded.Send();
    Texture::LetGoOfSentPixels();
    make(decoded.texture);
    decoded.texture.RunPendingWrites();
    decoded.texture.TakeChanges();
    Texture::LetGoOfSentPixels();
    EXPECT_TRUE(decoded.texture.HoldsPixels());
    EXPECT_EQ(decoded.texture.GetPixel(6, 3).r, 101 / 255.f) << "the put-off writes are written again first";
  }
}

TEST(TextureTest, APageGoesOnceItsLayerIsOnTheDevice) {
  Texture page(8, 4);
  page.TakeLayer();
  page.WriteLater([](Texture& into) { into.Write({0, 0, 8, 4}, std::vector<uint8_t>(8 * 4 * 4, 9)); });
  page.RunPendingWrites();
  page.deviceCopy = std::make_unique<DeviceCopy>();
  Texture::LetGoOfSentPixels();
  EXPECT_TRUE(page.HoldsPixels()) << "its layer is yet to be sent";
  page.TakeLayerChanges();
  Texture::LetGoOfSentPixels();
  EXPECT_FALSE(page.HoldsPixels()) << "whatever its copy of its own still waits for";
}
