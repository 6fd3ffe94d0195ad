/*
 * Shows a piece of equipment and the buttons to change, reinforce, take off, limit break or sell
 * it. Set stores the piece, the caller's callback and two display flags; Refresh then checks that
 * the piece is still owned and lets Redraw set up the slot, the runes and the buttons. Updates of
 * the inventory run Refresh again while the popup is open. Clicks open another screen, or ask
 * first and then send a request. Taking off and selling share _isWaitResponse, so neither is sent
 * while the other waits. The click handlers work on _curItem, so Set must have given a piece
 * before they run.
 */
#include "ui/screens/character/items/UIPopup_ItemInfoEquip.h"

#include <exception>

#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/character/UIPopup_ChangeEquipment.h"
#include "ui/screens/character/UIPopup_EquipLimit.h"
#include "ui/screens/character/UIPopup_EquipReinforce.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIElement_DescEquipLimit.h"
#include "ui/widgets/character/UIElement_RuneSlotEquip.h"
#include "ui/widgets/slots/TutorialReports.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"

using namespace Drawing;
using Qv::QvUIManager;
using Qv::UIUtils::SafeAddClickEvent;
using Qv::Utils::OpenScreen;

namespace {

// From this limit on, the limit break button stays visible but cannot be pressed: a piece at 5 can
// still go up, one at 6 cannot.
constexpr int kTopLimit = 6;

// The result may be null when the table has no such piece, so callers test it before use.
Ptr<GameItemData_Equipment> RowOf(const Ptr<ServerData_Item_Equip>& piece) {
  return GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, piece->tId, false).As<GameItemData_Equipment>();
}

}  // namespace

DEFINE_COMPONENT(UIPopup_ItemInfoEquip)

void UIPopup_ItemInfoEquip::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _itemSlot, _runeSlot, _root_RuneSlots, _equipLimitDesc, _root_ManageButtons, _root_DefaultButtons,
         _btn_Reinforce, _btn_Change, _btn_Unequip, _btn_Sell, _btn_LimitBreak);
  METHODS(f, OnRefresh, XButton);
}

void UIPopup_ItemInfoEquip::OnAwake() {
  SafeAddClickEvent(_btn_Change, {this, &UIPopup_ItemInfoEquip::OnClickChange});
  SafeAddClickEvent(_btn_Reinforce, {this, &UIPopup_ItemInfoEquip::OnClickReinforce});
  SafeAddClickEvent(_btn_Unequip, {this, &UIPopup_ItemInfoEquip::OnClickUnEquip});
  SafeAddClickEvent(_btn_Sell, {this, &UIPopup_ItemInfoEquip::OnClickSell});
  SafeAddClickEvent(_btn_LimitBreak, {this, &UIPopup_ItemInfoEquip::OnClickLimitBreak});
}

void UIPopup_ItemInfoEquip::OnOpen() { FullUserData::onInvenStateUpdated.Add(this, &UIPopup_ItemInfoEquip::Refresh); }

void UIPopup_ItemInfoEquip::OnClose() { FullUserData::onInvenStateUpdated.RemoveAll(this); }

// bShowOnly hides the runes and swaps the managing buttons for the default ones; bLimitShow shows
// the description of the limit.
void UIPopup_ItemInfoEquip::Set(Ptr<ServerData_Item_Equip> pEquip, Callback<> pOnRefresh, bool bShowOnly,
                                bool bLimitShow) {
  _curItem = std::move(pEquip);
  _onRefresh = std::move(pOnRefresh);
  _showOnly = bShowOnly;
  _limitShow = bLimitShow;
  Refresh();
}

void UIPopup_ItemInfoEquip::OnRefresh() {
  // The opener is told first, then this popup redraws itself.
  _onRefresh();
  Refresh();
}

void UIPopup_ItemInfoEquip::XButton() {
  // The close is reported only while the level-up tutorial is pending and the reinforcement
  // tutorial is not, and only if the popup is open.
  if (!IsTutorialPending(eTutorialSequence::Character_EquipmentReinforce) &&
      IsTutorialPending(eTutorialSequence::Character_LevelUp) && QvUIManager::IsOpened<UIPopup_ItemInfoEquip>()) {
    ReportToTutorial({eTutorialCondition::Close_Equip_Popup, eTutorialCondition::Close_Equip_Popup_Done});
  }
}

