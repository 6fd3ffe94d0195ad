/*
 * Lets the player compare the piece worn in one slot with a piece picked from a list, then equip,
 * swap or remove it. The state is the wearer, the current slot and the pick; taps change it and
 * call Refresh, which redraws the whole popup from it. Init must supply the wearer and slot before
 * there is anything to draw. Equipping and removing go to the server under one shared wait flag,
 * and a successful answer clears the pick, tells the opener what the slot holds and redraws. The
 * equipment tutorial restricts some of the taps.
 */
#include "ui/screens/character/UIPopup_ChangeEquipment.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "net/Price.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIFeature_ActorInfo.h"
#include "ui/widgets/lists/ItemLists.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/slots/TutorialReports.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/status/UIElement_CharStatus.h"

using namespace Drawing;
using Qv::QvUIManager;
using Qv::UIUtils::SafeAddClickEvent;

namespace {

// Marks a stat row that has nothing to show; ShowStat hides rows of this type.
constexpr eActorStatParam::e kNoStat = eActorStatParam::Max;

Ptr<GameItemData_Equipment> RowOf(const Ptr<ServerData_Item_Equip>& piece) {
  // An empty slot has no row, so callers must test the result before they read from it.
  if (!piece) return nullptr;
  return GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, piece->tId, false).As<GameItemData_Equipment>();
}

float StatOf(const Ptr<GameItemData_Equipment>& row, eActorStatParam::e type, uint8_t level) {
  // A missing piece counts as 0, which makes a new piece in an empty slot read as a gain of its
  // full value.
  return row ? row->GetStatByLevel(type, level) : 0;
}

/// A row without a stat is left out of sight as well as emptied.
void ShowStat(Ref<UIElement_CharStatChanges> row, eActorStatParam::e type, float current, float next) {
  row->SetConst(type, current, next);
  SafeActive(row->Object(), type != kNoStat);
}

bool EquipmentTutorialPending() { return IsTutorialPending(eTutorialSequence::Character_Equipment); }

/// The exclusive-stat row that fits: the one for a stat that applies to this character, or the other.
Ref<UIElement_CharStatChanges> ShowExclusiveRow(const Ptr<GameItemData_Equipment>& row, const std::string& characterTid,
                                                Ref<UIElement_CharStatChanges> applies,
                                                Ref<UIElement_CharStatChanges> doesNot) {
  // At most one of the two rows is visible afterwards. A result that is not null also promises
  // that `row` and its `exclusiveStat` exist, and the callers read both without a further test.
  // The result can be null for a fitting stat too, as the row widgets are optional fields.
  const bool hasExclusive = row && !row->exclusive.empty() && row->exclusiveStat;
  const bool fits = hasExclusive && row->exclusive == characterTid;
  SafeActive(applies, hasExclusive && fits);
  SafeActive(doesNot, hasExclusive && !fits);
  if (!hasExclusive) return nullptr;
  return fits ? applies : doesNot;
}

}  // namespace

DEFINE_COMPONENT(UIPopup_ChangeEquipment)

void UIPopup_ChangeEquipment::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _curActorInfo, _equipSlotList, _curEquip, _changeEquip, _currStatChanges, _nextStatChanges, _btn_Equip,
         _btn_Change, _btn_Unequip, _equipList);
  OPTIONAL_FIELDS(f, _equipDisabled_SubWpn, _equipDisabled_Glove, _equipDisabled_Acc, _currStatChanges_Prob_Act,
                  _currStatChanges_Prob_Dis, _nextStatChanges_Prob_Act, _nextStatChanges_Prob_Dis, _changeCost,
                  _topBlock);
  METHODS(f, OnClickEquipped);
}

