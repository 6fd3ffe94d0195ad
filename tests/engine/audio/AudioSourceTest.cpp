/*
 * Checks when audio sources start, end, give up their channel and fade, with the fixture itself
 * installed as the audio output. What the engine sends to Play, Stop and SetVolume is kept as one
 * volume per sounding channel in heard, so an empty map means silence.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "support/engine/WorldTest.h"

namespace {

class AudioSourceTest : public WorldTest, public AudioOutput {
 protected:
  AudioSourceTest() { Install(this); }
  // Uninstalls the output, which would otherwise point to a destroyed fixture.
  ~AudioSourceTest() override { Install(nullptr); }

  void Play(int channel, const Ptr<AudioClip>&, bool, float volume) override { heard[channel] = volume; }
  void Stop(int channel) override { heard.erase(channel); }
  void SetVolume(int channel, float volume) override { heard[channel] = volume; }

  static Ref<AudioSource> PlayOneSecond(bool loop = false) {
    const Ref<AudioSource> source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
    // As many samples as one second holds, all zero.
    source->clip = New<AudioClip>("Hum", std::vector<int16_t>(AudioClip::kSampleRate));
    source->loop = loop;
    source->Play();
    return source;
  }

  std::map<int, float> heard;
};

TEST_F(AudioSourceTest, RunsInRealTimeAndStopsWithItsObject) {
  // With game time frozen, the effect must still end between 0.9 and 1.1 seconds.
  Time::SetScale(0);
  const Ref<AudioSource> effect = PlayOneSecond(), music = PlayOneSecond(true);
  StepFor(0.9f);
  EXPECT_TRUE(effect->IsPlaying());
  StepFor(0.2f);
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_TRUE(music->IsPlaying());

  effect->Object()->SetActive(false);
  music->Object()->DestroyNow();
  EXPECT_TRUE(heard.empty());
}

TEST_F(AudioSourceTest, TheOldestEffectGivesWayButNeverTheMusic) {
  const Ref<AudioSource> music = PlayOneSecond(true);
  Step();
  const Ref<AudioSource> oldest = PlayOneSecond();
  Step();
  // Music and oldest hold two channels, so counting from 2 fills the rest and the next sound has
  // to take one over.
  for (int count = 2; count < kChannels; ++count) PlayOneSecond();
  EXPECT_TRUE(oldest->IsPlaying());
  EXPECT_TRUE(PlayOneSecond()->IsPlaying());
  EXPECT_FALSE(oldest->IsPlaying());
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioSourceTest, FadesWithDistanceAsFarAsItIsSpatial) {
  SceneObject::Create("Ear")->AddComponent<Camera>();
  const Ref<AudioSource> source = PlayOneSecond();
  source->rolloff = AudioRolloff::Linear;
  source->maxDistance = 101;
  source->spatialBlend = 0.8f;
  // At 51 the linear fade is at one half: 0.2 + 0.8 * 0.5 = 0.6. Past maxDistance the unspatial
  // 0.2 remains.
  for (const auto& [distance, volume] : {std::pair{0.f, 1.f}, {51.f, 0.6f}, {500.f, 0.2f}}) {
    source->Object()->SetPosition({distance, 0, 0});
    Step();
    EXPECT_NEAR(heard.begin()->second, volume, 1e-4f);
  }
}

}  // namespace
