/*
 * Turns pad and button callbacks into orders for the steered character and into changes of the
 * option state. Movement, attack, skill and dash go through Steered(), which is null while control
 * is off, so one null test in each covers both cases. The drag callback stores the camera-relative
 * pad direction in _draggingDirection, which the attack and dash buttons read later; OnDragEnd
 * clears it. The tag, striker and automatic buttons depend on the ShowUI flags instead.
 */
#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/skills/GameActorSkillCastInfo.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/pointer/PressEventers.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/skills/SkillTableData.h"
#include "startup/OptionManager.h"
#include "ui/hud/buttons/UIElement_AutoButton.h"
#include "ui/hud/tutorial/TutorialManager.h"

namespace {

/// The share of its remaining way that a character slides on when the pad is let go.
constexpr float kRunOutShare = 0.45f;
/// An enemy nearer than this is attacked as if it stood right here.
constexpr float kPointBlank = 4;
constexpr float kHintFadeSpeed = 4;

/// Turns to the nearest enemy and attacks it; false without one, or when it is out of reach.
bool AttackNearestEnemy(Ref<GameActor_PC> actor) {
  // The manual targeting flag is on only for the search and the attack, so the single exit below
  // matters: an early return in between would leave it on.
  actor->SetManualTargetingRefresh(true);
  const Ref<GameActor> enemy = actor->FindNearestEnemyActor(false);
  actor->SetLastFocusTarget(enemy);
  bool attacked = false;
  if (enemy) {
    // Facing drops the height so that the character stays upright, but the distance includes it:
    // an offset of (3, 4, 0) is 5 long and is passed on, while (3, 0, 0) is below 4 and becomes 0.
    const Vector3 offset = enemy->Position() - actor->Position();
    actor->Object()->SetForward(Vector3{offset.x, 0, offset.z}.Normalized());
    const float distance = offset.Magnitude();
    attacked = actor->CheckDistanceAndCastAttack(enemy, distance < kPointBlank ? 0 : distance);
  }
  actor->SetManualTargetingRefresh(false);
  return attacked;
}

bool CanTurnWhileCasting(Ref<GameActor_PC> actor) {
  const Ptr<GameActorSkillCastInfo> cast = actor ? actor->SkillCastInfo() : nullptr;
  return cast && cast->SkillEventRegisted(false) && cast->skillEventData->isEnableRotation;
}

}  // namespace

Ref<GameActor_PC> GameController::Steered() { return Sets().ControlEnabled() ? Sets().ControlTarget() : nullptr; }

// The pad

Vector3 GameController::RotateMoveXYByCamRotate(Vector2 vOrig) const {
  return _gameCameraRoot->Object()->Rotation() * Vector3{vOrig.x, 0, vOrig.y};
}

void GameController::OnDragEvent(Vector2 vDir) {
  _draggingDirection = RotateMoveXYByCamRotate(vDir);
  const Ref<GameActor_PC> actor = Steered();
  if (!actor) return;
  if (!_controlPadDragging) EventManager::CombatTrigger.onGameControllerMoveEvent(true);
  if (actor->ApproachProcesssNow()) return;
  actor->SetExternalMove(_draggingDirection);
  // The flag turns true only when a drag gets as far as moving the character, so
  // AutoTargetAvoidCancel runs at that first move and not at each change of direction.
  if (!std::exchange(_controlPadDragging, true)) actor->AutoTargetAvoidCancel();
}

void GameController::OnDragEnd() {
  // Also while control is off: a direction left over from then would aim the next dash.
  _draggingDirection = {};
  const Ref<GameActor_PC> actor = Steered();
  if (!actor) return;
  actor->SetExternalMove({});
  actor->SetMovement({});
  _controlPadDragging = false;
  actor->SetNavAgentIsStop(true);
  // Stops short instead of going on to the old goal: with 10 units left the new one lies 4.5
  // ahead.
  if (const Ref<NavAgent> agent = actor->NavAgent())
    agent->SetDestination(Math::Lerp(actor->Position(), agent->Destination(), kRunOutShare));
  EventManager::CombatTrigger.onGameControllerMoveEvent(false);
}

void GameController::OnClickDownHander() {
  _controlPadHoldingTime = 0;
  _controlPadHolding = true;
}

void GameController::OnClickUpHander(float /*fTime*/) {
  // Without _defaultAttackEventer, letting go of the pad while it is not being dragged counts as
  // an attack.
  if (!_defaultAttackEventer && !_controlPadDragging) OnClickAttackButton();
  _controlPadHolding = false;
  _controlPadHoldingTime = 0;
}

// Attacks and skills

void GameController::OnClickAttackButton() {
  // Reported ahead of the gate, so a press counts for the tutorial even when the character cannot
  // attack.
  ReportAttackToTutorial();
  const Ref<GameActor_PC> actor = Steered();
  if (!actor || actor->ActorDatas()->AttackAvoidByAbilParam() || actor->IsActionNow(true)) return;
  if (AttackNearestEnemy(actor)) return;

  actor->Object()->SetForward(_draggingDirection);
  // AttackNearestEnemy leaves an enemy that was out of reach as the focus. Clearing it makes the
  // next skill search for its own target instead of turning to that one.
  actor->SetLastFocusTarget(nullptr);
  actor->CheckDistanceAndCastAttack(nullptr, 0);
}

