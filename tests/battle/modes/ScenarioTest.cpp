/*
 * Plays story stages from their start to the lobby and checks what the battle, the client's data
 * and the server hold afterwards. A test arranges gems or a squad, starts a stage from packed
 * content or on open ground, and steps the game until a condition holds or its time runs out.
 * Battles end through auto play, a killed squad or a victory event raised directly; a defeat first
 * passes the continue offer, and ReachLobby then closes the result screens. Static hooks such as
 * RenderQueue::drawNow refer to a test's locals, so they are cleared before the test ends.
 */
#include <sys/stat.h>

#include "battle/actors/ActorData.h"
#include "battle/modes/ItemDropManager.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/GameLevel.h"
#include "battle/world/GameManager.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/loading/Precache.h"
#include "server/player/Player.h"
#include "startup/DriverPreparation.h"
#include "startup/OptionManager.h"
#include "support/base/CapturedLog.h"
#include "support/base/TemporaryFolder.h"
#include "support/game/BattleTest.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/stage/story/UIPopup_DramaViewer.h"
#include "ui/screens/store/UIPopup_Attendance.h"

using namespace Qv;

namespace {

class ScenarioTest : public BattleTest {
 protected:
  // The launches below name the same stage by (0, 0, Normal). The entry belongs to the table, and
  // ALevelThatCannotBeBuiltReturnsToTheLobbyOnce renames its scenario through this pointer.
  static Ptr<SubStageTableData> FirstStage() {
    return GameTable_Stage::Instance()->FindSubStageTableData(0, 0, eDifficulty::Normal, false);
  }
  static int ContinueCost() { return GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_CONTINUE_COST_VALUE); }
  // Whichever notice is open counts as the offer, so a test must see one offer closed before it
  // waits for the next.
  static bool IsOfferingContinue() { return QvUIManager::IsOpened<UIPopup_Notice>(); }

  // Sets the balance rather than adding to it, so a test knows exactly what is left after a
  // continue is paid or refused.
  void SetGems(int gems) {
    Arrange([&](Server::Player& player) { player.state.moneyData->SetState(eCashType::FREE, gems); });
  }

  void FallAndWaitForOffer() {
    Kill(Player());
    ASSERT_TRUE(PlayUntil(IsOfferingContinue, 5));
  }

  /// What the lobby was asked to show.
  Ptr<GameRuleParameter_Lobby> ReachLobby() {
    // The predicate acts as well as asks: on each poll it tries to close the top popup, so result
    // screens that open one after another are all dismissed. If the lobby is not reached in time
    // the result is null, which callers assert on first.
    const bool arrived = PlayUntil([] {
      LeaveResultScreen();
      return RuleManager::IsRunning(eGameRuleType::Lobby);
    });
    return arrived ? RuleManager::RunningRule()->RuleParam().As<GameRuleParameter_Lobby>() : nullptr;
  }

  /// The back key leads from both result screens to the lobby.
  static void LeaveResultScreen() {
    const Ref<UIPopup> top = QvUIManager::GetLastUIPopup(false);
    if (top && top->CloseByHardwareButton()) top->ClosePopupByHardwareButton();
  }
};

TEST_F(ScenarioTest, AutoPlayWinsThePackedFirstStageAndTheServerRecordsIt) {
  const CapturedLog log;
  const int64_t silverBefore = Me()->GetMoney(eMoneyType::DEFAULT);
  StartStage();
  // A newcomer's stage begins in manual play until the lesson of the automatic play has been had.
  OptionManager::State()->SetGameAutomatic(eAutoPlayState::FullAuto);
  EXPECT_EQ(Player()->Object()->GetScene()->Name(), "D_InGame");
  EXPECT_EQ(Scene::Active()->Name(), World()->CreatedLevel()->SceneName());
  EXPECT_TRUE(World()->EquipDropBox()) << "a first play is certain to drop a box";

  // An offered continue ends the wait too, so that a lost battle fails on the next line instead of
  // using up the whole 240.
  ASSERT_TRUE(PlayUntil([] { return Rule()->IngameEnd() || IsOfferingContinue(); }, 240));
  ASSERT_FALSE(IsOfferingContinue()) << "a new player lost the first stage";
  EXPECT_GT(Rule()->statistics_KillCount, 5);
  // Taken while the battle's rule still runs, because Rule() is another object once the lobby is
  // reached. The balance must later exceed the old one by more than this gold, which proves a
  // reward on top of it.
  const int goldPickedUp = Rule()->ItemDropManager()->GoldAdd();
  EXPECT_GT(goldPickedUp, 0);

  ASSERT_TRUE(ReachLobby());
  EXPECT_TRUE(Me()->CheckFirstClear(FirstStage()));
  EXPECT_GT(Me()->GetMoney(eMoneyType::DEFAULT), silverBefore + goldPickedUp);
  EXPECT_FALSE(World()->CreatedLevel());
  EXPECT_THAT(World()->CreatedActor_PC(), testing::IsEmpty());
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
  ExpectSameAsFreshLogin();
}

