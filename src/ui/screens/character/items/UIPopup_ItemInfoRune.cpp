/*
 * Shows one rune and runs the actions on it. Set stores the rune and calls Refresh, which picks
 * the visible buttons from three facts: show-only or not, symbol or glyph, and whether something
 * holds the rune. Breaking down, releasing and selling first ask for confirmation, then send a
 * request guarded by the shared _isWaitResponse flag, so a second one cannot start before the
 * reply. While the popup is open, inventory changes also run Refresh, which may close it.
 */
#include "ui/screens/character/items/UIPopup_ItemInfoRune.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/character/UIPopup_RuneCombine.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIElement_RuneSlotActor.h"

using namespace Drawing;
using Qv::QvUIManager;
using Qv::UIUtils::SafeAddClickEvent;

namespace {

// When the notice cannot be opened, onYes is dropped and nothing is sent, so no action goes ahead
// unconfirmed.
void Ask(const std::string& key, eCostType::e costType, int64_t cost, Callback<> onYes) {
  if (const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>()) {
    notice->Set(key, "Cmn_Yes_Btn", "Cmn_No_Btn", costType, cost, std::move(onYes), nullptr);
  }
}

}  // namespace

DEFINE_COMPONENT(UIPopup_ItemInfoRune)

void UIPopup_ItemInfoRune::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _itemSlot, _root_ManageButtons, _root_DefaultButtons, _btn_Compose, _btn_Decompose, _btn_UnEquip,
         _btn_Sell);
  OPTIONAL_FIELDS(f, _btn_DecomposeLocked, _btn_Compose_Text);
}

void UIPopup_ItemInfoRune::OnAwake() {
  SafeAddClickEvent(_btn_Compose, {this, &UIPopup_ItemInfoRune::OnClickCompose});
  SafeAddClickEvent(_btn_Decompose, {this, &UIPopup_ItemInfoRune::OnClickDecompose});
  SafeAddClickEvent(_btn_UnEquip, {this, &UIPopup_ItemInfoRune::OnClickUnequip});
  SafeAddClickEvent(_btn_Sell, {this, &UIPopup_ItemInfoRune::OnClickSell});
  SafeAddClickEvent(_btn_DecomposeLocked, {this, &UIPopup_ItemInfoRune::OnClickDecomposeLocked});
}

// Paired with OnClose: without the removal there, inventory updates would go on calling Refresh on
// a closed popup. An update that arrives before Set is harmless, as Refresh returns while _curItem
// is null.
void UIPopup_ItemInfoRune::OnOpen() { FullUserData::onInvenStateUpdated.Add(this, &UIPopup_ItemInfoRune::Refresh); }

void UIPopup_ItemInfoRune::OnClose() { FullUserData::onInvenStateUpdated.RemoveAll(this); }

// All three fields must be in place before Refresh, which reads the rune and the show-only flag.
void UIPopup_ItemInfoRune::Set(Ptr<ServerData_Item_Rune> pRune, Callback<> pOnRefresh, bool bShowOnly) {
  _curItem = std::move(pRune);
  _onRefresh = std::move(pOnRefresh);
  _showOnly = bShowOnly;
  Refresh();
}

// Dereferences _curItem, so it may be called only once Set has stored a rune. The row can be null,
// and callers test for that.
Ptr<GameItemData_Rune> UIPopup_ItemInfoRune::RuneRow() const {
  return GameTable_Item::Instance()->FindItemData(eItemType::RUNE, _curItem->tId, false).As<GameItemData_Rune>();
}

// A rune without a table row counts as a glyph here, so the glyph texts and the equipment branch
// of OnClickUnequip apply to it.
bool UIPopup_ItemInfoRune::IsSymbol() const {
  const auto row = RuneRow();
  return row && row->IsActorRune();
}

