/*
 * Shows one synergy with the characters that it asks for. Set writes the texts, then goes through
 * the characters and the slots side by side, marks who is in the squad or only owned, and chooses
 * what a tap on a slot does. SetFocused switches the highlight and the title's colour and can also
 * be called by itself.
 */
#include "ui/widgets/squad/UIElement_DeckBuffInfo.h"

#include "battle/modes/RuleManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "ui/screens/stage/ready/UIPopup_SquadSelect.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

using namespace Drawing;
using Qv::QvUIManager;

DEFINE_COMPONENT(UIElement_DeckBuffInfo)

void UIElement_DeckBuffInfo::Describe(Fields& f) {
  FIELDS(f, _desc, _actorSlot, _equiped, _decBuffNormalColor, _decBuffSelectedColor);
  OPTIONAL_FIELDS(f, _name, _focused, _bgTitle);
}

void UIElement_DeckBuffInfo::Set(const std::string& nameKey, const std::string& desc, const Tids& acquiredCharTids,
                                 const Tids& equipedCharTids, const Tids& charTid, bool isFocused,
                                 bool bInSquadSelect) {
  if (!nameKey.empty()) ShowText(_name, Localised(nameKey));
  SafeSetText(_desc, desc);
  // Entry i belongs to slot i and mark i, so an empty entry hides its slot and the later ones do
  // not move up. _equiped needs a mark for each character shown, as at() throws beyond its end.
  for (size_t i = 0; i < std::min(charTid.size(), _actorSlot.size()); ++i) {
    const std::string& tid = charTid[i];
    const Ref<UIList_EntitySlot> slot = _actorSlot[i];
    SafeActive(slot, !tid.empty());
    if (tid.empty()) continue;

    const bool isInSquad = std::ranges::count(equipedCharTids, tid) > 0;
    // A character in the squad does not count as on the bench, so a slot gets either the equipped
    // mark or the focus, not both.
    const bool isOnBench = !isInSquad && std::ranges::count(acquiredCharTids, tid) > 0;
    slot->SetData(GameTable_Actor::Instance()->FindActorData(eActorType::PC, tid));
    SafeActive(_equiped.at(i), isInSquad);
    slot->SetActivateOnFocus(isOnBench);
    slot->SetOnFocus(isOnBench);
    slot->onClicked = bInSquadSelect ? &OnClickClose : &OnClickMoveTo;
  }
  SetFocused(isFocused);
}

void UIElement_DeckBuffInfo::SetFocused(bool isFocused) {
  SafeActive(_focused, isFocused);
  SafeSetColor(_bgTitle, isFocused ? _decBuffSelectedColor : _decBuffNormalColor);
}

void UIElement_DeckBuffInfo::OnClickClose(Ref<UIList_EntitySlot>) {
  if (const auto list = QvUIManager::GetLastUIPopup(false)) list->ClosePopup();
}

void UIElement_DeckBuffInfo::OnClickMoveTo(Ref<UIList_EntitySlot> slot) {
  // The squad editor is the lobby's. In a battle, as on its result screen, closing every screen for it would leave
  // nothing to tap once the editor closes, so there the list only closes.
  if (!RuleManager::IsRunning(eGameRuleType::Lobby)) return OnClickClose(slot);
  // Has to come before the editor is opened, which would otherwise be closed with the rest.
  QvUIManager::CloseAllPopup();
  if (const auto editor = QvUIManager::OpenPopup<UIPopup_SquadSelect>()) editor->Init(nullptr, false, -1);
}
