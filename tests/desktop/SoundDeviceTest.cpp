/*
 * Plays constant-level sounds through the audio device and checks the samples that come out. SDL's
 * disk driver writes the mixed output to a raw file, which the tests poll while the device is
 * alive. Since a constant level survives looping, the newest sample alone tells which sounds are
 * being mixed and how loudly. The last test names an unavailable driver instead and checks the
 * game's side only.
 */
#include <algorithm>
#include <chrono>
#include <span>
#include <thread>

#include "base/Files.h"
#include "engine/assets/Preferences.h"
#include "engine/audio/AudioSource.h"
#include "engine/desktop/SdlAudio.h"
#include "support/base/CapturedLog.h"
#include "support/engine/WorldTest.h"

namespace {

using namespace std::chrono_literals;

class SoundDeviceTest : public WorldTest {
 protected:
  /// A clip that holds one value, so that a sum of sounds can be recognised in the output.
  static Ref<AudioSource> PlayLevel(int16_t level, float volume) {
    const Ref<AudioSource> source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
    source->clip = New<AudioClip>("Level", std::vector<int16_t>(100, level));
    source->volume = volume;
    source->loop = true;
    source->Play();
    return source;
  }

  // Polls for up to 20 seconds until the newest sample, low byte first, equals the level exactly.
  // A failed read counts as an empty file, so polling may start before there is output.
  bool OutputReaches(int16_t level) const {
    for (const auto deadline = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < deadline;) {
      const Bytes written = Files::Read(output).value_or(Bytes());
      if (written.size() >= 2 && (written.end()[-2] | written.end()[-1] << 8) == level) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  const std::filesystem::path output = SaveFolder::Path() / "output.raw";
};

/// What a sum of that level in the mixer comes out as, far from the limiter's ceiling.
int16_t Raised(int level) { return int16_t(std::lround(float(level) * SdlAudio::kHeadroom * SdlAudio::kMakeUpGain)); }

TEST_F(SoundDeviceTest, MixesLoopingSourcesAtTheirVolumesAndRaisesTheSum) {
  // Both variables must be set before the device is constructed, as SDL reads them when it opens
  // audio.
  setenv("SDL_AUDIODRIVER", "disk", true);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), true);
  const SdlAudio device;
  const Ref<AudioSource> first = PlayLevel(1000, 1), second = PlayLevel(4000, 0.5f);
  // 1000 * 1 + 4000 * 0.5 = 3000.
  EXPECT_TRUE(OutputReaches(Raised(3000)));

  first->Object()->DestroyNow();
  second->volume = 0.25f;
  Step();
  // Only the second source is left: 4000 * 0.25 = 1000.
  EXPECT_TRUE(OutputReaches(Raised(1000)));
}

TEST_F(SoundDeviceTest, LoudSoundsTogetherAreHeldBelowFullScaleAndComeBackOnceTheyStop) {
  setenv("SDL_AUDIODRIVER", "disk", true);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), true);
  const SdlAudio device;
  const int16_t ceiling = int16_t(SdlAudio::kCeiling * 32768);
  // Three sounds at full scale would sum far beyond it.
  std::vector<Ref<AudioSource>> loud;
  for (int count = 0; count < 3; ++count) loud.push_back(PlayLevel(32767, 1));
  EXPECT_TRUE(OutputReaches(ceiling));
  for (const Ref<AudioSource>& source : loud) source->Object()->DestroyNow();
  EXPECT_TRUE(PlayLevel(1000, 1)->IsPlaying());
  Step();
  EXPECT_TRUE(OutputReaches(Raised(1000))) << "the limiter let go of its cut";

  const Bytes written = Files::Read(output).value_or(Bytes());
  const std::span samples(reinterpret_cast<const int16_t*>(written.data()), written.size() / 2);
  // Checks the whole recording, so a brief overshoot before the limiter settles fails too.
  EXPECT_GE(std::ranges::min(samples), -ceiling);
  EXPECT_LE(std::ranges::max(samples), ceiling);
}

TEST_F(SoundDeviceTest, WithoutADeviceOrAClipTheGameGoesOn) {
  setenv("SDL_AUDIODRIVER", "none", true);
  const CapturedLog log;
  const SdlAudio device;
  EXPECT_TRUE(PlayLevel(1000, 1)->IsPlaying());
  EXPECT_TRUE(log.Errors().empty());

  EXPECT_EQ(AudioClip::Load("ui/Nothing"), AudioClip::Load("ui/Nothing"));
  // Two loads of the same missing clip log one error between them.
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
