/*
 * Checks how shapes added to a draw list become batches, vertices, clip entries and covered
 * pixels, how atlas pages hand out slots, and how a picture file comes back from its own text. A
 * DrawList test calls Begin with the screen's size, pushes clips and adds shapes, then reads the
 * lists that grew. Which batch a shape joins depends on its texture, its blend and the area it
 * covers, so sizes here are chosen to keep the area out of play or to test it. AtlasPages supplies
 * textures to some of the list tests and is tested alone further down.
 */
#include "engine/render/DrawList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Random.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/PictureFile.h"

namespace {

constexpr Rect kWhole{0, 0, 1, 1};
/// A whole page, which a shape of that size fills.
constexpr int kPage = AtlasPages::kLayerSide;

TEST(DrawList, SmallShapesShareABatchUntilAFifthTextureOrMultiplying) {
  // A deque keeps its elements in place while it grows at the end, so the pointers handed to
  // earlier shapes stay good. A vector could move the textures.
  std::deque<Texture> textures;
  DrawList list;
  list.Begin({100, 100});
  // Each shape covers 4 of the screen's 10000 pixels, far too few for the limit on extra samples
  // to close the batch. That leaves the number of textures and the blend to split it.
  const auto add = [&](Paint paint) { list.AddRect(paint, {12, 12, 2, 2}, kWhole, Color::White()); };

  for (int count = 0; count < 4; ++count) add({&textures.emplace_back(1, 1)});
  // A rounded clip, additive blending, greying and the lack of a texture all fit into the open
  // batch, even though four textures already fill it. Naming the first texture again takes no
  // further place.
  list.PushClip({10, 10, 20, 20}, 5);
  add({.texture = &textures[0], .blend = DrawBlend::Additive, .grayscale = true});
  add({});
  EXPECT_EQ(list.Batches().size(), 1u);
  add({&textures.emplace_back(1, 1)});
  add({.blend = DrawBlend::Multiply});
  EXPECT_EQ(list.Batches().size(), 3u);
}

TEST(DrawList, ACopyIsABatchOfItsOwnUnlessItWouldBeTintedGreyedReadFromAPageOrCut) {
  Texture picture(4, 4);
  AtlasPages atlas(kPage, 1, Texture::Format::Rgba, Texture::Filter::Mipmapped);
  const Paint copy{.texture = &picture, .blend = DrawBlend::Replace};
  struct Case {
    const char* what;
    Paint paint;
    Color color = Color::White();
    std::optional<Rect> clip;
    bool replaces;
  };
  const Case cases[] = {
      {"plain", copy, Color::White(), {}, true},
      {"within its clip", copy, Color::White(), Rect{0, 0, 100, 100}, true},
      {"tinted", copy, {1, 0.5f, 1}, {}, false},
      {"translucent", copy, Color::White().WithAlpha(0.9f), {}, false},
      {"greyed", {.texture = &picture, .blend = DrawBlend::Replace, .grayscale = true}, Color::White(), {}, false},
      {"cut", copy, Color::White(), Rect{10, 10, 50, 50}, false},
      {"from a page", {.texture = atlas.FirstPage().Get(), .blend = DrawBlend::Replace}, Color::White(), {}, false},
      {"untextured", {.blend = DrawBlend::Replace}, Color::White(), {}, false},
  };
  for (const Case& shape : cases) {
    DrawList list;
    list.Begin({100, 100});
    // A small blended shape takes batch 0, so the shape under test is batch 1 whether it replaces
    // or not, and the flag tells the cases apart.
    list.AddRect({&picture}, {1, 1, 2, 2}, kWhole, Color::White());
    // A clip as large as the shape cuts nothing off it. The one from 10 to 60 on both axes hides
    // part of it and so rules out a copy.
    if (shape.clip) list.PushClip(*shape.clip);
    list.AddRect(shape.paint, {0, 0, 100, 100}, kWhole, shape.color);
    list.PopClip();
    ASSERT_EQ(list.Batches().size(), 2u) << shape.what;
    EXPECT_EQ(list.Batches()[1].replaces, shape.replaces) << shape.what;
  }
  // A large shape of the same texture would join a large one that is blended.
  DrawList list;
  list.Begin({100, 100});
  list.AddRect(copy, {0, 0, 100, 100}, kWhole, Color::White());
  list.AddRect({&picture}, {0, 0, 100, 100}, kWhole, Color::White());
  ASSERT_EQ(list.Batches().size(), 2u);
  // Six indices are one rectangle: the blended shape did not join the copy, though both read the
  // same picture.
  EXPECT_EQ(list.Batches()[0].indexCount, 6u);
  EXPECT_FALSE(list.Batches()[1].replaces);
}

TEST(DrawList, ABatchThatReadsSeveralTexturesTakesShapesUntilItsExtraSamplesCoverASixteenthOfTheScreen) {
  std::deque<Texture> textures;
  for (int count = 0; count < 3; ++count) textures.emplace_back(1, 1);
  AtlasPages atlas(AtlasPages::kLayerSide, 4, Texture::Format::Rgba, Texture::Filter::Mipmapped);
  // A request of a whole page's size leaves no room for the next, so these are two different
  // pages.
  Texture* pages[] = {atlas.Allocate(kPage, kPage).page.Get(), atlas.Allocate(kPage, kPage).page.Get()};
  // Three hundredths of the screen each, and the textures that each batch then reads.
  const struct {
    std::vector<Texture*> shapes;
    std::vector<std::vector<Texture*>> batches;
  } cases[] = {
      {{&textures[0], &textures[1]}, {{&textures[0], &textures[1]}}},
      // Every pixel would read a texture that it does not show, even where the shape's own is in the batch already.
      {{&textures[0], &textures[1], &textures[0], &textures[2]},
       {{&textures[0], &textures[1]}, {&textures[0], &textures[2]}}},
      {{&textures[0], &textures[0], &textures[0], &textures[0]}, {{&textures[0]}}},
      {{pages[0], pages[1], pages[0], pages[1], pages[0]}, {{}}},
      {{pages[0], &textures[0], pages[1], &textures[0]}, {{&textures[0]}, {&textures[0]}}},
  };
  // Trace the second case: a shape has 300 pixels, and a sixteenth of the screen is 625. Textures
  // 0 and 1 together make 600 pixels with one extra sample each, which fits. The third shape would
  // make it 900, so it starts a new batch, which texture 2 then joins at 600. Shapes of one
  // texture, or of pages alone, have no extra samples and stay together.
  for (const auto& [shapes, expected] : cases) {
    DrawList list;
    list.Begin({100, 100});
    // The shapes lie on the same spot, yet each counts with its full area.
    for (Texture* texture : shapes) list.AddRect({texture}, {0, 0, 10, 30}, kWhole, Color::White());
    std::vector<std::vector<Texture*>> batches;
    for (const DrawList::Batch& batch : list.Batches()) {
      // Textures in use come first, so the first null ends them. Pages are not among them, which
      // is why a batch of pages alone is expected to be empty here.
      batches.emplace_back(batch.textures.begin(), std::ranges::find(batch.textures, nullptr));
    }
    EXPECT_EQ(batches, expected) << shapes.size() << " shapes";
  }
}

TEST(DrawList, PagesThatAreLayersAreReadAsOneTextureBesideTheOthers) {
  AtlasPages pictures(AtlasPages::kLayerSide, 4, Texture::Format::Rgba, Texture::Filter::Mipmapped);
  AtlasPages glyphs(AtlasPages::kLayerSide, 1, Texture::Format::Gray, Texture::Filter::Linear);
  AtlasPages small(256, 4, Texture::Format::Rgba, Texture::Filter::Mipmapped);
  Texture* first = pictures.Allocate(kPage, kPage).page.Get();
  Texture* second = pictures.Allocate(kPage, kPage).page.Get();
  Texture* glyphPage = glyphs.FirstPage().Get();
  Texture repeated(AtlasPages::kLayerSide, AtlasPages::kLayerSide);
  // With the size, mip levels and layer that a page would have, it is the repeating wrap that
  // sends this texture to an ordinary slot.
  repeated.filter = Texture::Filter::Mipmapped;
  repeated.maxMipLevel = AtlasPages::kLayerMipLevels;
  repeated.TakeLayer();
  repeated.wrap = Texture::Wrap::Repeat;
  std::deque<Texture> own;
  own.emplace_back(1, 1);

  // The slot that each shape's vertices name, in the one batch that they all go into.
  const std::pair<Paint, int> cases[] = {
      {{first}, DrawList::kFirstPageSlot + first->Layer()},
      {{.texture = glyphPage, .distanceField = true}, DrawList::kFirstPageSlot + glyphPage->Layer()},
      {{second}, DrawList::kFirstPageSlot + second->Layer()},
      {{}, DrawList::kNoTexture},
      // Read otherwise than a layer is: without its field, beyond its place, or no layer at all.
      {{glyphPage}, 0},
      {{&repeated}, 1},
      {{small.FirstPage().Get()}, 2},
  };
  DrawList list;
  // A shape has one pixel of a million, so extra samples stay far below the 62500 that would close
  // the batch.
  list.Begin({1000, 1000});
  for (const auto& [paint, slot] : cases) {
    list.AddRect(paint, {0, 0, 1, 1}, kWhole, Color::White());
    // The slot is in the low bits; the mask drops whatever the paint sets above them.
    EXPECT_EQ(list.Vertices().back().slotAndEffects & ((1 << DrawList::kSlotBits) - 1), slot) << slot;
  }
  ASSERT_EQ(list.Batches().size(), 1u);
  EXPECT_TRUE(list.Batches()[0].hasPages);
  // Pages are listed in the order of their first use, for the whole list and not per batch.
  EXPECT_THAT(list.Pages(), testing::ElementsAre(first, glyphPage, second));
  // The pages and three more make four.
  list.AddRect({&own[0]}, {0, 0, 1, 1}, kWhole, Color::White());
  EXPECT_EQ(list.Batches().size(), 2u);
  // The second batch has room for the pages, and a page that is listed already is not listed
  // again.
  list.AddRect({first}, {0, 0, 1, 1}, kWhole, Color::White());
  EXPECT_EQ(list.Batches().size(), 2u);
  EXPECT_THAT(list.Pages(), testing::ElementsAre(first, glyphPage, second));
}

TEST(DrawList, DropsWhatNestedClipsHide) {
  DrawList list;
  list.Begin({100, 100});
  list.PushClip({0, 0, 50, 100});
  // Clips nest by intersection: x from 0 to 50 and from 40 to 100 leaves 40 to 50. The shape at 60
  // is outside the outer clip only and the one at 20 outside the inner only, so heeding just one
  // clip would keep one of them.
  list.PushClip({40, 0, 60, 100});
  list.AddRect({}, {60, 0, 10, 10}, kWhole, Color::White());
  list.AddRect({}, {20, 0, 10, 10}, kWhole, Color::White());
  EXPECT_TRUE(list.Indices().empty());
  list.PopClip();
  list.AddRect({}, {20, 0, 10, 10}, kWhole, Color::White());
  EXPECT_EQ(list.Indices().size(), 6u);
}

TEST(DrawList, CountsThePixelsOfTheScreenThatItsTrianglesCoverAsOftenAsTheyCoverThem) {
  DrawList list;
  list.Begin({100, 50});
  // Half off the left edge, a triangle past a corner, and two that overlap.
  list.AddRect({}, {-10, 0, 20, 10}, kWhole, Color::White());
  // The ranges given to CoveredPixels exclude their end, so the sizes before and after a shape
  // mark its indices.
  const size_t afterFirst = list.Indices().size();
  list.AddTriangles({},
                    std::array{DrawVertex{{80, 30}, {}, Color::White()}, DrawVertex{{115, 30}, {}, Color::White()},
                               DrawVertex{{80, 65}, {}, Color::White()}},
                    std::array<uint16_t, 3>{0, 1, 2});
  const size_t afterTriangle = list.Indices().size();
  list.AddRect({}, {40, 10, 10, 10}, kWhole, Color::White());
  list.AddRect({}, {45, 10, 10, 10}, kWhole, Color::White().WithAlpha(0.5f));
  EXPECT_DOUBLE_EQ(list.CoveredPixels(0, afterFirst), 100);
  // The screen holds the corner of 20 by 20 less the tip past the triangle's long side, beyond x + y = 145.
  EXPECT_DOUBLE_EQ(list.CoveredPixels(afterFirst, afterTriangle), 400 - 12.5);
  // The two squares share 5 by 10 pixels, which count twice: 200, not 150. Translucency makes no
  // difference.
  EXPECT_DOUBLE_EQ(list.CoveredPixels(afterTriangle, list.Indices().size()), 200);
  EXPECT_DOUBLE_EQ(list.CoveredPixels(0, list.Indices().size()), 100 + 387.5 + 200);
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
  // An entry holds edges, not a size: 50 by 50 at 10, 10 ends at 60, 60. The inner entry is the
  // overlap of both clips with the radius of the one pushed last, here 0.
  const DrawList::Clip screen{0, 0, 100, 100, 0}, round{10, 10, 60, 60, 4}, inner{10, 10, 20, 60, 0};
  EXPECT_THAT(list.Clips(), testing::ElementsAre(screen, round, inner));
  std::vector<int> clips;
  // A rectangle has four vertices, so one in four is enough to read each shape's clip. Popping the
  // inner clip returns to entry 1, and popping that to entry 0, the screen.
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
    // Slots on different pages may have the same coordinates, so only those on one page are
    // compared.
    for (const auto& [otherPage, other] : taken) ASSERT_FALSE(otherPage == page.Get() && other.Overlaps(area));
    taken.emplace_back(page.Get(), area);
  }
}