void UIPopup_ItemInfoEquip::Refresh() {
  // The inventory event is connected in OnOpen, so an update may arrive before Set has given a
  // piece.
  if (!_curItem) return;
  // Another screen, or another information of the same piece, may have sold it or spent it as a material; what is left
  // here would offer it for sale again, which the server refuses.
  if (!_showOnly && _curItem->uniqueID != kNoID &&
      !UserDataManager::MyUserData()->FindEquipmentItemState(_curItem->uniqueID)) {
    return ClosePopup();
  }
  // An exception from drawing, such as a rune index out of range, is logged here and does not
  // travel on into the inventory event or the caller. The popup then stays as far as it was drawn.
  try {
    Redraw();
  } catch (const std::exception& e) {
    FullUserData::ValidationLog(std::string(" UIPopup_ItemInfoEquip BUG : Messege : ") + e.what() + "StackTrace");
  }
}

void UIPopup_ItemInfoEquip::Redraw() {
  _itemSlot->Init(_curItem);
  _itemSlot->SetEquipGrade(_curItem);
  const auto row = RowOf(_curItem);
  // A piece without a table row is treated as ordinary equipment.
  const bool onlyExp = row && row->exclusiveOnlyExpProvide;
  SafeActive(_root_RuneSlots, !onlyExp && !_showOnly);
  SafeActive(_equipLimitDesc->Object(), !onlyExp && _limitShow);

  if (onlyExp) {
    SafeActive(_btn_Reinforce, false);
    SafeSetInteractable(_btn_Reinforce, false);
    SafeActive(std::array{_btn_Change, _btn_Unequip, _btn_LimitBreak}, false);
  } else {
    const Ptr<FullUserData> me = UserDataManager::MyUserData();
    for (int i = 0; i < std::ssize(_runeSlot); ++i) {
      // The template has a fixed number of rune slots and the piece decides how many are open:
      // with 3 in the template and 2 on the piece, slots 0 and 1 are filled and slot 2 is locked.
      // The rune list must have an entry for each open slot.
      if (i < _curItem->GetRuneSlotCount()) {
        _runeSlot[i]->Set(_curItem, me->FindRuneItemState(_curItem->rune.at(i)), i,
                          {this, &UIPopup_ItemInfoEquip::Refresh}, false);
      } else {
        _runeSlot[i]->SetLocked();
      }
    }
    _equipLimitDesc->Init(_curItem, false);
    SafeActive(_btn_Reinforce, true);
    // The button stays visible but cannot be pressed when the piece can't be upgraded at the
    // moment.
    SafeSetInteractable(_btn_Reinforce, _curItem->CanUpgrade() == eServerResult::OK_Success);
    SafeActive(_btn_Change, _curItem->ownerUniqueID != kNoID);
    SafeActive(_btn_LimitBreak, true);
    SafeSetInteractable(_btn_LimitBreak, _curItem->limit < kTopLimit);
    // Taking a piece off needs someone who wears it.
    SafeActive(_btn_Unequip, _curItem->ownerUniqueID != kNoID);
  }
  // A worn piece can be changed or taken off and an unworn one can be sold, so the sale never
  // stands beside those two.
  SafeActive(_btn_Sell, _curItem->ownerUniqueID == kNoID);
  // A row of buttons that shows none of them gives up its height: an experience ingot keeps only its sale.
  for (const Ref<Button>& button : {_btn_Reinforce, _btn_Sell}) {
    if (!button) continue;
    // Reinforce and Sell each stand for the row they sit in, found through their parent. If both
    // share a row, the same answer is worked out twice, which does no harm.
    const auto buttons = button->Object()->Parent();
    bool shown = false;
    for (const Ref<Button>& other : {_btn_Reinforce, _btn_LimitBreak, _btn_Change, _btn_Unequip, _btn_Sell}) {
      // The button's own active flag is what counts here. Its visibility on screen would also
      // depend on the row, so a row hidden by an earlier redraw would make its buttons look hidden
      // and could not come back.
      shown = shown || (other && other->Object()->Parent() == buttons && other->Object()->IsActiveSelf());
    }
    SafeActive(buttons, shown);
  }

  SafeActive(_root_ManageButtons, !_showOnly);
  SafeActive(_root_DefaultButtons, _showOnly);
  if (_showOnly) {
    // Has to come last, because the steps above turn some of these buttons on without regard to
    // _showOnly.
    SafeActive(std::array{_btn_Reinforce, _btn_Change, _btn_Unequip, _btn_Sell, _btn_LimitBreak}, false);
  }
}

// The position of the piece among the wearer's equipment is its slot number: with ids 11, 12 and
// 13 worn, piece 12 gives slot 1. Both a missing wearer and a piece not found give -1, which the
// callers take as a reason to stop.
int UIPopup_ItemInfoEquip::WornSlot() const {
  const auto wearer = UserDataManager::MyUserData()->GetActorData(_curItem->ownerUniqueID);
  if (!wearer) return -1;
  const auto found = std::ranges::find(wearer->equipment, _curItem->uniqueID);
  return found == wearer->equipment.end() ? -1 : static_cast<int>(found - wearer->equipment.begin());
}

