#pragma once

#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class SkillTableData;
class UIElement_MoneyViewer;
class UIList_EntitySlot;
class UIList_Slot_Skill;
struct ServerData_Actor_Client;

/// Raises one active skill of an owned character a level, for gold and materials. It stays open for the next level.
class UIPopup_SkillLevelup : public Qv::UIPopup {
  COMPONENT(UIPopup_SkillLevelup, Qv::UIPopup)

  /// After every refresh.
  Callback<> onActorChanged;

  void Init(Ptr<ServerData_Actor_Client> pActorState, Ptr<SkillTableData> pSkillData);
  void Refresh();
  void OnClickUpgradeButton();
  void OnClickSkillSlot(Ref<UIList_Slot_Skill> pSlot);

  const Ptr<ServerData_Actor_Client>& UserActor() const { return _userctor; }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  std::vector<Ptr<SkillTableData>> ActiveSkills() const;
  void OnUpgraded(eServerResult::e eResult);

  std::vector<Ref<UIList_Slot_Skill>> _skills;
  Ref<SceneObject> _levelUpEnable, _levelUpDisable;
  Ref<UIList_Slot_Skill> _levelUp_CurrentSkill, _levelUp_NextSkill, _level_CurrentSkill;
  Ref<UIList_EntitySlot> _material_Instance;
  Ref<RectTransform> _material_Root;
  Qv::LocalObjectPool<UIList_EntitySlot> _objectPool;
  Ref<Button> _upgradeButton;
  Ref<UIElement_MoneyViewer> _costViewer;
  Ref<SceneObject> _btnEnableRoot, _btnDisableRoot;
  Ref<Text> _btnDisableMessage;

  Ptr<ServerData_Actor_Client> _userctor;
  Ptr<SkillTableData> _skillData;
  /// An upgrade is under way; a second press waits for its answer.
  bool m_isRequestProc = false;
};
