/*
 * Plays a battle through its touch screen: each test feeds taps and drags at the places of named
 * HUD objects, lets game time pass, then reads the actors, the shared controller sets or the HUD
 * itself. The fixture arranges the squad before the battle starts, so squad slots 0 to 2 keep
 * their meaning through every tag. Input takes effect only as steps are played, so a check
 * straight after a setter tests what happens at once.
 */
#include "battle/actors/skills/GameActorSkillInfo.h"
#include "battle/modes/GameRuleParameter.h"
#include "battle/modes/RuleManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "startup/OptionManager.h"
#include "support/game/BattleTest.h"
#include "ui/hud/UIElement_GameActorInfo.h"

namespace {

/// A squad of three on open ground, played by touching the battle screen.
class SquadControlTest : public BattleTest {
 protected:
  SquadControlTest() {
    ArrangeSquad({"PC_001_Ivan", "PC_002_Seora", "PC_003_Bram"});
    StartOnOpenGround();
    Play(3);
  }

  static Ref<GameActor_PC> Member(int index) { return sets.SquadList().at(index)->pcActor; }
  static Ref<SceneObject> Hud(const std::string& path) { return Scene::FindObject("Hud", true)->FindDescendant(path); }
  static Vector2 CentreOf(const std::string& path) {
    return Hud(path)->GetComponent<RectTransform>()->ScreenRect().Center();
  }

  // A step runs between press and release, so the game sees them in different frames.
  void Tap(const std::string& path) {
    const Vector2 point = CentreOf(path);
    Input::Feed::TouchDown(point);
    Step();
    Input::Feed::TouchUp(point);
    Step();
  }

  // Drags in two moves, to 60% of the offset and then to all of it, holds for the given seconds
  // and plays half a second more after release, so that callers measure a character at rest.
  void Steer(Vector2 offset, float seconds) {
    const Vector2 start = CentreOf("RestingStick");
    Input::Feed::TouchDown(start);
    Step();
    // The stick appears where the drag is recognised.
    Input::Feed::TouchMove(start + offset * 0.6f);
    Step();
    Input::Feed::TouchMove(start + offset);
    Play(seconds);
    Input::Feed::TouchUp(start + offset);
    Play(0.5f);
  }

  // Bound once for the whole program, so it relies on Sets() giving the same object to every test.
  static inline GameControllerSets& sets = GameController::Sets();
};

TEST_F(SquadControlTest, ThePadMovesTheCharacterOnlyWhileControlIsOn) {
  const Vector3 start = Player()->Position();
  Steer({60, 0}, 1);
  const Vector3 arrival = Player()->Position();
  EXPECT_GT(arrival.x - start.x, 2);
  EXPECT_NEAR(arrival.z, start.z, 0.5f);

  sets.SetControlEnabled(false);
  Steer({0, 60}, 1);
  Tap("Skill1");
  Tap("Dash");
  Play(1);
  EXPECT_LT(Vector3::Distance(Player()->Position(), arrival), 0.1f);
  EXPECT_LE(Player()->GetSkillInfo(eSkillType::ACTIVE, 0)->leastTime, 0);
}

TEST_F(SquadControlTest, AttacksAndSkillsTurnToTheNearestEnemy) {
  const auto enemy = SpawnEnemy(Player()->Position() + Vector3{-2, 0, 0}, "ENPC_101_Harbormaster");
  Tap("Attack");
  Play(1.5f);
  const float afterAttack = enemy->GetStat_CurHP();
  EXPECT_LT(afterAttack, enemy->GetStat_MaxHP());
  EXPECT_EQ(Hud("Combo/Count")->GetComponent<Text>()->GetText(), "1");

  // Turns the character by hand, so that the skill's hit cannot rest on the facing that the attack
  // left behind.
  Player()->SetRotation({0, 90, 0});
  Tap("Skill1");
  Play(1.5f);
  EXPECT_LT(enemy->GetStat_CurHP(), afterAttack);
  EXPECT_NE(Hud("Skill1/Seconds")->GetComponent<Text>()->GetText(), "");
}

TEST_F(SquadControlTest, ATagSwapsInPlaceAndThenWaitsUnlessForced) {
  Steer({60, 0}, 0.5f);
  const Vector3 place = Player()->Position();
  // The swap in place proves something only if the next member stood elsewhere before it.
  ASSERT_GT(Vector3::Distance(Member(1)->Position(), place), 1);
  Tap("Tag1");
  ASSERT_EQ(Player(), Member(1));
  EXPECT_LT(Vector3::Distance(Player()->Position(), place), 0.2f);
  EXPECT_FALSE(Member(0)->Object()->IsActiveSelf());
  EXPECT_TRUE(Hud("Tag0")->IsActiveSelf());
  EXPECT_FALSE(Hud("Tag1")->IsActiveSelf());
  EXPECT_NEAR(sets.SquadTagCooltime(), GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_TAG_COOLTIME_VALUE), 0.1f);

  // The wait from the first tag still runs, so this tap changes nothing.
  Tap("Tag2");
  EXPECT_EQ(Player(), Member(1));
  // Even forced, a swap refuses places outside the squad of three, -1 and 3, and the member
  // already in play, 1.
  for (const int refused : {-1, 1, 3}) EXPECT_FALSE(sets.SwapSquadActor(refused, true)) << refused;
  EXPECT_TRUE(sets.SwapSquadActor(2, true));
  // Only the member left by the forced swap is marked; the first was left by a tap.
  EXPECT_TRUE(sets.GetSquadState(Member(1))->autoSwaped);
  EXPECT_FALSE(sets.GetSquadState(Member(0))->autoSwaped);
}

