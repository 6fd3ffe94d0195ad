#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/util/LocalObjectPool.h"

class TriggerActionGroupData;
class TriggerActionSkillData;

/// One skill that a combination strengthens: its character, whether the player owns it and whether it is in the squad.
class UIList_TriggerActionAmplifiedSkill : public Component {
  COMPONENT(UIList_TriggerActionAmplifiedSkill, Component)

  using Tids = std::vector<std::string>;

  void SetData(const Ptr<TriggerActionSkillData>& skill, const Tids& acquired, const Tids& equiped);

  void Describe(Fields& f) override;

 protected:
  friend class UIList_TriggerActionTriggerSkill;
  /// Draws the skill into these widgets.
  static void Show(const TriggerActionSkillData& skill, const Tids& acquired, const Tids& equiped, Ref<Image> portrait,
                   Ref<Image> icon, Ref<SceneObject> equipedMark, Ref<SceneObject> acquiredMark, Ref<Text> description);

 private:
  Ref<Image> _charPortrait, _skillIcon;
  Ref<SceneObject> _equiped, _acquired;
  Ref<Text> _description;
};

/// One skill that sets off a combination, followed by the skills of its group that it strengthens.
class UIList_TriggerActionTriggerSkill : public Component {
  COMPONENT(UIList_TriggerActionTriggerSkill, Component)

  using Tids = std::vector<std::string>;

  void SetData(const Ptr<TriggerActionGroupData>& group, int triggerIndex, const Tids& acquired, const Tids& equiped);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<RectTransform> _contentRoot;
  Ref<UIList_TriggerActionAmplifiedSkill> _contentInstance;
  Ref<Image> _charPortrait, _skillIcon;
  Ref<SceneObject> _equiped, _acquired;
  Ref<Text> _description;
  Qv::LocalObjectPool<UIList_TriggerActionAmplifiedSkill> _objectPool;
  std::vector<std::string> _charTids;
};
