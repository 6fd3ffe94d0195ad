/*
 * Turns a running count of cleared rounds, or one given stage, into the short progress label.
 */
#include "ui/screens/social/ScenarioProgress.h"

#include "game/content/stages/GameTable_Stage.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

namespace ScenarioProgress {

std::string Text(eDifficulty::e eDiff, const SubStageTableData& stage) {
  return Format("{0} {1}-{2}", Localised(eDifficulty::GetLocalstring(eDiff)), stage.parentMainStage + 1,
                stage.roundIndex);
}

std::string FromRoundCount(int rounds) {
  const auto& stages = GameTable_Stage::Instance()->SerializedStages();
  if (stages.empty()) return "-";
  const int count = static_cast<int>(stages.size());
  if (rounds < 0) return Text(eDifficulty::Normal, *stages.front());
  // Each difficulty runs through the whole stage list once: with 100 stages, 105 rounds give
  // quotient 1 and index 5. Beyond the last difficulty the quotient stays at Hell while the index
  // keeps wrapping.
  const int difficulty = std::min(rounds / count, static_cast<int>(eDifficulty::Hell));
  const int index = rounds % count;
  return Text(static_cast<eDifficulty::e>(difficulty), *stages.at(std::min(index, count - 1)));
}

}  // namespace ScenarioProgress