void GameController::ReportAttackToTutorial() {
  if (tutorialCheck == AttackReport::Undecided) {
    const bool learnt = TutorialManager::Instance()->IsCompleteSequence(eTutorialSequence::InGame_Control);
    tutorialCheck = learnt ? AttackReport::Never : AttackReport::Always;
  }
  if (tutorialCheck == AttackReport::Always)
    TutorialManager::AddCondition(eTutorialCondition::InGame_Attack_Done,
                                  TutorialManager::eTutorialConditionCategory::InGame);
}

void GameController::OnClickedSkillButton(Ptr<GameActorSkillInfo> pSkill) {
  const Ref<GameActor_PC> actor = Steered();
  if (!actor || !pSkill || !Sets().ShowUI_SkillLayout || !actor->IsSkillCastable(pSkill)) return;
  // An existing focus is kept, and the turn comes before the cast so the skill starts facing the
  // target. With no enemy found the cast goes ahead in the present direction.
  if (!actor->LastFocusTarget()) actor->SetLastFocusTarget(actor->FindNearestEnemyActor(true));
  if (const Ref<GameActor> target = actor->LastFocusTarget())
    actor->SetRotation(Quaternion::LookRotation(actor->DirectionTo(target)).EulerAngles());
  actor->CastSkill(std::move(pSkill), true);
}

void GameController::OnClickDashButton(Ptr<GameActorSkillInfo> pSkill) {
  const Ref<GameActor_PC> actor = Steered();
  if (!actor || !pSkill) return;
  actor->CastDragSkill(_draggingDirection.IsNearZero() ? actor->Object()->Forward() : _draggingDirection);
}

void GameController::RefreshRotationHint() {
  const bool canTurn = CanTurnWhileCasting(Sets().ControlTarget());
  // The text jumps to _size only when _rotateEff was not yet set. The flag stays set until the
  // hint has faded to 0, so a cast that follows sooner causes no new jump.
  if (canTurn && !std::exchange(_rotateEff, true) && _rotationText)
    _rotationText->Object()->SetLocalScale(Vector3::One() * _size);

  if (_rotationOnCast) {
    const bool watchedOnly = RuleManager::IsRunning(eGameRuleType::IdleMode) ||
                             RuleManager::IsRunning(eGameRuleType::Arena) ||
                             RuleManager::IsRunning(eGameRuleType::ClanBattle);
    const float step = kHintFadeSpeed * Qv::TimeUtils::RealTime();
    // The alpha rises before the test against 0 below; the other way round, the first call would
    // clear _rotateEff at once. At 4 per second a full fade takes a quarter of a second.
    if (!watchedOnly) _rotationOnCast->SetAlpha(_rotationOnCast->Alpha() + (canTurn ? step : -step));
    if (_rotationOnCast->Alpha() == 0) _rotateEff = false;
  }
  if (_rotateEff && _rotationText) {
    const Ref<SceneObject> text = _rotationText->Object();
    text->SetLocalScale(Math::Lerp(text->LocalScale(), Vector3::One(), _speed));
  }
}

// The other buttons

void GameController::OnClickTagButton(Ref<GameActor_PC> pTagActor) {
  if (Sets().ShowUI_CharInfo) Sets().SwapSquadActor(pTagActor, false);
}

void GameController::OnClickStrikerButton() {
  if (Sets().ShowUI_CharInfo) Sets().CallFriendStriker();
}

void GameController::OnAutomaticChanged(eAutoPlayState::e eState, bool bAutoSkill) {
  const Ptr<OptionState>& options = OptionManager::State();
  // While the auto button is hidden the requested state gives way to the stored one, but
  // bAutoSkill is still taken over.
  if (!Sets().ShowUI_Auto) eState = options->GameAutomatic();
  options->SetGameAutomatic(eState);
  options->SetGameAutomatic2Special(bAutoSkill);
  _automatic->OnSetChangeAutoMode(eState, bAutoSkill, false);
}

void GameController::OnClickCameraChange() {
  // A reference, so the new level lands in the option state itself. With three distances the
  // levels run 0, 1, 2 and back to 0.
  int& level = OptionManager::State()->cameraDistanceOffsetLevel;
  level = level + 1 < std::ssize(GameConstants::OPTION_CAMERA_DISTANCE) ? level + 1 : 0;
  RefreshCameraButton();
}

void GameController::RefreshCameraButton() {
  const int level = OptionManager::State()->cameraDistanceOffsetLevel;
  if (std::exchange(_prevCameraLevel, level) != level)
    Qv::UIUtils::SafeSetText(_gameCameraChangeButtonText, std::to_string(level + 1));
}

void GameController::OnClickPause() {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  if (rule && !rule->IngameEnd() && TutorialManager::Instance()->IsCompleteInGame())
    Qv::QvUIManager::OpenPopup("UIPopup_InGamePause");
}

void GameController::OnClickScreenProtect() {
  const auto saver = GameSystem_ScreenProtector::Instanced();
  if (saver && RuleManager::IsRunning(eGameRuleType::IdleMode)) saver->Init(true, true, saver->prevDelay());
}
