#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "server/player/Player.h"
#include "support/game/ServerTest.h"
#include "ui/screens/stage/map/UIPopup_StageSelect.h"
#include "ui/widgets/Drawing.h"

namespace {

using Qv::QvUIManager;

struct Clears {
  eDifficulty::e difficulty;
  int through;  // the last cleared round, counted over the whole difficulty from 0
};

class StageMap : public ServerTest {
 protected:
  /// The first round of the episode that the map turns to for a player with these clears.
  std::string NewestEpisodeFor(const std::vector<Clears>& clears) {
    QvUIManager::CloseAllPopup();
    StepFor(1);
    Arrange([&](Server::Player& player) {
      for (const Clears& run : clears) {
        Bytes& ranks = player.state.stageState.at(run.difficulty);
        std::fill(ranks.begin(), ranks.begin() + run.through + 1, eGameClearRank::ToByte(eGameClearRank::S));
      }
    });
    QvUIManager::OpenPopup<UIPopup_StageSelect>()->Init(-1, eDifficulty::Normal);
    StepFor(1);
    const Ref<SceneObject> index = Scene::FindObject("UIPopup_StageSelect/Round1/Index");
    return index ? index->GetComponent<Text>()->GetText() : "no round shown";
  }
};

TEST_F(StageMap, TurnsToTheNewestReachableEpisode) {
  const int lastNormal = static_cast<int>(GameTable_Stage::Instance()->SerializedStages().size()) - 1;
  const std::vector<std::pair<std::vector<Clears>, std::pair<eDifficulty::e, std::string>>> cases{
      {{{eDifficulty::Normal, 5}}, {eDifficulty::Normal, " 1-1"}},
      // The eighth round closes its episode, so the next one is where the player goes on.
      {{{eDifficulty::Normal, 7}}, {eDifficulty::Normal, " 2-1"}},
      {{{eDifficulty::Normal, lastNormal}}, {eDifficulty::Hard, " 1-1"}},
      {{{eDifficulty::Normal, lastNormal}, {eDifficulty::Hard, 7}}, {eDifficulty::Hard, " 2-1"}},
      // On Hell there is nothing further to go on to.
      {{{eDifficulty::Normal, lastNormal}, {eDifficulty::Hard, lastNormal}, {eDifficulty::Hell, 7}},
       {eDifficulty::Hell, " 1-1"}},
  };
  for (const auto& [clears, shown] : cases) {
    const auto [difficulty, episode] = shown;
    EXPECT_EQ(NewestEpisodeFor(clears), Drawing::Localised(eDifficulty::GetLocalstring(difficulty)) + episode)
        << episode;
  }
}

}  // namespace
