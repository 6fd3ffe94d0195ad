/*
 * Checks what the player sees and hears: icons, shared sprites, effects, actor models, sounds and
 * music. The fixture mounts the packed bundles, activates the shared GameDefine template and
 * raises the flag that says bundles are ready, and each test then goes through the tables as the
 * game does. Tests that depend on time move it forward with StepFor and StepUntil.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/templates/Templates.h"
#include "framework/core/audio/QvSoundManager.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/presentation/GameTable_BGM.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "game/definitions/presentation/GameTable_Model.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "startup/GameInitializer.h"
#include "support/base/CapturedLog.h"
#include "support/framework/FrameworkTest.h"

namespace {

class PresentationTest : public FrameworkTest {
 protected:
  PresentationTest() {
    Resources::MountPackedBundles();
    Templates::Load(GameDefine::kTemplateAddress)->GetComponent<GameDefine>()->ActivateThisDefine();
    GameInitializer::AssetBundleInitialized = true;
  }
  ~PresentationTest() override {
    // The flag is static and would outlive the fixture, so it has to be lowered by hand. Releasing
    // the singletons keeps the state they hold from reaching the next test.
    GameInitializer::AssetBundleInitialized = false;
    Qv::SingletonContainer::Release();
  }
};

TEST_F(PresentationTest, EveryIconHasItsPictureAndAnUnknownOneIsBlank) {
  const auto icons = GameTable_Icon::Instance();
  const CapturedLog log;
  for (const auto& [id, icon] : icons->TableData()) EXPECT_NE(icon->LoadedSprite(), GameDefine::GetBlankSprite()) << id;
  // The first three ids give the blank sprite silently, and just the last is reported. The log
  // also covers the loop above, so loading the known icons must not report anything either.
  for (const char* nothing : {"", "0", "EMPTY", "buff_attack"})
    EXPECT_EQ(icons->FindIconData(nothing)->LoadedSprite(), GameDefine::GetBlankSprite());
  EXPECT_THAT(log.Errors(), testing::ElementsAre("[IconTable] Failed found icon by id buff_attack!"));
}

TEST_F(PresentationTest, SharedListsFallBackOutsideTheirRange) {
  // What lies outside a list depends on the list: medals and arena rows have an entry for all
  // others, grade colours fall back to grade 0, and limit icons, the raid ticket's icon and grade
  // effects give nothing. Callers of that last group have to expect null.
  EXPECT_EQ(GameDefine::GetRankMedalSprite(1)->name, "Medal_1");
  EXPECT_EQ(GameDefine::GetRankMedalSprite(77)->name, "Medal_Other");
  EXPECT_EQ(GameDefine::GetRankArenaSprite(-1)->background->name, "RankRow_Other");
  EXPECT_EQ(GameDefine::GetCharLimitNumIcon(6)->name, "Limit_6");
  EXPECT_FALSE(GameDefine::GetCharLimitNumIcon(0));
  EXPECT_EQ(GameDefine::GetGradeColor(99), GameDefine::GetGradeColor(0));
  EXPECT_EQ(GameDefine::GetMoneyIcon(eCashType::PAID), GameDefine::GetMoneyIcon(eMoneyType::SPECIAL));
  EXPECT_FALSE(GameDefine::GetMoneyIcon(eCostType::RaidTicket));
  EXPECT_TRUE(GameDefine::CreateActorEffectByTrans(5));
  EXPECT_FALSE(GameDefine::CreateActorEffectByGrade(-1));
}

TEST_F(PresentationTest, EveryEffectCanBeCreatedAndAPooledOneGoesBack) {
  const CapturedLog log;
  for (const auto& [id, effect] : GameTable_Particle::Instance()->TableData())
    EXPECT_TRUE(effect->CreateModel(false)) << id;
  EXPECT_THAT(log.Errors(), testing::IsEmpty());

  const Ref<SceneObject> spark = GameTable_Particle::Instance()->FindParticleData("FX_Hit_Fire")->CreateModel(true);
  EXPECT_TRUE(spark->IsActiveSelf());
  // Nothing here switches the effect off: a pooled one has to go inactive by itself before the
  // time limit of 3 runs out.
  EXPECT_TRUE(StepUntil([&] { return !spark->IsActiveSelf(); }, 3));
}

TEST_F(PresentationTest, AnActorsWarmUpEnds) {
  const auto ivan = GameTable_Actor::Instance()->FindActorData(eActorType::PC, "PC_001_Ivan");
  int completions = 0;
  // The warm-up is a routine, so it moves on only while StepUntil advances the frames, and it
  // reports its end through the callback.
  Routines::Start(nullptr, ivan->Precache([&] { ++completions; }));
  EXPECT_TRUE(StepUntil([&] { return completions == 1; }, 2));

  // The model must still load, with its overhead pivot in place, after the warm-up has been
  // killed.
  GameTable_Actor::Instance()->KillPrecache();
  EXPECT_TRUE(ivan->modelData->LoadedModel()->FindDescendant(GameDefine::ACTOR_PIVOT_OVERHEAD));
}

TEST_F(PresentationTest, ASoundKeepsItsPauseAndItsLastVolume) {
  // This is the table's own row, so the edits below also apply when the sound is played by its id.
  const Ptr<SFXTableData> sound = GameTable_SFX::Instance()->FindTableData("SFX_Sell");
  sound->minRepeatTime = 0.5f;
  EXPECT_TRUE(GameTable_SFX::PlaySound("SFX_Sell", 0.25f));
  StepFor(0.4f);
  EXPECT_FALSE(GameTable_SFX::PlaySound("SFX_Sell"));
  // Together with the 0.4 before, 0.55 has passed since the sound was played, just over the pause
  // of 0.5. A refusal that restarted the pause would therefore make the last call fail.
  StepFor(0.15f);

  sound->playRatio = 0;
  EXPECT_FALSE(GameTable_SFX::PlaySound(sound));
  sound->playRatio = 1;
  GameInitializer::AssetBundleInitialized = false;
  EXPECT_FALSE(GameTable_SFX::PlaySound(sound));
  // The flag must be up again for the last call. That call names no volume, so 0.25 can only come
  // from the first one, and the refused calls in between must not have reset it.
  GameInitializer::AssetBundleInitialized = true;
  EXPECT_EQ(GameTable_SFX::PlaySound(sound)->CustomVolume(), 0.25f) << "neither refusal may start the pause";
}

TEST_F(PresentationTest, RandomMusicIsPickedAgainAfterTwoLoopsUntilItIsStopped) {
  const auto music = New<BGMTableData>();
  music->randomPlay = true;
  // With a single address each pick yields the same clip, so a new pick can be recognised only by
  // its new source, which is why handles are compared.
  music->fullAddresses = {"ui/UI_Reward"};
  const float length = AudioClip::Load(music->fullAddresses[0])->Length();
  const auto playing = [] { return Qv::QvGameAudioMisc::PlayingBGMSource().GetHandle(); };

  music->Play();
  const Handle first = playing();
  // The two steps land 0.1 before and 0.1 after the end of the second loop, which brackets the
  // moment of the new pick.
  StepFor(length * 2 - 0.1f);
  EXPECT_EQ(playing(), first);
  StepFor(0.2f);
  EXPECT_NE(playing(), first);

  GameTable_BGM::Instance()->StopMusic();
  // This waits longer than two loops, so a pick still pending after StopMusic would have started
  // to play by now.
  StepFor(length * 2 + 2);
  EXPECT_FALSE(Qv::QvSoundManager::BGMIsPlaying());
}

}  // namespace
