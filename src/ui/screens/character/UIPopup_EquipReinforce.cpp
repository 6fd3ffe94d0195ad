/*
 * Feeds other pieces to one piece and previews the result before anything is sent. The material
 * slots themselves are the record of what was picked: experience, cost, warnings and the request
 * all read them back. Taps and the select toggle fill or empty slots, then Refresh rebuilds the
 * list, the prediction, the stats, the cost and the button, and sets the target towards which
 * OnFrame moves the bar. A level-up passes through a possible warning to the server call, and a
 * successful answer empties the slots and either refreshes or closes the popup.
 */
#include "ui/screens/character/UIPopup_EquipReinforce.h"

#include <cmath>

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "framework/core/extensions/SceneExtensions.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/Price.h"
#include "net/calls/EquipmentCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/lists/ItemLists.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/slots/TutorialReports.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/status/UIElement_CharStatus.h"

using namespace Drawing;
using Qv::QvUIManager;
using Qv::UIUtils::SafeAddClickEvent;

namespace {

/// The select toggle waits this long for the list to have scrolled to its top.
constexpr float kSelectDelay = 0.1f;
/// An exclusive piece sorts after every element.
constexpr int kExclusiveElement = 6;

// Gives null for an empty slot as well as for a piece without a table row, so callers need to test
// only the row.
Ptr<GameItemData_Equipment> RowOf(const Ptr<ServerData_Item_Equip>& piece) {
  if (!piece) return nullptr;
  return GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, piece->tId, false).As<GameItemData_Equipment>();
}

bool ReinforceTutorialPending() { return IsTutorialPending(eTutorialSequence::Character_EquipmentReinforce); }

}  // namespace

DEFINE_COMPONENT(UIPopup_EquipReinforce)

void UIPopup_EquipReinforce::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _equipCard, _levelDesc_Curr, _levelDesc_Next, _expImage_Curr, _expImage_Next, _expSlider_LerpTime, _expDest,
         _statChanges, _levelUpButton, _levelUpCostViewer, _materialCards, _equipList, _select_btn);
  OPTIONAL_FIELDS(f, _effectRoot, _effectInstance, _materialExtraRatio, m_scrollBar);
}

void UIPopup_EquipReinforce::OnAwake() {
  EmptyMaterialSlots();
  _equipList->ShowState().inEquiped = eListShow::Ignore;
  _equipList->Init({this, &UIPopup_EquipReinforce::OnClickCard});
  SafeAddClickEvent(_levelUpButton, {this, &UIPopup_EquipReinforce::OnClickRequestLevelUp});
  SafeAddClickEvent(_select_btn, {this, &UIPopup_EquipReinforce::OnClickSelect});
}

void UIPopup_EquipReinforce::OnOpen() {
  _isSelect = false;
  ReportToTutorial(eTutorialSequence::Character_EquipmentReinforce,
                   {eTutorialCondition::Enter_Character_EquipmentReinForce_Done});
}

void UIPopup_EquipReinforce::OnClose() {
  if (!ReinforceTutorialPending()) ReportToTutorial({eTutorialCondition::Exit_Character_EquipReinForce});
}

void UIPopup_EquipReinforce::Init(Ptr<ServerData_Item_Equip> pEquip, Callback<> pOnRefresh) {
  EmptyMaterialSlots();
  _equipItem = std::move(pEquip);
  _onRefresh = std::move(pOnRefresh);
  // Current and target start equal with no time left, so the bar stands at the new piece's own
  // experience at once instead of sliding over from the last one.
  _sliderValue_Current = _sliderValue_Target = _equipItem ? GetSliderValue(_equipItem->exp) : 0;
  _sliderValue_LerpTime = 0;
  Refresh();
}

int UIPopup_EquipReinforce::MaxLevel() const {
  return GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_EQUIPMENT_MAX_LEVEL);
}

