/*
 * Looks up a scenario stage, opens the character selection for it and hands over what to do on
 * start and on sweep. An unknown stage is dropped before any screen opens.
 */
#include "ui/widgets/stages/ScenarioEntry.h"

#include "battle/world/GameManager.h"
#include "game/Shortcuts.h"
#include "game/content/stages/GameTable_Stage.h"
#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"

void OpenScenarioEntry(int mainStage, int subStage, eDifficulty::e difficulty, bool nuclear, eGameRuleType::e rule) {
  const auto stage = GameTable_Stage::Instance()->FindSubStageTableData(mainStage, subStage, difficulty, nuclear);
  if (!stage) return;
  const auto screen = Qv::Utils::OpenScreen<UIPopup_CharacterSelect>();
  if (!screen) return;
  // Captures copies, since the arguments of this function are gone when the player confirms. A
  // cancelled selection arrives here too, with `confirmed` false.
  const auto start = [=](bool confirmed, std::vector<std::string> buffItems, Ptr<UserData> helper) {
    if (!confirmed) return;
    GameManager::Instance()->GameModeChange_Scenario(mainStage, subStage, difficulty, nuclear, std::move(buffItems),
                                                     std::move(helper));
  };
  const auto sweep = [=] { GameManager::OpenSweepPopup(stage, mainStage, subStage, difficulty, nullptr); };
  screen->SetStageData(stage, rule, start, sweep);
}
