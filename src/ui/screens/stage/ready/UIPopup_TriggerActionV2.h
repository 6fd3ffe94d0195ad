#pragma once

#include <string>
#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class UIList_TriggerActionTriggerSkill;

/// The combination skills of squads: a tab for each group, its description, and a row for each skill that sets it
/// off, with who of its characters the player owns and who is in the squad.
class UIPopup_TriggerActionV2 : public Qv::UIPopup {
  COMPONENT(UIPopup_TriggerActionV2, Qv::UIPopup)

  using Tids = std::vector<std::string>;

  void SetData(Tids vAcquired, Tids vEquiped);
  /// The group whose tab is on; the first, with the fault logged, when none is.
  std::string GetSelectedGroupTid() const;
  void OnToggleChanged(bool bOn);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;

 private:
  void Initialize();

  std::vector<Ref<Toggle>> _dayToggles;
  Ptr<Sprite> _img_toggle_tap_selectable, _img_toggle_tap_unselectable;
  Ref<Text> _description;
  Ref<RectTransform> _contentRoot;
  Ref<UIList_TriggerActionTriggerSkill> _contentInstance;
  Qv::LocalObjectPool<UIList_TriggerActionTriggerSkill> _objectPool;
  Tids _acquiredCharTids, _equipedCharTids;
  std::string selectedGroupTid;
};

/// The older list of combination skills: one slot for each character, with what it sets off.
class UIPopup_TriggerAction : public Qv::UIPopup {
  COMPONENT(UIPopup_TriggerAction, Qv::UIPopup)

  void SetData(std::vector<std::string> vCharTids);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  void Initialize();

  Ref<RectTransform> _contentRoot;
  Ref<class UIList_EntitySlot> _contentInstance;
  Qv::LocalObjectPool<class UIList_EntitySlot> _objectPool;
  std::vector<std::string> _charTids;
};
