/*
 * Starts a scenario battle and shows range markers, guidance, loot and a camera move around the
 * player's actor. StartUnpaidBattle switches the game mode by itself, while the other samples use
 * the controlled actor at once and so need a battle that is already running. The loot sample also
 * needs the running rule to be a GameRule_InGame.
 */
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/GameRule_InGame.h"
#include "battle/modes/ItemDropManager.h"
#include "battle/modes/RuleManager.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/world/GameManager.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "battle/world/pickups/InGameDropBox.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/items/GameTable_Item.h"
#include "tools/drive/samples/ScreenSample.h"

namespace {

Ref<GameActor_PC> Player() { return GameController::Sets().ControlTarget(); }

// Goes straight to GameModeChange with a sub-stage and a difficulty, and sends no request of its
// own beforehand.
void StartUnpaidBattle() {
  const auto stage = New<GameRuleParameter_Scenario>();
  stage->subStage = 1;
  stage->difficulty = eDifficulty::Normal;
  GameManager::Instance()->GameModeChange(eGameRuleType::Scenario, stage, nullptr);
}

void ShowMarkers() {
  constexpr float kSeconds = 2;
  // The offsets and this direction are in world axes, so the layout does not turn with the player.
  // With the player at (10, 0, 5), the first marker is placed at (8, 0, 3).
  const Vector3 at = Player()->Position(), back = -Vector3::Forward();
  ObjectManager::CreateSkillRange(eAbilRangeType::RANGE, at + Vector3{-2, 0, -2}, back, {1.5f, 1, 1.5f}, kSeconds, {});
  ObjectManager::CreateSkillRange(eAbilRangeType::FORWARD, at + Vector3{2, 0, 2}, back, {1, 1, 5}, kSeconds, {});
  ObjectManager::CreateSkillRange(eAbilRangeType::DIRECTION, at + Vector3{3, 0, 9}, back, Vector3::One(), kSeconds, {});
  ObjectManager::CreateSkillSector(90, at + Vector3{-2, 0, 5}, back, {3, 1, 3}, kSeconds, {});
}

void ShowGuidanceAndLoot() {
  // One region serves both indicators, the gold effect and the drop box, so they all refer to the
  // same spot. It is placed 6 units along z from the player: z = 5 gives z = 11.
  const auto goal = New<LevelRegion>();
  goal->SetPosition(Player()->Position() + Vector3{0, 0, 6});
  goal->SetSize({4, 2, 4});
  ObjectManager::Instance()->SetIndicatorTarget(goal, eGameIndicatorType::RegionRect);
  ObjectManager::Instance()->SetIndicatorTarget(goal, eGameIndicatorType::Arrow);
  ObjectManager::CreateGoldDropEffect(0, goal->Object(), Player()->Object());

  const auto item = New<RandomBoxElement_Item>();
  item->itemData = GameTable_Item::Instance()->FindItemData("Equip_Weapon_SR");
  item->grade = 3;
  item->dropPriority = 1;
  const auto box = New<RandomBoxTableData>("Sample");
  // With a single element, the box has nothing but this weapon to offer.
  box->elements.push_back(item);
  // The box is stored in the running rule's equipment drop before the drop box is set on the
  // region, so the contents are in place by then.
  RuleManager::RunningRule().As<GameRule_InGame>()->ItemDropManager()->EquipDropBox()->m_dropItem = box;
  GameController::Instanced()->InGameDropBox()->Set(goal->Object());
}

void PlayCameraMove() {
  GameController::Instanced()->GameCameraRoot()->PlayGameCameraAnimation(Player()->CameraAnimationController());
}

const ScreenSampleTable kSamples{
    {"UnpaidBattle", StartUnpaidBattle},
    {"RangeMarkers", ShowMarkers},
    {"GuidanceAndLoot", ShowGuidanceAndLoot},
    {"CameraMove", PlayCameraMove},
};

}  // namespace