TEST(AtlasPages, ASlotOnTheOpenPagesOnlyTakesRoomThatIsLeftThere) {
  AtlasPages atlas(64, 4, Texture::Format::Rgba, Texture::Filter::Linear);
  EXPECT_FALSE(atlas.AllocateOnOpenPages(8, 8));
  const Ptr<Texture> first = atlas.Allocate(64, 56).page;
  // A slot 56 high on a page of 64 leaves a strip of 8, which this request fills exactly. Even 4
  // by 4 then needs a new page.
  const std::optional<AtlasPages::Slot> left = atlas.AllocateOnOpenPages(64, 8);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->page, first);
  EXPECT_EQ(left->area, (PixelRect{0, 56, 64, 8}));
  EXPECT_FALSE(atlas.AllocateOnOpenPages(4, 4));
  EXPECT_NE(atlas.Allocate(4, 4).page, first);
}

TEST(AtlasPages, PicturesOfTwoHeightsThatFitAPageTogetherShareIt) {
  AtlasPages atlas(256, 4, Texture::Format::Rgba, Texture::Filter::Linear);
  // The lower picture goes beside the first tall one, and the tall ones over both.
  const std::pair<int, int> kSizes[] = {{128, 100}, {128, 70}, {128, 100}, {128, 100}};
  std::vector<AtlasPages::Slot> slots;
  for (const auto& [width, height] : kSizes) slots.push_back(atlas.Allocate(width, height));
  for (const AtlasPages::Slot& slot : slots) EXPECT_EQ(slot.page, slots.front().page);
  // The slot is 72 high for a picture of 70, the next multiple of 4; 128 and 100 are multiples
  // already and stay as they are.
  EXPECT_EQ(slots[1].area, (PixelRect{128, 0, 128, 72}));
  EXPECT_EQ(slots[3].area, (PixelRect{0, 100, 128, 100}));
}

TEST(PictureFile, KeepsPixelsUprightAndRefusesBadHeaders) {
  Texture texture(1, 2);
  texture.SetPixel(0, 0, Color::Red());
  const auto file = PictureFile::Parse(PictureFile{1, 2, 0.5f, {1, 2, 3, 4}, EncodePng(texture)}.Serialize());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->border, (SpriteBorder{1, 2, 3, 4}));
  EXPECT_EQ(file->DecodePixels(), (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 0, 0}));

  // A full header has seven numbers: width, height, a fraction and four borders. One of these
  // stops before the borders, one has a negative width and one a width of 99999.
  for (const char* bad : {"", "picture 1 1 1\n", "picture -1 1 1 0 0 0 0\n", "picture 99999 1 1 0 0 0 0\n"}) {
    EXPECT_FALSE(PictureFile::Parse(bad)) << bad;
  }
}

}  // namespace