float UIPopup_EquipReinforce::GetSliderValue(uint32_t nExp) {
  const uint8_t level = GameTable_EnvVars::GetEquipLevelByExp(nExp);
  const float from = static_cast<float>(GameTable_EnvVars::GetEquipReqExpByLevel(level));
  const float to = static_cast<float>(GameTable_EnvVars::GetEquipReqExpByLevel(level + 1));
  // Two levels that need the same experience would make the division below divide by zero, so the
  // bare level is returned. Otherwise, if level 3 began at 300 and level 4 at 500, 350 experience
  // would give 3 + 50 / 200 = 3.25.
  if (from == to) return level;
  return level + (static_cast<float>(nExp) - from) / (to - from);
}

// The remaining time counts down, so this runs from 0 up to 1: with a duration of 1 and 0.25 left
// it gives 0.75. A duration of zero or less counts as finished, which also avoids the division.
float UIPopup_EquipReinforce::Lerp() const {
  if (_expSlider_LerpTime <= 0) return 1;
  return std::clamp(1 - _sliderValue_LerpTime / _expSlider_LerpTime, 0.f, 1.f);
}

float UIPopup_EquipReinforce::GetSliderLerpRatio() const {
  return _sliderValue_Current + (_sliderValue_Target - _sliderValue_Current) * Lerp();
}

void UIPopup_EquipReinforce::EmptyMaterialSlots() {
  for (const Ref<UIList_Slot_ItemEquip> slot : _materialCards) slot->Init(nullptr);
}

void UIPopup_EquipReinforce::CloseGaps() {
  // One pass shifts what follows a gap one slot to the left, so A _ B C becomes A B C _. Two empty
  // slots in a row need the second pass: A _ _ B becomes A _ B _, then A B _ _.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i + 1 < std::ssize(_materialCards); ++i) {
      if (_materialCards[i]->CurItem() || !_materialCards[i + 1]->CurItem()) continue;
      _materialCards[i]->Init(_materialCards[i + 1]->CurItem(), {this, &UIPopup_EquipReinforce::OnClickMaterialSlot});
      _materialCards[i + 1]->Init(nullptr);
    }
  }
  for (int j = 0; j < std::ssize(_materialCards); ++j) {
    const Ptr<ServerData_Item_Equip> piece = _materialCards[j]->CurItem();
    const Ref<Text> label = j < std::ssize(_materialExtraRatio) ? _materialExtraRatio[j] : nullptr;
    SafeActive(label, false);
    if (!piece) continue;
    // The bonus is the part on top of the normal experience, so 0.5 is shown as X 1.5; without a
    // bonus the label stays hidden.
    const float bonus = piece->IsGivingExtraProvideExp(_equipItem->tId);
    if (bonus > 0) ShowText(label, Format("X {0:F1}", bonus + 1));
    // Refresh has cleared all focus marks by now, so each used piece is marked again, provided the
    // list has a slot for it.
    if (_equipList->GetSlot(piece)) _equipList->SetFocus(piece, true, false);
  }
}

