#pragma once

#include "base/Curve.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "engine/ui/events/PointerHandler.h"

class Animator;

ENUM(MiniGame_ObjectType, NONE = -1, ROCK, SPANNER, COIN, MAX);

/// The runner of the download mini-game.
class UIElement_MiniGame_PlayerController : public Component {
  COMPONENT(UIElement_MiniGame_PlayerController, Component)

  void Init();
  /// Freezes the pose.
  void StopAnimation();
  void StartPlayerControll();
  void OnClick_Jump();

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Routine PlayerControll();

  float m_jumpTime = 1, m_jumpHeight = 0;
  /// From the jump's progress to a share of its height.
  Curve m_jumpCurve;

  RoutineHandle m_playerControllCor;
  Ref<Animator> m_playerAnim;
  Ref<RectTransform> m_playerPos;
  Vector2 m_playerStartPos;
  float m_time = 0;
  bool m_isJump = false, m_isJumpDone = true;
};

/// A rock, spanner or coin on its way from right to left.
class UIElement_MiniGame_SpawnObject : public Component, public ContactListener {
  COMPONENT(UIElement_MiniGame_SpawnObject, Component)

  void Init(bool isEnemy, MiniGame_ObjectType type);

  void Describe(Fields& f) override;
  void OnFrame() override;
  void OnTriggerEnter2D(Ref<Collider2D> other) override;

 private:
  bool m_isCanFly = false;
  float m_flyheight = 0;
  Ref<RectTransform> m_spawnPos;

  MiniGame_ObjectType m_objectType = MiniGame_ObjectType::NONE;
  bool m_isRemove = true, m_isEnemy = false;
};

/// The area whose touch makes the runner jump.
class UIElment_MiniGameJump : public Component, public PointerHandler {
  COMPONENT(UIElment_MiniGameJump, Component)

  void Describe(Fields& f) override;
  int PointerInterests() const override { return kPress; }
  void OnPointerDown(const PointerEvent& event) override;

 private:
  Ref<UIElement_MiniGame_PlayerController> m_player;
};
