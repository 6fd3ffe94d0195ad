/*
 * Connects the battle's controls and panels to the state of the fight. The state lives in the
 * shared `Sets()`, and the events for a new control target, squad or rule make the matching
 * handler read it afresh and fill the buttons again. Input goes the other way, from the handlers
 * bound in `BindControls` to the actor under control. The frame callbacks keep the hold timer, the
 * striker's marker and the movement up to date between events. `OnAwake` subscribes and
 * `OnRelease` has to undo it, since the events outlive the component.
 */
#include "battle/world/control/GameController.h"

#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/GameRuleParameter.h"
#include "battle/modes/RuleManager.h"
#include "battle/modes/raid/GameRule_Raid.h"
#include "battle/world/camera/GameCamera.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/pointer/DragEventers.h"
#include "framework/presentation/pointer/PressEventers.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/content/stages/GameTable_Stage.h"
#include "net/NetworkManager.h"
#include "startup/OptionManager.h"
#include "ui/hud/banners/UIFeature_Warning.h"
#include "ui/hud/buttons/UIElement_AutoButton.h"
#include "ui/hud/buttons/UIElement_SimpleTooltip.h"
#include "ui/hud/buttons/UIElement_SkillButton.h"
#include "ui/hud/buttons/UIElement_StrikerButton.h"
#include "ui/hud/buttons/UIElement_TagButton.h"
#include "ui/hud/panels/UIElement_EscortTarget.h"
#include "ui/hud/panels/UIElement_StageRankInfo.h"
#include "ui/hud/panels/UIFeature_BossInfo.h"

using Qv::UIUtils::SafeAddClickEvent;
using Qv::UIUtils::SafeSetText;
using Qv::Utils::SafeActive;

DEFINE_COMPONENT(GameController)

namespace {

void Trace(std::string_view step) { Qv::QvDebug::PrintLog(Qv::eMessageType::None, step); }

// Leaves out the local player by unique id and keeps the order of the rest, because
// `ShowOtherPlayers` pairs names with portraits by their index.
std::vector<std::string> NicknamesOfOtherPlayers(const GameRule_Raid& raid) {
  std::vector<std::string> nicknames;
  for (const OtherPlayerInfo& player : raid.OtherPlayerInfoList()) {
    if (player.m_otherPlayerUid != NetworkManager::GetMyUniqueID()) nicknames.push_back(player.m_otherPlayerNickName);
  }
  return nicknames;
}

}  // namespace

// One instance for the whole program, made at the first call and kept after any controller is
// gone. The camera classes read the focus target and the extra zoom and blur from it too.
GameControllerSets& GameController::Sets() {
  static GameControllerSets sets;
  return sets;
}

void GameController::Describe(Fields& f) {
  // `_dragHandler` is used without a test and must be set. The optional ones, such as
  // `_clickHandler`, `_dashButton` and `_strikerButton`, may be absent from a layout, so code that
  // uses them tests them first or goes through the `Safe` helpers.
  FIELDS(f, _mainCanvas, _dragHandler, _gameCameraRoot, _btn_Pause, _skillButtonList, _clickHandlerHoldingThreshold,
         _size, _speed);
  OPTIONAL_FIELDS(f, _clickHandler, _gameCameraChangeButton, _gameCameraChangeButtonText, _automatic,
                  _controlTargetInfo, _defaultAttackEventer, _dashButton, _strikerButton, _rotationOnCast,
                  _rotationText, _button_Finish_tryout);
  OPTIONAL_FIELDS(f, _tagActors, _friendActorIndicator, _editorUI_Root, m_otherPlayers, m_screenProtectButton,
                  _protectObjectList, _protectBehaviourList);
  DescribeHud(f);
}

void GameController::OnAwake() {
  RuleManager::onRuleChange.Add(this, &GameController::OnRuleChange);
  Sets().onChangeControlTarget.Add(this, &GameController::OnChangeControlTarget);
  Sets().onChangeSquadList.Add(this, &GameController::OnChangeSquadList);
  EventManager::RuleTrigger.onBossSpawn.Add(this, &GameController::OnBossSpawn);
  EventManager::RuleTrigger.onSceneChanged.Add(this, &GameController::OnLevelChange);

  // Run by hand once, because a change made before the subscription wouldn't be reported. The null
  // argument doesn't matter: the handler ignores it and asks `Sets()`.
  OnChangeControlTarget(nullptr);
  RefreshControllerState();
  BindControls();
  ResetPanels();
}

