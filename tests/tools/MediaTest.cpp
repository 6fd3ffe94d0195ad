#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "tools/pack/media/SoundRecipe.h"
#include "tools/pack/media/SvgPicture.h"
#include "tools/pack/media/Synthesizer.h"

namespace {

using testing::ElementsAre;

constexpr int kRate = AudioClip::kSampleRate;

TEST(SvgPicture, UsesSharedStylesAndKeepsBordersInUnits) {
  const PictureFile file = RasterizeSvg(
      R"(<svg width="2" height="4" data-scale="0.5" data-border="1 2 1 0"><rect class="alarm" width="2" height="2"/></svg>)",
      "<style>.alarm { fill: #f00 }</style>");
  EXPECT_EQ(file.border, (SpriteBorder{1, 2, 1, 0}));
  EXPECT_THAT(file.DecodePixels(), ElementsAre(0, 0, 0, 0, 255, 0, 0, 255));
}

TEST(SvgPicture, RefusesWhatCannotBeAPicture) {
  for (const char* svg : {"<svg", "<html/>", "<svg/>", R"(<svg width="9000" height="1"/>)",
                          R"(<svg width="8" height="8" data-border="5"/>)"}) {
    EXPECT_THROW(RasterizeSvg(svg, ""), DataError) << svg;
  }
}

TEST(SoundRecipe, ReadsChordsHoldsAndRestsInBeats) {
  const SoundRecipe recipe = SoundRecipe::Parse("tempo 120\nvoice v sine\nplay v at=2 A4+C#5 - . | 100  # done");
  ASSERT_EQ(recipe.notes.size(), 3u);
  EXPECT_NEAR(recipe.notes[1].hertz, 554.37f, 0.01f);
  EXPECT_EQ(recipe.notes[1].start, 1);
  EXPECT_EQ(recipe.notes[1].length, 1);
  EXPECT_EQ(recipe.notes[2].start, 2.5f);
}

TEST(SoundRecipe, NamesTheLineOfAFault) {
  for (const char* line : {"hum", "tempo", "voice w organ", "voice w sine decay=0", "play w A4", "play v H4",
                           "play v A4+", "play v times=200 A4"}) {
    try {
      SoundRecipe::Parse(std::string("voice v sine\n") + line);
      ADD_FAILURE() << line;
    } catch (const MediaError& error) {
      EXPECT_EQ(error.line, 2) << line;
    }
  }
}

TEST(Synthesizer, PlaysThePitchAtTheLevelAsked) {
  const auto samples = Synthesize(SoundRecipe::Parse("level 0.5\nvoice v triangle sustain=1\nplay v A4"));
  int cycles = 0;
  for (int index = 1; index < kRate; ++index) cycles += samples.at(index - 1) < 0 && samples.at(index) >= 0;
  EXPECT_NEAR(cycles, 440, 1);
  EXPECT_NEAR(std::ranges::max(samples), INT16_MAX / 2, 100);
  EXPECT_LT(samples.size(), kRate * 1.1);
}

TEST(Synthesizer, ALoopsTailSoundsAtItsStart) {
  const auto samples = Synthesize(SoundRecipe::Parse("loop 1\nvoice v sine sustain=1\nplay v at=0.75 step=0.5 100"));
  ASSERT_EQ(samples.size(), size_t(kRate));
  EXPECT_GT(std::ranges::max(std::span(samples).first(kRate / 10)), 10000);
  EXPECT_NEAR(samples.back(), samples.front(), 500);
}

}  // namespace
