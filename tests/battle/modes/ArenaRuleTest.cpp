// Duels in the arena and the league, each started as its lobby starts it, against the computer players of the server.

#include "battle/modes/GameRule_Arena.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/GameLevel.h"
#include "battle/world/GameLevelGVar.h"
#include "battle/world/GameManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/records/ClientRecords.h"
#include "player/records/RankingRecords.h"
#include "server/player/Player.h"
#include "support/base/CapturedLog.h"
#include "support/game/BattleTest.h"
#include "ui/hud/panels/UIFeature_PvPCamTargetSelector.h"
#include "ui/screens/pvp/UIPopup_PvPReadyEvent.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Defeat.h"

using namespace Qv;

namespace {

// The account gets the experience of user level 30 and a full first squad before a duel begins. A
// test starts the duel through GameManager and calls AwaitDuel before it touches Duel(), which
// casts whatever rule is running at that moment.
class ArenaRuleTest : public BattleTest {
 protected:
  ArenaRuleTest() {
    Arrange([](Server::Player& player) {
      player.state.userExp = GameTable_EnvVars::GetUserExpByUserLv(30);
      const char* squad[] = {"PC_001_Ivan", "PC_019_Jessica", "PC_003_Bram"};
      for (size_t slot = 0; slot < 3; ++slot) {
        const auto character = player.AddCharacter(ServerData_Actor::Create(squad[slot], 30, 3));
        player.state.squadData.at(0)->characters.at(slot) = character->uniqueID;
      }
    });
  }

  /// The first of the arena's offered opponents, as the lobby shows it.
  Ptr<ServerData_PvPUserState> ArenaOpponent() {
    // The suggestions are read from the client's own records, so the request has to succeed before
    // the first one is taken.
    EXPECT_EQ(Call(&FullUserData::RequestPvpSuggestOpponents, false), eServerResult::OK_Success);
    return Me()->Challange_Arena()->suggestedOpponents.at(0);
  }

  void AwaitDuel() {
    // The mode is checked before the rule is asked whether it is initialised, because until the
    // change is through another rule may be the running one. The player's actor is awaited
    // separately.
    ASSERT_TRUE(PlayUntil([] { return RuleManager::IsRunning(eGameRuleType::Arena) && Rule()->Initialized(); }));
    ASSERT_TRUE(PlayUntil([] { return Player() != nullptr; }));
  }

  static Ref<GameRule_Arena> Duel() { return Rule().As<GameRule_Arena>(); }

  static Ref<GameActor> Variable(const std::string& name) {
    // Gives null both when the level has no variable of that name and when the variable holds no
    // actor.
    const Ptr<GameLevelGVar> variable = World()->CreatedLevel()->FindGVar(name);
    return variable ? variable->GetActor() : nullptr;
  }

  static void Untouchable(const std::vector<Ref<GameActor>>& actors) {
    for (const Ref<GameActor> actor : actors) actor->SetIsInvincible(true);
  }
};

TEST_F(ArenaRuleTest, AnOpponentWithAnEmptyMiddlePlaceStandsByItsPlacesAndFacesThePlayerByOrder) {
  const Ptr<ServerData_PvPUserState> opponent = ArenaOpponent();
  // Places 0 and 2 stay filled, so the list of opponents has two entries: entry 0 stands at place
  // 0 and entry 1 at place 2. The level's variables go by place, the list by order.
  opponent->squard->characters.at(1) = nullptr;
  GameManager::Instance()->GameModeChange_PvPArena(opponent, nullptr);
  AwaitDuel();

  const std::vector<Ref<GameActor>>& opponents = Duel()->Opponents();
  ASSERT_EQ(opponents.size(), 2u);
  EXPECT_EQ(Variable("PvPActor_OpponentActor0"), opponents[0]);
  EXPECT_EQ(Variable("PvPActor_OpponentActor1"), nullptr);
  EXPECT_EQ(Variable("PvPActor_OpponentActor2"), opponents[1]);
  const std::vector<Ref<GameActor>>& mine = Duel()->MyActors();
  ASSERT_EQ(mine.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Variable("PvPActor_MyActor" + std::to_string(i)), mine[i]) << i;
  }
  // The pairs go by the lists, so the opponent of the third place is the second of the list.
  EXPECT_EQ(mine[0]->LastFocusTarget(), opponents[0]);
  EXPECT_EQ(mine[1]->LastFocusTarget(), opponents[1]);
  EXPECT_EQ(opponents[1]->LastFocusTarget(), mine[1]);
  // Two opponents make two pairs, so the third of the player's characters begins without a target.
  EXPECT_EQ(mine[2]->LastFocusTarget(), nullptr);
}