TEST_F(ScenarioTest, TheOpeningDramaShowsBeforeTheDriverIsPreparedAndAStageWithoutOneIsPreparedBeforeItStarts) {
  // Whether each picture drawn to prepare the driver was drawn behind the drama, fully shown.
  std::vector<bool> behindDrama;
  const auto dramaShown = [] {
    const Ref<UIPopup_DramaViewer> viewer = QvUIManager::GetUIPopup<UIPopup_DramaViewer>();
    return viewer && viewer->PopupState() == UIPopup::ePopupState::eOpen;
  };
  RenderQueue::drawNow = [&](const RenderQueue&, RenderTarget*) { behindDrama.push_back(dramaShown()); };
  // The order matters: the first pass shows the drama and thereby marks it as seen, and the second
  // starts the same stage without one. Expected are pictures drawn only behind the drama in the
  // first pass and none behind it in the second.
  for (const bool seen : {false, true}) {
    SCOPED_TRACE(seen ? "the drama seen before" : "the drama to be shown");
    behindDrama.clear();
    bool dramaSeen = false;
    const Ref<GameRule> before = Rule();
    GameManager::Instance()->GameModeChange_Scenario(0, 0, eDifficulty::Normal, false, {}, nullptr);
    // `dramaSeen` is latched on each poll, as the drama may be gone once the rule is initialized.
    // Comparing with `before` keeps the earlier rule from ending the wait at once.
    ASSERT_TRUE(PlayUntil([&] {
      dramaSeen = dramaSeen || dramaShown();
      return Rule() && Rule() != before && Rule()->Initialized();
    }));
    EXPECT_EQ(dramaSeen, !seen);
    // The level's models and effects, the HUD's portraits and every kind of surface of the world.
    EXPECT_GT(behindDrama.size(), 10u);
    EXPECT_THAT(behindDrama, testing::Each(!seen));
    EXPECT_EQ(HeldWarmUps::Count(), 0u);
    Rule()->CallToLobby(New<GameRuleParameter_Lobby>());
    ASSERT_TRUE(PlayUntil([] { return RuleManager::IsRunning(eGameRuleType::Lobby); }));
  }
  RenderQueue::drawNow = nullptr;
}

// A first start's battle loads on one processor and draws nothing to prepare the driver until its warm-ups, which find
// in the driver's cache what its preparation compiled meanwhile: the preparation goes on beside the loading until the
// warm-ups come to the world, which compile themselves what it has not.
TEST_F(ScenarioTest, TheDriversPreparationGoesOnWhileTheStageLoadsAndEndsBeforeTheWorldIsWarmedUp) {
  const TemporaryFolder folder;
  const std::string program = folder / "prepare";
  Files::WriteText(program, "#!/bin/sh\nexec sleep 60\n");
  chmod(program.c_str(), 0755);
  // The value 2 is needed only while Start runs and is put back straight after it, so that the
  // stage loads with the usual setting.
  const int threads = std::exchange(Device::softwareRasterThreads, 2);
  DriverPreparation::Start(program, folder.path);
  Device::softwareRasterThreads = threads;
  ASSERT_TRUE(DriverPreparation::Running());

  // Whether the preparation still ran as each picture to prepare the driver was drawn.
  std::vector<bool> running;
  RenderQueue::drawNow = [&](const RenderQueue&, RenderTarget*) { running.push_back(DriverPreparation::Running()); };
  StartStage();
  RenderQueue::drawNow = nullptr;
  DriverPreparation::Stop();
  ASSERT_GT(running.size(), 10u);
  EXPECT_TRUE(running.front()) << "the level's models and effects";
  EXPECT_FALSE(running.back()) << "the world's kinds of surface and the sky";
  // Sorted from true to false means at most one change: true, true, false passes, while true,
  // false, true would show a restart and fail.
  EXPECT_TRUE(std::ranges::is_sorted(running, std::greater<>())) << "it is not started again";
}

