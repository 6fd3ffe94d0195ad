/*
 * Moves the runner and the objects of the download mini-game, with UIPopup_MiniGame::Instance
 * supplying speed, sounds and the end of the game. A touch only notes a jump; the PlayerControll
 * routine picks it up and carries it out frame by frame. Objects slide left until a contact, which
 * is reported to the popup.
 */
#include "ui/lobby/system/MiniGameElements.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "ui/lobby/system/UIPopup_MiniGame.h"

DEFINE_COMPONENT(UIElement_MiniGame_PlayerController)
DEFINE_COMPONENT(UIElement_MiniGame_SpawnObject)
DEFINE_COMPONENT(UIElment_MiniGameJump)

void UIElement_MiniGame_PlayerController::Describe(Fields& f) { FIELDS(f, m_jumpTime, m_jumpHeight, m_jumpCurve); }

void UIElement_MiniGame_SpawnObject::Describe(Fields& f) { FIELDS(f, m_isCanFly, m_flyheight, m_spawnPos); }

void UIElment_MiniGameJump::Describe(Fields& f) { FIELDS(f, m_player); }

static constexpr const char* kJumpFlag = "Jump";

void UIElement_MiniGame_PlayerController::OnWake() {
  m_playerAnim = GetComponent<Animator>();
  m_playerPos = GetComponent<RectTransform>();
  // The base for each jump and for Init, so this must run before either.
  m_playerStartPos = m_playerPos->AnchoredPosition();
}

void UIElement_MiniGame_PlayerController::Init() {
  m_playerControllCor.Stop();
  m_playerPos->SetAnchoredPosition(m_playerStartPos);
  m_time = 0;
  m_isJumpDone = true;
  m_playerAnim->SetEnabled(true);
  m_playerAnim->SetBool(kJumpFlag, false);
}

void UIElement_MiniGame_PlayerController::StopAnimation() { m_playerAnim->SetEnabled(false); }

void UIElement_MiniGame_PlayerController::StartPlayerControll() {
  // Two routines at once would both add to m_time and make the jump run at double speed.
  m_playerControllCor.Stop();
  m_playerControllCor = StartRoutine(PlayerControll());
}

void UIElement_MiniGame_PlayerController::OnClick_Jump() {
  // Touches in mid-air are dropped, not saved for the landing.
  if (!m_isJumpDone) return;
  m_isJump = true;
  UIPopup_MiniGame::Instance->JumpSound();
}

Routine UIElement_MiniGame_PlayerController::PlayerControll() {
  while (!UIPopup_MiniGame::Instance->IsGameOver()) {
    if (m_isJump && m_isJumpDone) {
      m_isJump = m_isJumpDone = false;
      m_time = 0;
    }
    if (!m_isJumpDone) {
      m_time += Time::Delta();
      // Halfway through, a curve value of 0.8 and a height of 200 put the runner 160 above the
      // start. Nothing resets the position after the last step, so the curve must end at 0 for a
      // proper landing.
      m_playerPos->SetAnchoredPosition(m_playerStartPos +
                                       Vector2(0, m_jumpCurve.Evaluate(m_time / m_jumpTime) * m_jumpHeight));
      m_isJumpDone = m_time >= m_jumpTime;
      m_playerAnim->SetBool(kJumpFlag, !m_isJumpDone);
    }
    co_await NextFrame();
  }
}

void UIElement_MiniGame_SpawnObject::Init(bool isEnemy, MiniGame_ObjectType type) {
  m_isEnemy = isEnemy;
  m_objectType = type;
  m_isRemove = false;
  // Flying objects start m_flyheight above the spawn point, the others level with it.
  Object()->SetLocalPosition(m_spawnPos->Object()->LocalPosition() + Vector3(0, m_isCanFly ? m_flyheight : 0, 0));
}

void UIElement_MiniGame_SpawnObject::OnFrame() {
  if (m_isRemove || UIPopup_MiniGame::Instance->IsGameOver()) return;
  // Scaled by the frame time: at speed 300, a frame of 0.02 seconds moves the object 6 units left.
  Object()->SetLocalPosition(Object()->LocalPosition() -
                             Vector3(UIPopup_MiniGame::Instance->TotalSpeed() * Time::Delta(), 0, 0));
}

void UIElement_MiniGame_SpawnObject::OnTriggerEnter2D(Ref<Collider2D> other) {
  // Everything stands still after the end, but the popup's closing effect can push things together.
  if (std::exchange(m_isRemove, true) || UIPopup_MiniGame::Instance->IsGameOver()) return;
  const bool isRunner = other->ObjectName() == "Player";
  if (!isRunner && other->ObjectName() != "ObjectRemover") return;
  UIPopup_MiniGame::Instance->CollisionObject(m_isEnemy, isRunner, this, m_objectType);
  // An enemy that hits the runner stays in view; a collected object, or one that reaches the
  // remover, disappears.
  if (!isRunner || !m_isEnemy) Object()->SetActive(false);
}

void UIElment_MiniGameJump::OnPointerDown(const PointerEvent&) {
  m_player->OnClick_Jump();
  // Played for each press, even if the runner is in the air and the jump is refused.
  UIPopup_MiniGame::Instance->ButtonSound();
}
