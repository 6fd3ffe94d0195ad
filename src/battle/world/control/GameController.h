/*
 * Declares the battle screen's controller, the component that joins touch handlers, HUD widgets
 * and the ways out of a battle. The state of the squad is kept apart from it, in the
 * GameControllerSets that Sets() returns: who is steered, which cooldowns run and which HUD groups
 * should show. The controller's own fields hold references to scene objects, the current touch and
 * the values last written to the display. The exits hand over to the game manager, which changes
 * the mode.
 */
#pragma once

#include "battle/world/control/GameControllerSets.h"
#include "battle/world/system/GameSystem_ScreenProtector.h"
#include "engine/ui/Forward.h"
#include "framework/core/shell/SingletonBehaviour.h"
#include "framework/core/util/LocalObjectPool.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/SystemEnums.h"

// Forward declarations are enough here, because the header names these classes only as arguments
// of Ref, Ptr and the object pools. A source file that reaches through one of them has to include
// its full definition.
class GameActorSkillInfo;
class GameActor_ENPC;
class GameCamera;
class GameRule;
class InGameDropBox;
class ParticleSystem;
class SubStageTableData;
class UIElement_AutoButton;
class UIElement_EscortTarget;
class UIElement_SimpleTooltip;
class UIElement_SkillButton;
class UIElement_StageRankInfo;
class UIElement_StrikerButton;
class UIElement_TagButton;
class UIFeature_BossInfo;
class UIFeature_PvPCamTargetSelector;
class UIFeature_Warning;
class UIList_Slot_Item;
class UserData;
namespace Qv {
class TweenBase;
class UIEventer_ClickHandler;
class UIEventer_MovableDragHandler;
}  // namespace Qv

/// The battle screen: turns the player's touches into commands for the squad, keeps the HUD up to date, and leads out
/// of the battle.
class GameController : public Qv::LocalBehaviour<GameController>, public IProtectObject {
  COMPONENT(GameController, Qv::LocalBehaviour<GameController>)

  static GameControllerSets& Sets();

  Ref<CanvasGroup> MainCanvas() const { return _mainCanvas; }
  // May be empty: GameControllerSets::SetFocusTarget tests it before it snaps the camera.
  Ref<GameCamera> GameCameraRoot() const { return _gameCameraRoot; }
  // Inside this class the method hides the type of the same name, so the type has to be written
  // with a leading `::`, here and at the field.
  Ref<::InGameDropBox> InGameDropBox() const { return m_ingameDropBox; }
  Ref<Text> StagePlayTimeState() const { return _stagePlayTimeState; }
  Ref<SceneObject> CounterRetryObj() const { return m_counterrRetryObj; }

  // Input
  bool ControlPadDragging() const { return _controlPadDragging; }
  void SetControlPadDragging(bool dragging) { _controlPadDragging = dragging; }
  Vector3 RotateMoveXYByCamRotate(Vector2 vOrig) const;
  /// Applies the running rule's control mode to the pad and the auto button, and shows the panels of that mode.
  void RefreshControllerState();
  void SetOtherPlayerUI(const std::vector<Ref<GameActor_ENPC>>& otherPlayers);
  void OnClickPause();

  // HUD
  void SetUIAlpha_Auto(float fAlpha);
  void SetUIAlpha_CharInfo(float fAlpha);
  void SetUIAlpha_SkillLayout(float fAlpha);
  void SetUIAlpha_DashLayout(float fAlpha);
  void SetUIAlpha_ControlPanel(float fAlpha);
  void SetNoAttack(bool bShow);
  void SetNoCounter(bool bShow);
  void SetNoUltimate(bool bShow);
  void SetNoDash(bool bShow);
  void ShowHitAlert();
  void SetEscortTarget(Ref<GameActor> pActor);
  Ref<GameActor> GetEscortTarget() const;
  int64_t ClanBattleScore() const { return _score; }
  void SetClanBattleScore(int64_t score);
  bool IsBossInfoActivated() const;
  void DisableInGameUI();
  void ChangeToPvpTopView();
  void ShowActiveBuff();
  void ShowRewardState();

  Ref<ParticleSystem> GlobalEffect_Tag() const { return _globlEffect_Tag; }
  Ref<ParticleSystem> GlobalEffect_FootStep() const { return _globalEffect_FootStep; }
  /// Pooled clones; empty outside a battle scene.
  static Ref<ParticleSystem> CreateEffectTag();
  static Ref<ParticleSystem> CreateEffectFootStep();