TEST_F(ScenarioTest, APlayerWhoOnlyStandsThereFallsPaysAndThenWins) {
  const CapturedLog log;
  // Exactly one continue can be paid, so a balance of 0 after Accept shows that the price was
  // taken once.
  SetGems(ContinueCost());
  StartStage();
  Player()->SetAIEnabled(false);
  Player()->SetStat_CurHP(5);
  Player()->SetPosition({0, 0, 6});
  ASSERT_TRUE(PlayUntil(IsOfferingContinue, 60));

  Click("UIPopup_Notice/Accept");
  ASSERT_TRUE(PlayUntil([] { return !Player()->IsDead(); }, 2));
  EXPECT_EQ(Me()->GetCash(), 0);
  EXPECT_EQ(Rule()->NowContinueCount(), 1);
  // The running time starts again with the continue; the check has to follow the revival closely,
  // before it grows past half a second.
  EXPECT_LT(Rule()->statistics_RuleRunningTime, 0.5f);

  Player()->SetAIEnabled(true);
  OptionManager::State()->SetGameAutomatic(eAutoPlayState::FullAuto);
  ASSERT_TRUE(PlayUntil([] { return Rule()->IngameEnd(); }, 240));
  ASSERT_TRUE(ReachLobby());
  EXPECT_TRUE(Me()->CheckFirstClear(FirstStage()));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
  ExpectSameAsFreshLogin();
}

class ScenarioDefeatTest : public ScenarioTest, public testing::WithParamInterface<std::string> {};

TEST_P(ScenarioDefeatTest, LeadsToTheLobbyWithNothingClearedOrPaid) {
  // One gem short of the price, so that even Accept cannot buy the continue and all three answers
  // must end in the same defeat.
  SetGems(ContinueCost() - 1);
  StartStage();
  FallAndWaitForOffer();
  if (GetParam() == "Countdown") {
    // Stops one second before the countdown ends, to show that the offer still stands, and then
    // allows 3 more for it to close by itself.
    Play(GameTable_EnvVars::GetVarFloat(eGameEnvVar::CONTINUE_COUNTDOWN) - 1);
    EXPECT_TRUE(IsOfferingContinue());
    EXPECT_TRUE(PlayUntil([] { return !IsOfferingContinue(); }, 3));
  } else {
    Click("UIPopup_Notice/" + GetParam());
  }

  const Ptr<GameRuleParameter_Lobby> lobby = ReachLobby();
  ASSERT_TRUE(lobby);
  EXPECT_EQ(lobby->difficulty, eDifficulty::Normal);
  EXPECT_FALSE(Me()->CheckFirstClear(FirstStage()));
  EXPECT_EQ(Me()->GetCash(), ContinueCost() - 1);

  // The server has heard of the defeat: it has no battle left to continue.
  SetGems(ContinueCost());
  // The gems set just before cover the price, so the refusal cannot come from a lack of money.
  EXPECT_NE(Call(&FullUserData::ReqeustGameContinue), eServerResult::OK_Success);
}

// The parameter doubles as the test's name and, except for Countdown, as the button to click. A
// new value must therefore be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, ScenarioDefeatTest, testing::Values("Decline", "Accept", "Countdown"),
                         [](const auto& info) { return info.param; });

TEST_F(ScenarioTest, TheContinueCountdownRunsFromWhenTheOfferStandsOpen) {
  StartOnOpenGround();
  FallAndWaitForOffer();
  const Ref<UIPopup_Notice> offer = QvUIManager::GetUIPopup<UIPopup_Notice>();
  // On a busy machine the frames that open the offer may each be as long as the game lets one be.
  constexpr float kStalledFrame = 1.0f / 3;
  while (offer->PopupState() == UIPopup::ePopupState::eOpening) Step(1, kStalledFrame);
  const Ref<Text> seconds = offer->Object()->FindDescendant("Countdown/Seconds")->GetComponent<Text>();
  const float countdown = GameTable_EnvVars::GetVarFloat(eGameEnvVar::CONTINUE_COUNTDOWN);
  // The full number must still show although opening took several long frames. With a countdown of
  // 10, the label reads "10" here, the offer is still open after 9.9 seconds and is gone within
  // one more.
  EXPECT_EQ(seconds->GetText(), std::to_string(Math::ToInt(countdown)));
  Play(countdown - 0.1f);
  EXPECT_TRUE(IsOfferingContinue());
  EXPECT_TRUE(PlayUntil([] { return !IsOfferingContinue(); }, 1));
}

