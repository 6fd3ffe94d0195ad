/*
 * Packs small generated sprites into shared atlas textures and checks slot layout, growth,
 * refusals, blending and queued redraws. Fragments built by the fixture share one callback, which
 * counts finished redraws. With false as the last argument of PackToAtlas the pixels can be read
 * straight after the call; with true they appear after frames have been stepped. Groups keep
 * separate atlases, and a repeated id within a group updates its slot.
 */
#include "framework/presentation/atlas/SpriteMergeAtlasMaker.h"
#include "support/base/CapturedLog.h"
#include "support/framework/FrameworkTest.h"

namespace {

using namespace Qv;

class SpriteMergeAtlasTest : public FrameworkTest {
 protected:
  static Ptr<Sprite> Square(int side, Color color) {
    const Ptr<Texture> texture = New<Texture>(side, side);
    for (int i = 0; i < side * side; ++i) texture->SetPixel(i % side, i / side, color);
    return New<Sprite>(texture, PixelRect{0, 0, side, side});
  }
  Ptr<MergeAtlasFrag> Fragment(std::string id, MergeFragParam layer = {Square(2, Color::Green())},
                               eMergeFlagClearType clear = eMergeFlagClearType::Black, std::string group = "Faces") {
    const Ptr<MergeAtlasFrag> fragment = New<MergeAtlasFrag>();
    fragment->Set(std::move(id), std::move(group), clear, [this](Ptr<Sprite>) { ++redraws; });
    fragment->AtlasFragParams = {New<MergeFragParam>(layer)};
    return fragment;
  }
  // Coordinates count from the slot's corner, because the sprite's texture is the whole atlas.
  static Color At(const Ptr<Sprite>& sprite, int x, int y) {
    return sprite->GetTexture()->GetPixel(sprite->Area().x + x, sprite->Area().y + y);
  }

