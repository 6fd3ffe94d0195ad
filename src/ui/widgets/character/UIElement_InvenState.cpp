/*
 * Shows how full the item or character inventory is and leads the player through buying more item
 * slots. Three events drive Refresh while the component is enabled, and it reads both numbers from
 * the last user snapshot. A click on the button first checks the expansion level, then asks for
 * confirmation, and only a confirmed purchase sends the request. The reply ends the waiting state
 * and redraws the count.
 */
#include "ui/widgets/character/UIElement_InvenState.h"

#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_UserFull.h"
#include "ui/screens/store/rubyDiaLogic.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(UIElement_InvenState)

using namespace Drawing;

void UIElement_InvenState::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _invenState);
  OPTIONAL_FIELDS(f, _isActorInven, _invenExpand);
  METHODS(f, OnClickInvenExpand);
}

void UIElement_InvenState::OnWake() {
  // The button is optional, so a display without one shows the count alone.
  if (_invenExpand) _invenExpand->onClick.Add(this, &UIElement_InvenState::OnClickInvenExpand);
}

void UIElement_InvenState::OnEnable() {
  FullUserData::onActorListUpdated.Add(this, &UIElement_InvenState::Refresh);
  FullUserData::onInvenStateUpdated.Add(this, &UIElement_InvenState::Refresh);
  // The count is read from the last snapshot, which a reply rebuilds only after the lists have announced themselves.
  if (const auto me = UserDataManager::MyUserData()) me->onUserDataRefreshed.Add(this, &UIElement_InvenState::Refresh);
  Refresh();
}

void UIElement_InvenState::OnDisable() {
  FullUserData::onActorListUpdated.Remove(this, &UIElement_InvenState::Refresh);
  FullUserData::onInvenStateUpdated.Remove(this, &UIElement_InvenState::Refresh);
  if (const auto me = UserDataManager::MyUserData())
    me->onUserDataRefreshed.Remove(this, &UIElement_InvenState::Refresh);
}

void UIElement_InvenState::Refresh() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ptr<ServerData_UserFull> last = me ? me->LastUserData() : nullptr;
  // Without a snapshot the text already on display stays as it is.
  if (!last) return;
  const int used = last->GetUsingInventoryCount(_isActorInven);
  const int most = last->GetMaxInventoryCount(_isActorInven);
  // With 100 slots, 101 used is drawn in red, exactly 100 in amber and 99 in the plain colour.
  const char* format = used > most    ? "<color=#FF0000>{0:N0}</color> / {1:N0}"
                       : used == most ? "<color=#FAB800>{0:N0}</color> / {1:N0}"
                                      : "{0:N0} / {1:N0}";
  SafeSetText(_invenState, Format(format, used, most));
}

int UIElement_InvenState::GetCurInvenLv() const {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me || !me->SlotState()) return 0;
  return _isActorInven ? me->SlotState()->charLv : me->SlotState()->inventoryLv;
}

void UIElement_InvenState::OnClickInvenExpand() {
  if (_isActorInven) return;
  // At the highest level the player gets a notice instead of the purchase dialog.
  if (GetCurInvenLv() >= GameTable_EnvVars::GetVarInt(eGameEnvVar::INVEN_COUNT_MAX_LEVEL)) {
    return rubyDiaLogic::PopupNotice("UI_Text_Full_Slot");
  }
  rubyDiaLogic::ExpandInventory(Localised("UI_Inventory_Slot_Add"),
                                {this, &UIElement_InvenState::OnClickExpandInventory});
}

void UIElement_InvenState::OnClickExpandInventory() {
  // A second confirmation before the answer would pay twice.
  if (_isRequestProc) return;
  _isRequestProc = true;
  UserDataManager::MyUserData()->RequestExpandInventory(
      _isActorInven ? eExpandInvenType::Character : eExpandInvenType::Item, {this, &UIElement_InvenState::OnResult});
}

void UIElement_InvenState::OnResult(eServerResult::e) {
  // Cleared whatever the result, because a failed request would otherwise block further purchases.
  _isRequestProc = false;
  Refresh();
}