void UIPopup_ItemInfoRune::Refresh() {
  if (!_curItem) return;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Another screen, or another information of the same rune, may have sold it, broken it up or spent it in a combine;
  // what is left here would offer it for sale again, which the server refuses.
  if (!_showOnly && _curItem->uniqueID != kNoID && !me->FindRuneItemState(_curItem->uniqueID)) return ClosePopup();
  const auto row = RuneRow();
  const Ptr<ServerData_Actor_Client> owner = me->GetActorData(_curItem->ownerUniqueID);
  // The set count needs an owning character and a row with set data; otherwise the slot is given
  // 0.
  const int setCount = owner && row && row->setItemData ? row->setItemData->GetSetItemCount(*me, owner->rune) : 0;
  _itemSlot->Set(owner, owner ? owner->owner : nullptr, _curItem, -1, setCount, false);

  const bool isFree = _curItem->ownerUniqueID == kNoID;
  const bool isSymbol = IsSymbol();
  const bool combines = row && !row->upgradeTargetTid.empty();
  SafeActive(_btn_UnEquip, !isFree);
  SafeActive(_btn_Decompose, isSymbol);
  // A symbol must be released before it can be combined, while a glyph may be combined in its
  // socket. With an upgrade target, a worn symbol hides the button and a worn glyph shows it.
  SafeActive(_btn_Compose, combines && !(isSymbol && !isFree));
  SafeSetText(_btn_Compose_Text, Localised(isSymbol ? "UI_Mix" : "Item_Emblem_Text_Emblem_Mix"));
  SafeSetInteractable(_btn_Decompose, isSymbol && isFree);
  SafeSetInteractable(_btn_Sell, isFree);

  SafeActive(_root_ManageButtons, !_showOnly);
  SafeActive(_root_DefaultButtons, _showOnly);
  // These cases override the button states set above, so they must stay after them. A worn symbol,
  // for example, keeps its decompose button visible but disabled if the feature is unlocked.
  if (_showOnly) {
    SafeActive(std::array{_btn_Compose, _btn_Decompose, _btn_DecomposeLocked, _btn_UnEquip, _btn_Sell}, false);
  } else if (isSymbol) {
    const bool unlocked = GameTable_EnvVars::GetVarBool(eGameEnvVar::GAME_SYMBOL_DECOM_UNLOCK);
    SafeActive(_btn_Decompose, unlocked);
    SafeActive(_btn_DecomposeLocked, !unlocked);
  } else {
    SafeActive(std::array{_btn_Decompose, _btn_DecomposeLocked}, false);
  }
  // A rune with no id of its own is not an owned one: it cannot be sold, and it gets the default
  // buttons even when show-only is off.
  if (_curItem->uniqueID != kNoID) {
    // Show-only keeps selling out of reach, whoever owns the rune.
    SafeActive(_btn_Sell, !_showOnly);
  } else {
    SafeActive(_btn_Sell, false);
    SafeActive(_root_DefaultButtons, true);
  }
}

// The combine screen is handed this popup's Refresh rather than the opener's callback, so a rune
// spent there closes this popup on the redraw.
void UIPopup_ItemInfoRune::OnClickCompose() {
  const Callback<> redraw = {this, &UIPopup_ItemInfoRune::Refresh};
  if (IsSymbol()) {
    if (const auto screen = Qv::Utils::OpenScreen<UIPopup_RuneCombine_Symbol>()) screen->Init(_curItem, redraw);
  } else if (const auto screen = Qv::Utils::OpenScreen<UIPopup_RuneCombine_Glyph>()) {
    screen->Init(_curItem, redraw);
  }
}

void UIPopup_ItemInfoRune::OnClickDecompose() {
  const auto row = RuneRow();
  if (!row) return;
  const eCostType::e gives = GameTable_EnvVars::GetVarCostType(eGameEnvVar::GAME_SYMBOL_DECOM_COST, eCostType::DEFAULT);
  Ask("GameText_Decom_Rune", gives, row->decompItemCount,
      {this, [this] {
         // The flag is tested when the player confirms, not when the question opens, because
         // another request may have started in between.
         if (_isWaitResponse) return;
         _isWaitResponse = true;
         UserDataManager::MyUserData()->RequestRuneDecomp(
             {_curItem->uniqueID}, {this, [this](Ptr<ServerResponse_RandomBox> reply) {
                                      _isWaitResponse = false;
                                      ShowRandomBoxResultAndClose(reply, "GameText_Decom_Complete");
                                    }});
       }});
}

