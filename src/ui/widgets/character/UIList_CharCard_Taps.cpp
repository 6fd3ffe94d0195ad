/*
 * Connects the card's buttons to what they do: opening growth screens, changing gear, editing
 * squads, or parting with the character. BindButtons and BindLockedCovers attach handlers that
 * look up their data at the time of the tap, so a binding made once stays right when the card
 * shows another character. Several screens receive Redraw as their callback and so can update the
 * card. For another player's character, _otherUserOpen turns the training, DNA, rune, skill and
 * equipment taps into view-only popups.
 */
#include "battle/world/GameManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/character/UIPopup_ChangeEquipment.h"
#include "ui/screens/character/UIPopup_CharacterAwake.h"
#include "ui/screens/character/UIPopup_CharacterLevelupRenewal.h"
#include "ui/screens/character/UIPopup_CharacterReinforce.h"
#include "ui/screens/character/UIPopup_CharacterRune.h"
#include "ui/screens/character/UIPopup_CharacterRuneSet.h"
#include "ui/screens/character/UIPopup_CharacterTraining.h"
#include "ui/screens/character/UIPopup_DNA.h"
#include "ui/screens/character/UIPopup_SellDecomp.h"
#include "ui/screens/character/UIPopup_SimpleInfo_DNA.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Equip.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Rune.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Skill.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Training.h"
#include "ui/screens/character/UIPopup_SkillLevelup.h"
#include "ui/screens/character/items/UIPopup_ItemInfoEquip.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIList_CharCard.h"
#include "ui/widgets/slots/TutorialReports.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"
#include "ui/widgets/slots/UIList_Slot_Skill.h"

using namespace Drawing;
using Qv::UIUtils::SafeAddClickEvent;
using Qv::Utils::OpenScreen;

namespace {

// Opens a screen and passes the arguments to its Init. If OpenScreen returns null, the arguments
// are dropped and the caller is not told, so a handler such as OnClickLevelUp goes on to send its
// tutorial reports anyway.
template <class Screen, class... Args>
void Open(Args&&... args) {
  if (const auto screen = OpenScreen<Screen>()) screen->Init(std::forward<Args>(args)...);
}

// Callers pass either finished text from Localised or a bare key such as GameErr_MaxTrans, so both
// forms reach Set.
void ShowMessage(const std::string& message) {
  if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set(message);
}

// Counts from zero. A slot that is not in the vector gives slots.size(), because find then returns
// the end: with three slots the answer would be 3, one past the last. Callers therefore have to
// pass a slot from that same vector.
template <class Slot>
int IndexOf(const std::vector<Ref<Slot>>& slots, Ref<Slot> slot) {
  return static_cast<int>(std::ranges::find(slots, slot) - slots.begin());
}

}  // namespace

void UIList_CharCard::BindButtons() {
  using Card = UIList_CharCard;
  // Each entry here needs a character. The loop below wraps the handler in a test of _userActor,
  // so a handler that must also work on the empty card belongs after the loop instead.
  const std::pair<Ref<Button>, void (Card::*)()> needingCharacter[] = {
      {_charInfo, &Card::OnClickCharInfo},
      {_info_Detail, &Card::OnClickCharInfo},
      {_btn_LevelUp, &Card::OnClickLevelUp},
      {_btn_WakeUp, &Card::OnClickWakeUp},
      {_btn_LevelupAndWakeup, &Card::OnClickLevelUpAndWakeup},
      {_btn_Transcedence, &Card::OnClickTranscedence},
      {m_btn_Transcedence_Disabled, &Card::OnClick_TransDisabled},
      {_btn_Trainning, &Card::OnClickTrainning},
      {_btn_Reinforce, &Card::OnClickReinforce},
      {_btn_DNA, &Card::OnClickDNA},
      {_btn_Rune, &Card::OnClickRune},
      {_btn_AutoEquip, &Card::DoProcessAutoEquip},
      {_btn_UnequipAll, &Card::OnClickUnequipAll},
      {_teamOutAll, &Card::OnClickTeamOutAll},
      {_info_Cancel, &Card::OnClickCharDelete},
      {_btn_Sell, &Card::OnClickSell},
      {_btn_Decomp, &Card::OnClickDecomp},
  };
  for (const auto& binding : needingCharacter) {
    // Copies the member pointer but reads _userActor through `this` on each tap, so a button bound
    // while the card is empty starts to work once a character is set. The call is virtual where
    // the function is, so OnClickCharInfo reaches a derived card's version.
    const auto onTap = [this, handler = binding.second] {
      if (_userActor) (this->*handler)();
    };
    SafeAddClickEvent(binding.first, {this, onTap});
  }
  // The bindings from here on run with or without a character; OnClickCard and OnLikeValueChanged
  // make their own test.
  SafeAddClickEvent(_button, {this, &Card::OnClickCard});
  SafeAddClickEvent(_btn_info, {this, &Card::OnClickInfo});
  // On an empty card the listener receives a null character together with the slot index, and has
  // to expect that.
  SafeAddClickEvent(_change, {this, [this] { onClickChange(_userActor, _slotIndex); }});
  SafeAddClickEvent(_toggle_Like, {this, &Card::OnLikeValueChanged});
}