TEST_F(SquadControlTest, ACharacterFinishesItsSkillAfterATagButAnUltimateCannotBeLeft) {
  Tap("Skill1");
  Play(0.3f);
  ASSERT_TRUE(sets.SwapSquadActor(1, false));
  EXPECT_TRUE(Member(0)->Object()->IsActiveSelf());
  EXPECT_TRUE(PlayUntil([] { return !Member(0)->Object()->IsActiveSelf(); }, 5.5f));

  // Clears the wait so that the tap can start the ultimate, during which even a forced swap is
  // refused.
  Player()->GetUltimateSkill()->leastTime = 0;
  Tap("Ultimate");
  Play(0.3f);
  EXPECT_FALSE(sets.SwapSquadActor(2, true));
}

TEST_F(SquadControlTest, ALingeringCharacterThatIsTaggedBackInStays) {
  Tap("Skill1");
  Play(0.3f);
  ASSERT_TRUE(sets.SwapSquadActor(1, false));
  ASSERT_TRUE(sets.SwapSquadActor(0, true));
  // Longer than the 5.5 seconds in which the test above expects a lingering member to go, so a
  // removal still pending would show.
  Play(6);
  EXPECT_TRUE(Player()->Object()->IsActiveSelf());
}

TEST_F(SquadControlTest, AGroupTakesTouchesOnlyWhenFullyShown) {
  const auto skills = Hud("Skills")->GetComponent<CanvasGroup>();
  sets.ShowUI_SkillLayout = false;
  Play(0.1f);
  EXPECT_FALSE(skills->BlocksTouches());
  Play(0.5f);
  EXPECT_EQ(skills->Alpha(), 0);

  sets.ShowUI_SkillLayout = true;
  // Half way through the fade the group must still refuse touches; 0.6 seconds in all are enough
  // to show it fully.
  Play(0.3f);
  EXPECT_FALSE(skills->BlocksTouches());
  Play(0.3f);
  EXPECT_TRUE(skills->BlocksTouches() && skills->IsInteractable());

  // A script that shows a hidden group at once.
  sets.ShowUI_SkillLayout = false;
  Play(1);
  sets.ShowUI_SkillLayout = true;
  // No time is played after this, so touches must be taken at once, without waiting for the fade.
  GameController::Instanced()->SetUIAlpha_SkillLayout(1);
  EXPECT_TRUE(skills->BlocksTouches() && skills->IsInteractable());
}

TEST_F(SquadControlTest, TheAutoAndCameraButtonsGoRound) {
  for (const auto state : {eAutoPlayState::HalfAuto, eAutoPlayState::FullAuto, eAutoPlayState::Manual}) {
    Tap("Auto");
    EXPECT_EQ(OptionManager::State()->GameAutomatic(), state);
    EXPECT_EQ(OptionManager::State()->GameAutomatic2Special(), state == eAutoPlayState::FullAuto);
  }
  for (const char* level : {"2", "3", "4", "5", "1"}) {
    Tap("Camera");
    EXPECT_EQ(Hud("Camera")->GetComponentInChildren<Text>()->GetText(), level);
  }
}

TEST_F(SquadControlTest, TheRankFallsWithADeathAndAgainWhenTimeRunsOut) {
  const auto shows = [](eGameClearRank::e rank) {
    return Hud("Rank" + std::string(Enums::ToString(rank)))->IsActiveSelf();
  };
  EXPECT_TRUE(shows(eGameClearRank::S));
  Kill(Player());
  Play(1);
  EXPECT_FALSE(shows(eGameClearRank::S));
  EXPECT_TRUE(shows(eGameClearRank::CalculateGameRank(true, 1)));
  // Far past the time limit, while the one death still counts.
  Rule()->statistics_RuleRunningTime = 10000;
  Play(0.1f);
  EXPECT_TRUE(shows(eGameClearRank::CalculateGameRank(false, 1)));
}

TEST_F(SquadControlTest, ABarShowsOnlyWhileItsActorIsHurtAlsoWhenItIsUsedAgain) {
  for (int round = 0; round < 2; ++round) {
    const auto enemy = SpawnEnemy({0, 0, 8});
    const auto bar =
        World()->ObjectCanvas()->GetComponentInChildren<UIElement_GameActorInfo>()->GetComponent<CanvasGroup>();
    // Checked before any step: in the second round a bar that kept the first enemy's alpha of 1
    // would fail here.
    EXPECT_EQ(bar->Alpha(), 0);
    enemy->SetStat_CurHP(enemy->GetStat_MaxHP() / 2);
    Play(0.6f);
    EXPECT_EQ(bar->Alpha(), 1);
    enemy->Object()->Destroy();
    Play(0.1f);
  }
}

TEST_F(SquadControlTest, GivingUpLeadsBackToTheStageMap) {
  GameController::Instanced()->OnReallyExit();
  ASSERT_TRUE(PlayUntil([] { return RuleManager::IsRunning(eGameRuleType::Lobby); }));
  const auto way = RuleManager::RunningRule()->RuleParam().As<GameRuleParameter_Lobby>();
  EXPECT_TRUE(way->showStagesFirst);
  EXPECT_EQ(way->difficulty, eDifficulty::Normal);
}

}  // namespace
