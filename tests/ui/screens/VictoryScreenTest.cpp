#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "net/calls/RewardReplies.h"
#include "support/game/BattleTest.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"

namespace {

constexpr float kStep = 0.05f;

/// The victory screen of a story stage over a running battle, with the server's reply handed over at once.
class VictoryScreen : public BattleTest {
 protected:
  VictoryScreen() {
    StartOnOpenGround();
    Play(1);
    Rule()->statistics_KillCount = 37;
    Rule()->statistics_MaxCombo = 48;
  }

  /// Without a rank, no stamp holds the sequence.
  Ref<UIPopup_GameResult_Victory> Present(eGameClearRank::e rank = eGameClearRank::Max, bool isNuclear = false) {
    const auto& squad = Me()->CurrentSquardState()->actors;
    const auto screen = Qv::QvUIManager::OpenPopup<UIPopup_GameResult_Victory>("UIPopup_GameResult_Victory_InGame");
    const auto stage = GameTable_Stage::Instance()->FindSubStageTableData(0, 0, eDifficulty::Normal, isNuclear);
    screen->Init({squad.begin(), squad.end()}, eStageType::Max, stage, nullptr,
                 [this](eGameContinueState::e choice) { _choices.push_back(choice); });
    const auto reply = New<ServerResponse_PlayResult>();
    reply->clearRank = rank;
    screen->SetResultPacket(reply, false);
    return screen;
  }

  static bool IsPresenting(Ref<UIPopup_GameResult_Victory> screen) {
    return screen->Object()->FindDescendant("Skip")->IsActiveInHierarchy();
  }

  /// Seconds of play until the figures are all shown.
  float SecondsToPresent(Ref<UIPopup_GameResult_Victory> screen) {
    float seconds = 0;
    for (; IsPresenting(screen) && seconds < 10; seconds += kStep) Play(kStep);
    return seconds;
  }

  static std::string Shown(Ref<UIPopup_GameResult_Victory> screen, const std::string& statistic) {
    return screen->Object()->FindDescendant(statistic + "/Value")->GetComponent<Text>()->GetText();
  }

  static int SquadSize() {
    const auto& squad = Me()->CurrentSquardState()->actors;
    return static_cast<int>(std::ranges::count_if(squad, [](const auto& member) { return member != nullptr; }));
  }

  std::vector<eGameContinueState::e> _choices;
};

TEST_F(VictoryScreen, PausesAfterEachFigureAndEachCardUntilSkipped) {
  // Six figures of a quarter of a second, and half a second for each card.
  const float expected = 6 * 0.25f + 0.5f * static_cast<float>(SquadSize());
  EXPECT_NEAR(SecondsToPresent(Present()), expected, 0.1f);
  Qv::QvUIManager::CloseAllPopup();
  Play(1);

  const auto screen = Present();
  // The pause under way when the skip comes still runs out.
  Click("UIPopup_GameResult_Victory_InGame/Skip");
  EXPECT_LE(SecondsToPresent(screen), 0.3f);
  Play(2);
  EXPECT_EQ(Shown(screen, "Kills"), "37");
  EXPECT_EQ(Shown(screen, "Combo"), "48");
}

TEST_F(VictoryScreen, TheWayOutOpensOnlyWhenTheFiguresAreShown) {
  const auto screen = Present();
  Play(0.5f);
  screen->ClosePopupByHardwareButton();
  Play(0.1f);
  EXPECT_TRUE(_choices.empty());
  EXPECT_TRUE(Qv::QvUIManager::IsOpened<UIPopup_GameResult_Victory>());

  SecondsToPresent(screen);
  Play(1);
  screen->ClosePopupByHardwareButton();
  EXPECT_EQ(_choices, std::vector{eGameContinueState::ToLobbyDefault});
  EXPECT_FALSE(Qv::QvUIManager::IsOpened<UIPopup_GameResult_Victory>());
}

TEST_F(VictoryScreen, OnlyAStoryStageWonWithARankIsStampedAndTheStampIsWaitedFor) {
  struct Case {
    eGameClearRank::e rank;
    bool isNuclear;
    bool isStamped;
    float seconds;
  };
  // The stamp lands in 0.3 seconds and is left for one more; a nuclear stage is stamped at once.
  const Case cases[] = {
      {eGameClearRank::S, false, true, 1.3f + 0.25f}, {eGameClearRank::F, false, true, 1.3f + 0.25f},
      {eGameClearRank::S, true, true, 0.25f},         {eGameClearRank::Ignored, false, false, 0.25f},
      {eGameClearRank::Max, false, false, 0.25f},
  };
  for (const Case& stage : cases) {
    const auto screen = Present(stage.rank, stage.isNuclear);
    Click("UIPopup_GameResult_Victory_InGame/Skip");
    EXPECT_NEAR(SecondsToPresent(screen), stage.seconds, 0.15f) << Enums::Name(stage.rank) << stage.isNuclear;
    EXPECT_EQ(screen->Object()->FindDescendant("Stamp/Badge")->IsActiveInHierarchy(), stage.isStamped)
        << Enums::Name(stage.rank) << stage.isNuclear;
    Qv::QvUIManager::CloseAllPopup();
    Play(1);
  }
}

}  // namespace