void GameController::OnStart() {
  if (const auto saver = GameSystem_ScreenProtector::Instanced()) saver->ProtectSet(*this, ProtectType::UI);
}

void GameController::OnRelease() {
  // Mirrors the five subscriptions in `OnAwake`; a new one there needs its removal here, or the
  // event would keep a handler to a released controller.
  RuleManager::onRuleChange.RemoveAll(this);
  Sets().onChangeControlTarget.RemoveAll(this);
  Sets().onChangeSquadList.RemoveAll(this);
  EventManager::RuleTrigger.onBossSpawn.RemoveAll(this);
  EventManager::RuleTrigger.onSceneChanged.RemoveAll(this);
  if (_bossInfo) _bossInfo->Release();
  if (_bossWarning) _bossWarning->Release();
}

void GameController::BindControls() {
  _dragHandler->Init({this, &GameController::OnDragEvent}, {this, &GameController::OnDragEnd}, nullptr);
  if (_clickHandler)
    _clickHandler->Init({this, &GameController::OnClickDownHander}, {this, &GameController::OnClickUpHander}, nullptr);
  // The first and third handlers both end in an attack, and the third drops the number that it is
  // given. Where this button exists, `OnFixedStep` no longer attacks from a held pad.
  if (_defaultAttackEventer)
    _defaultAttackEventer->Init({this, &GameController::OnClickAttackButton}, nullptr,
                                {this, [this](float) { OnClickAttackButton(); }});
  if (_automatic) _automatic->Init({this, &GameController::OnAutomaticChanged});
  SafeAddClickEvent(_btn_Pause, {this, &GameController::OnClickPause});
  SafeAddClickEvent(_button_Finish_tryout, {this, &GameController::OnReallyExit});
  SafeAddClickEvent(_gameCameraChangeButton, {this, &GameController::OnClickCameraChange});
  SafeAddClickEvent(m_screenProtectButton, {this, &GameController::OnClickScreenProtect});
  // The popup manager's close request leads to the same handler as the pause button.
  Qv::QvUIManager::RegistOnCloseBtnClicked({this, &GameController::OnClickPause});
}

void GameController::ResetPanels() {
  RefreshCameraButton();
  SetClanBattleScore(0);
  SafeActive(_clanBattleScore, false);
  // The boss panel is set up first and hidden afterwards, to wait for a boss.
  if (_bossInfo) _bossInfo->Init();
  SafeActive(_bossInfo, false);
  if (_bossWarning) _bossWarning->Init();
  for (const auto portrait : m_otherPlayers) portrait->Init(nullptr);
  if (_escortTarget) _escortTarget->Init(nullptr);
  SafeSetText(_stageRoundState, "");
  SafeActive(_editorUI_Root, false);
  SafeActive(std::array{m_noAttack, m_noCount, m_noUltimate, m_noDash, m_counterrRetryObj}, false);
}

void GameController::OnFrame() {
  RefreshRotationHint();
  // `Sets()` is brought up to date before `ControlEnabled` is asked, so the answer belongs to this
  // frame. Losing control ends a drag here, and the next fixed step then clears the actor's
  // direction.
  Sets().Update(Qv::TimeUtils::GameTime());
  if (!Sets().ControlEnabled()) _controlPadDragging = false;
  if (_controlPadHolding) _controlPadHoldingTime += Qv::TimeUtils::GameTime();

  const Ref<GameActor_PC> striker = Sets().FriendActor();
  // The marker shows only while there is a striker whose object is active. Its position is still
  // updated while it is hidden, so it doesn't appear at an old place.
  SafeActive(_friendActorIndicator, striker && striker->Object()->IsActiveSelf());
  if (striker && _friendActorIndicator) _friendActorIndicator->SetPosition(striker->Position());
}

void GameController::OnLateFrame() { RefreshCameraButton(); }

