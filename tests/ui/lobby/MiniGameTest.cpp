#include "engine/physics/Collider2D.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "support/framework/FrameworkTest.h"
#include "ui/lobby/system/UIPopup_MiniGame.h"

namespace {

/// What came in from the right, and when.
struct Arrival {
  char kind;  // 'O' for an obstacle, 'C' for a coin
  float second;
};

/// Notes every object that comes into play in that time.
std::vector<Arrival> Watch(const Ref<UIPopup_MiniGame>& game, float seconds) {
  const Ref<SceneObject> pool = game->Object()->FindDescendant("Pool");
  std::vector<Arrival> spawns;
  std::vector<Ref<SceneObject>> inPlay = pool->Children();
  std::erase_if(inPlay, [](const Ref<SceneObject>& object) { return !object->IsActiveSelf(); });
  for (float time = 0; time < seconds; time += WorldTest::kFrame) {
    WorldTest::Step();
    std::vector<Ref<SceneObject>> now;
    for (const Ref<SceneObject>& object : pool->Children()) {
      if (!object->IsActiveSelf()) continue;
      now.push_back(object);
      if (std::ranges::count(inPlay, object) == 0)
        spawns.push_back({object->Name().starts_with("Coin") ? 'C' : 'O', time + WorldTest::kFrame});
    }
    inPlay = now;
  }
  return spawns;
}

/// Plays with a runner whom nothing can touch.
std::vector<Arrival> PlayUntouchable(const Ref<UIPopup_MiniGame>& game, float seconds) {
  game->Object()->FindDescendant("Player")->GetComponent<Collider2D>()->SetEnabled(false);
  game->Object()->FindDescendant("Play")->GetComponent<Button>()->Press();
  return Watch(game, seconds);
}

TEST_F(FrameworkTest, TheRunnerSendsThreeObstaclesToACoinAndSpeedsUpToItsLimit) {
  const Ref<UIPopup_MiniGame> game = Qv::QvUIManager::OpenPopup<UIPopup_MiniGame>();
  StepFor(1);
  const std::vector<Arrival> spawns = PlayUntouchable(game, 45);

  std::string kinds;
  for (const Arrival& spawn : spawns) kinds += spawn.kind;
  ASSERT_GE(kinds.size(), 12u);
  EXPECT_EQ(kinds.substr(0, 12), "OOOCOOOCOOOC");
  EXPECT_NEAR(spawns.at(0).second, 2, 2 * kFrame);
  EXPECT_NEAR(spawns.at(1).second - spawns.at(0).second, 2, 2 * kFrame);
  // Six steps of 50 reach the limit of 300, each taking 0.2 s off the first interval of 2 s.
  EXPECT_NEAR(spawns.back().second - spawns.at(spawns.size() - 2).second, 0.8f, 2 * kFrame);
  EXPECT_FLOAT_EQ(game->NowSpeed(), 300);
  // Ten a second, with no coin taken; the frames' sum runs a little behind the clock.
  EXPECT_NEAR(std::stoi(game->Object()->FindDescendant("Score")->GetComponent<Text>()->GetText()), 450, 10);
  EXPECT_FALSE(game->IsGameOver());
}

TEST_F(FrameworkTest, TheEndOfTheDownloadStopsTheRunnerForGoodButTheGameCanStillBeClosed) {
  const Ref<UIPopup_MiniGame> game = Qv::QvUIManager::OpenPopup<UIPopup_MiniGame>();
  StepFor(1);
  PlayUntouchable(game, 5);
  game->EndDownload();
  const std::string score = game->Object()->FindDescendant("Score")->GetComponent<Text>()->GetText();
  EXPECT_TRUE(Watch(game, 5).empty());
  EXPECT_EQ(game->Object()->FindDescendant("Score")->GetComponent<Text>()->GetText(), score);
  for (const auto& [panel, shown] : {std::pair{"StartPanel", false}, {"OverPanel", false}, {"EndPanel", true}})
    EXPECT_EQ(game->Object()->FindDescendant(panel)->IsActiveSelf(), shown) << panel;

  game->Object()->FindDescendant("Skip")->GetComponent<Button>()->Press();
  StepFor(1);
  EXPECT_EQ(Qv::QvUIManager::OpenedPopupCount(), 0);
}

}  // namespace