  // Ways out of the battle
  /// Closes boss entrances and dialogues.
  static void RemainPopupClose();
  // Leaves for the lobby without asking again, so any confirmation has to come before the call.
  void OnReallyExit();
  // `nowStageInfo` must not be null. `stageType` selects the mode to start; Event, Idle and Daily
  // have their own way in, and any other value, the default Max included, starts a scenario stage.
  // If the player lacks the food for the stage, nothing is started.
  void RestartStage(Ptr<SubStageTableData> nowStageInfo, Ptr<UserData> frinedUser,
                    eStageType::e stageType = eStageType::Max);
  // `nextStageInfo` must not be null, while an empty `nowStageInfo` only means that no closing
  // drama is shown. The next stage is entered as a scenario stage, and not at once: a routine on
  // this controller may play the drama first.
  void GoNextStage(Ptr<SubStageTableData> nextStageInfo, Ptr<SubStageTableData> nowStageInfo, Ptr<UserData> friendUser);

  // Both lists are handed out by reference, so a caller sees later changes to them and must not
  // keep them longer than the controller.
  const std::vector<Ref<SceneObject>>& ProtectObjectList() const override { return _protectObjectList; }
  const std::vector<Ref<Component>>& ProtectBehaviourList() const override { return _protectBehaviourList; }

  void Describe(Fields& f) override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnFixedStep() override;
  void OnPause(bool paused) override;

 protected:
  void OnAwake() override;
  void OnRelease() override;

 private:
  using Groups = std::vector<Ref<CanvasGroup>>;
  using TagButtons = std::vector<Ref<UIElement_TagButton>>;
  /// Whether attacks are reported to the tutorial.
  enum class AttackReport { Undecided, Always, Never };

  void DescribeHud(Fields& f);
  void BindControls();
  void ResetPanels();
  void OnRuleChange(eGameRuleType::e eType);
  // Takes what GameControllerSets::onChangeControlTarget passes on: the character that was steered
  // before, which is empty for the first one. The event is raised after the change, so
  // ControlTarget() already gives the new character. It is not raised when the steered character
  // is destroyed.
  void OnChangeControlTarget(Ref<GameActor> pPrevActor);
  // The matching event is raised when members are appended and again after each successful tag. In
  // a tag it follows onChangeControlTarget and comes just before onSquadTag.
  void OnChangeSquadList();
  void ShowOtherPlayers(const std::vector<std::string>& nicknames);
  /// Whether the battle earns a clear rank, and the stage whose clear time then counts.
  static bool IsRanked(Ref<GameRule> rule);
  static Ptr<SubStageTableData> RankedStage(Ref<GameRule> rule);
  void ShowStageRankGuide(Ref<GameRule> rule);

  /// The steered character, or nothing while control is disabled.
  static Ref<GameActor_PC> Steered();
  void OnDragEvent(Vector2 vDir);
  void OnDragEnd();
  void OnClickDownHander();
  void OnClickUpHander(float fTime);
  void OnClickAttackButton();
  void ReportAttackToTutorial();
  void OnClickedSkillButton(Ptr<GameActorSkillInfo> pSkill);
  void OnClickDashButton(Ptr<GameActorSkillInfo> pSkill);
  void OnClickTagButton(Ref<GameActor_PC> pTagActor);
  void OnClickStrikerButton();
  void OnAutomaticChanged(eAutoPlayState::e eState, bool bAutoSkill);
  void OnClickCameraChange();
  void OnClickScreenProtect();
  void RefreshCameraButton();
  void RefreshRotationHint();

  void RefreshHud();
  void FadeGroups();
  void RefreshStageState(Ref<GameRule> rule);
  float ShownTime(Ref<GameRule> rule);
  void RefreshClearRank(bool inTime);
  void RefreshDamageAlert(Ref<GameRule> rule);
  void OnBossSpawn(Ref<GameActor_ENPC> pBoss);
  void OnLevelChange();

  // Static, because it runs on the game manager and may go on after this controller is gone; it
  // must not use members of the controller.
  static Routine NoticOutRoomToOthers();
  // The arguments are taken by value on purpose: the routine is suspended while the drama plays,
  // and references to the caller's variables would dangle by then.
  static Routine ShowEndDrama(Ptr<SubStageTableData> now, Ptr<SubStageTableData> next, Ptr<UserData> friendUser);

