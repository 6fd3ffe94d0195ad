#pragma once

#include "base/Curve.h"
#include "engine/scene/Component.h"

/// The coin that bounces out of a fallen enemy and then flies to the player.
class InGameGold : public Component {
  COMPONENT(InGameGold, Component)

  void Init(Ref<SceneObject> pStart, Ref<SceneObject> pPlayer);
  /// Seconds from `Init` until the coin has arrived.
  float GetAnimationTime() const { return m_getEndTime; }

  void Describe(Fields& f) override { FIELDS(f, m_curve, m_rotationSpeed); }

 private:
  Routine DropAndCollect();

  /// Height over time. The flight to the player begins at its third key from the end.
  Curve m_curve;
  float m_rotationSpeed = 0;
  RoutineHandle m_dropGetCoin;
  Vector3 m_startPos;
  Ref<SceneObject> m_player;
  float m_dropEndtime = 0;
  float m_getEndTime = 0;
};
