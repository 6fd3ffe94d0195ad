/*
 * Shows one active skill with its next level and price, and sends the upgrade when the button is
 * pressed. Refresh rebuilds the whole popup from two remembered things, the actor and the chosen
 * skill, and every change goes through it: Init, a press on another skill and the server's answer.
 * A pending flag spans the time from the press to OnUpgraded, and locks both the button and the
 * choice of skill meanwhile. On success the popup stays open and a banner with the new level opens
 * over it.
 */
#include "ui/screens/character/UIPopup_SkillLevelup.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/growth/GameTable_ActorSkillUpgrade.h"
#include "game/definitions/skills/SkillTableData.h"
#include "net/calls/GrowthCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/screens/character/MaterialSlots.h"
#include "ui/screens/character/UIPopup_LevelupEffect.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/slots/UIList_Slot_Skill.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_SkillLevelup)

namespace {

// How the popup looks for one result of the availability check. The message is read only when
// showsEnableRoot is false, and null then gives an empty text.
struct PanelState {
  bool showsLevelUp;
  bool canUpgrade;
  bool showsEnableRoot;
  const char* message;
};

// At the top level or grade the next-level view gives way to the single-skill view. A character of
// too low a level still sees the next level, but the button area is replaced by a message. Any
// other refusal keeps the normal button area and only locks the button.
PanelState StateFor(eServerResult::e check) {
  switch (check) {
    case eServerResult::OK_Success: return {true, true, true, nullptr};
    case eServerResult::GameErr_MaxLevel:
    case eServerResult::GameErr_MaxGrade: return {false, false, false, "UI_Btn_Skill_Max_Level"};
    case eServerResult::GameErr_NotEnoughLevel: return {true, false, false, "UI_Btn_Skill_Up_Grade_Limitation"};
    default: return {true, false, true, nullptr};
  }
}

// Returns 0 for an index without a slot, past the end of the state list, or with no state stored.
// The range tests must come before the list is indexed.
uint8_t SkillLevel(const ServerData_Actor& character, eSkillIndexType::e index) {
  if (!eSkillIndexType::IsValid(index) || index >= std::ssize(character.skillState)) return 0;
  const auto& skill = character.skillState[index];
  return skill ? skill->grade : 0;
}

}  // namespace

void UIPopup_SkillLevelup::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _levelUpEnable, _levelUpDisable, _levelUp_CurrentSkill, _levelUp_NextSkill, _level_CurrentSkill,
         _material_Instance, _material_Root, _upgradeButton, _costViewer);
  OPTIONAL_FIELDS(f, _skills, _btnEnableRoot, _btnDisableRoot, _btnDisableMessage);
  METHODS(f, OnClickUpgradeButton);
}

void UIPopup_SkillLevelup::OnAwake() {
  _objectPool.Init(_material_Instance, _material_Root);
  _upgradeButton->onClick.Add(this, &UIPopup_SkillLevelup::OnClickUpgradeButton);
}

// The pending flag is cleared before Refresh, which reads it to decide whether the button may be
// pressed.
void UIPopup_SkillLevelup::Init(Ptr<ServerData_Actor_Client> pActorState, Ptr<SkillTableData> pSkillData) {
  _userctor = std::move(pActorState);
  _skillData = std::move(pSkillData);
  m_isRequestProc = false;
  Refresh();
}

// The character's active skills in design order, or an empty list without a definition. It reads
// _userctor unchecked, so call it only after the null test in Refresh.
std::vector<Ptr<SkillTableData>> UIPopup_SkillLevelup::ActiveSkills() const {
  std::vector<Ptr<SkillTableData>> skills;
  const auto definition = GameTable_Actor::Instance()->FindActorData(eActorType::PC, _userctor->charTid);
  if (!definition) return skills;
  for (const Ptr<SkillTableData>& skill : definition->skillList) {
    if (skill && skill->skillType == eSkillType::ACTIVE) skills.push_back(skill);
  }
  return skills;
}

