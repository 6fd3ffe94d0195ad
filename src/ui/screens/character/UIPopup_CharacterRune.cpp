/*
 * Shows the runes in a character's sockets and applies the buttons to the focused one. The focused
 * index is shared by the slots, the detail panel, the picker, the release and the combine screen.
 * Refresh redraws everything from the character's sockets and the player's runes. The picker and
 * the combine screen receive it as their callback, while a release calls it once the server has
 * agreed.
 */
#include "ui/screens/character/UIPopup_CharacterRune.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/lobby/home/Headline.h"
#include "ui/screens/character/UIPopup_CharacterRuneSet.h"
#include "ui/screens/character/UIPopup_RuneCombine.h"
#include "ui/screens/character/UIPopup_RuneCreate.h"
#include "ui/screens/character/UIPopup_RuneSet.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIElement_RuneSlotActor.h"
#include "ui/widgets/character/UIFeature_ActorInfo.h"
#include "ui/widgets/character/UIList_CharCard.h"
#include "ui/widgets/slots/TutorialReports.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"

using namespace Drawing;
using Qv::QvUIManager;
using Qv::UIUtils::SafeAddClickEvent;

DEFINE_COMPONENT(UIPopup_CharacterRune)

void UIPopup_CharacterRune::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _curActorInfo, _equipedRunes, _equipedRunesDetail, _setEffectDest, _btn_Equip, _btn_Change, _btn_Release);
  OPTIONAL_FIELDS(f, _curActorCard, _setEffectColorOn, _set5EffectColorOn, _setEffectColorOff, _btn_Combine,
                  _btn_Create, _btn_Create_Locked, _btn_SetInfo);
}

void UIPopup_CharacterRune::OnAwake() {
  SafeAddClickEvent(_btn_Equip, {this, &UIPopup_CharacterRune::OnClickEquip});
  SafeAddClickEvent(_btn_Change, {this, &UIPopup_CharacterRune::OnClickChange});
  SafeAddClickEvent(_btn_Release, {this, &UIPopup_CharacterRune::OnClickRelease});
  SafeAddClickEvent(_btn_Create, {this, &UIPopup_CharacterRune::OnClickCreate});
  SafeAddClickEvent(_btn_Create_Locked, {this, &UIPopup_CharacterRune::OnClickCreatedLocked});
  SafeAddClickEvent(_btn_Combine, {this, &UIPopup_CharacterRune::OnClickCombine});
  SafeAddClickEvent(_btn_SetInfo, {this, &UIPopup_CharacterRune::OnClickSetInfo});
}

// Paired with the pop in OnClose, so that the currency display returns to what it was before.
void UIPopup_CharacterRune::OnOpen() { UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::RUNEDUST); }

void UIPopup_CharacterRune::OnClose() { UIFeature_GlobalHeadline::PopOverlappedMoneyViewer(); }

void UIPopup_CharacterRune::Init(Ptr<ServerData_Actor_Client> pActor) {
  _curActor = std::move(pActor);
  if (_curActorCard) _curActorCard->Init(_curActor, nullptr, true);
  _curActorInfo->SetOnlyShowThumbnail(true);
  _curActorInfo->Set(_curActor, Vector2::Zero(), Vector2::Zero(), Vector2::One());
  // Focus goes back to the first socket before the redraw, so an index chosen for an earlier
  // character is not carried over.
  _currentRuneIndex = 0;
  Refresh();
  ReportToTutorial({eTutorialCondition::Enter_Rune_Done});
}

void UIPopup_CharacterRune::Refresh() {
  if (!_curActor) return;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto& sockets = _curActor->rune;
  Ptr<RuneSetItemData> shownSet;
  Ptr<ServerData_Item_Rune> focused;
  int focusedSetCount = 0;
  // The loop ends with the shorter list, so a character with more sockets than the layout has
  // slots, or fewer, is handled.
  for (int i = 0; i < std::ssize(sockets) && i < std::ssize(_equipedRunes); ++i) {
    const Ptr<ServerData_Item_Rune> rune = me->FindRuneItemState(sockets[i]);
    // A null rune still goes to its slot, so an emptied socket is redrawn as well.
    _equipedRunes[i]->Init(rune, {this, &UIPopup_CharacterRune::OnClickRuneSlot}, true, i);
    _equipedRunes[i]->SetFocus(i == _currentRuneIndex);
    int setCount = 0;
    const auto row =
        rune ? GameTable_Item::Instance()->FindItemData(eItemType::RUNE, rune->tId, false).As<GameItemData_Rune>()
             : nullptr;
    if (row && row->setItemData) {
      // Counted even when the set gives no effect yet, because the detail panel takes the count
      // for the focused rune.
      setCount = row->setItemData->GetSetItemCount(*me, sockets);
      if (GameTable_Item::Instance()->GetSetItemActivatedEffectCount(*_curActor, _curActor->owner,
                                                                     row->setItemData->TId()) > 0) {
        // There is one line for the set effect, and later sockets overwrite earlier ones. If
        // sockets 0 and 3 belong to two active sets, the set of socket 3 is named.
        shownSet = row->setItemData;
      }
    }
    if (i == _currentRuneIndex) {
      focused = rune;
      focusedSetCount = setCount;
    }
  }
  // Has to follow the loop, which finds the focused rune and its set count.
  _equipedRunesDetail->Set(_curActor, _curActor->owner, focused, _currentRuneIndex, focusedSetCount, false);

  if (shownSet) {
    SafeSetText(_setEffectDest,
                Format("{0} {1}", Localised(shownSet->nameLocale), Localised("Item_Symbol_Set_Effect_On")));
    // A set that requires 5 or more runes gets its own colour; one that requires 3 or 4 gets the
    // normal active colour.
    if (shownSet->requireCount > 4) {
      SafeSetColor(_setEffectDest, _set5EffectColorOn);
    } else if (shownSet->requireCount > 2) {
      SafeSetColor(_setEffectDest, _setEffectColorOn);
    }
  } else {
    SafeSetText(_setEffectDest, Localised("Item_Symbol_Set_Effect_Off"));
    SafeSetColor(_setEffectDest, _setEffectColorOff);
  }

  // Equip and Change exclude each other: an empty focused socket offers Equip, a filled one
  // Change. Release can be pressed only with a rune in the socket.
  SafeActive(_btn_Equip, focused == nullptr);
  SafeActive(_btn_Change, focused != nullptr);
  SafeSetInteractable(_btn_Release, focused != nullptr);
  SafeActive(_btn_Create_Locked, !GameTable_EnvVars::GetVarBool(eGameEnvVar::GAME_SYMBOL_CRAFT_UNLOCK));
}