void UIPopup_EquipReinforce::Refresh() {
  if (!_equipItem) return ClosePopup();
  _equipCard->Init(_equipItem);
  _equipCard->SetExclusiveGlow(false);
  _equipCard->SetEquipGrade(_equipItem);

  _equipList->SetSortOverrideFunc(&UIPopup_EquipReinforce::SortOverride);
  auto& filter = _equipList->ShowState();
  filter.ResetAndAddIgnoreData(_equipItem);
  filter.ResetShowCategory(true);
  filter.ResetShowElement(true);
  filter.defaultEquips = eListShow::Show;
  filter.excludeOnlyExp = eListShow::Show;
  filter.exclusiveEquip = eListShow::Show;
  _equipList->SetFocusAll(false);
  _equipList->Refresh();
  CloseGaps();

  const uint32_t gained = CalculateMaterialTotalExp();
  const uint32_t exp = _equipItem->exp;
  const float now = GetSliderValue(exp);
  SafeSetImageFill(_expImage_Curr, now - std::floor(now));
  // The bar's present position depends on the old target and the old remaining time, so it must be
  // read before the next two lines replace them. A bar halfway from 3 to 5 that gets a new target
  // of 6 goes on from 4 without a jump.
  _sliderValue_Current = GetSliderLerpRatio();
  _sliderValue_Target = std::min(GetSliderValue(exp + gained), static_cast<float>(MaxLevel()));
  _sliderValue_LerpTime = _expSlider_LerpTime;

  const auto row = RowOf(_equipItem);
  const uint8_t levelNow = GameTable_EnvVars::GetEquipLevelByExp(exp);
  const uint8_t levelNext = std::min<int>(GameTable_EnvVars::GetEquipLevelByExp(exp + gained), MaxLevel());
  // Widgets beyond the piece's stats, or all of them when there is no table row, are zeroed and
  // hidden, so nothing of an earlier piece stays visible.
  for (int k = 0; k < std::ssize(_statChanges); ++k) {
    if (row && k < std::ssize(row->stats)) {
      const eActorStatParam::e type = row->stats[k].statType;
      _statChanges[k]->SetConst(type, row->GetStatByLevel(type, levelNow), row->GetStatByLevel(type, levelNext));
      SafeActive(_statChanges[k]->Object(), true);
    } else {
      _statChanges[k]->SetConst(eActorStatParam::Max, 0, 0);
      SafeActive(_statChanges[k]->Object(), false);
    }
  }

  int64_t cost = 0;
  for (const Ref<UIList_Slot_ItemEquip> slot : _materialCards) {
    if (slot->CurItem()) cost += slot->CurItem()->GetUseToMaterialCost();
  }
  _levelUpCostViewer->SetMoney(Price::InMoneyOf(eGameEnvVar::GAME_EQUIPMENT_UPGRADE_TYPE, 0).type, cost, true);

  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // This request is not sent: it is filled in just to ask CheckAvailability whether a level-up
  // with these materials is possible, and the button follows the answer.
  const auto request = New<ServerRequest_EquipReinforce>(me->LastUserData());
  request->equipUniqueID = _equipItem->uniqueID;
  request->materials = NullableList<int64_t>::OrAbsent(GetMaterialList());
  _levelUpButton->SetInteractable(request->CheckAvailability() == eServerResult::OK_Success);
}

void UIPopup_EquipReinforce::OnFrame() {
  float shown = _sliderValue_Target;
  if (_sliderValue_LerpTime > 0) {
    _sliderValue_LerpTime -= std::min(Time::Delta(), 1.f);
    shown = GetSliderLerpRatio();
  } else {
    _sliderValue_Current = _sliderValue_Target;
  }
  const float whole = std::floor(shown);
  SafeSetImageFill(_expImage_Next, shown - whole);
  const int levelNow = _equipItem ? _equipItem->GetCurLevel() : 0;
  const int reached = static_cast<int>(whole);
  // The current fill is a share of the piece's present level, so it is hidden once the moving bar
  // has passed into another level.
  SafeActive(_expImage_Curr, reached == levelNow);
  // At the cap the value is a whole number and its fraction is 0, which would draw an empty bar,
  // so this branch overrides the fill and the visibility chosen above.
  if (reached >= MaxLevel()) {
    SafeSetImageFill(_expImage_Next, 1);
    SafeSetText(_expDest, "MAX");
    SafeActive(_expImage_Curr, true);
  } else {
    SafeSetText(_expDest, Localised("Char_Model_Gauge", (shown - whole) * 100));
  }
  // A fresh piece reads +0: left blank, the arrow beside it would lead from nothing to the predicted level.
  SafeSetText(_levelDesc_Curr, Format("+{0}", levelNow));
  ShowText(_levelDesc_Next, Format("+{0}", reached), reached != levelNow);
}

void UIPopup_EquipReinforce::OnClickCard(Ptr<ServerData_Item_Equip> pEquip) {
  if (!pEquip || pEquip->Equals(_equipItem)) return;
  // Removal is tested before the cap, so a material can still be taken back when the predicted
  // level is at its maximum. Only adding is refused there.
  if (IsInMaterialList(pEquip)) return PopFromMaterialList(pEquip);
  if (static_cast<int>(std::floor(_sliderValue_Target)) == MaxLevel()) return;
  PushToMaterialList(pEquip, true);
}

void UIPopup_EquipReinforce::OnClickMaterialSlot(Ref<UIList_Slot_ItemEquip> pSlot) {
  PopFromMaterialList(pSlot->CurItem());
}