void GameController::OnFixedStep() {
  // Without a drag the direction is emptied on every fixed step, so the actor doesn't keep walking
  // in the last one it was given.
  if (const Ref<GameActor_PC> actor = Sets().ControlTarget(); actor && !_controlPadDragging)
    actor->SetMoveDirection({});
  RefreshHud();
  // Holding the pad attacks only once the time passes the threshold, and then on each fixed step
  // until the hold ends or a drag begins. With a threshold of 0.2 s, a tap of 0.1 s doesn't get
  // here.
  const bool padIsHeld = _controlPadHolding && _controlPadHoldingTime > _clickHandlerHoldingThreshold;
  if (!_defaultAttackEventer && padIsHeld && !_controlPadDragging) OnClickAttackButton();
}

void GameController::OnPause(bool paused) {
  // With a popup already open, the pause handler isn't called, so a pause of the program doesn't
  // act on top of it.
  if (paused && Qv::QvUIManager::OpenedPopupCount() == 0) OnClickPause();
}

// Following the control state

void GameController::OnChangeControlTarget(Ref<GameActor>) {
  // The target is taken from `Sets()` as a `GameActor_PC`, not from the argument. With no target
  // each skill is null, and the buttons are still initialized, which replaces the skills of the
  // previous actor.
  const Ref<GameActor_PC> actor = Sets().ControlTarget();
  const auto skillOf = [actor](eSkillType::e type, int index) {
    return actor ? actor->GetSkillInfo(type, index) : nullptr;
  };
  // The button's index is also the index of the active skill, so the order of `_skillButtonList`
  // decides which skill each button casts.
  for (int slot = 0; slot < std::ssize(_skillButtonList); ++slot)
    _skillButtonList[slot]->Init(skillOf(eSkillType::ACTIVE, slot), {this, &GameController::OnClickedSkillButton});
  if (_dashButton) _dashButton->Init(skillOf(eSkillType::DRAG, 0), {this, &GameController::OnClickDashButton});
  if (_strikerButton) _strikerButton->Init({this, &GameController::OnClickStrikerButton});
  if (_controlTargetInfo) _controlTargetInfo->Init(actor);
}

void GameController::OnChangeSquadList() {
  if (_tagActors.empty()) return;
  // In network play the tag buttons are emptied, and a raid shows the other players' portraits
  // with their names instead. Idle mode shows the portraits as well, without names, and leaves the
  // tag buttons as they are.
  if (RuleManager::IsNetworkPlay()) {
    for (const auto button : _tagActors) button->Init(nullptr);
    if (const auto raid = RuleManager::RunningRule().As<GameRule_Raid>())
      ShowOtherPlayers(NicknamesOfOtherPlayers(*raid));
    return;
  }
  if (RuleManager::IsRunning(eGameRuleType::IdleMode)) return ShowOtherPlayers({});

  const auto& squad = Sets().SquadList();
  for (size_t slot = 0; slot < _tagActors.size(); ++slot) {
    // A slot past the end of the squad gets a null member and is hidden, as is the member already
    // under control. With three slots and a squad of two whose first is controlled, only the
    // second button shows.
    const Ref<GameActor_PC> member = slot < squad.size() ? squad[slot]->pcActor : nullptr;
    _tagActors[slot]->Init(member, {this, &GameController::OnClickTagButton});
    SafeActive(_tagActors[slot], member && member != Sets().ControlTarget());
  }
  // The images count the whole squad, including the member under control, unlike the buttons
  // above.
  for (size_t slot = 0; slot < _squadImages.size(); ++slot) SafeActive(_squadImages[slot], slot < squad.size());
}

void GameController::ShowOtherPlayers(const std::vector<std::string>& nicknames) {
  // A copy, so that taking out the controlled actor doesn't change the shared squad list.
  auto others = Sets().SquadList();
  std::erase(others, Sets().GetSquadState(Sets().ControlTarget()));
  for (size_t slot = 0; slot < m_otherPlayers.size(); ++slot) {
    // Names and actors meet only by index, so both lists must have the same order. Slots past the
    // end of either get a null actor or an empty name, which clears what they showed before.
    m_otherPlayers[slot]->Init(slot < others.size() ? others[slot]->pcActor : nullptr, nullptr,
                               slot < nicknames.size() ? nicknames[slot] : "");
  }
}