void UIPopup_ItemInfoEquip::OnClickChange() {
  const auto wearer = UserDataManager::MyUserData()->GetActorData(_curItem->ownerUniqueID);
  const int slot = WornSlot();
  if (!wearer || slot < 0) return;
  if (const auto screen = OpenScreen<UIPopup_ChangeEquipment>()) {
    screen->Init(wearer, eActorEquipSlot::e(slot), {this, &UIPopup_ItemInfoEquip::OnChanged});
  }
}

void UIPopup_ItemInfoEquip::OnChanged(Ptr<ServerData_Item_Equip> pChanged) {
  _onRefresh();
  // No piece comes back when the slot ends up empty, so there is nothing left to show. Otherwise
  // the popup goes on with the new piece, which can be managed and shows its limit.
  if (!pChanged) return ClosePopup();
  _curItem = std::move(pChanged);
  _showOnly = false;
  _limitShow = true;
  Refresh();
}

void UIPopup_ItemInfoEquip::OnClickReinforce() {
  ReportToTutorial(eTutorialSequence::Character_EquipmentReinforce,
                   {eTutorialCondition::Enter_Character_EquipmentReinForce});
  if (const auto screen = OpenScreen<UIPopup_EquipReinforce>()) {
    screen->Init(_curItem, {this, &UIPopup_ItemInfoEquip::Refresh});
  }
}

void UIPopup_ItemInfoEquip::OnClickUnEquip() {
  const auto wearer = UserDataManager::MyUserData()->GetActorData(_curItem->ownerUniqueID);
  const int slot = WornSlot();
  if (!wearer || slot < 0) return;
  const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>();
  if (!notice) return;
  // The wearer and the slot are captured by value, so the confirmation acts on what was found when
  // the question was asked. The wait flag is tested at the confirmation, since that is where the
  // request goes out.
  const auto send = [this, wearer, slot] {
    if (_isWaitResponse) return;
    _isWaitResponse = true;
    // Setting the slot to kNoID is what empties it.
    UserDataManager::MyUserData()->RequestActorEquipmentSet(wearer, eActorEquipSlot::e(slot), kNoID,
                                                            {this, &UIPopup_ItemInfoEquip::OnUnequipped});
  };
  notice->Set("GameText_RemoveEquipment", "Cmn_Yes_Btn", "Cmn_No_Btn", {this, send}, nullptr);
}

void UIPopup_ItemInfoEquip::OnUnequipped(eServerResult::e eResult) {
  // Cleared for every result: after a failure the popup stays open and the player can try again.
  _isWaitResponse = false;
  if (eResult == eServerResult::OK_Success) ClosePopup();
}

void UIPopup_ItemInfoEquip::OnClickSell() {
  const auto row = RowOf(_curItem);
  if (!row) return;
  const auto& materialCost = GameTable_EnvVars::Instance()->UsingEquipMatCost();
  const size_t level = _curItem->GetCurLevel();
  // The price is the material cost for the piece's level plus the base price. With costs of 0, 50
  // and 120 and a base of 100, level 2 gives 220; level 3 is past the end of the list and gives
  // 100. The sum is only shown in the question, as the request carries just the id of the piece.
  const int64_t price = (level < materialCost.size() ? materialCost[level] : 0) + row->sellPrice;
  const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>();
  if (!notice) return;
  const auto sell = [this] {
    if (_isWaitResponse) return;
    _isWaitResponse = true;
    UserDataManager::MyUserData()->RequestSell({}, {}, {_curItem->uniqueID}, {},
                                               {this, &UIPopup_ItemInfoEquip::OnSold});
  };
  notice->Set("Item_Equipment_Sell", "Cmn_Yes_Btn", "Cmn_No_Btn", row->sellPriceType, price, {this, sell}, nullptr);
}

void UIPopup_ItemInfoEquip::OnSold(Ptr<ServerResponse_RandomBox> pReply) {
  _isWaitResponse = false;
  // A failed sale leaves the popup open with the piece, and the flag is already cleared for
  // another try.
  if (!pReply || !pReply->IsSuccess()) return;
  ClosePopup();
  if (const auto result = QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()) {
    result->OnOpen(pReply->rewards, "GameText_Sell_Complete", true);
  }
}

void UIPopup_ItemInfoEquip::OnClickLimitBreak() {
  // No callback is passed, unlike for reinforcing, so a redraw after a limit break depends on the
  // inventory event.
  if (const auto screen = OpenScreen<UIPopup_EquipLimit>()) screen->Init(_curItem, false);
}
