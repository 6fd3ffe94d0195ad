/*
 * Sounds are played here through QvSoundManager and judged by the volume and state of their audio
 * sources. Effects come from a pool and go back to it when their clip ends, while music loops and
 * is faded from one piece to the next. The volume in force combines the call's own volume, the
 * preferences and the game's hooks, and events make the playing sounds work it out again.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/GameHooks.h"
#include "framework/core/audio/QvSoundManager.h"
#include "framework/core/audio/SoundOptions.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/util/ObjectPool.h"
#include "support/framework/FrameworkTest.h"
#include "tools/drive/Allocations.h"

using namespace Qv;

namespace {

// The tests change these fields while sounds play. Nothing is announced by that, so a test must
// raise the matching event itself.
struct SoundHooks : GameHooks {
  SoundOption ChosenSoundOption() override { return option; }
  bool IsSoundProtected() override { return screenSaverOn; }

  SoundOption option = SoundOption::All;
  bool screenSaverOn = false;
};

class SoundManagerTest : public FrameworkTest {
 protected:
  // Preferences outlive a test, so every switch and volume starts from a known value.
  SoundManagerTest() {
    GameHooks::Install(hooks);
    for (const auto enable : {QvAfxPref::SetSound_EnableBGM, QvAfxPref::SetSound_EnableSFX}) enable(true);
    for (const auto set : {QvAfxPref::SetSound_VolumeAll, QvAfxPref::SetSound_VolumeBGM, QvAfxPref::SetSound_VolumeSFX})
      set(1);
  }
  ~SoundManagerTest() override { GameHooks::Install(nullptr); }

  static float Volume(Ref<QvGameAudioMisc> audio) { return audio->AudioSource()->volume; }

  const Ptr<SoundHooks> hooks = New<SoundHooks>();
  const Ptr<AudioClip> click = AudioClip::Load("ui/UI_Click"), music = AudioClip::Load("music/BGM_Lobby");
};

TEST_F(SoundManagerTest, AClipStartsOnceAFrameAndItsObjectIsReusedEvenWhileTimeStands) {
  // Sounds end by real time, so the object must return to the pool even while game time stands
  // still.
  Time::SetScale(0);
  const Ref<QvGameAudioMisc> first = QvSoundManager::PlaySound(click);
  ASSERT_TRUE(first && first->AudioSource()->IsPlaying());
  // The same clip in the same frame is refused, also when asked for with a position.
  EXPECT_FALSE(QvSoundManager::PlaySound(click, Vector3::One(), 1));

  StepFor(click->Length() + 0.2f);
  EXPECT_FALSE(first->Object()->IsActiveInHierarchy());
  // Loading by name finds the same clip, and the pool hands out the object that has just become
  // free.
  EXPECT_EQ(QvSoundManager::PlaySound("ui/UI_Click"), first);
}

TEST_F(SoundManagerTest, APooledSoundHearsTheVolumeAndPlaysAgainWithoutAllocating) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
  // The first play creates the object and whatever else is made only once, so that the count below
  // covers a reuse alone.
  const Ref<QvGameAudioMisc> first = QvSoundManager::PlaySound(click);
  StepFor(click->Length() + 0.2f);
  ASSERT_FALSE(first->Object()->IsActiveInHierarchy());
  QvAfxPref::SetSound_VolumeSFX(0.5f);
  EXPECT_FLOAT_EQ(Volume(first), 0.5f) << "it heard the change while it waited";

  const uint64_t before = AllocationCount();
  ASSERT_EQ(QvSoundManager::PlaySound(click), first);
  EXPECT_EQ(AllocationCount() - before, 0u) << "a sound plays in most frames of a fight";
  EXPECT_FLOAT_EQ(Volume(first), 0.5f);
}

TEST_F(SoundManagerTest, EffectsAreNotMadeWhileSilentButMusicIs) {
  QvAfxPref::SetSound_VolumeSFX(0);
  QvAfxPref::SetSound_EnableBGM(false);
  // A silent effect is over before anyone could turn it up, so none is made. Music plays on at
  // volume 0, ready to be heard when it is enabled again.
  EXPECT_FALSE(QvSoundManager::PlaySound(click));
  const Ref<QvGameAudioMisc> playing = QvSoundManager::PlayMusic("music/BGM_Lobby", 0.5f);
  EXPECT_TRUE(QvSoundManager::BGMIsPlaying() && playing->AudioSource()->loop);
  EXPECT_EQ(Volume(playing), 0);

  QvAfxPref::SetSound_EnableBGM(true);
  QvAfxPref::SetSound_VolumeAll(0.5f);
  QvAfxPref::SetSound_VolumeBGM(0.8f);
  // The call's 0.5 times 0.5 for everything times 0.8 for music gives 0.2.
  EXPECT_FLOAT_EQ(Volume(playing), 0.2f);
}

TEST_F(SoundManagerTest, TheGamesOptionAndScreenSaverSilenceWhatTheySay) {
  using Option = GameHooks::SoundOption;
  const Ref<QvGameAudioMisc> song = QvSoundManager::PlayMusic(music), effect = QvSoundManager::PlaySound(click);
  for (const auto& [option, songVolume, effectVolume] :
       {std::tuple{Option::BGM, 1, 0}, {Option::SE, 0, 1}, {Option::None, 0, 0}, {Option::All, 1, 1}}) {
    hooks->option = option;
    // The new option takes effect only when the volumes are worked out again, which this event
    // asks for.
    QvAfxPref::onChangeVolume_All();
    EXPECT_EQ(Volume(song), songVolume);
    EXPECT_EQ(Volume(effect), effectVolume);
  }
  hooks->screenSaverOn = true;
  GameHooks::onProtectRefresh();
  EXPECT_EQ(Volume(song), 0);
}

TEST_F(SoundManagerTest, NewMusicFadesTheOldOutOverASecond) {
  const Ref<QvGameAudioMisc> old = QvSoundManager::PlayMusic(music), current = QvSoundManager::PlayMusic(click);
  StepFor(0.5f);
  // Halfway through a linear fade of one second. The tolerance covers the length of a frame.
  EXPECT_NEAR(Volume(old), 0.5f, 0.06f);
  StepFor(0.6f);
  EXPECT_FALSE(old->AudioSource()->IsPlaying());
  // The short click still plays after 1.1 seconds because music loops.
  EXPECT_TRUE(current->AudioSource()->IsPlaying());

  QvSoundManager::FadeOutMusic();
  StepFor(0.5f);
  // Turns the fade round halfway, and the volume must climb back to exactly 1.
  QvSoundManager::FadeInMusic();
  StepFor(1.1f);
  EXPECT_EQ(Volume(current), 1);

  // True stops the music at once, without a fade, so no step is needed before the check.
  QvSoundManager::StopMusic(true);
  EXPECT_FALSE(QvSoundManager::BGMIsPlaying() || current->AudioSource()->IsPlaying());
}

TEST_F(SoundManagerTest, FadingMusicEndsAlsoWhenASceneChangeBeginsMeanwhile) {
  const Ref<QvGameAudioMisc> old = QvSoundManager::PlayMusic(music);
  QvSoundManager::StopMusic(false);
  // Taken in the middle of the fade. The fade must still run to its end and destroy the old
  // music's object.
  ObjectPool::TakeSnapshot();
  StepFor(1.2f);
  EXPECT_FALSE(old);
}

TEST_F(SoundManagerTest, AnEffectFollowsItsObjectAndOutlivesIt) {
  const Ref<SceneObject> runner = SceneObject::Create("Runner");
  // The music clip serves as an effect here because it is long enough to be still playing at the
  // end.
  const Ref<QvGameAudioMisc> effect = QvSoundManager::PlaySound(music, runner, 1);
  runner->SetPosition({3, 0, 4});
  Step();
  runner->DestroyNow();
  // The first step without the runner: the sound must keep the last position it copied and play
  // on.
  Step();
  EXPECT_EQ(effect->Object()->Position(), (Vector3{3, 0, 4}));
  EXPECT_TRUE(effect->AudioSource()->IsPlaying());
}

TEST_F(SoundManagerTest, ABodyThatEntersATriggerSoundsItsClips) {
  // The clips are separated by a semicolon. Without random choice both sound, hence the two audio
  // objects expected below.
  Spawn(R"(<Template position="1 0 0"><BoxCollider isTrigger="true"/>
           <PhysicSound _audioClip="ui/UI_Coin;ui/UI_Reward" _randomPlay="false"/></Template>)");
  Spawn(R"(<Template position="1 0 0"><SphereCollider/><RigidBody/></Template>)");
  Step(4);
  EXPECT_EQ(Scene::FindComponents<QvGameAudioMisc>().size(), 2u);
}

TEST_F(SoundManagerTest, TheOptionWidgetsShowAndChangeThePreferences) {
  // Set before the widgets are spawned, so the label shows that they read the preference on
  // appearing. 12.3 percent is shown as 12.
  QvAfxPref::SetSound_VolumeSFX(0.123f);
  const Ref<SceneObject> options = Spawn(R"(<Template><Canvas/>
    <Object name="Switch"><Component type="Button"/><AudioStateChanger _subjectLocale="Music"/><Text bind="_desc"/></Object>
    <Object name="Volume"><Component type="Slider"/><AudioVolumeChanger _controlType="eSFX" _slider="Volume"/>
      <Text bind="_text_Ratio"/></Object></Template>)");
  // The labels come in the order of the template: the switch first, then the volume.
  const std::vector<Ref<Text>> labels = options->GetComponentsInChildren<Text>();
  EXPECT_THAT(labels.at(0)->GetText(), testing::EndsWith(" ON"));
  EXPECT_EQ(labels.at(1)->GetText(), "12 %");

  options->GetComponentInChildren<Button>()->Press();
  options->GetComponentInChildren<Slider>()->SetValue(0.5f);
  EXPECT_FALSE(QvAfxPref::Sound_EnableBGM());
  EXPECT_THAT(labels[0]->GetText(), testing::EndsWith(" OFF"));
  EXPECT_EQ(QvAfxPref::Sound_VolumeSFX(), 0.5f);
  EXPECT_EQ(labels[1]->GetText(), "50 %");
}

}  // namespace