void UIPopup_EquipReinforce::PushToMaterialList(const Ptr<ServerData_Item_Equip>& pEquip, bool bRefresh) {
  // The first empty slot is taken; with all slots full the piece is dropped without a message. A
  // caller that passes false for `bRefresh`, to push several in a row, has to call Refresh itself
  // afterwards.
  const auto empty = std::ranges::find_if(_materialCards, [](const auto& slot) { return !slot->CurItem(); });
  if (empty == _materialCards.end()) return;
  (*empty)->Init(pEquip, {this, &UIPopup_EquipReinforce::OnClickMaterialSlot});
  if (_effectInstance && _effectRoot) {
    const auto burst =
        Qv::Extension_ParticleSystem::CreateInstanceFromPool(_effectInstance, _effectRoot, false, false, false, true);
    if (burst) {
      burst->Object()->SetPosition((*empty)->Object()->Position());
      burst->Object()->SetLocalScale(_effectInstance->Object()->LocalScale());
    }
  }
  if (bRefresh) Refresh();
}

void UIPopup_EquipReinforce::PopFromMaterialList(const Ptr<ServerData_Item_Equip>& pEquip) {
  bool removed = false;
  for (const Ref<UIList_Slot_ItemEquip> slot : _materialCards) {
    if (!slot->CurItem() || !slot->CurItem()->Equals(pEquip)) continue;
    slot->Init(nullptr);
    removed = true;
  }
  if (!removed) return;
  _equipList->SetFocus(pEquip, false, false);
  Refresh();
}

bool UIPopup_EquipReinforce::IsInMaterialList(const Ptr<ServerData_Item_Equip>& pEquip) const {
  return std::ranges::any_of(_materialCards, [&](const auto& slot) { return pEquip->Equals(slot->CurItem()); });
}

int UIPopup_EquipReinforce::GetRegistedMaterialCount() const {
  return static_cast<int>(
      std::ranges::count_if(_materialCards, [](const auto& slot) { return slot->CurItem() != nullptr; }));
}

std::vector<int64_t> UIPopup_EquipReinforce::GetMaterialList() const {
  std::vector<int64_t> ids;
  for (const Ref<UIList_Slot_ItemEquip> slot : _materialCards) {
    if (slot->CurItem()) ids.push_back(slot->CurItem()->uniqueID);
  }
  return ids;
}

uint32_t UIPopup_EquipReinforce::CalculateMaterialTotalExp() const {
  uint32_t total = 0;
  for (const Ref<UIList_Slot_ItemEquip> slot : _materialCards) {
    if (slot->CurItem()) total += slot->CurItem()->GetProvideExp(_equipItem->tId);
  }
  return total;
}

// Decides the warning for valuable materials: a grade above 2 or a limit above 1 is enough, so
// grade 2 at limit 2 counts and grade 2 at limit 1 does not. Experience-only pieces never count.
// An empty slot has no row, which ends the test before `piece->limit` is read.
bool UIPopup_EquipReinforce::CheckRareEquip() const {
  return std::ranges::any_of(_materialCards, [](const auto& slot) {
    const auto& piece = slot->CurItem();
    const auto row = RowOf(piece);
    return row && !row->exclusiveOnlyExpProvide && (row->grade > 2 || piece->limit > 1);
  });
}

bool UIPopup_EquipReinforce::CheckMaterialEmblem() const {
  return std::ranges::any_of(_materialCards, [](const auto& slot) {
    const auto& piece = slot->CurItem();
    return piece && std::ranges::any_of(piece->rune, [](int64_t rune) { return rune != kNoID; });
  });
}