void UIList_CharCard::BindLockedCovers() {
  // The level is looked up inside the inner lambda, at the tap, so the message quotes the value in
  // force then. Capturing by value is needed because the parameters are gone by that time; the key
  // itself points to a string literal, which lives on.
  const auto explainContent = [](Ref<Button> cover, const char* key, eGameEnvVar::e level) {
    SafeAddClickEvent(cover, [=] { ShowMessage(Localised(key, GameTable_EnvVars::GetVarInt(level))); });
  };
  explainContent(_btn_Training_Disabled, "GameErr_Unopened_Training", eGameEnvVar::OPEN_ACCOUNT_LEVEL_TRAINING);
  explainContent(_btn_DNA_Disabled, "GameErr_Unopened_DNA", eGameEnvVar::OPEN_ACCOUNT_LEVEL_DNA);
  explainContent(_btn_Rune_Disabled, "GameErr_Unopened_Rune", eGameEnvVar::OPEN_ACCOUNT_LEVEL_RUNE);
  explainContent(_btn_Decomp_Disabled, "GameErr_Unopened_Decom_Character", eGameEnvVar::OPEN_ACCOUNT_LEVEL_DECOM_CHAR);

  // This message has two places to fill: the name of the slot, which is localised first, and the
  // account level that opens it.
  const auto explainSlot = [](Ref<Button> cover, const char* slotKey, eGameEnvVar::e level) {
    SafeAddClickEvent(cover, [=] {
      ShowMessage(
          Localised("GameErr_Unopened_Equipment_Slot", Localised(slotKey), GameTable_EnvVars::GetVarInt(level)));
    });
  };
  explainSlot(_equipDisabled_SubWpn, "UI_Glove", eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_SUB_WEAPON);
  explainSlot(_equipDisabled_Glove, "UI_Boots", eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_GLOVES);
  explainSlot(_equipDisabled_Acc, "UI_Accessories", eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_ACC);
}

void UIList_CharCard::OnClickCard() {
  // Runs before the test below, so if the listener changes or clears the character, onClickCard
  // follows the new state.
  onClick(this);
  if (_userActor) onClickCard(_userActor);
}

void UIList_CharCard::OnClickCharInfo() { GameManager::OnShowCommonInfo(_userActor); }

void UIList_CharCard::OnClickInfo() {
  if (onClickFriend) return onClickFriend(this);
  GameManager::OnShowCommonInfo(_userActor);
}

// Growth

void UIList_CharCard::OnClickLevelUp() {
  Open<UIPopup_CharacterLevelupRenewal>(_userActor, Redraw());
  ReportToTutorial(eTutorialSequence::Character_LevelUp, {eTutorialCondition::Select_Character_Detail_LevelUp});
  ReportToTutorial({eTutorialCondition::Enter_Character_LevelUp});
}

void UIList_CharCard::OnClickWakeUp() {
  // The wake-up and transcendence buttons share this popup class and differ in the flag: true
  // here, false in OnClickTranscedence.
  Open<UIPopup_CharacterAwake>(_userActor, true, Redraw());
  ReportToTutorial({eTutorialCondition::Enter_Character_Awake});
}

void UIList_CharCard::OnClickLevelUpAndWakeup() {
  // The two checks are independent of each other. When neither returns OK_Success the tap does
  // nothing, and the second is evaluated only after the first has had its effect.
  if (_userActor->CanUpgrade() == eServerResult::OK_Success) OnClickLevelUp();
  if (_userActor->CanAwake() == eServerResult::OK_Success) OnClickWakeUp();
}

void UIList_CharCard::OnClickTranscedence() {
  Open<UIPopup_CharacterAwake>(_userActor, false, Redraw());
  ReportToTutorial({eTutorialCondition::Enter_Character_Reinforce});
}

void UIList_CharCard::OnClick_TransDisabled() {
  // With a limit of 5, for example, a character whose trans is 5 gets the message, while one at 4
  // gets none.
  if (_userActor->trans >= GameTable_EnvVars::GetVarInt(eGameEnvVar::CHAR_MAX_TRANS_VALUE)) {
    ShowMessage("GameErr_MaxTrans");
  }
}

void UIList_CharCard::OnClickTrainning() {
  if (_otherUserOpen) {
    Open<UIPopup_SimpleInfo_Training>(_userActor->owner, _userActor);
  } else {
    Open<UIPopup_CharacterTraining>(_userActor);
  }
  // Sent for both branches, whereas OnClickRune returns before its report when it shows another
  // player's character.
  ReportToTutorial({eTutorialCondition::Enter_Training});
}

void UIList_CharCard::OnClickReinforce() { Open<UIPopup_CharacterReinforce>(_userActor); }

void UIList_CharCard::OnClickDNA() {
  // Open returns void, so this `return` merely ends the handler before the editing screen is
  // opened.
  if (_otherUserOpen) return Open<UIPopup_SimpleInfo_DNA>(_userActor);
  Open<UIPopup_DNA>(_userActor);
}