TEST_F(ScenarioTest, ALimitAllowsOneContinueMoreThanItsNumber) {
  const int limit = GameTable_EnvVars::GetVarInt(eGameEnvVar::CONTINUE_LIMIT_COUNT_SCENARIO);
  // Pays for one continue more than can be taken, so that the last fall is not refused for want of
  // gems. With a limit of 2 that is 4 prices: the loop takes 3 continues, at 0, 1 and 2 taken, and
  // one price is left at the end.
  SetGems(ContinueCost() * (limit + 2));
  StartOnOpenGround();
  for (int taken = 0; taken <= limit; ++taken) {
    FallAndWaitForOffer();
    Click("UIPopup_Notice/Accept");
    ASSERT_TRUE(PlayUntil([] { return !Player()->IsDead() && !IsOfferingContinue(); }, 2)) << taken;
  }
  Kill(Player());
  EXPECT_TRUE(PlayUntil([] { return Rule()->GameContinued(); }, 3));
  EXPECT_EQ(Me()->GetCash(), ContinueCost());
}

TEST_F(ScenarioTest, AWinThatArrivesWhileTheContinueIsBeingPaidEndsInVictory) {
  SetGems(ContinueCost());
  StartOnOpenGround();
  Play(3);
  FallAndWaitForOffer();
  Click("UIPopup_Notice/Accept");
  // Raised straight after the click, with no frames played in between, so that the win meets a
  // continue that is still being settled.
  EventManager::RuleTrigger.onGameVictory(eInGameResult::win, true);

  ASSERT_TRUE(ReachLobby());
  EXPECT_TRUE(Me()->CheckFirstClear(FirstStage()));
}

TEST_F(ScenarioTest, TheBenchTakesOverUntilTheWholeSquadIsDown) {
  ArrangeSquad({"PC_002_Seora", "PC_003_Bram"});
  StartOnOpenGround();
  const Ref<GameActor_PC> first = Player();
  const Ref<GameActor_PC> second = World()->CreatedActor_PC().at(1);
  EXPECT_FALSE(second->Object()->IsActiveSelf());
  int defeats = 0;
  EventManager::RuleTrigger.onGameDefeat.Add(World().Get(), [&] { ++defeats; });

  Kill(first);
  // Brackets the change of character: at 1.9 seconds after the fall the dead one is still the
  // player, and by 2.2 seconds the bench has stepped in.
  Play(1.9f);
  EXPECT_EQ(Player(), first);
  Play(0.3f);
  EXPECT_EQ(Player(), second);
  EXPECT_EQ(defeats, 0);

  // Player() is now the second character, the last one standing, so this fall is the first to
  // count as a defeat.
  FallAndWaitForOffer();
  EXPECT_EQ(defeats, 1);
}

TEST_F(ScenarioTest, FullAutoSwapsAWoundedCharacterOutOnlyOnce) {
  ArrangeSquad({"PC_002_Seora", "PC_003_Bram"});
  StartOnOpenGround();
  const Ref<GameActor_PC> first = Player();
  const Ref<GameActor_PC> second = World()->CreatedActor_PC().at(1);
  first->SetStat_CurHP(first->GetStat_MaxHP() * 0.2f);
  Play(3);
  EXPECT_EQ(Player(), first) << "swapped in manual play";

  OptionManager::State()->SetGameAutomatic(eAutoPlayState::FullAuto);
  ASSERT_TRUE(PlayUntil([&] { return Player() == second; }, 1));
  // The swap is tried again on each poll until it is accepted. The first character comes back with
  // its wound, as nothing in the test heals it.
  ASSERT_TRUE(PlayUntil([&] { return GameController::Sets().SwapSquadActor(first, false); }));
  // With the cooldown at zero, the only thing left to prevent another swap is that this character
  // has already been swapped out once.
  GameController::Sets().SetSquadTagCooltime(0);
  Play(3);
  EXPECT_EQ(Player(), first);
}

TEST_F(ScenarioTest, ASecondStartIsNotSentWhileTheFirstIsPending) {
  const Ref<GameManager> game = GameManager::Instance();
  bool secondWasAnswered = false;
  game->GameModeChange_Scenario(0, 0, eDifficulty::Normal, false, {}, nullptr);
  // Called before a frame has passed, while the scenario's start is still pending. Its callback
  // must stay silent even after the first battle has been initialized.
  game->GameModeChange_IdleMode("Idle", [&](eServerResult::e) { secondWasAnswered = true; });
  EXPECT_TRUE(PlayUntil([] { return Rule() && Rule()->Initialized(); }));
  EXPECT_FALSE(secondWasAnswered);
}

