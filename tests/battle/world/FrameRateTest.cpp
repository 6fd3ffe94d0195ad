// A battle follows game time: played at the frame rate of a slow window or of a fast one, the same fight deals and
// takes about the same damage.

#include "base/Clock.h"
#include "base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "startup/OptionManager.h"
#include "support/game/BattleTest.h"

namespace {

struct Tally {
  float dealt = 0, taken = 0;
  int blowsLanded = 0;
};

enum class Hand { HoldsAttack, StandsStill, Automatic };

/// A Warden among four murklings who fight back and never fall, for twenty seconds.
class FrameRateTest : public BattleTest, public Tracked {
 protected:
  static constexpr float kFightSeconds = 20;

  Tally Fight(Hand hand, float framesPerSecond) {
    ArrangeSquad({"PC_001_Ivan"});
    StartOnOpenGround();
    Play(3);
    Random::Seed(7);
    Tally tally;
    EventManager::CombatTrigger.onActorDamaged.Add(this,
                                                   [&tally](Ref<GameActor> victim, Ref<GameActor>, float damage, bool) {
                                                     if (victim == Player()) {
                                                       tally.taken += damage;
                                                     } else {
                                                       tally.dealt += damage;
                                                       ++tally.blowsLanded;
                                                     }
                                                   });
    for (int i = 0; i < 4; ++i) {
      const Ref<GameActor_ENPC> murkling = SpawnEnemy({-3.0f + 2 * i, 0, 3}, "ENPC_001_Murkling", true);
      murkling->SetStat_HP(1e6f, 1e6f, false);
    }
    Player()->SetStat_HP(1e6f, 1e6f, false);
    OptionManager::State()->SetGameAutomatic(hand == Hand::Automatic ? eAutoPlayState::FullAuto
                                                                     : eAutoPlayState::Manual);

    const Vector2 attack =
        Scene::FindObject("Hud", true)->FindDescendant("Attack")->GetComponent<RectTransform>()->ScreenRect().Center();
    if (hand == Hand::HoldsAttack) Input::Feed::TouchDown(attack);
    const float frame = 1 / framesPerSecond;
    for (float played = 0; played < kFightSeconds; played += frame) {
      Clock::Advance(TimeSpan::FromSeconds(frame));
      FrameLoop::Step(frame);
      Settle();
    }
    if (hand == Hand::HoldsAttack) Input::Feed::TouchUp(attack);
    EventManager::CombatTrigger.onActorDamaged.RemoveAll(this);
    return tally;
  }
};

std::string NameOf(const testing::TestParamInfo<Hand>& hand) {
  constexpr const char* kNames[] = {"HoldsAttack", "StandsStill", "Automatic"};
  return kNames[static_cast<int>(hand.param)];
}

class AtAnyFrameRate : public FrameRateTest, public testing::WithParamInterface<Hand> {};

TEST_P(AtAnyFrameRate, TheFightComesOutAlike) {
  const Tally fast = Fight(GetParam(), 60);
  const Tally slow = Fight(GetParam(), 20);
  // A frame of 50 ms may start a blow up to a frame late, and the die falls otherwise after the first change.
  EXPECT_NEAR(slow.dealt, fast.dealt, 0.1f * fast.dealt + 1);
  EXPECT_NEAR(slow.blowsLanded, fast.blowsLanded, 0.1f * fast.blowsLanded + 1);
  EXPECT_NEAR(slow.taken, fast.taken, 0.25f * fast.taken + 300);
}

// Held, the attack button strikes a string of blows, each as soon as the last one allows; a thrown murkling still in
// flight when it comes is out of reach.
INSTANTIATE_TEST_SUITE_P(EachHand, AtAnyFrameRate,
                         testing::Values(Hand::HoldsAttack, Hand::StandsStill, Hand::Automatic), NameOf);

}  // namespace