void UIPopup_ItemInfoRune::OnClickDecomposeLocked() {
  if (const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set("UI_Text_Unlock_Contents");
}

void UIPopup_ItemInfoRune::OnClickUnequip() {
  const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>();
  if (!notice) return;
  // Sends a null rune for the socket that holds this one. The socket is the rune's position in its
  // owner's list: with ids 7, 4, 9 and this rune being 9, index 2 is released. A symbol's owner is
  // a character, a glyph's a piece of equipment.
  const auto release = [this] {
    if (_isWaitResponse) return;
    const Ptr<FullUserData> me = UserDataManager::MyUserData();
    const Callback<eServerResult::e> done = {this, &UIPopup_ItemInfoRune::OnUnequipped};
    if (IsSymbol()) {
      const auto character = me->GetActorData(_curItem->ownerUniqueID);
      if (!character) return;
      const auto found = std::ranges::find(character->rune, _curItem->uniqueID);
      if (found == character->rune.end()) return;
      // Raised only after both lookups succeed; an early return with the flag up would block later
      // requests, since no reply would come to lower it.
      _isWaitResponse = true;
      me->RequestRuneEquip(nullptr, character, static_cast<int>(found - character->rune.begin()), done);
    } else {
      const auto piece = me->FindEquipmentItemState(_curItem->ownerUniqueID);
      if (!piece) return;
      const auto found = std::ranges::find(piece->rune, _curItem->uniqueID);
      if (found == piece->rune.end()) return;
      _isWaitResponse = true;
      me->RequestRuneEquip(nullptr, piece, static_cast<int>(found - piece->rune.begin()), done);
    }
  };
  notice->Set(IsSymbol() ? "Item_Symbol_Text_Lift" : "Item_Emblem_Text_Lift", "Cmn_Yes_Btn", "Cmn_No_Btn",
              {this, release}, nullptr);
}

// The opener is redrawn whatever the result, but a refused release leaves the popup open.
void UIPopup_ItemInfoRune::OnUnequipped(eServerResult::e eResult) {
  _isWaitResponse = false;
  _onRefresh();
  if (eResult == eServerResult::OK_Success) ClosePopup();
}

void UIPopup_ItemInfoRune::OnClickSell() {
  const auto row = RuneRow();
  if (!row) return;
  // The price grows with grade: a base of 100, a grade value of 50 and grade 3 give 250. The cast
  // widens the product to 64 bits before multiplying.
  const int64_t price =
      row->sellPrice + int64_t(GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_SYMBOL_GRADE_SELL_VALUE)) * row->grade;
  Ask(IsSymbol() ? "Item_Symbol_Sell" : "Item_Emblem_Sell", row->sellPriceType, price,
      {this, [this] {
         if (_isWaitResponse) return;
         _isWaitResponse = true;
         UserDataManager::MyUserData()->RequestSell({}, {}, {}, {_curItem->uniqueID},
                                                    {this, [this](Ptr<ServerResponse_RandomBox> reply) {
                                                       _isWaitResponse = false;
                                                       ShowRandomBoxResultAndClose(reply, "GameText_Sell_Complete");
                                                     }});
       }});
}

// Shared end of selling and breaking down. A missing or failed reply returns early, leaving the
// popup open and the opener undrawn; on success the popup closes even if the result window could
// not be opened.
void UIPopup_ItemInfoRune::ShowRandomBoxResultAndClose(const Ptr<ServerResponse_RandomBox>& pReply,
                                                       const std::string& szTitle) {
  if (!pReply || !pReply->IsSuccess()) return;
  if (const auto result = QvUIManager::OpenPopup<UIPopup_RandomBoxResult>())
    result->OnOpen(pReply->rewards, szTitle, true);
  _onRefresh();
  ClosePopup();
}
