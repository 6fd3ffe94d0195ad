/*
 * Turns the server's roll into an equipment box hidden in one of the level's gold boxes. The stage
 * supplies the rate and the item, the object manager supplies the candidates, and the outcome is
 * kept in the shared box record. Level objects must exist before the choice is made.
 */
#include "battle/modes/ItemDropManager.h"

#include "battle/actors/GameActor_ENPC.h"
#include "battle/modes/GameRule_Scenario.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/ObjectManager.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/stages/SubStageTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"

namespace {

constexpr std::string_view kGoldBoxName = "ENPC_GoldBox";

}  // namespace

void ItemDropManager::SetEquipDropBox(const Ptr<SubStageTableData>& pStage) {
  EquipDropBoxInfo& box = *m_equipDropBox;
  const Ref<ObjectManager> world = ObjectManager::Instanced();
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (box.m_unboxedItemExists || !world || world->CreatedActor_OBJ().empty() || !me || !me->Sig()) return;

  // The rolls are stored even when there is no stage to judge them by, as in battles other than
  // scenario ones.
  box.m_sig1 = me->Sig()->sig1;
  box.m_sig2 = me->Sig()->sig2;
  box.stageData = pStage;
  if (!pStage) return;

  const bool wasCleared = me->CheckFirstClear(pStage);
  const DropGoldAndEquipInfo& usual = pStage->dropGoldAndEquipInfo;
  const FirstPlay_StageDropInfo& first = pStage->firstPlayStageDropInfo;
  const int rate = wasCleared ? usual.boxRewardRate : first.FirstPlay_boxRewardRate;
  // The rate itself still wins: with a rate of 300, a roll of 300 drops and 301 does not.
  if (box.m_sig1 < 0 || box.m_sig1 > rate || box.m_receivedItemBox) return;
  box.m_dropItem = GameTable_RandomBox::Instance()->FindRandomBoxData(wasCleared ? usual.boxRewardTid
                                                                                 : first.FirstPlay_boxRewardTid);

  std::vector<Ref<GameActor_ENPC>> goldBoxes;
  for (const Ref<GameActor_ENPC> object : world->CreatedActor_OBJ()) {
    if (object->ObjectName().find(kGoldBoxName) != std::string::npos) goldBoxes.push_back(object);
  }
  // The flag stays unset here, so a later call can try again.
  if (goldBoxes.empty()) return;

  // The roll also picks the box, so the same roll and object order give the same holder: 7 with
  // three boxes gives index 1.
  const Ref<GameActor_ENPC> holder = goldBoxes[box.m_sig1 % std::ssize(goldBoxes)];
  world->SetEquipDropBox(holder);
  holder->SetIsEquipAssignBox(true);
  box.m_unboxedItemExists = true;
}

Ptr<SubStageTableData> ItemDropManager::GetScenarioStageData() {
  const auto scenario = RuleManager::RunningRule().As<GameRule_Scenario>();
  return scenario ? scenario->GetSubStageData() : nullptr;
}
