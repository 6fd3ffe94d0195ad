/*
 * Ties three toggles to two content areas. Each handler acts only when its toggle goes on and
 * hands its tag to RefreshByTab, which OnOpen also calls, so that an area is chosen before the
 * first tap.
 */
#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class UIList_EntitySlot;
class UIList_UserInfo;

/// A missions screen with three tabs, daily, weekly and achievements; it only switches between its two content areas.
class UIPopup_Mission : public Qv::UIPopup {
  COMPONENT(UIPopup_Mission, Qv::UIPopup)

  ENUM(eMissionTag, Daily, Weekly, Achievement);

  void RefreshByTab(eMissionTag eTag);
  void OnToggledDaily(bool bOn);
  void OnToggledWeekly(bool bOn);
  void OnToggledAchievement(bool bOn);

  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  void OnOpen() override { RefreshByTab(_missionTabState); }

 private:
  // The order matters: daily, weekly, achievement, since OnWake binds the handlers by index.
  std::vector<Ref<Toggle>> _toggles_Tag;
  // Shown for both the daily and the weekly tab.
  Ref<SceneObject> _root_DAW;
  Ref<RectTransform> _contentRoot_DAW;
  Ref<UIList_UserInfo> _contentInstance_DAW;
  std::vector<Ref<UIList_EntitySlot>> _slot_Items;
  Ref<Image> _slider_DAW;
  Ref<Text> _text_DAW;
  Ref<SceneObject> _root_Achieve;
  Ref<RectTransform> _contentRoot_Achieve;
  Ref<UIList_UserInfo> _contentInstance_Achieve;
  Qv::LocalObjectPool<UIList_UserInfo> _objectPool_DAW, _objectPool_Achievement;
  eMissionTag _missionTabState = eMissionTag::Daily;
};
