/*
 * Declares a banner whose settings come from the scene, while its running state is the mission on
 * show, the routine's handle and the time left.
 */
#pragma once

#include "base/Color.h"
#include "battle/world/GameManager.h"
#include "engine/ui/Forward.h"

namespace Qv {
class TweenBase;
}

/// The toast that announces finished missions, one at a time and in real time.
class UIFeature_Notification : public Component {
  COMPONENT(UIFeature_Notification, Component)

  /// Fills the banner; false when the notice is to be dropped.
  bool Set(const std::string& szTid, const std::string& szName, eMissionCategory::e eCategory,
           const std::string& szBattlePassTid);
  // Ends the wait, not the routine, so the closing tween still plays.
  void OnClickButton() { _notificationLifeTime = 0; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Takes the notice by value, since the routine outlives the call that starts it.
  Routine ShowNotification_Internal(GameManager::MissionNotificateData notice);
  void ShowKind(const std::string& missionTid, eMissionCategory::e category);
  void RetellMission();

  Ref<Qv::TweenBase> _tween_Show, _tween_Hide;
  // Counts from the end of the opening tween, so the tweens add to it.
  float _showTime = 4;
  Ref<Button> _button;
  Ref<Text> _category, _nameDest, _subject;
  Ref<Image> _imgBg;
  Color _colorAchieveGrad1 = Color::White(), _colorAchieveGrad2 = Color::White();
  Color _colorFieldGrad1 = Color::White(), _colorFieldGrad2 = Color::White();
  Ptr<Sprite> _bgFieldGuide, _bgAchieve, _bgBattlepass;
  Ref<SceneObject> _leastCountRoot;
  Ref<Text> _leastCount;
  std::string _sfxTid = "SFX_Mission_Complete";

  // Kept after Set so that a change of language can write the line again.
  Ptr<IMissionTableData> _mission;
  RoutineHandle _notificationProc;
  float _notificationLifeTime = 0;
};