void GameController::SetOtherPlayerUI(const std::vector<Ref<GameActor_ENPC>>& otherPlayers) {
  // Outside a raid this only hides the group of tag buttons and the striker button.
  if (!RuleManager::IsRunning(eGameRuleType::Raid)) {
    Qv::UIUtils::SafeSetCanvasAlpha(_uiGroup_TagLayout, 0);
    SafeActive(_strikerButton, false);
    return;
  }
  // Stops at the shorter of the two lists, so portraits beyond the given players keep what they
  // had.
  for (size_t slot = 0; slot < std::min(otherPlayers.size(), m_otherPlayers.size()); ++slot)
    m_otherPlayers[slot]->Init(otherPlayers[slot]);
}

// Following the rule

void GameController::OnRuleChange(eGameRuleType::e eType) {
  RefreshControllerState();
  if (eType == eGameRuleType::IdleMode) ShowRewardState();
  SafeActive(m_screenProtectButton, eType == eGameRuleType::IdleMode);
}

void GameController::RefreshControllerState() {
  Trace("RefreshControllerState Start");
  // Dragging and the auto button answer only while the rule leaves control at manual.
  const bool manual = RuleManager::GameRuleSets()->ControlEnabled() == eAutoPlayState::Manual;
  _dragHandler->SetEnabled(manual);
  if (_automatic) {
    const Ptr<OptionState>& options = OptionManager::State();
    // The arena counts special skills as automatic whatever the player's option says.
    const bool specialSkills = options->GameAutomatic2Special() || RuleManager::IsRunning(eGameRuleType::Arena);
    _automatic->OnSetChangeAutoMode(options->GameAutomatic(), specialSkills, false);
    _automatic->SetInteractable(manual);
  }

  const Ref<GameRule> rule = RuleManager::RunningRule();
  // `OnAwake` may get here before a rule is running. The controls above are set by then, and the
  // panels below wait for the call from `OnRuleChange`.
  if (!rule) return;
  const eGameRuleType::e type = rule->GetGameRuleType();
  ShowStageRankGuide(rule);
  // Only these two modes show or hide the drag area itself; in the others it is just enabled or
  // disabled above.
  if (type == eGameRuleType::IdleMode || type == eGameRuleType::ClanBattle) SafeActive(_dragHandler, manual);
  SafeActive(_clanBattleScore, type == eGameRuleType::ClanBattle);
  ShowActiveBuff();
}

Ptr<SubStageTableData> GameController::RankedStage(Ref<GameRule> rule) {
  // Null for an unranked rule and for one whose parameters aren't those of a stage, so callers
  // have to test the result.
  const auto stage = IsRanked(rule) ? rule->RuleParam().As<GameRuleParameter_Stage>() : nullptr;
  if (!stage) return nullptr;
  return GameTable_Stage::Instance()->FindSubStageTableData(stage->mainStage, stage->subStage, stage->difficulty,
                                                            stage->isNuclear);
}

bool GameController::IsRanked(Ref<GameRule> rule) {
  // Uses the rule without a test. `RefreshControllerState` returns on a null rule before it gets
  // this far.
  return rule->GetGameRuleType() == eGameRuleType::Scenario && !rule->IsNuclearMode();
}

void GameController::ShowStageRankGuide(Ref<GameRule> rule) {
  Trace("RefreshControllerState - Set StageRankRoot");
  SafeActive(_stageRankRoot, IsRanked(rule));

  Trace("RefreshControllerState - Set StageRankInfo");
  // The stage is looked up only if there is a panel to show it. Without `_stageRankInfo` it stays
  // null, and the tooltip below is then hidden even in a ranked stage.
  const Ptr<SubStageTableData> stage = _stageRankInfo ? RankedStage(rule) : nullptr;
  if (stage) _stageRankInfo->Init(stage);

  Trace("RefreshControllerState - Set StageRankTooltip");
  if (_stageRankTooltip) stage ? _stageRankTooltip->Activate() : _stageRankTooltip->HideAndDeactivate();
}
