/*
 * Draws one rune socket and handles taps on it, leaving what differs between owners to derived
 * classes. Set stores the rune, its slot and the view mode, then Refresh derives the visible parts
 * from them. Taps lead to an override, the rune's info or the derived picker. Releasing goes from
 * a notice to the derived Request_UnEquip, which can use RequestRelease to find the socket, and
 * ends in OnReleased.
 */
#include "ui/widgets/character/UIElement_RuneSlot.h"

#include "battle/world/GameManager.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ItemRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/character/UIPopup_RuneCombine.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"

using namespace Drawing;
using Qv::UIUtils::SafeAddClickEvent;

namespace {

/// A glyph combines on its own screen, a symbol on another.
template <class Screen>
void OpenCombine(const Ptr<ServerData_Item_Rune>& rune, Callback<> onRefresh) {
  // If the screen can't be opened, the refresh callback is dropped and nothing happens.
  if (const auto screen = Qv::Utils::OpenScreen<Screen>()) screen->Init(rune, std::move(onRefresh));
}

}  // namespace

DEFINE_COMPONENT(UIElement_RuneSlot)

void UIElement_RuneSlot::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _runeSlot);
  OPTIONAL_FIELDS(f, _root_Info, _root_RuneDesc, _root_EmptySlot, _root_Locked, _btn_Reinforce, _btn_Change,
                  _btn_Release, _focused);
}

void UIElement_RuneSlot::OnWake() {
  SafeAddClickEvent(_btn_Reinforce, {this, &UIElement_RuneSlot::OnClickReinforce});
  SafeAddClickEvent(_btn_Change, {this, [this] { OnClickChange(); }});
  SafeAddClickEvent(_btn_Release, {this, &UIElement_RuneSlot::OnClickRelease});
}

void UIElement_RuneSlot::Set(Ptr<ServerData_Item_Rune> pRune, int nSlot, bool bIgnoreClick) {
  _curItem = std::move(pRune);
  _slotIndex = nSlot;
  _bIgnoreClick = bIgnoreClick;
  Refresh();
}

Ptr<GameItemData_Rune> UIElement_RuneSlot::RuneRow() const {
  if (!_curItem) return nullptr;
  // May be null when the socket is empty or the table yields no rune row, so callers check it.
  return GameTable_Item::Instance()->FindItemData(eItemType::RUNE, _curItem->tId, false).As<GameItemData_Rune>();
}

bool UIElement_RuneSlot::IsSymbol() const {
  const auto row = RuneRow();
  return row && row->IsActorRune();
}

void UIElement_RuneSlot::Refresh() {
  SafeActive(_root_Info, true);
  SafeActive(_root_RuneDesc, _curItem != nullptr);
  SafeActive(_root_EmptySlot, _curItem == nullptr);
  // A refresh ends the locked look, so SetLocked has to be called after Set, not before.
  SafeActive(_root_Locked, false);
  SafeActive(_btn_Reinforce, false);
  if (_curItem) {
    const auto row = RuneRow();
    SafeSetInteractable(_btn_Reinforce, row && !row->upgradeTargetTid.empty());
  }
  SafeActive(_btn_Release, _curItem != nullptr);
  using Click = UIList_Slot_ItemRune::ClickCallback;
  const char* viewOnly = HoldsSymbols() ? "View Mode" : "view mode.";
  // In view mode the tap only writes a log line. OnClickSlot isn't reached, so an overriding click
  // event doesn't run either.
  const Click click =
      _bIgnoreClick
          ? Click(this,
                  [viewOnly](Ref<UIList_Slot_ItemRune>) { Qv::QvDebug::PrintLog(Qv::eMessageType::None, viewOnly); })
          : Click(this, &UIElement_RuneSlot::OnClickSlot);
  _runeSlot->Init(_curItem, click, HoldsSymbols(), _slotIndex);
}

void UIElement_RuneSlot::SetLocked() {
  SafeActive(std::array{_root_Info, _root_EmptySlot}, false);
  SafeActive(_root_Locked, true);
}

// The scene object itself holds the locked state; a socket without that object reports unlocked.
bool UIElement_RuneSlot::IsLocked() const { return _root_Locked && _root_Locked->IsActiveSelf(); }

void UIElement_RuneSlot::SetFocused(bool bFocused) { SafeActive(_focused, bFocused); }

template <class Owner>
bool UIElement_RuneSlot::RequestRelease(const Ptr<Owner>& pOwner, Callback<eServerResult::e> pOnResult) const {
  if (!pOwner || !_curItem) return false;
  const auto& sockets = pOwner->rune;
  // The rune is looked up by its unique id, and its position becomes the socket number. With ids
  // 7, 9 and 4 in the sockets, rune 9 gives index 1.
  const auto found = std::ranges::find(sockets, _curItem->uniqueID);
  if (found == sockets.end()) return false;
  // The null rune stands for emptying the socket.
  UserDataManager::MyUserData()->RequestRuneEquip(nullptr, pOwner, static_cast<int>(found - sockets.begin()),
                                                  std::move(pOnResult));
  return true;
}

// The template body lives in this source file, so the owner types used by other files must be
// instantiated here.
template bool UIElement_RuneSlot::RequestRelease(const Ptr<ServerData_Actor_Client>&, Callback<eServerResult::e>) const;
template bool UIElement_RuneSlot::RequestRelease(const Ptr<ServerData_Item_Equip>&, Callback<eServerResult::e>) const;

void UIElement_RuneSlot::OnClickSlot(Ref<UIList_Slot_ItemRune> pSlot) {
  // Order matters: an override wins over everything, a filled socket shows its rune, and only an
  // empty one opens the picker.
  if (_onClickEvent) return _onClickEvent(this);
  if (_curItem) return GameManager::OnShowCommonInfo(pSlot);
  OnClickSet();
}

void UIElement_RuneSlot::OnClickReinforce() {
  const auto row = RuneRow();
  // A rune without an upgrade target has nothing to combine into.
  if (!row || row->upgradeTargetTid.empty()) return;
  const Callback<> redraw = {this, &UIElement_RuneSlot::Refresh};
  if (row->IsActorRune()) return OpenCombine<UIPopup_RuneCombine_Symbol>(_curItem, redraw);
  OpenCombine<UIPopup_RuneCombine_Glyph>(_curItem, redraw);
}

void UIElement_RuneSlot::OnClickRelease() {
  if (!_curItem) return;
  const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>();
  if (!notice) return;
  const auto release = [this] {
    // Checked on the answer, not on opening the notice, so confirming again while a reply is
    // pending sends no second request.
    if (_isWaitResponse) return;
    // A false return means nothing was sent and no reply will come, so the flag stays clear and
    // the player can try again.
    _isWaitResponse = Request_UnEquip({this, &UIElement_RuneSlot::OnReleased});
  };
  notice->Set(IsSymbol() ? "Item_Symbol_Text_Lift" : "Item_Emblem_Text_Lift", "Cmn_Yes_Btn", "Cmn_No_Btn",
              {this, release}, nullptr);
}

void UIElement_RuneSlot::OnReleased(eServerResult::e eResult) {
  // Cleared on failure too, or the release button would stop working after one refused request.
  _isWaitResponse = false;
  if (eResult == eServerResult::OK_Success) Refresh();
}