  // Controls
  Ref<CanvasGroup> _mainCanvas;
  Ref<Qv::UIEventer_MovableDragHandler> _dragHandler;
  Ref<Qv::UIEventer_ClickHandler> _clickHandler;
  float _clickHandlerHoldingThreshold = 0.3f;
  Ref<GameCamera> _gameCameraRoot;
  Ref<Button> _gameCameraChangeButton;
  Ref<Text> _gameCameraChangeButtonText;
  Ref<UIElement_AutoButton> _automatic;
  Ref<Button> _btn_Pause;
  Ref<UIElement_TagButton> _controlTargetInfo;
  Ref<Qv::UIEventer_ClickHandler> _defaultAttackEventer;
  Ref<UIElement_SkillButton> _dashButton;
  std::vector<Ref<UIElement_SkillButton>> _skillButtonList;
  Ref<UIElement_StrikerButton> _strikerButton;
  Ref<CanvasGroup> _rotationOnCast;
  Ref<Text> _rotationText;
  Ref<Button> _button_Finish_tryout;
  TagButtons _tagActors;
  Ref<SceneObject> _friendActorIndicator;
  std::vector<Ref<SceneObject>> _editorUI_Root;
  TagButtons m_otherPlayers;
  Ref<Button> m_screenProtectButton;
  std::vector<Ref<SceneObject>> _protectObjectList;
  std::vector<Ref<Component>> _protectBehaviourList;
  /// The scale that the rotation hint jumps to, and the share of the way back that it takes in a frame.
  float _size = 3, _speed = 0.01f;

  // Displays
  Ref<Qv::TweenBase> _damageAlert, _hitAlert;
  Ref<Text> _stageRoundState, _stagePlayTimeState;
  Ref<SceneObject> _stageRankRoot;
  Ref<Image> _stageSRankState, _stageARankState, _stageBRankState, _stageCRankState, _stageFRankState;
  std::vector<Ref<Image>> _squadImages;
  Ref<UIElement_SimpleTooltip> _stageRankTooltip;
  Ref<UIElement_StageRankInfo> _stageRankInfo;
  Ref<UIElement_EscortTarget> _escortTarget;
  Ref<Text> _clanBattleScore;
  Ref<UIFeature_BossInfo> _bossInfo;
  Ref<UIFeature_Warning> _bossWarning;
  float _uiGroup_VisibleTime = 0.5f;
  Ref<CanvasGroup> _uiGroup_Auto, _uiGroup_TagLayout;
  // Lists, unlike the two single groups above, so that one flag such as ShowUI_CharInfo can stand
  // for several groups in different places of the screen.
  Groups _uiGroup_CharInfo, _uiGroup_DashLayout, _uiGroup_SkillLayout, _uiGroup_ControlPanel;
  Ref<ParticleSystem> _globlEffect_Tag, _globalEffect_FootStep;
  Ref<UIFeature_PvPCamTargetSelector> _pvpCamTargetSelector;
  Ref<::InGameDropBox> m_ingameDropBox;
  Ref<SceneObject> m_noAttack, m_noCount, m_noUltimate, m_noDash;
  Ref<SceneObject> m_contentRoot_BuffItem;
  Ref<Image> m_contentInstance_BuffItem;
  Ref<SceneObject> m_counterrRetryObj;
  Ref<SceneObject> m_rewardState, m_content;
  Ref<UIList_Slot_Item> m_reward;
  Ref<Text> m_couponCount;

  bool _controlPadDragging = false;
  /// In the world.
  Vector3 _draggingDirection;
  bool _controlPadHolding = false;
  float _controlPadHoldingTime = 0;
  bool _rotateEff = false;
  int64_t _score = 0;
  // Kept per controller and not static, so each new controller starts undecided again.
  AttackReport tutorialCheck = AttackReport::Undecided;

  // What is on show, so that it is written only when it changes.
  int _prevCameraLevel = -1;
  eGameClearRank::e _prevRankState = eGameClearRank::Max;
  int _prevDeadCount = 0;
  // The lowest finite float, so that the first real play time differs from it and gets written.
  // Zero would not do, since a battle can start at zero.
  float _prevPlayTime = std::numeric_limits<float>::lowest();
  float m_lastSyncTime = 0;
  Qv::LocalObjectPool<Image> m_objectPool_ActiveBuff;
  Qv::LocalObjectPool<UIList_Slot_Item> m_objectPool_Reward;
};
