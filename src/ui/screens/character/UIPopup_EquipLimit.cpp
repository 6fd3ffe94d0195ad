/*
 * Raises the limit step of a piece of equipment, paid for with chosen material pieces or with a
 * refining item. Init draws the target and clears the refining choice; the check box and the
 * picker then set up one of the two ways, and ActiveEquipLimitBtn decides whether the break button
 * works. OnClick_EquipLimitBreak may ask for confirmation before Send makes the request.
 * _isWaitResponse stays set from the press until a reply or a refusal, and a success runs Init
 * again on the same piece.
 */
#include "ui/screens/character/UIPopup_EquipLimit.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/items/GameTable_Item.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/character/UIPopup_EquipLimitSelect.h"
#include "ui/screens/character/UIPopup_LevelupEffect.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIElement_DescEquipLimit.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"

using namespace Drawing;
using Qv::QvUIManager;
using Qv::UIUtils::SafeAddClickEvent;

namespace {

/// Beyond this step there is nothing left to break.
constexpr int kLastBreakableLimit = 5;

void Tell(const std::string& key) {
  if (const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set(key);
}

}  // namespace

DEFINE_COMPONENT(UIPopup_EquipLimit)

void UIPopup_EquipLimit::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _itemSlot, _SelectEquipBtn, _currentEquipLimitDesc, _nextEquipLimitDesc, _selectedMatEquipSlot,
         _limitBreakBtn);
  OPTIONAL_FIELDS(f, _equipmentRefining_Object, _equipmentRefining_Image, _equipmentRefining_Desc,
                  _equipmentRefining_CheckButton, _equipmentRefining_CheckImage, _itemBlock);
}

void UIPopup_EquipLimit::OnAwake() {
  SafeAddClickEvent(_equipmentRefining_CheckButton, {this, &UIPopup_EquipLimit::OnClick_CheckBox});
  SafeAddClickEvent(_SelectEquipBtn, {this, &UIPopup_EquipLimit::OnClick_SeletEquip});
  SafeAddClickEvent(_limitBreakBtn, {this, &UIPopup_EquipLimit::OnClick_EquipLimitBreak});
}

// The last breakable step is included: a piece at 5 can still be broken, and one at 6 is at the
// top.
bool UIPopup_EquipLimit::IsAtTop() const { return _limitTargetEquip->limit > kLastBreakableLimit; }

// The list and the slots are cleared together, because ActiveEquipLimitBtn looks at both.
void UIPopup_EquipLimit::HideMaterials() {
  _materialTargetEquip.clear();
  for (const Ref<UIList_Slot_ItemEquip> slot : _selectedMatEquipSlot) SafeActive(slot->Object(), false);
}

// With `checkRefining` the chosen materials stay, as a break paid for by refining has not used
// them.
void UIPopup_EquipLimit::Refresh(bool checkRefining) {
  _isWaitResponse = false;
  if (!checkRefining) HideMaterials();
}

// The target must not be null, since its fields are read below. The refining choice always starts
// off, whatever `checkRefining` says; that flag only decides whether the materials are kept.
void UIPopup_EquipLimit::Init(Ptr<ServerData_Item_Equip> pTargetEquip, bool checkRefining) {
  _limitTargetEquip = std::move(pTargetEquip);
  Refresh(checkRefining);
  _itemSlot->Init(_limitTargetEquip);
  _itemSlot->SetEquipGrade(_limitTargetEquip);
  _currentEquipLimitDesc->Init(_limitTargetEquip, false);
  _nextEquipLimitDesc->Init(_limitTargetEquip, true);
  _isCheckRefining = false;
  SafeSetInteractable(_SelectEquipBtn, true);
  SafeActive(_itemBlock, false);
  SafeActive(_equipmentRefining_CheckImage, false);
  SafeActive(_equipmentRefining_Object, false);
  ShowRefiningOption();
  // Comes last because it reads the choice and the materials settled above.
  ActiveEquipLimitBtn();
}

void UIPopup_EquipLimit::ShowRefiningOption() {
  const auto items = GameTable_Item::Instance();
  const auto row =
      items->FindItemData(eItemType::EQUIPMENT, _limitTargetEquip->tId, false).As<GameItemData_Equipment>();
  // Without an item row or a refining item for its grade, the option stays hidden as Init left it.
  if (!row) return;
  Ptr<GameItemData_EquipmentRefining> refining;
  for (const auto& candidate : items->TableData_EquipmentRefining().Values()) {
    // The first refining item that matches the grade is used, and later matches are ignored.
    if (candidate->IsEqualGrade(row->grade)) {
      refining = candidate;
      break;
    }
  }
  if (!refining) return;
  SafeActive(_equipmentRefining_Object, true);
  SafeSetImage(_equipmentRefining_Image, SpriteOf(refining->iconData));
  const auto stack = UserDataManager::MyUserData()->GetItemEquipmentRefiningState(refining->TId());
  const std::string name = Localised(refining->nameLocale);
  // No record and an empty stack are treated alike: the text reports the lack, and the check box
  // button is hidden.
  if (!stack || stack->stackCount == 0) {
    SafeSetText(_equipmentRefining_Desc, Localised("UI_EquipmentRefining_Lack", name));
    SafeActive(_equipmentRefining_CheckButton, false);
  } else {
    SafeSetText(_equipmentRefining_Desc,
                Localised("UI_EquipmentRefining_Use", name) + Format("({0})", stack->stackCount));
    SafeActive(_equipmentRefining_CheckButton, true);
  }
}