void UIPopup_ChangeEquipment::OnAwake() {
  // These settings are made once here; Refresh resets only the category, element and ignore
  // filters, so these must not depend on the slot or the wearer.
  _equipList->ShowState().inEquiped = eListShow::Ignore;
  _equipList->ShowState().excludeOnlyExp = eListShow::Ignore;
  _equipList->ShowState().defaultEquips = eListShow::Show;
  _equipList->Init({this, [this](Ptr<ServerData_Item_Equip> piece) { OnClickEquipItem(piece); }});
  _equipList->onRefresh = {this, &UIPopup_ChangeEquipment::OnListRefresh};
  // The lambdas pick the overload without a parameter, which acts on the pick; the list's callback
  // above uses the one that takes a piece. Equip and change share a handler because it looks for
  // itself whether the slot is occupied.
  SafeAddClickEvent(_btn_Equip, {this, [this] { OnClickEquipItem(); }});
  SafeAddClickEvent(_btn_Change, {this, [this] { OnClickEquipItem(); }});
  SafeAddClickEvent(_btn_Unequip, {this, &UIPopup_ChangeEquipment::OnClickUnequipItem});
  SafeAddClickEvent(_equipDisabled_SubWpn, {this, &UIPopup_ChangeEquipment::OnClickDisabledSubWpn});
  SafeAddClickEvent(_equipDisabled_Glove, {this, &UIPopup_ChangeEquipment::OnClickDisabledGlove});
  SafeAddClickEvent(_equipDisabled_Acc, {this, &UIPopup_ChangeEquipment::OnClickDisabledAccessory});
  SafeActive(_topBlock, EquipmentTutorialPending());
}

void UIPopup_ChangeEquipment::OnOpen() {
  // Paired with the removal in OnClose, so that a closed popup no longer redraws when the actor
  // list changes.
  FullUserData::onActorListUpdated.Add(this, &UIPopup_ChangeEquipment::Refresh);
  // Evaluated again at each opening, since the lesson may have been finished since OnAwake.
  SafeActive(_topBlock, EquipmentTutorialPending());
  ReportToTutorial(eTutorialSequence::Character_Equipment, {eTutorialCondition::Enter_Character_Equipment_Done});
}

void UIPopup_ChangeEquipment::OnClose() {
  // Leaving counts for the level-up lesson only once the equipment lesson is no longer pending.
  if (!EquipmentTutorialPending()) {
    ReportToTutorial(eTutorialSequence::Character_LevelUp, {eTutorialCondition::Exit_Character_Equipment});
  }
  FullUserData::onActorListUpdated.RemoveAll(this);
}

void UIPopup_ChangeEquipment::Init(Ptr<ServerData_Actor_Client> pActor, eActorEquipSlot::e eSlot,
                                   RefreshCallback pOnRefresh) {
  // The whole state is replaced before Refresh reads it. The old pick is dropped because it was
  // made for the previous wearer or slot. `pActor` must not be null: its `charTid` is read below
  // without a test.
  _curSlot = eSlot;
  _currentActorData = std::move(pActor);
  _onRefresh = std::move(pOnRefresh);
  _changeEquipData = nullptr;
  const auto row = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(_currentActorData->charTid, false);
  // Without a table row the illustration falls back to no offset and a scale of one.
  _curActorInfo->Set(_currentActorData, Vector2::Zero(), row ? row->lobbySoloSpineAniOffset[0] : Vector2::Zero(),
                     row ? row->lobbySoloSpineAniOffsetScale[0] : Vector2::One());
  _equipList->SetCurActor(_currentActorData);
  // The screen is kept between openings, and another wearer's or slot's pieces begin at the top.
  _equipList->GetScrollView()->ScrollTo(0);
  Refresh();
}

void UIPopup_ChangeEquipment::SetActorTableData(const Ptr<ActorTableData_PC>& pRow) {
  if (!pRow) return;
  // Changes the illustration alone; the wearer, the slots and the stats stay those given to Init.
  _curActorInfo->Refresh_Illust(pRow, Vector2::Zero(), pRow->lobbySoloSpineAniOffset[0],
                                pRow->lobbySoloSpineAniOffsetScale[0]);
}