void UIList_CharCard::OnClickRune() {
  if (_otherUserOpen) return Open<UIPopup_SimpleInfo_Rune>(_userActor->owner, _userActor);
  Open<UIPopup_CharacterRune>(_userActor);
  ReportToTutorial({eTutorialCondition::Enter_Rune});
}

// Slots

void UIList_CharCard::OnClickSkillSlot(Ref<UIList_Slot_Skill> pSlot) {
  if (_otherUserOpen) return Open<UIPopup_SimpleInfo_Skill>(_userActor, pSlot->CurSkill(), false);
  Open<UIPopup_SkillLevelup>(_userActor, pSlot->CurSkill());
}

void UIList_CharCard::OnClickEquipState(Ref<UIList_Slot_ItemEquip> pSlot) {
  // Null for an empty slot. On another player's card an empty slot does nothing; on the player's
  // own card it opens the picker, and a filled slot opens the item's details.
  const Ptr<ServerData_Item_Equip> worn = pSlot->CurItem();
  if (_otherUserOpen) {
    if (worn) Open<UIPopup_SimpleInfo_Equip>(_userActor->owner, worn);
  } else if (!worn) {
    // The slot's position becomes the enum value: a tap on the third entry, index 2, opens the
    // picker for slot value 2. The picker's callback takes an argument, which the lambda discards
    // before it calls Refresh.
    Open<UIPopup_ChangeEquipment>(_userActor, eActorEquipSlot::e(IndexOf(_equipState, pSlot)),
                                  UIPopup_ChangeEquipment::RefreshCallback(this, [this](auto) { Refresh(); }));
  } else if (const auto info = OpenScreen<UIPopup_ItemInfoEquip>()) {
    // This screen is filled through Set, so the Open helper, which calls Init, does not fit.
    info->Set(worn, Redraw(), false, true);
  }
}

void UIList_CharCard::OnClickRuneState(Ref<UIList_Slot_ItemRune> pSlot) {
  // Another player's runes are only shown: the picker would offer the player's own runes for a character that the
  // server does not let them change.
  if (_otherUserOpen) return Open<UIPopup_SimpleInfo_Rune>(_userActor->owner, _userActor);
  Open<UIPopup_CharacterRuneSet>(_userActor, IndexOf(_runeState, pSlot), Redraw());
}

void UIList_CharCard::OnClickUnequipAll() {
  const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>();
  if (!notice) return;
  // Runs only on the yes button. It captures the card and not the character, so it acts on the
  // character that the card holds at that moment.
  const auto unequip = [this] { UserDataManager::MyUserData()->DoProcessUnequipAll({_userActor}, Redraw()); };
  notice->Set("UI_Text_Equipment_Automatic_Release", "Cmn_Yes_Btn", "Cmn_No_Btn", {this, unequip}, nullptr);
}

// Keeping and parting

void UIList_CharCard::OnClickTeamOutAll() {
  // The callback ignores the result, so the card is redrawn whether or not the request succeeded.
  UserDataManager::MyUserData()->RequestDeleteSquadAll(_userActor->uniqueID,
                                                       {this, [this](eServerResult::e) { Refresh(); }});
}

void UIList_CharCard::OnClickSell() {
  // The popup works on lists, so the character goes in as a list of one and the other three kinds
  // stay empty.
  Open<UIPopup_SellDecomp>(UIPopup_SellDecomp::eWork::Sell, UIPopup_SellDecomp::Actors{_userActor},
                           UIPopup_SellDecomp::Items{}, UIPopup_SellDecomp::Equips{}, UIPopup_SellDecomp::Runes{},
                           Callback<>(this, &UIList_CharCard::OnDoingClosePopupAction), false);
}

void UIList_CharCard::OnClickDecomp() {
  // Differs from OnClickSell only in the eWork value, so a change to the other arguments usually
  // belongs in both.
  Open<UIPopup_SellDecomp>(UIPopup_SellDecomp::eWork::Decomp, UIPopup_SellDecomp::Actors{_userActor},
                           UIPopup_SellDecomp::Items{}, UIPopup_SellDecomp::Equips{}, UIPopup_SellDecomp::Runes{},
                           Callback<>(this, &UIList_CharCard::OnDoingClosePopupAction), false);
}

void UIList_CharCard::OnLikeValueChanged(bool bOn) {
  // An event that matches the present state stops here. Otherwise the id could be added a second
  // time, and the Refresh at the end could start the handler again if it sets the toggle.
  if (!_userActor || bOn == _userActor->GetLike()) return;
  // A reference and not a copy, so the edits below change the stored list itself.
  std::vector<int64_t>& liked = OptionManager::State()->likedActorList;
  if (bOn) {
    liked.push_back(_userActor->uniqueID);
  } else {
    std::erase(liked, _userActor->uniqueID);
  }
  ShowMessage(bOn ? "GameText_CharacterLock" : "GameText_CharacterUnlock");
  Refresh();
}
