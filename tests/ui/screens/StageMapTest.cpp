/*
 * Checks which episode the stage map turns to, what turns its pages, and when it notes a finished
 * difficulty. Clear ranks are written into the server-side player before the map is opened, as
 * they decide what it shows. The page is judged by the index text of its first round, and time is
 * stepped after each action so that the text is up to date.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "server/player/Player.h"
#include "support/game/ServerTest.h"
#include "ui/hud/tutorial/TutorialManager.h"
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
        // The end of the range is exclusive, hence the + 1: through = 7 marks rounds 0 to 7, which
        // is eight. Nothing is erased here, so ranks from an earlier call remain and each list of
        // clears has to include the one before.
        std::fill(ranks.begin(), ranks.begin() + run.through + 1, eGameClearRank::ToByte(eGameClearRank::S));
      }
    });
    // With -1 the map picks the episode itself, and it may leave the difficulty given here, as the
    // Hard and Hell cases show.
    QvUIManager::OpenPopup<UIPopup_StageSelect>()->Init(-1, eDifficulty::Normal);
    StepFor(1);
    return FirstRoundShown();
  }

  static std::string FirstRoundShown() {
    const Ref<SceneObject> index = Scene::FindObject("UIPopup_StageSelect/Round1/Index");
    // The fallback text turns a missing page into a readable mismatch instead of a null access.
    return index ? index->GetComponent<Text>()->GetText() : "no round shown";
  }
  static std::string Round(eDifficulty::e difficulty, int episode) {
    return Format("{0} {1}-1", Drawing::Localised(eDifficulty::GetLocalstring(difficulty)), episode);
  }
};

TEST_F(StageMap, TurnsToTheNewestReachableEpisode) {
  // Rounds count from 0, so the last one is the size less one. The Hard entries below use the same
  // index.
  const int lastNormal = static_cast<int>(GameTable_Stage::Instance()->SerializedStages().size()) - 1;
  // An index of 5 means six rounds cleared, so the first episode still has rounds left and the map
  // stays on it.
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

TEST_F(StageMap, FlicksTurnThePageOnlyOnceTheMapsLessonIsOverWhileTheButtonsAlwaysDo) {
  const auto map = QvUIManager::OpenPopup<UIPopup_StageSelect>();
  map->Init(0, eDifficulty::Normal);
  StepFor(1);
  // A drag to the left asks for the next page, but the lesson is not over yet and the first
  // episode stays.
  map->OnQuickDragEvent({-1, 0});
  StepFor(1);
  EXPECT_EQ(FirstRoundShown(), Round(eDifficulty::Normal, 1));

  map->OnClickNext();
  StepFor(1);
  EXPECT_EQ(FirstRoundShown(), Round(eDifficulty::Normal, 2));
  // Beyond the last episode the page stays.
  map->OnClickNext();
  StepFor(1);
  EXPECT_EQ(FirstRoundShown(), Round(eDifficulty::Normal, 2));
  map->OnClickPrev();
  StepFor(1);
  EXPECT_EQ(FirstRoundShown(), Round(eDifficulty::Normal, 1));

  // The same drag as before now turns the page, so the lesson was all that held it back. A drag to
  // the right goes back.
  TutorialManager::Instance()->ForceCompleteSequenceAll();
  Settle();
  map->OnQuickDragEvent({-1, 0});
  StepFor(1);
  EXPECT_EQ(FirstRoundShown(), Round(eDifficulty::Normal, 2));
  map->OnQuickDragEvent({1, 0});
  StepFor(1);
  EXPECT_EQ(FirstRoundShown(), Round(eDifficulty::Normal, 1));
}

TEST_F(StageMap, AFinishedDifficultyIsNotedWithTheNextOneExceptForHell) {
  const int lastRound = static_cast<int>(GameTable_Stage::Instance()->SerializedStages().size()) - 1;
  Arrange([&](Server::Player& player) {
    // Hard is left uncleared, so its missing note is due to open rounds. Hell is finished and
    // still gets none, having no difficulty after it.
    for (const eDifficulty::e difficulty : {eDifficulty::Normal, eDifficulty::Hell}) {
      Bytes& ranks = player.state.stageState.at(difficulty);
      std::fill(ranks.begin(), ranks.begin() + lastRound + 1, eGameClearRank::ToByte(eGameClearRank::A));
    }
  });
  const auto map = QvUIManager::OpenPopup<UIPopup_StageSelect>();
  const Ref<SceneObject> note = map->Object()->FindDescendant("Cleared");
  ASSERT_TRUE(note);
  const auto name = [](eDifficulty::e difficulty) {
    return Drawing::Localised(eDifficulty::GetLocalstring(difficulty));
  };
  const std::vector<std::pair<eDifficulty::e, std::string>> cases{
      {eDifficulty::Normal, Drawing::Localised("GameText_Episode_Stage_Clear_Difficulty", name(eDifficulty::Normal),
                                               name(eDifficulty::Hard))},
      {eDifficulty::Hard, ""},
      {eDifficulty::Hell, ""},
  };
  // One popup serves all three cases, so the note shown for Normal has to be hidden again for
  // Hard. An empty text stands for no note.
  for (const auto& [difficulty, text] : cases) {
    map->Init(0, difficulty);
    StepFor(0.5f);
    EXPECT_EQ(note->IsActiveSelf(), !text.empty()) << name(difficulty);
    if (!text.empty()) EXPECT_EQ(note->GetComponentInChildren<Text>()->GetText(), text);
  }
}

}  // namespace
