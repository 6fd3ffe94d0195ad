/*
 * Moves a coin in two stages that share one height curve: it first bounces on the spot while
 * spinning, then heads for the player and destroys itself. Init splits the curve's time between
 * the stages and must run before GetAnimationTime means anything.
 */
#include "battle/world/pickups/InGameGold.h"

#include "engine/scene/Time.h"
#include "framework/core/util/ObjectUtils.h"

DEFINE_COMPONENT(InGameGold)

void InGameGold::Init(Ref<SceneObject> pStart, Ref<SceneObject> pPlayer) {
  constexpr size_t kFlightKeys = 3;
  m_dropGetCoin.Stop();
  m_startPos = pStart->LocalPosition();
  m_player = pPlayer;
  // With keys at 0, 0.2, 0.5, 0.8 and 1 the bounce ends at 0.5; with fewer than three keys there
  // is no bounce.
  m_dropEndtime = m_curve.keys.size() < kFlightKeys ? 0 : m_curve.keys[m_curve.keys.size() - kFlightKeys].time;
  m_getEndTime = m_curve.Duration();
  m_dropGetCoin = StartRoutine(DropAndCollect());
}

Routine InGameGold::DropAndCollect() {
  Vector3 landed = m_startPos;
  for (float time = 0; time < m_dropEndtime;) {
    time += Time::FixedDelta();
    const float spin = m_rotationSpeed * time;
    landed = m_startPos + Vector3::Up() * m_curve.Evaluate(time);
    Object()->SetLocalRotation(Object()->LocalRotation() * Quaternion::Euler(spin, spin, 0));
    Object()->SetLocalPosition(landed);
    co_await NextFrame();
  }

  Vector3 goal = landed;
  for (float time = m_dropEndtime; time <= m_getEndTime;) {
    time += Time::Delta();
    // The goal follows a moving player; if the player is gone, the coin keeps to the last known
    // place.
    if (m_player) goal = m_player->LocalPosition();
    const float progress = Math::InverseLerp(m_dropEndtime, m_getEndTime, time);
    Object()->SetLocalPosition(Math::Lerp(landed, goal, progress * progress) + Vector3::Up() * m_curve.Evaluate(time));
    co_await NextFrame();
  }
  Qv::Utils::SafeDestroy(this);
}