TEST_F(ScenarioTest, ARefusedStartChangesNothingAndBlocksNoLaterOne) {
  GameManager::Instance()->GameModeChange_Scenario(1, 3, eDifficulty::Hell, false, {}, nullptr);
  Play(1);
  EXPECT_EQ(GameManager::Instance()->RuleType(), eGameRuleType::GameTitle);
  // A change left pending would block the next start, so it must be over as well as refused.
  EXPECT_FALSE(GameManager::Instance()->IsChanging());
}

TEST_F(ScenarioTest, LeavingInSlowMotionGivesTimeBack) {
  StartOnOpenGround();
  // Slows time on two layers, one stopped entirely and one at 0.2. Both have to be released on the
  // way out, or the scale would not return to 1.
  TimeUtils::SetTimeScale(0, GameConstants::TIMELAYER_TRIGGER);
  TimeUtils::SetTimeScale(0.2f, GameConstants::TIMELAYER_VICTORY);
  Rule()->ChangeToLobby(false);
  ASSERT_TRUE(ReachLobby());
  EXPECT_EQ(TimeUtils::TimeScale(), 1);
}

TEST_F(ScenarioTest, ABattleLeftForTheTitleOffersNoContinueThere) {
  StartOnOpenGround();
  GameManager::Instance()->AbandonMode();
  Scene::LoadNow("OpenGround");
  // Here the wait is meant to run out: five seconds without an offer is the pass. The start that
  // follows shows that the abandoned battle does not stand in the way of a new one.
  EXPECT_FALSE(PlayUntil(IsOfferingContinue, 5));
  StartStage();
}

TEST_F(ScenarioTest, ALevelThatCannotBeBuiltReturnsToTheLobbyOnce) {
  const std::string level = FirstStage()->scenarioName;
  // Each fault replaces the level left by the one before, under the same name. The last one
  // renames the scenario in the stage table and so must stay last, as levels provided under the
  // old name would no longer be loaded; `level` is a copy that keeps that name.
  const std::pair<std::function<void()>, const char*> faults[] = {
      {[&] { Resources::Provide("Scenario/" + level + ".bytes", "not a container"); }, "Cannot read the level"},
      {[&] { ProvideLevel(level, R"({"SN": )"); }, "Cannot read the level"},
      {[&] { ProvideLevel(level, "[]"); }, "does not exist"},
      {[&] { ProvideLevel(level, R"({"SN": "Nowhere"})"); }, "\"Nowhere\" does not exist"},
      {[&] { ProvideLevel(level, R"({"SN": "OpenGround", "RGC": "2000000000"})"); }, "is malformed"},
      {[&] { FirstStage()->scenarioName = "NoSuchLevel"; }, "it is missing"},
  };
  int lobbies = 0;
  RuleManager::onRuleChanged.Add(World().Get(),
                                 [&](eGameRuleType::e type) { lobbies += type == eGameRuleType::Lobby; });

  for (const auto& [damage, complaint] : faults) {
    const CapturedLog log;
    damage();
    // Set back just before each start, so that only the lobby this fault leads to is counted. The
    // wait below never succeeds by design: it plays its full time, in which a second, unwanted
    // return would show up.
    lobbies = 0;
    GameManager::Instance()->GameModeChange_Scenario(0, 0, eDifficulty::Normal, false, {}, nullptr);
    // The first lobby of a day holds its arrival until the player puts the check-in board away.
    PlayUntil(
        [] {
          if (const auto board = QvUIManager::GetUIPopup<UIPopup_Attendance>()) board->ClosePopup();
          return false;
        },
        6);
    EXPECT_TRUE(log.Contains(complaint)) << complaint;
    EXPECT_EQ(lobbies, 1) << complaint;
    EXPECT_FALSE(QvUIManager::IsOpened("UIPopup_LoadingScreen")) << complaint;
    EXPECT_FALSE(World()->CreatedLevel());
  }
}

TEST_F(ScenarioTest, AStageThatDoesNotExistIsNeverPrepared) {
  const CapturedLog log;
  const auto param = New<GameRuleParameter_Scenario>();
  param->difficulty = eDifficulty::Normal;
  // The callback and the missing log line together show that the launch turns back before the rule
  // is handed over or a level is looked for.
  param->subStage = 99;
  bool started = false;
  GameManager::Instance()->GameModeChange(eGameRuleType::Scenario, param, [&](Ref<GameRule>) { started = true; });

  const Ptr<GameRuleParameter_Lobby> lobby = ReachLobby();
  ASSERT_TRUE(lobby);
  EXPECT_TRUE(lobby->showStagesFirst);
  EXPECT_FALSE(started);
  EXPECT_FALSE(log.Contains("There's no GameLevel Entity!"));
}

}  // namespace