TEST_F(ArenaRuleTest, AFightThatOutlastsTheTimeLimitIsADrawThatTheServerCounts) {
  const CapturedLog log;
  const int limit = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_PVP_LIMIT_TIME);
  const int playedBefore = Me()->Challange_Arena()->arenaInfo->playCount;
  GameManager::Instance()->GameModeChange_PvPArena(ArenaOpponent(), nullptr);
  AwaitDuel();
  // With both sides invincible nobody can fall, which leaves the time limit as the way for this
  // fight to end.
  Untouchable(Duel()->MyActors());
  Untouchable(Duel()->Opponents());

  // The wait allows 30 seconds more than the limit, but the rule's own clock is held to less than
  // one second past it.
  ASSERT_TRUE(PlayUntil([] { return QvUIManager::IsOpened<UIPopup_GameResult_Draw>(); }, limit + 30.0f));
  const float ended = Rule()->RuleRunningTime();
  EXPECT_GT(ended, static_cast<float>(limit));
  EXPECT_LT(ended, static_cast<float>(limit) + 1);
  Settle();
  EXPECT_EQ(Me()->Challange_Arena()->arenaInfo->playCount, playedBefore + 1);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ArenaRuleTest, TheCameraGoesRoundTheOwnCharactersUntilOneIsPickedAndGoesOnFromThere) {
  GameManager::Instance()->GameModeChange_PvPArena(ArenaOpponent(), nullptr);
  AwaitDuel();
  Untouchable(Duel()->MyActors());
  Untouchable(Duel()->Opponents());
  ASSERT_TRUE(PlayUntil([] { return !QvUIManager::IsOpened<UIPopup_PvPReadyEvent>(); }, 10));
  // The ready popup has to be gone before the camera's turns are counted. The short extra step
  // keeps the following checks, which are whole periods apart, off the edge of a period.
  Play(0.1f);
  const std::vector<Ref<GameActor>>& mine = Duel()->MyActors();
  // Finds the place in the player's list of the character the camera follows. It is -1 when the
  // focus is something else, which is how the view of the whole ring shows up below.
  const auto followed = [&mine]() -> int {
    const Ref<SceneObject> focus = GameController::Sets().FocusTarget();
    for (size_t i = 0; i < mine.size(); ++i) {
      if (mine[i]->Object() == focus) return static_cast<int>(i);
    }
    return -1;
  };
  constexpr float kPeriod = UIFeature_PvPCamTargetSelector::kAutoViewPeriod;
  EXPECT_EQ(followed(), 0);
  Play(kPeriod);
  EXPECT_EQ(followed(), 1);
  Play(kPeriod);
  EXPECT_EQ(followed(), 2);
  Play(kPeriod);
  EXPECT_EQ(followed(), 0);

  // A pick holds the camera on that character until the cycle is taken up again.
  Click("Hud/Cameras/Camera1");
  EXPECT_EQ(followed(), 1);
  // Two periods of a running cycle would have led from 1 over 2 to 0, so finding 1 again shows
  // that the cycle stands still.
  Play(2 * kPeriod);
  EXPECT_EQ(followed(), 1);
  Click("Hud/Cameras/AutoPause");
  // Its clock counts game time, which the fight's slow motions stretch.
  EXPECT_TRUE(PlayUntil([&] { return followed() != 1; }, 10));
  // Going on from the picked character leads to 2. A cycle that began anew would show 0 here.
  EXPECT_EQ(followed(), 2);

  // The eye shows the whole ring, and its way back starts on the first character again.
  Click("Hud/Cameras/AutoView");
  EXPECT_EQ(followed(), -1);
  // A further period passes to show that the cycle does not take the camera back from the wide
  // view.
  Play(kPeriod);
  EXPECT_EQ(followed(), -1);
  Click("Hud/Cameras/TopView");
  EXPECT_EQ(followed(), 0);
}

TEST(PvPTopView, StandsBetweenItsTwoPivotsByTheScreensShape) {
  struct Case {
    int width, height;
    float share;
  };
  // The share is 0 at 1080x1920, a half at 1080x2160 and 1 at 1080x2400. Beyond these ends it is
  // held, so a square screen still gives 0 and one of 1080x3000 still gives 1.
  for (const Case c : {Case{1080, 1920, 0},
                       {1080, 2400, 1},
                       {1080, 2160, 0.5f},
                       {1440, 3120, 0.75f},
                       {1080, 1080, 0},
                       {1080, 3000, 1}}) {
    EXPECT_EQ(UIFeature_PvPCamTargetSelector::TopViewShare(c.width, c.height), c.share) << c.width << "x" << c.height;
  }
}

}  // namespace