void UIPopup_ChangeEquipment::Refresh() {
  // Before Init there is no wearer and the slot is still Max, which would be out of range for the
  // lookups below.
  if (!_currentActorData || _curSlot >= eActorEquipSlot::Max) return;
  const std::string& tid = _currentActorData->charTid;
  const Ptr<ServerData_Item_Equip> current = _currentActorData->GetEquipItem(_curSlot);
  _curEquip->Init(current);
  _curEquip->SetEquipGrade(current);
  _changeEquip->SetBasicSlot();
  _changeEquip->Init(_changeEquipData);
  _changeEquip->SetEquipGrade(_changeEquipData);
  _curEquip->SetExclusiveGlow(tid);
  _changeEquip->SetExclusiveGlow(tid);

  for (int i = 0; i < std::ssize(_equipSlotList); ++i) {
    // The position in `_equipSlotList` is used as the slot number, so the widgets must be in the
    // order of eActorEquipSlot. OnClickEquipSlot relies on the same order to turn a widget back
    // into a slot.
    const Ptr<ServerData_Item_Equip> worn = _currentActorData->GetEquipItem(i);
    _equipSlotList[i]->Init(worn, {this, &UIPopup_ChangeEquipment::OnClickEquipSlot});
    _equipSlotList[i]->SetEquipGrade(worn);
    _equipSlotList[i]->SetExclusiveGlow(tid);
    _equipSlotList[i]->SetFocus(i == _curSlot);
  }

  auto& filter = _equipList->ShowState();
  // Categories are all switched off first, then the current slot's alone is switched on; without
  // the reset the categories of slots visited earlier would stay listed.
  filter.ResetShowCategory(false);
  filter.showCategory.at(_curSlot) = true;
  const auto listed = GameTable_PCActorList::Instance()->FindDataByActorTid(tid);
  // A character with no entry in the actor list gets every element. For one with an entry all
  // elements start off and its own is switched on below.
  filter.ResetShowElement(!listed);
  if (listed) {
    const int element = listed->GetElementType(_currentActorData->uniqueID);
    if (element >= 0 && element < std::ssize(filter.showElement)) filter.showElement.at(element) = true;
  }
  // The worn piece is already on show as the current one, so the list leaves it out. The reset
  // matters too: it frees the piece that was left out for the previous slot.
  filter.ResetAndAddIgnoreData(current);
  _equipList->Refresh();

  ShowCurrentStats(current);
  _equipList->SetFocus(_changeEquipData, true, true);
  ShowNextStats(current);
  ShowButtons(current != nullptr);

  for (const auto& [blocker, level] :
       {std::pair{_equipDisabled_SubWpn, eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_SUB_WEAPON},
        {_equipDisabled_Glove, eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_GLOVES},
        {_equipDisabled_Acc, eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_ACC}}) {
    // The blocker covers its slot while the account level is below the requirement: with a
    // requirement of 10 it shows at level 9 and is gone at 10.
    SafeActive(blocker, UserDataManager::MyUserData()->UserLevel() < GameTable_EnvVars::GetVarInt(level));
  }
}

void UIPopup_ChangeEquipment::ShowCurrentStats(const Ptr<ServerData_Item_Equip>& current) {
  const auto row = RowOf(current);
  const uint8_t level = current ? current->GetCurLevel() : 0;
  for (int k = 0; k < std::ssize(_currStatChanges); ++k) {
    // The widget rows are fixed in number, the stats of a piece are not: with four rows and two
    // stats, the last two rows are hidden. The -1 fills the place of the next value, as this
    // column compares nothing.
    if (row && k < std::ssize(row->stats)) {
      const eActorStatParam::e type = row->stats[k].statType;
      ShowStat(_currStatChanges[k], type, row->GetStatByLevel(type, level), -1);
    } else {
      ShowStat(_currStatChanges[k], kNoStat, 0, -1);
    }
  }
  const auto exclusive =
      ShowExclusiveRow(row, _currentActorData->charTid, _currStatChanges_Prob_Act, _currStatChanges_Prob_Dis);
  if (exclusive) exclusive->SetConst(row->exclusiveStat->statType, row->exclusiveStat->statValue, -1);
}

void UIPopup_ChangeEquipment::ShowNextStats(const Ptr<ServerData_Item_Equip>& current) {
  const auto now = RowOf(current);
  const auto next = RowOf(_changeEquipData);
  const uint8_t level = current ? current->GetCurLevel() : 0;
  const uint8_t nextLevel = _changeEquipData ? _changeEquipData->GetCurLevel() : 0;
  for (int k = 0; k < std::ssize(_nextStatChanges); ++k) {
    const bool has = next && k < std::ssize(next->stats);
    const eActorStatParam::e type = has ? next->stats[k].statType : kNoStat;
    const float nextValue = has ? next->GetStatByLevel(type, nextLevel) : 0;
    // The rows follow the stats of the picked piece, and the worn piece is asked for the same stat
    // by type, not by position. Each value is taken at its own piece's level. A stat that only the
    // worn piece has gets no row here, and with no pick every row is hidden.
    ShowStat(_nextStatChanges[k], type, StatOf(now, type, level), nextValue);
  }
  const auto exclusive =
      ShowExclusiveRow(next, _currentActorData->charTid, _nextStatChanges_Prob_Act, _nextStatChanges_Prob_Dis);
  if (!exclusive) return;
  // Nothing to compare with reads as a rise from nothing, not as a value of -1.
  float currentValue = 0;
  // The worn piece's exclusive value counts only when it applies to this wearer and is the same
  // stat. Then 5 against 8 shows as 5 to 8; with a different stat, or one made for another
  // character, it shows as 0 to 8.
  if (now && now->exclusiveStat && now->exclusive == _currentActorData->charTid &&
      now->exclusiveStat->statType == next->exclusiveStat->statType) {
    currentValue = now->exclusiveStat->statValue;
  }
  exclusive->SetConst(next->exclusiveStat->statType, currentValue, next->exclusiveStat->statValue);
}