  Ref<SpriteMergeAtlasMaker> maker = SpriteMergeAtlasMaker::Instance();
  CapturedLog log;
  int redraws = 0;
};

TEST_F(SpriteMergeAtlasTest, AFixedAtlasFillsRowByRowAndThenOnlyUpdates) {
  std::vector<Ptr<Sprite>> sprites;
  for (int i = 0; i < 12; ++i) {
    sprites.push_back(maker->PackToAtlas(Fragment(std::to_string(i)), {eMergeAtlasType::Fixed, 32}, 8, 8, false));
    // Three slots go in a row and four rows fit 32 pixels: slot 11 lies at (16, 24), and a
    // thirteenth finds no room.
    EXPECT_EQ(sprites[i]->Area(), (PixelRect{i % 3 * 8, i / 3 * 8, 8, 8}));
  }
  EXPECT_FALSE(maker->PackToAtlas(Fragment("12"), {}, 8, 8, false));
  EXPECT_TRUE(log.Contains("[AtlasMaker] Faces - Atlas is full!"));

  // An id already in the group keeps its slot and sprite even when the atlas is full.
  const Ptr<MergeAtlasFrag> update = Fragment("4", {Square(2, Color::Blue())});
  EXPECT_EQ(maker->PackToAtlas(update, {}, 8, 8, false), sprites[4]);
  EXPECT_EQ(update->PackedSprite(), sprites[4]);
  EXPECT_EQ(At(sprites[4], 4, 4), Color::Blue());
}

TEST_F(SpriteMergeAtlasTest, AnExpandableAtlasGrowsAndRedrawsWhatItHeld) {
  std::vector<Ptr<Sprite>> sprites;
  for (int i = 0; i < 13; ++i) {
    sprites.push_back(maker->PackToAtlas(Fragment(std::to_string(i)), {eMergeAtlasType::Expandable, 32}, 8, 8, false));
  }
  EXPECT_EQ(sprites[12]->Area(), (PixelRect{24, 24, 8, 8}));
  // Growth from 32 to 64 must also reach sprites handed out earlier, and their pictures are queued
  // to be drawn again.
  EXPECT_EQ(sprites[0]->GetTexture()->Width(), 64);
  EXPECT_TRUE(maker->IsInWorkQueue("11"));
  Step(15);
  for (const Ptr<Sprite>& sprite : sprites) EXPECT_EQ(At(sprite, 3, 3), Color::Green());
}

TEST_F(SpriteMergeAtlasTest, RefusesWhatCannotFit) {
  EXPECT_FALSE(maker->PackToAtlas(Fragment("wide"), {}, 512, 64, false));
  EXPECT_TRUE(log.Contains("Faces - fragment size has over than 512 (512 x 64)!"));
  EXPECT_TRUE(maker->PackToAtlas(Fragment("a"), {eMergeAtlasType::Expandable, 2048}, 1100, 1100, true));
  // The first fragment fixes the slot size of its group, so 8 x 8 is turned away. A second slot of
  // 1100 would need 2200 pixels, above the limit of 2048.
  EXPECT_FALSE(maker->PackToAtlas(Fragment("b"), {}, 8, 8, false));
  EXPECT_TRUE(log.Contains("Faces - Size different!"));
  EXPECT_FALSE(maker->PackToAtlas(Fragment("c"), {eMergeAtlasType::Expandable, 2048}, 1100, 1100, true));
  EXPECT_TRUE(log.Contains("Faces - New atlas size is larger than 2048!"));
}

TEST_F(SpriteMergeAtlasTest, LayersBlendAndStayInsideTheirSlot) {
  // An alpha of 51 is 51 / 255 = 0.2. Unblended, the tinted pixel is stored with that alpha;
  // blended over black, white gives 255 * 0.2 = 51 per channel.
  const Ptr<Sprite> faint = Square(2, Color::FromBytes(255, 255, 255, 51));
  const std::pair<MergeFragParam, Color> cases[] = {
      {{faint, {}, Color::Green(), eMergeBlendType::None}, Color::FromBytes(0, 255, 0, 51)},
      {{faint}, Color::FromBytes(51, 51, 51)},
      {{faint, {}, Color::White(), eMergeBlendType::ControlByInherit}, Color::Red()}};
  for (const auto& [layer, expected] : cases) {
    const Ptr<Sprite> sprite = maker->PackToAtlas(Fragment("a", layer), {}, 8, 8, false);
    EXPECT_EQ(At(sprite, 3, 4), expected);
    // The 2 x 2 picture is centred on pixels 3 and 4 of the slot, so column 2 keeps the clear
    // colour.
    EXPECT_EQ(At(sprite, 2, 4), Color::Black());
  }

  // Shifted by 4, the square covers columns 7 and 8. Column 8 is outside the slot and would land
  // at (0, 5) in a row-by-row buffer. The red comes from the last case above, so the order of the
  // cases matters.
  const Ptr<Sprite> shifted = maker->PackToAtlas(
      Fragment("a", {Square(2, Color::Blue()), {4, 0}}, eMergeFlagClearType::NotClear), {}, 8, 8, false);
  EXPECT_EQ(At(shifted, 7, 4), Color::Blue());
  EXPECT_EQ(At(shifted, 0, 5), Color::Black()) << "nothing runs on into the next row";
  EXPECT_EQ(At(shifted, 3, 4), Color::Red()) << "the earlier picture stays";
}

TEST_F(SpriteMergeAtlasTest, TheWorkerSpreadsARedrawOverFramesAndRepeatsARequeuedOne) {
  const Ptr<MergeAtlasFrag> fragment = Fragment("a", {Square(40, Color::Green())});
  const Ptr<Sprite> sprite = maker->PackToAtlas(fragment, {}, 40, 40, true);
  Step(3);
  EXPECT_EQ(At(sprite, 0, 0), Color::Clear());
  // Queued again before its first redraw is done, the fragment finishes that one and then runs
  // once more, hence two callbacks.
  maker->AddWorkQueue(fragment);
  Step();
  EXPECT_EQ(At(sprite, 39, 39), Color::Green());
  EXPECT_EQ(redraws, 1);
  Step(5);
  EXPECT_EQ(redraws, 2);
  EXPECT_TRUE(fragment->ProcCompleted());
  EXPECT_FALSE(maker->IsInWorkQueue(fragment));
}

TEST_F(SpriteMergeAtlasTest, NamesakesInTwoAtlasesAreBothDrawn) {
  maker->PackToAtlas(Fragment("a"), {}, 8, 8, true);
  // The same id in another group is separate work, and a layer without a sprite still ends in a
  // callback.
  maker->PackToAtlas(Fragment("a", {nullptr}, eMergeFlagClearType::White, "Badges"), {}, 8, 8, true);
  Step(3);
  EXPECT_EQ(redraws, 2);
}

}  // namespace
