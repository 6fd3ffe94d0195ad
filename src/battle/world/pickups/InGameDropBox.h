#pragma once

#include <optional>

#include "base/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class ParticleSystem;
class UIElement_Frame;
class UI_FeatureBackground;

/// Shows what the stage's drop box held: its icon leaps out of the broken box, flies across the screen and fades.
class InGameDropBox : public Component {
  COMPONENT(InGameDropBox, Component)

  void Set(Ref<SceneObject> pTarget);

  /// Which of a box's elements a signature shows; none for a box that is empty or has no priority.
  static std::optional<int> ShownElementIndex(int64_t signature, int totalPriority, int elementCount);

  void Describe(Fields& f) override;
  void OnFrame() override;

 private:
  void Prepare();
  void ShowDroppedItem();
  void ShowGrade(int grade);
  void HideParts();
  Routine Present();
  Routine Fly();
  Routine FadeOut();

  Ref<Image> m_dropBoxImg;
  float m_startPosY = 0;
  Ref<CanvasGroup> m_frameEffect;
  Ref<UI_FeatureBackground> m_background;
  Ref<UIElement_Frame> m_frame;
  /// From 0 to 1 over the flight, and beyond for an overshoot.
  Curve m_animCurve = Curve::Linear();
  Vector2 m_targetPos;
  float m_startDelayTime = 0, m_trailShowTime = 1, m_iconShowTime = 1, m_fadeOutDuration = 1;
  Ref<ParticleSystem> m_trail;
  std::vector<Ref<ParticleSystem>> m_particleList;

  /// An editing aid: every click plays it again.
  bool m_isTest = false;
  Ref<SceneObject> m_testGoldBoxTrans;
  int m_testGrade = 1;
  Ref<ParticleSystem> m_fxOpen;

  /// Where the box stood; the actor itself is gone before the icon appears.
  Vector3 m_target;
  RoutineHandle m_effectCor;
};