void UIPopup_EquipLimit::ActiveEquipLimitBtn() {
  if (IsAtTop()) {
    HideMaterials();
    _limitBreakBtn->SetInteractable(false);
    return;
  }
  const bool shown = std::ranges::any_of(_selectedMatEquipSlot, [](const auto& slot) {
    return slot->Object()->IsActiveSelf() && slot->CurItem() != nullptr;
  });
  // Either way of paying is enough: listed materials with at least one visible, filled slot, or
  // the refining choice alone.
  _limitBreakBtn->SetInteractable((!_materialTargetEquip.empty() && shown) || _isCheckRefining);
}

void UIPopup_EquipLimit::OnClick_CheckBox() {
  if (IsAtTop()) return Tell("Item_Equipment_Limit_Max");
  _isCheckRefining = !_isCheckRefining;
  SafeActive(_equipmentRefining_CheckImage, _isCheckRefining);
  // While refining is chosen the picker is locked, so the two ways of paying cannot be changed at
  // once.
  SafeSetInteractable(_SelectEquipBtn, !_isCheckRefining);
  SafeActive(_itemBlock, _isCheckRefining);
  ActiveEquipLimitBtn();
}

void UIPopup_EquipLimit::OnClick_SeletEquip() {
  // The old selection goes before the picker opens, so leaving the picker without a choice leaves
  // no materials.
  HideMaterials();
  ActiveEquipLimitBtn();
  if (IsAtTop()) return Tell("Item_Equipment_Limit_Max");
  if (const auto picker = Qv::Utils::OpenScreen<UIPopup_EquipLimitSelect>()) {
    picker->Init(_limitTargetEquip, nullptr, {this, &UIPopup_EquipLimit::SetSelectEquip});
  }
}

// Appends to the material list and relies on OnClick_SeletEquip having emptied it. Ids of 0 or
// below and ids the player does not own are skipped: 12, 0 and 15 give two pieces if both are
// owned.
void UIPopup_EquipLimit::SetSelectEquip(std::vector<int64_t> vIds) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  for (const int64_t id : vIds) {
    if (id <= 0) continue;
    if (const auto piece = me->FindEquipmentItemState(id)) _materialTargetEquip.push_back(piece);
  }
  for (int i = 0; i < std::ssize(_selectedMatEquipSlot); ++i) {
    SafeActive(_selectedMatEquipSlot[i]->Object(), true);
    if (i < std::ssize(_materialTargetEquip)) {
      _selectedMatEquipSlot[i]->Init(_materialTargetEquip[i]);
      _selectedMatEquipSlot[i]->SetEquipGrade(_materialTargetEquip[i]);
    }
  }
  _itemSlot->Init(_limitTargetEquip);
  _itemSlot->SetEquipGrade(_limitTargetEquip);
  // Choosing materials switches refining off, so the next break is sent with the pieces.
  _isCheckRefining = false;
  SafeActive(_equipmentRefining_CheckImage, false);
  ActiveEquipLimitBtn();
}

// True if any material has something to lose: experience or a limit step past the constants, or a
// rune in one of its places. The experience bound is inclusive and the limit bound is not.
bool UIPopup_EquipLimit::CheckMaterialEquipState() const {
  return std::ranges::any_of(_materialTargetEquip, [](const auto& piece) {
    return piece->exp >= CHECK_EQUIPEXP || piece->limit > CHECK_EQUIPLIMIT ||
           std::ranges::any_of(piece->rune, [](int64_t rune) { return rune > 0; });
  });
}

void UIPopup_EquipLimit::OnClick_EquipLimitBreak() {
  if (_isWaitResponse || IsAtTop()) return;
  // Set before the question opens, so a second press cannot open another one or send a second
  // request.
  _isWaitResponse = true;
  // Refining uses up no pieces, so the materials need no check.
  if (_isCheckRefining) return Send(true);
  if (!CheckMaterialEquipState()) return Send(false);
  const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>();
  if (!notice) {
    // Without the question no answer will come to release the flag, so it is released here.
    _isWaitResponse = false;
    return;
  }
  // Yes sends and keeps the flag until the reply; No releases it, and the selection stays.
  notice->Set("Item_Equipment_Limit_SelectMaterilaEquip_WarnNotice", "Cmn_Yes_Btn", "Cmn_No_Btn",
              {this, [this] { Send(false); }}, {this, [this] { _isWaitResponse = false; }});
}

void UIPopup_EquipLimit::Send(bool bRefining) {
  // A refining request goes out with an empty list, even if pieces are still selected from before.
  UserDataManager::MyUserData()->RequestEquipLimitBreak(
      _limitTargetEquip, bRefining ? std::vector<Ptr<ServerData_Item_Equip>>{} : _materialTargetEquip, bRefining,
      {this, &UIPopup_EquipLimit::OnRespsonse});
}

void UIPopup_EquipLimit::OnRespsonse(eServerResult::e eResult) {
  // Released for every result, so a failed break can be tried again with the same selection.
  _isWaitResponse = false;
  if (eResult != eServerResult::OK_Success) return;
  // The record is merged in place, so the piece already has its new step.
  Init(_limitTargetEquip, _isCheckRefining);
  if (const auto banner = QvUIManager::OpenPopup<UIPopup_LevelupEffect>("UIPopup_LevelupEffect_equipLimit")) {
    banner->Init(_limitTargetEquip->limit);
  }
}