// The order matters beyond display: ToggleSelect takes cards from the front, so experience-only
// and low-grade pieces are used first. A piece without a table row compares as equal to any other.
int UIPopup_EquipReinforce::SortOverride(const Ptr<ServerData_Item_Equip>& x, const Ptr<ServerData_Item_Equip>& y) {
  const auto a = RowOf(x), b = RowOf(y);
  if (!a || !b) return 0;
  if (a->exclusiveOnlyExpProvide != b->exclusiveOnlyExpProvide) return a->exclusiveOnlyExpProvide ? -1 : 1;
  if (a->grade != b->grade) return a->grade - b->grade;
  // A piece for any element counts as one without an element.
  const auto element = [](const GameItemData_Equipment& row) {
    if (!row.exclusive.empty()) return kExclusiveElement;
    return static_cast<int>(row.typeRestraint == eActorElementType::Max ? eActorElementType::None : row.typeRestraint);
  };
  if (element(*a) != element(*b)) return element(*a) - element(*b);
  if (x->limit != y->limit) return x->limit - y->limit;
  return static_cast<int>(a->equipSlot) - static_cast<int>(b->equipSlot);
}

void UIPopup_EquipReinforce::OnClickRequestLevelUp() {
  if (_isWaitResponse) return;
  ReportToTutorial(eTutorialSequence::Character_EquipmentReinforce, {eTutorialCondition::Character_EquipReinForce});
  // One warning at most is shown, and rare materials take precedence over mounted emblems.
  const char* warning = CheckRareEquip()        ? "Item_Equipment_Equip_Enchant_RareMat"
                        : CheckMaterialEmblem() ? "Item_Equipment_Equip_Enchant_EmblemMat"
                                                : nullptr;
  if (!warning) return SendLevelUp();
  if (const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>()) {
    notice->Set(warning, "Cmn_Ok_Btn", "Cmn_Cancel_Btn", {this, &UIPopup_EquipReinforce::SendLevelUp}, nullptr);
  }
}

void UIPopup_EquipReinforce::SendLevelUp() {
  // The warning's confirm button also leads here, so the wait flag is tested again to keep to one
  // request at a time.
  if (_isWaitResponse) return;
  _isWaitResponse = true;
  UserDataManager::MyUserData()->RequestEquipReinforce(_equipItem, GetMaterialList(),
                                                       {this, &UIPopup_EquipReinforce::OnResponseLevelUp});
}

void UIPopup_EquipReinforce::OnResponseLevelUp(eServerResult::e eResult) {
  // Cleared before the result is checked, so that after a failure the player can try again with
  // the materials still in their slots.
  _isWaitResponse = false;
  _isSelect = false;
  if (eResult != eServerResult::OK_Success) return;
  // The slots are emptied before Refresh, or the pieces just fed would be counted into the next
  // prediction and cost.
  EmptyMaterialSlots();
  if (_equipItem->GetCurLevel() < MaxLevel()) {
    Refresh();
  } else {
    ClosePopup();
  }
  _onRefresh();
}

void UIPopup_EquipReinforce::OnClickSelect() {
  if (m_scrollBar) m_scrollBar->SetValue(1);
  StartRoutine(SelectAfterScroll());
}

Routine UIPopup_EquipReinforce::SelectAfterScroll() {
  co_await Seconds(kSelectDelay);
  ToggleSelect();
}

void UIPopup_EquipReinforce::ToggleSelect() {
  _isSelect = !_isSelect;
  EmptyMaterialSlots();
  // Switching the selection off ends with the slots empty. When it is switched on, this refresh
  // rebuilds the list and sets the target back to the piece's own level, which the loop below
  // reads.
  Refresh();
  if (_isSelect) {
    const int count = std::min<int>(_equipList->GetItemSlotCount(), std::ssize(_materialCards));
    uint32_t exp = _equipItem->exp;
    // Pushes without a refresh do not move _sliderValue_Target, so that test only catches a piece
    // already at the cap, and `exp` carries the running total instead. Card i lands in slot i
    // because the slots start empty and fill from the front. If the second card reaches the
    // maximum level, the third is left alone.
    for (int i = 0; i < count; ++i) {
      if (static_cast<int>(std::floor(_sliderValue_Target)) == MaxLevel()) break;
      PushToMaterialList(_equipList->GetCardByIndex(i), false);
      exp += _materialCards[i]->CurItem()->GetProvideExp(_equipItem->tId);
      if (GameTable_EnvVars::GetEquipLevelByExp(exp) >= MaxLevel()) break;
    }
  }
  Refresh();
}
