#pragma once

#include <vector>

#include "base/Routine.h"
#include "engine/scene/Component.h"

class Button;
class GameActor;
class GameActor_PC;
class UIElement_TagButton;

/// Chooses whom the camera follows in a match between players: each own character in turn, one that the player picks,
/// or a view of the whole ring from above, framed for the screen's shape.
class UIFeature_PvPCamTargetSelector : public Component {
  COMPONENT(UIFeature_PvPCamTargetSelector, Component)

  struct eCameraTarget {
    PLAIN_ENUM(e, NONE = -1, PLAYER1, PLAYER2, PLAYER3, AUTO, MAX);
  };
  struct eCameraState {
    PLAIN_ENUM(e, NONE, TOPVIEW, AUTO, MAX);
  };

  /// Seconds that the automatic view stays on each character.
  static constexpr float kAutoViewPeriod = 2;

  void Describe(Fields& f) override;

  void ChangeToTopView();
  void ChangeToAuto();
  void ChangeToActor(Ref<GameActor> pActor);
  void ChageCameraTarget();
  void OnClickActor(Ref<GameActor_PC> pActor);
  void OnClickTopView();
  void OnClick_AutoView();
  void OnClick_AutoPause();

  /// Between the pivots for 9:16 and for 9:20: 0 up to 9:16, 1 from 9:20 on.
  static float TopViewShare(int width, int height);

 protected:
  void OnWake() override;
  void OnFrame() override;

 private:
  Routine AutoView();
  void StartAutoView();
  void StopAutoView();
  void FollowTarget();

  std::vector<Ref<UIElement_TagButton>> _buttons;
  Ref<Button> _button_Top_View;
  Ref<SceneObject> topViewCameraPivot;
  Ref<SceneObject> m_autoViewCameraRoot;
  Ref<Button> m_button_Auto_View, m_button_Auto_Pause;
  Ref<SceneObject> topViewCameraPivotFor9_16, topViewCameraPivotFor9_20;
  Ref<SceneObject> m_block;
  eCameraTarget::e m_nowCameraTaget = eCameraTarget::NONE;
  std::vector<Ref<GameActor>> m_MyActors;
  eCameraState::e m_cameraState = eCameraState::NONE;
  bool m_isPvPStart = false;
  RoutineHandle _autoView;
  bool _autoViewRunning = false;
  float _autoViewClock = 0;
  bool _autoViewBegun = false;
};