void UIPopup_CharacterRune::OnClickRuneSlot(Ref<UIList_Slot_ItemRune> pSlot) {
  const auto found = std::ranges::find(_equipedRunes, pSlot);
  // A slot that is not in the list leaves the focus as it was.
  if (found == _equipedRunes.end()) return;
  // The index is set before the picker may open, because OpenPicker passes it on. Clicking an
  // empty socket thus leads straight to choosing a rune for it.
  _currentRuneIndex = static_cast<int>(found - _equipedRunes.begin());
  if (_curActor->rune.at(_currentRuneIndex) == kNoID) OnClickEquip();
  Refresh();
}

void UIPopup_CharacterRune::OpenPicker() {
  if (const auto picker = Qv::Utils::OpenScreen<UIPopup_CharacterRuneSet>()) {
    // The picker gets the socket index as it is now, and Refresh to call back into this screen.
    picker->Init(_curActor, _currentRuneIndex, {this, &UIPopup_CharacterRune::Refresh});
  }
}

void UIPopup_CharacterRune::OnClickEquip() {
  OpenPicker();
  ReportToTutorial({eTutorialCondition::Enter_Rune_Set});
}

// Opens the same picker as Equip, but without the tutorial report.
void UIPopup_CharacterRune::OnClickChange() { OpenPicker(); }

void UIPopup_CharacterRune::OnClickRelease() {
  const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>();
  if (!notice) return;
  // Nothing is sent until the player confirms. The lambda captures this, so the character and the
  // index are read at that moment and not when the notice opens.
  const auto release = [this] {
    // A second confirmation is ignored while the first request is still waiting for its answer.
    if (_isWaitResponse) return;
    _isWaitResponse = true;
    // The null in place of a rune asks for the socket to be emptied.
    UserDataManager::MyUserData()->RequestRuneEquip(nullptr, _curActor, _currentRuneIndex,
                                                    {this, &UIPopup_CharacterRune::OnReleased});
  };
  notice->Set("Item_Symbol_Text_Lift", "Cmn_Yes_Btn", "Cmn_No_Btn", {this, release}, nullptr);
}

void UIPopup_CharacterRune::OnReleased(eServerResult::e eResult) {
  // Cleared on failure as well, so the player can try the release again; the screen is redrawn
  // only on success.
  _isWaitResponse = false;
  if (eResult == eServerResult::OK_Success) Refresh();
}

void UIPopup_CharacterRune::OnClickCreate() {
  if (const auto screen = Qv::Utils::OpenScreen<UIPopup_RuneCreate>()) screen->Init(true, nullptr);
}

// The locked button shows a notice and opens no screen.
void UIPopup_CharacterRune::OnClickCreatedLocked() {
  if (const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set("UI_Text_Unlock_Contents");
}

void UIPopup_CharacterRune::OnClickCombine() {
  // The rune is looked up by the focused index at the time of the click, so the combine screen
  // starts from the current focus.
  const Ptr<ServerData_Item_Rune> focused = _curActor->GetRuneItem(_currentRuneIndex);
  if (const auto screen = Qv::Utils::OpenScreen<UIPopup_RuneCombine_Symbol>()) {
    screen->Init(focused, {this, &UIPopup_CharacterRune::Refresh});
  }
  ReportToTutorial({eTutorialCondition::Enter_Rune_Combine});
}

void UIPopup_CharacterRune::OnClickSetInfo() {
  if (const auto screen = Qv::Utils::OpenScreen<UIPopup_RuneSet>()) screen->Init();
}
