/*
 * Checks how the packer makes pictures from SVG and sounds from text recipes. Small inputs are
 * worked through to exact pixels, times and error lines, while the synthesizer is judged by
 * measuring its samples. One test reads the real event titles from `content`, so it depends on the
 * working folder.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/audio/AudioClip.h"
#include "tools/pack/media/SoundRecipe.h"
#include "tools/pack/media/SvgPicture.h"
#include "tools/pack/media/Synthesizer.h"

namespace {

using testing::ElementsAre;

constexpr int kRate = AudioClip::kSampleRate;

TEST(SvgPicture, UsesSharedStylesAndKeepsBordersInUnits) {
  // At scale 0.5 the 2 by 4 drawing becomes 1 by 2 pixels. The red square fills its upper half yet
  // comes second, so rows run from the bottom up. The border is not scaled.
  const PictureFile file = RasterizeSvg(
      R"(<svg width="2" height="4" data-scale="0.5" data-border="1 2 1 0"><rect class="alarm" width="2" height="2"/></svg>)",
      "<style>.alarm { fill: #f00 }</style>");
  EXPECT_EQ(file.border, (SpriteBorder{1, 2, 1, 0}));
  EXPECT_THAT(file.DecodePixels(), ElementsAre(0, 0, 0, 0, 255, 0, 0, 255));
}

TEST(SvgPicture, RefusesWhatCannotBeAPicture) {
  // In order: broken markup, a wrong root, no size, too great a width, and a border with one
  // number instead of four.
  for (const char* svg : {"<svg", "<html/>", "<svg/>", R"(<svg width="9000" height="1"/>)",
                          R"(<svg width="8" height="8" data-border="5"/>)"}) {
    EXPECT_THROW(RasterizeSvg(svg, ""), DataError) << svg;
  }
}

// An event's hub shows its title picture 820 high across a phone's width of 1032, which keeps the middle 604 of its
// 720 and cuts the sides; its title keeps the margin of 24 that the screen keeps at its own edges.
TEST(SvgPicture, AnEventsTitleLiesWithinWhatItsHubShows) {
  constexpr int kShown = 604, kMargin = 24 * 480 / 820;
  const std::string shared = Files::ReadText(Files::Path("content/art/Shared.defs")).value_or("");
  const auto titles = Files::List(Files::Path("content/art/icons/events"));
  int checked = 0;
  for (const Files::Path& path : titles) {
    if (!path.filename().string().starts_with("Title_")) continue;
    SCOPED_TRACE(path.filename().string());
    const PictureFile picture = RasterizeSvg(Files::ReadText(path).value(), shared);
    const std::vector<uint8_t> pixels = picture.DecodePixels();
    // The words are the light fill of the band low in the picture; the drawing above them is darker.
    int left = picture.width, right = -1;
    // Rows count from the bottom, so a picture 480 high is searched from row 70 to row 169.
    for (int row = picture.height * 7 / 48; row < picture.height * 17 / 48; ++row) {
      for (int column = 0; column < picture.width; ++column) {
        const uint8_t* pixel = &pixels.at((static_cast<size_t>(row) * picture.width + column) * 4);
        if (pixel[0] < 220 || pixel[1] < 220 || pixel[2] < 150) continue;
        left = std::min(left, column);
        right = std::max(right, column);
      }
    }
    // Without this, a picture with no words would pass both checks below, since left would stay at
    // the width and right at -1.
    ASSERT_GE(right, left) << "no title";
    // For a width of 720 this is 58 cut off plus a margin of 14, so the words must lie within
    // columns 72 to 647.
    const int edge = (picture.width - kShown) / 2 + kMargin;
    EXPECT_GE(left, edge);
    EXPECT_LE(right, picture.width - 1 - edge);
    ++checked;
  }
  // Keeps the test from passing when no title was found.
  EXPECT_GT(checked, 0);
}

TEST(SoundRecipe, ReadsChordsHoldsAndRestsInBeats) {
  // A beat lasts half a second here. The chord starts at beat 2 and is held for a second beat, so
  // it starts at 1 s and lasts 1 s. The rest takes beat 4, the bar line takes no time, and the
  // last note starts at beat 5, which is 2.5 s.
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
  // Counts the upward zero crossings in the first second, which equal the pitch in hertz.
  for (int index = 1; index < kRate; ++index) cycles += samples.at(index - 1) < 0 && samples.at(index) >= 0;
  EXPECT_NEAR(cycles, 440, 1);
  EXPECT_NEAR(std::ranges::max(samples), INT16_MAX / 2, 100);
  EXPECT_LT(samples.size(), kRate * 1.1);
}

TEST(Synthesizer, ALoopsTailSoundsAtItsStart) {
  // The note starts at 0.75 and lasts 0.5, so its last quarter runs past the loop's end and must
  // be heard at the start. The ends must also nearly meet, or the loop would click.
  const auto samples = Synthesize(SoundRecipe::Parse("loop 1\nvoice v sine sustain=1\nplay v at=0.75 step=0.5 100"));
  ASSERT_EQ(samples.size(), size_t(kRate));
  EXPECT_GT(std::ranges::max(std::span(samples).first(kRate / 10)), 10000);
  EXPECT_NEAR(samples.back(), samples.front(), 500);
}

}  // namespace