void UIPopup_SkillLevelup::Refresh() {
  if (!_userctor || !_skillData) return;
  const auto definition = GameTable_Actor::Instance()->FindActorData(eActorType::PC, _userctor->charTid);
  const eSkillIndexType::e index = eSkillIndexType::GetSkillIndexType(definition, _skillData);

  // This request is built only to ask CheckAvailability; the upgrade itself is sent by
  // OnClickUpgradeButton through the player's data.
  const auto request = New<ServerRequest_SkillWakeUp>(UserDataManager::MyUserData()->LastUserData());
  request->actorUniqueID = _userctor->uniqueID;
  request->skillType = index;
  const PanelState state = StateFor(request->CheckAvailability());
  SafeActive(_levelUpEnable, state.showsLevelUp);
  SafeActive(_levelUpDisable, !state.showsLevelUp);
  // A refresh during a pending request must not unlock the button, even if the check passes.
  _upgradeButton->SetInteractable(state.canUpgrade && !m_isRequestProc);
  SafeActive(_btnEnableRoot, state.showsEnableRoot);
  SafeActive(_btnDisableRoot, !state.showsEnableRoot);
  if (!state.showsEnableRoot) SafeSetText(_btnDisableMessage, Localised(state.message ? state.message : ""));

  const std::vector<Ptr<SkillTableData>> skills = ActiveSkills();
  // Stops at the shorter of the two lists: three slots and two active skills fill slots 0 and 1.
  for (int k = 0; k < std::ssize(_skills) && k < std::ssize(skills); ++k) {
    _skills[k]->Init(_userctor, skills[k], {this, &UIPopup_SkillLevelup::OnClickSkillSlot});
    // Focus is decided by the skill's id, so it does not depend on both pointers being the same
    // object.
    _skills[k]->SetFocus(skills[k]->CheckEqual(_skillData->TId()));
  }

  if (state.showsLevelUp) {
    _levelUp_CurrentSkill->Init(_userctor, _skillData, {});
    // The trailing 1 asks the slot for one level above the current one.
    _levelUp_NextSkill->Init(_userctor, _skillData, {}, 1);
  } else {
    _level_CurrentSkill->Init(_userctor, _skillData, {});
  }

  const auto group = GameTable_ActorSkillUpgrade::Instance()->FindUpgradeGroup(index);
  const uint8_t level = SkillLevel(*_userctor, index);
  // At the top there is no next step to price.
  const auto step = group && state.showsLevelUp ? group->FindDataByLevel(level, true) : nullptr;
  if (step) {
    _costViewer->SetMoney(step->costType, step->costValue, true);
    MaterialSlots::Show(_objectPool, step->reqMaterials, _userctor->charTid);
  } else {
    // Clears the price and materials that the previously chosen skill or level may have left on
    // show.
    _costViewer->SetMoney(eMoneyType::DEFAULT, 0, true);
    _objectPool.ChangeObjectCount(0);
  }
  // Runs last, so listeners find the popup up to date. The early return at the top skips it.
  onActorChanged();
}

void UIPopup_SkillLevelup::OnClickSkillSlot(Ref<UIList_Slot_Skill> pSlot) {
  // The choice is frozen while a request is pending, because OnUpgraded takes the level for its
  // banner from _skillData.
  if (!pSlot || !pSlot->CurSkill() || m_isRequestProc) return;
  _skillData = pSlot->CurSkill();
  Refresh();
}

void UIPopup_SkillLevelup::OnClickUpgradeButton() {
  if (m_isRequestProc || !_userctor || !_skillData) return;
  const auto definition = GameTable_Actor::Instance()->FindActorData(eActorType::PC, _userctor->charTid);
  // The player state sends nothing for a skill that has no slot, and would never answer.
  if (!eSkillIndexType::IsValid(eSkillIndexType::GetSkillIndexType(definition, _skillData))) return;
  // Raised before the call: if the answer came from inside the call, raising the flag afterwards
  // would leave the popup locked.
  m_isRequestProc = true;
  _upgradeButton->SetInteractable(false);
  UserDataManager::MyUserData()->RequestCharSkillUpgrade(_userctor, _skillData,
                                                         {this, &UIPopup_SkillLevelup::OnUpgraded});
}

void UIPopup_SkillLevelup::OnUpgraded(eServerResult::e eResult) {
  // Cleared before Refresh, which would otherwise keep the button locked. The refresh runs after a
  // failure too, so the button returns to what the check allows.
  m_isRequestProc = false;
  Refresh();
  if (eResult != eServerResult::OK_Success) return;
  const auto definition = GameTable_Actor::Instance()->FindActorData(eActorType::PC, _userctor->charTid);
  const eSkillIndexType::e index = eSkillIndexType::GetSkillIndexType(definition, _skillData);
  // The level is read from the actor's record once the answer is in, with 1 as the fallback for a
  // skill without a slot.
  const int level = eSkillIndexType::IsValid(index) ? SkillLevel(*_userctor, index) : 1;
  if (const auto banner = Qv::QvUIManager::OpenPopup<UIPopup_LevelupEffect>()) banner->Init(level);
}