void UIPopup_ChangeEquipment::ShowButtons(bool isWorn) {
  // One of the three buttons shows at a time: change for a pick over a worn piece, equip for a
  // pick into an empty slot, unequip with no pick. Unequip stays visible on an empty slot but
  // cannot be pressed.
  if (_changeEquipData) {
    SafeActive(_btn_Unequip, false);
    SafeActive(_btn_Change, isWorn);
    SafeActive(_btn_Equip, !isWorn);
  } else {
    // With nothing picked the equip and change buttons have nothing to do.
    SafeActive(_btn_Unequip, true);
    SafeActive(_btn_Change, false);
    SafeActive(_btn_Equip, false);
  }
  SafeSetInteractable(_btn_Unequip, isWorn);
  if (_changeCost) {
    // This price is built for its currency alone, hence the amount of 0. The amount shown is the
    // lift value when a piece is worn and 0 for an empty slot.
    const Price lift = Price::InMoneyOf(eGameEnvVar::GAME_EQUIPMENT_LIFT_TYPE, 0);
    _changeCost->SetMoney(lift.type, isWorn ? GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_EQUIPMENT_LIFT_VALUE) : 0,
                          true);
  }
}

void UIPopup_ChangeEquipment::OnListRefresh() {
  // Refresh sets the glow on the popup's own slots; the list's slots get theirs here, after the
  // list has refreshed. The wearer can still be unset at this point, and an empty id stands in for
  // it.
  for (const Ref<UIList_Slot_ItemEquip> slot : _equipList->ActivatedSlotList()) {
    slot->SetExclusiveGlow(_currentActorData ? _currentActorData->charTid : std::string());
  }
}

void UIPopup_ChangeEquipment::OnClickEquipSlot(Ref<UIList_Slot_ItemEquip> pSlot) {
  // A tap on the slot already in focus changes nothing and so keeps the pick.
  if (pSlot->IsFocused()) return;
  const auto found = std::ranges::find(_equipSlotList, pSlot);
  if (found == _equipSlotList.end()) return;
  _curSlot = eActorEquipSlot::e(found - _equipSlotList.begin());
  // The pick belonged to the slot just left and must not be compared with, or sent for, the new
  // one.
  _changeEquipData = nullptr;
  Refresh();
}

void UIPopup_ChangeEquipment::OnClickEquipItem(Ptr<ServerData_Item_Equip> pItem) {
  // The first tap picks a piece. A tap while something is picked clears the pick, whichever piece
  // was tapped, so moving to another piece takes two taps. While the equipment tutorial is pending
  // the pick cannot be cleared this way.
  if (!_changeEquipData) {
    _changeEquipData = std::move(pItem);
  } else if (!EquipmentTutorialPending()) {
    _changeEquipData = nullptr;
  }
  Refresh();
}

