#include "engine/render/DrawList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Random.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/PictureFile.h"

namespace {

constexpr Rect kWhole{0, 0, 1, 1};

TEST(DrawList, SmallShapesShareABatchUntilAFifthTextureOrMultiplying) {
  std::deque<Texture> textures;
  DrawList list;
  list.Begin({100, 100});
  const auto add = [&](Paint paint) { list.AddRect(paint, {5, 5, 10, 10}, kWhole, Color::White()); };

  for (int count = 0; count < 4; ++count) add({&textures.emplace_back(1, 1)});
  list.PushClip({10, 10, 20, 20}, 5);
  add({.texture = &textures[0], .blend = DrawBlend::Additive, .grayscale = true});
  add({});
  EXPECT_EQ(list.Batches().size(), 1u);
  add({&textures.emplace_back(1, 1)});
  add({.blend = DrawBlend::Multiply});
  EXPECT_EQ(list.Batches().size(), 3u);
}

TEST(DrawList, ABatchThatCoversMuchOfTheScreenTakesInNoFurtherTexture) {
  std::deque<Texture> textures;
  for (int count = 0; count < 3; ++count) textures.emplace_back(1, 1);
  DrawList list;
  list.Begin({100, 100});
  // Three hundredths of the screen each: the second texture still joins, the third would make every pixel dearer.
  const auto add = [&](Texture& texture) { list.AddRect({&texture}, {0, 0, 10, 30}, kWhole, Color::White()); };
  add(textures[0]);
  add(textures[1]);
  ASSERT_EQ(list.Batches().size(), 1u);
  add(textures[0]);
  add(textures[2]);
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_EQ(list.Batches()[0].indexCount, 18u) << "a texture that the batch has already goes on in it";
  EXPECT_EQ(list.Batches()[1].textures[0], &textures[2]);
}

TEST(DrawList, DropsWhatNestedClipsHide) {
  DrawList list;
  list.Begin({100, 100});
  list.PushClip({0, 0, 50, 100});
  list.PushClip({40, 0, 60, 100});
  list.AddRect({}, {60, 0, 10, 10}, kWhole, Color::White());
  list.AddRect({}, {20, 0, 10, 10}, kWhole, Color::White());
  EXPECT_TRUE(list.Indices().empty());
  list.PopClip();
  list.AddRect({}, {20, 0, 10, 10}, kWhole, Color::White());
  EXPECT_EQ(list.Indices().size(), 6u);
}

TEST(DrawList, ShapesNameTheirClipsInTheFramesTableWhereTheSameClipAgainTakesNoNewEntry) {
  DrawList list;
  list.Begin({100, 100});
  const auto add = [&] { list.AddRect({}, {0, 0, 100, 100}, kWhole, Color::White()); };
  add();
  for (int sibling = 0; sibling < 2; ++sibling) {
    list.PushClip({10, 10, 50, 50}, 4);
    add();
    list.PopClip();
  }
  list.PushClip({10, 10, 50, 50}, 4);
  list.PushClip({0, 0, 20, 200});
  add();
  list.PopClip();
  add();
  list.PopClip();
  add();
  const DrawList::Clip screen{0, 0, 100, 100, 0}, round{10, 10, 60, 60, 4}, inner{10, 10, 20, 60, 0};
  EXPECT_THAT(list.Clips(), testing::ElementsAre(screen, round, inner));
  std::vector<int> clips;
  for (size_t index = 0; index < list.Vertices().size(); index += 4) clips.push_back(list.Vertices()[index].clip);
  EXPECT_THAT(clips, testing::ElementsAre(0, 1, 1, 2, 1, 0));
}

TEST(AtlasPages, SlotsStayOnTheirPageAndNeverOverlap) {
  AtlasPages atlas(256, 4, Texture::Format::Rgba, Texture::Filter::Linear);
  RandomGenerator random(1);
  std::vector<std::pair<Texture*, Rect>> taken;
  for (int count = 0; count < 200; ++count) {
    const auto [page, slot] = atlas.Allocate(random.Range(1, 90), random.Range(1, 90));
    const Rect area{float(slot.x), float(slot.y), float(slot.width), float(slot.height)};
    ASSERT_LE(std::max(area.Max().x, area.Max().y), 256);
    for (const auto& [otherPage, other] : taken) ASSERT_FALSE(otherPage == page.Get() && other.Overlaps(area));
    taken.emplace_back(page.Get(), area);
  }
}

TEST(PictureFile, KeepsPixelsUprightAndRefusesBadHeaders) {
  Texture texture(1, 2);
  texture.SetPixel(0, 0, Color::Red());
  const auto file = PictureFile::Parse(PictureFile{1, 2, 0.5f, {1, 2, 3, 4}, EncodePng(texture)}.Serialize());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->border, (SpriteBorder{1, 2, 3, 4}));
  EXPECT_EQ(file->DecodePixels(), (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 0, 0}));

  for (const char* bad : {"", "picture 1 1 1\n", "picture -1 1 1 0 0 0 0\n", "picture 99999 1 1 0 0 0 0\n"}) {
    EXPECT_FALSE(PictureFile::Parse(bad)) << bad;
  }
}

}  // namespace
