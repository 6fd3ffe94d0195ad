/*
 * Shows a reinforced piece of equipment counting from its previous record to its current one. Set
 * loads the old record with a reset, fills the materials and replays the clip; ShowCurrent then
 * moves only the end values. DrawCountUp drives the stat rows and the experience bar with the same
 * progress. Finish may raise a tutorial condition before it closes the popup.
 */
#include "ui/screens/character/UIPopup_Effect_EquipLvUp.h"

#include <algorithm>

#include "base/Format.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/behaviours/UIFeature_SFX.h"
#include "ui/screens/character/ResultPopupKit.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"

using namespace Drawing;
namespace Kit = ResultPopupKit;

DEFINE_COMPONENT(UIPopup_Effect_EquipLvUp)

void UIPopup_Effect_EquipLvUp::EquipLevelUpStatElement::Init(const ServerData_Item_Equip& pItem, int nIndex,
                                                             bool bReset) {
  const auto row =
      GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, pItem.tId).As<GameItemData_Equipment>();
  // A missing item row and an index past its stats both become Max: an item with two stats leaves
  // a third row blank.
  statType = row && nIndex < std::ssize(row->stats) ? row->stats[nIndex].statType : eActorStatParam::Max;
  if (statType == eActorStatParam::Max) {
    SafeSetText(statName, "");
    // Both ends are cleared, so a blank row keeps no number from a piece shown earlier.
    _startValue = _endValue = 0;
    return;
  }
  SafeSetText(statName, Localised(eActorStatParam::GetName(statType)));
  // The row is known to exist here, since a missing one has already returned as Max.
  _endValue = row->GetStatByLevel(statType, pItem.GetCurLevel());
  if (bReset) _startValue = _endValue;
}

void UIPopup_Effect_EquipLvUp::EquipLevelUpStatElement::Update(float t) const {
  Kit::DrawStat(statDest, statChanged, statType, _startValue, _endValue, t, true);
}

void UIPopup_Effect_EquipLvUp::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _expSlider, _expDest, _levelUpDest);
  OPTIONAL_FIELDS(f, _curActor, _matActors, _matActorsEffect, _matSfx, _levelUpEffect, _levelUpRoot, _showStatus);
}

// Called with the old piece and a reset, then with the new piece and none. The slots and ends
// follow each call, but the starting values stay with the old piece.
void UIPopup_Effect_EquipLvUp::SetData(const Equipment& pItem, bool bReset) {
  if (!pItem) return;
  for (const Ref<UIList_Slot_ItemEquip>& slot : _curActor) slot->Init(pItem);
  for (int i = 0; i < std::ssize(_showStatus); ++i) _showStatus[i].Init(*pItem, i, bReset);
  StartCountUp();
  _endExp = pItem->exp;
  if (bReset) _startExp = _endExp;
}

void UIPopup_Effect_EquipLvUp::Set(Equipment pCurrent, Equipment pPrevious, std::vector<Equipment> vMaterials,
                                   bool bIsLevelUp) {
  _curData = std::move(pCurrent);
  _prevData = std::move(pPrevious);
  SetData(_prevData, true);
  ShowMaterials(_matActors, _matActorsEffect, _matSfx, vMaterials);
  SafeActive(_levelUpEffect, bIsLevelUp);
  SafeActive(_levelUpRoot, bIsLevelUp);
  // Only a level-up reads the two records here, so both must be present when bIsLevelUp is set.
  if (bIsLevelUp) _levelUpDest->SetText(Format("{0:+0;-0}", _curData->GetCurLevel() - _prevData->GetCurLevel()));
  Replay();
}

std::vector<Ref<Component>> UIPopup_Effect_EquipLvUp::MaterialSlots() const {
  return {_matActors.begin(), _matActors.end()};
}

void UIPopup_Effect_EquipLvUp::DrawCountUp(float t) {
  for (const EquipLevelUpStatElement& row : _showStatus) row.Update(t);
  DrawExp(t);
}

void UIPopup_Effect_EquipLvUp::DrawExp(float t) {
  const float span = float(_endExp) - float(_startExp);
  // Clamping the progress keeps the number between the two records: from 100 to 300, a progress of
  // 0.5 gives 200 and anything above 1 stays at 300.
  const uint32_t exp = static_cast<uint32_t>(float(_startExp) + std::clamp(t, 0.0f, 1.0f) * span);
  const uint8_t level = GameTable_EnvVars::GetEquipLevelByExp(exp);
  // Equipment levels start at their own table entry and end at the next one, whereas the character
  // bar uses the entry below and its own.
  const uint32_t lo = GameTable_EnvVars::GetEquipReqExpByLevel(level);
  const uint32_t hi = GameTable_EnvVars::GetEquipReqExpByLevel(static_cast<uint8_t>(level + 1));
  _expDest->SetText(Kit::ExpText(exp, hi));
  // At the top of the curve both ends meet, and the bar shows full.
  const float fill = hi > lo ? std::clamp(float(exp - std::min(exp, lo)) / float(hi - lo), 0.0f, 1.0f) : 1.0f;
  _expSlider->SetFillAmount(fill);
}

void UIPopup_Effect_EquipLvUp::Finish() {
  // The condition is raised only between two tutorials: after the reinforcement sequence is
  // complete and while the level-up sequence is not.
  if (TutorialManager::IsCompleteSequence(eTutorialSequence::Character_EquipmentReinforce) &&
      !TutorialManager::IsCompleteSequence(eTutorialSequence::Character_LevelUp)) {
    TutorialManager::AddCondition(eTutorialCondition::Character_EquipReinForce_Done,
                                  TutorialManager::eTutorialConditionCategory::Lobby);
  }
  ClosePopup();
}