void UIPopup_ChangeEquipment::OnClickEquipItem() {
  if (!_changeEquipData || _isWaitResponse) return;
  const auto row = GameTable_Item::Instance()->FindItemData(_changeEquipData->tId, false).As<GameItemData_Equipment>();
  if (!row || row->equipSlot >= eActorEquipSlot::Max) return;
  // The slot to fill comes from the piece's own table row, not from `_curSlot`, and is checked
  // against Max because it indexes the wearer's equipment below.
  const eActorEquipSlot::e slot = row->equipSlot;
  const int64_t piece = _changeEquipData->uniqueID;
  // Slot and piece id are copied because the callback may run much later, from the confirmation,
  // when the pick may have changed. The wait flag is tested again inside for the same reason:
  // another request may have started in the meantime.
  const Callback<> send = {this, [this, slot, piece] {
                             if (_isWaitResponse) return;
                             _isWaitResponse = true;
                             UserDataManager::MyUserData()->RequestActorEquipmentSet(
                                 _currentActorData, slot, piece, {this, &UIPopup_ChangeEquipment::OnServerResult});
                           }};
  // Ahead of the call, so that the lesson's record reaches the server first.
  ReportToTutorial(eTutorialSequence::Character_Equipment,
                   {eTutorialCondition::Character_Equip_Weapon, eTutorialCondition::Character_Equip_Weapon_Done});
  // An empty slot sends at once; replacing a worn piece asks the player first and sends on yes.
  if (_currentActorData->equipment.at(slot) == kNoID) {
    send();
  } else {
    ShowUnEquipMessage("Item_Equipment_Text_Change", send);
  }
}

void UIPopup_ChangeEquipment::ShowUnEquipMessage(const std::string& szKey, Callback<> pAction) {
  // If the notice cannot be opened, the action is dropped, not run unconfirmed.
  if (const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>()) {
    notice->Set(szKey, "Cmn_Yes_Btn", "Cmn_No_Btn", std::move(pAction), nullptr);
  }
}

void UIPopup_ChangeEquipment::SendUnequip() {
  if (_isWaitResponse) return;
  // Raised before the request goes out, since OnServerResult is what lowers it. Equipping uses the
  // same flag, so a removal and a change cannot be under way together.
  _isWaitResponse = true;
  // The id kNoID in place of a piece asks for the slot to be emptied.
  UserDataManager::MyUserData()->RequestActorEquipmentSet(_currentActorData, _curSlot, kNoID,
                                                          {this, &UIPopup_ChangeEquipment::OnServerResult});
}

void UIPopup_ChangeEquipment::OnClickUnequipItem() {
  // Matches ShowButtons, which offers this button only while nothing is picked.
  if (_changeEquipData) return;
  // During the equipment lesson the piece has to stay on, so the tap is ignored.
  if (TutorialManager::IsProgressingSequence() &&
      TutorialManager::Instance()->CurSequence() == eTutorialSequence::Character_Equipment) {
    return;
  }
  ShowUnEquipMessage("GameText_RemoveEquipment", {this, &UIPopup_ChangeEquipment::SendUnequip});
}

void UIPopup_ChangeEquipment::OnClickEquipped() {
  if (!_changeEquipData) return;
  ShowUnEquipMessage("Item_Equipment_Text_Lift", {this, &UIPopup_ChangeEquipment::SendUnequip});
}

void UIPopup_ChangeEquipment::OnServerResult(eServerResult::e eResult) {
  // Lowered before the result is examined, or a failed request would block every later one. After
  // a failure the pick is kept, so the player can try again.
  _isWaitResponse = false;
  if (eResult != eServerResult::OK_Success) return;
  _changeEquipData = nullptr;
  // The slot's id is looked up again, so the opener hears the state after the change; the pick is
  // cleared before Refresh so that the redraw starts without it.
  _onRefresh(UserDataManager::MyUserData()->FindEquipmentItemState(_currentActorData->equipment.at(_curSlot)));
  Refresh();
}

void UIPopup_ChangeEquipment::OnClickDisabledSubWpn() {
  ShowDisableContentMessage(Localised("GameErr_Unopened_Equipment_Slot", Localised("UI_Glove"),
                                      GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_SUB_WEAPON)),
                            -1);
}

void UIPopup_ChangeEquipment::OnClickDisabledGlove() {
  ShowDisableContentMessage(Localised("GameErr_Unopened_Equipment_Slot", Localised("UI_Boots"),
                                      GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_GLOVES)),
                            -1);
}

void UIPopup_ChangeEquipment::OnClickDisabledAccessory() {
  ShowDisableContentMessage(Localised("GameErr_Unopened_Equipment_Slot", Localised("UI_Accessories"),
                                      GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_ACC)),
                            -1);
}

void UIPopup_ChangeEquipment::ShowDisableContentMessage(const std::string& szMessage, int nLevel) {
  // A level of 0 or more means `szMessage` is a key to be localised with that level. A negative
  // one means the text is finished: the three callers above have already put their level in and
  // pass -1, which avoids localising it twice.
  const std::string text = nLevel >= 0 ? Localised(szMessage, nLevel) : szMessage;
  if (const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set(text);
}
