/*
 * Keeps the battle HUD in step with the running rule and carries out single display requests from
 * other code. RefreshHud drives the recurring part: it fades the button groups towards the ShowUI
 * flags in Sets(), then updates the stage title, clock and rank, and last the low-health alert.
 * Remembered values such as _prevPlayTime, _prevDeadCount and _prevRankState limit redrawing to
 * the steps where something differs. The SetUIAlpha methods write the same groups that the fade
 * works on, so a jump lasts only while the matching flag agrees with it.
 */
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/GameRuleParameter.h"
#include "battle/modes/GameRule_Arena.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "battle/world/pickups/InGameDropBox.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/tween/TweenBase.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/hud/banners/UIFeature_Warning.h"
#include "ui/hud/buttons/UIElement_AutoButton.h"
#include "ui/hud/buttons/UIElement_SimpleTooltip.h"
#include "ui/hud/panels/UIElement_EscortTarget.h"
#include "ui/hud/panels/UIElement_StageRankInfo.h"
#include "ui/hud/panels/UIFeature_BossInfo.h"
#include "ui/hud/panels/UIFeature_PvPCamTargetSelector.h"
#include "ui/widgets/slots/UIList_Slot_Item.h"

using Qv::QvLocaleTable;
using Qv::UIUtils::SafeSetCanvasAlpha;
using Qv::Utils::SafeActive;

namespace {

constexpr Color kSpent{0.5f, 0.5f, 0.5f};
constexpr float kSameTime = 0.00001f;

/// A group stops taking touches as its fade-out begins, and takes them again only when it is fully there.
void RefreshShowUI(Ref<CanvasGroup> group, bool show, float step) {
  // With a step of 0.25, a full group drops to 0.75 on its first fade-out step, which crosses the
  // border and switches touches off; on the way back they return at the step from 0.75 to 1. Steps
  // that stay on one side of the border leave both switches alone.
  if (!group || group->Alpha() == (show ? 1 : 0)) return;
  const bool wasFull = group->Alpha() >= 1;
  group->SetAlpha(group->Alpha() + (show ? step : -step));
  if (wasFull == (group->Alpha() >= 1)) return;
  group->SetInteractable(show);
  group->SetBlocksTouches(show);
}

void RefreshShowUI(const std::vector<Ref<CanvasGroup>>& groups, bool show, float step) {
  for (const Ref<CanvasGroup> group : groups) RefreshShowUI(group, show, step);
}

/// A group set to 1 is never faded in, so this is where it has to come alive again.
void SetAlpha(Ref<CanvasGroup> group, float alpha) {
  if (!group) return;
  group->SetAlpha(alpha);
  group->SetInteractable(alpha >= 1);
  group->SetBlocksTouches(alpha >= 1);
}

void SetAlpha(const std::vector<Ref<CanvasGroup>>& groups, float alpha) {
  for (const Ref<CanvasGroup> group : groups) SetAlpha(group, alpha);
}

std::string ScenarioTitle(const GameRuleParameter_Stage& stage) {
  const std::string nuclear =
      stage.isNuclear ? Format(" <color=#ff8888>{0}</color>", QvLocaleTable::GetLocalstring("GameText_Nuclear_Mode"))
                      : "";
  // Stage indices count from 0 and are shown from 1: mainStage 2 with subStage 4 reads 3-5.
  return Format("{0} {1}-{2}{3}", QvLocaleTable::GetLocalstring(eDifficulty::GetLocalstring(stage.difficulty)),
                stage.mainStage + 1, stage.subStage + 1, nuclear);
}

std::string ModeTitle(const std::string& mode, const Ptr<SubStageTableData>& stage) {
  return stage ? Qv::UIUtils::Format("{0} - {1}", mode, QvLocaleTable::GetLocalstring(stage->stageName)) : mode;
}

/// Empty for the modes that have none.
std::string RoundTitle(const Ptr<GameRuleParameter>& parameter) {
  const Ref<GameTable_Stage> stages = GameTable_Stage::Instance();
  if (const auto scenario = parameter.As<GameRuleParameter_Scenario>()) return ScenarioTitle(*scenario);
  if (const auto hunt = parameter.As<GameRuleParameter_HuntMode>())
    return Format(QvLocaleTable::GetLocalstring("Gameplay_Huntmode_Text_Level"), hunt->stageIndex + 1);
  if (const auto daily = parameter.As<GameRuleParameter_DailyDungeon>())
    return ModeTitle(QvLocaleTable::GetLocalstring("UI_Mission"),
                     stages->FindDailyDungeonByStageGroup(daily->stageGroup, daily->round));
  if (const auto raid = parameter.As<GameRuleParameter_Raid>())
    return ModeTitle(QvLocaleTable::GetLocalstring("UI_Raid"), stages->FindRaidSubStage(raid->stageTid));
  return {};
}

// A missing row counts as a limit of 0, so ShownTime yields minus the time played, for example -30
// after 30 seconds, and the clock turns grey.
float ClearTimeOf(const Ptr<SubStageTableData>& stage) { return stage ? stage->clearTime : 0; }

/// What the low-health alert watches: the whole team against another player, otherwise the steered character.
std::optional<float> WatchedHpRatio(Ref<GameRule> rule) {
  if (!rule) return std::nullopt;
  const auto arena = rule.As<GameRule_Arena>();
  const auto match = arena ? arena->RuleParam().As<GameRuleParameter_Arena>() : nullptr;
  if (!match || match->isAIpvp) {
    const Ref<GameActor_PC> actor = GameController::Sets().ControlTarget();
    return actor ? std::optional(actor->GetStat_HPRatio()) : std::nullopt;
  }
  // Leaving here keeps the division below from running with a team size of 0; no value means no
  // alert.
  if (arena->MyActors().empty()) return std::nullopt;
  float sum = 0;
  // A missing actor adds 0 but still counts in the divisor: ratios 1 and 0.5 with one empty entry
  // give 1.5 / 3 = 0.5.
  for (const Ref<GameActor> actor : arena->MyActors()) sum += actor ? actor->GetStat_HPRatio() : 0;
  return sum / static_cast<float>(arena->MyActors().size());
}

}  // namespace

void GameController::DescribeHud(Fields& f) {
  FIELDS(f, _damageAlert, _uiGroup_VisibleTime, _globlEffect_Tag, _globalEffect_FootStep);
  OPTIONAL_FIELDS(f, _hitAlert, _stageRoundState, _stagePlayTimeState, _stageRankRoot, _stageSRankState,
                  _stageARankState, _stageBRankState, _stageCRankState, _stageFRankState, _squadImages,
                  _stageRankTooltip, _stageRankInfo);
  OPTIONAL_FIELDS(f, _uiGroup_Auto, _uiGroup_CharInfo, _uiGroup_DashLayout, _uiGroup_SkillLayout, _uiGroup_TagLayout,
                  _uiGroup_ControlPanel);
  OPTIONAL_FIELDS(f, _escortTarget, _clanBattleScore, _bossInfo, _bossWarning, _pvpCamTargetSelector, m_ingameDropBox);
  OPTIONAL_FIELDS(f, m_noAttack, m_noCount, m_noUltimate, m_noDash, m_counterrRetryObj);
  OPTIONAL_FIELDS(f, m_contentRoot_BuffItem, m_contentInstance_BuffItem, m_rewardState, m_content, m_reward,
                  m_couponCount);
}

// Every fixed step

void GameController::RefreshHud() {
  FadeGroups();
  const Ref<GameRule> rule = RuleManager::RunningRule();
  if (RuleManager::IsRunning(eGameRuleType::Preview)) {
    SafeActive(_automatic, false);
    SafeActive(_button_Finish_tryout, true);
  }
  // RefreshStageState uses the clock widget without testing it, so this test covers for it.
  // Without a clock the title, the rank and the raid time sync are skipped as well.
  if (rule && _stagePlayTimeState) RefreshStageState(rule);
  RefreshDamageAlert(rule);
}

void GameController::FadeGroups() {
  // The share of a full fade that fits in one fixed step: 0.02 s against a _uiGroup_VisibleTime of
  // 0.5 s gives 0.04, hence 25 steps. The time is a divisor and must be above 0.
  const float step = Qv::TimeUtils::FixedTime() / _uiGroup_VisibleTime;
  const GameControllerSets& sets = Sets();
  RefreshShowUI(_uiGroup_Auto, sets.ShowUI_Auto, step);
  RefreshShowUI(_uiGroup_CharInfo, sets.ShowUI_CharInfo, step);
  RefreshShowUI(_uiGroup_SkillLayout, sets.ShowUI_SkillLayout, step);
  RefreshShowUI(_uiGroup_DashLayout, sets.ShowUI_DashLayout, step);
  // The tag buttons follow the flag of the skill buttons; SetUIAlpha_SkillLayout pairs the same
  // two groups, so they stay together there too.
  RefreshShowUI(_uiGroup_TagLayout, sets.ShowUI_SkillLayout, step);
  RefreshShowUI(_uiGroup_ControlPanel, sets.ShowUI_ControlPanel, step);
}

void GameController::RefreshStageState(Ref<GameRule> rule) {
  // Text that is already there stops the lookup, so a title is filled in once. Modes for which
  // RoundTitle returns an empty string look it up again at every refresh.
  if (_stageRoundState && _stageRoundState->GetText().empty()) _stageRoundState->SetText(RoundTitle(rule->RuleParam()));

  // Asked for before the visibility is decided, because ShownTime also exchanges the raid time
  // with the room.
  const float time = ShownTime(rule);
  if (std::abs(time - _prevPlayTime) > kSameTime) {
    _prevPlayTime = time;
    _stagePlayTimeState->SetText(Qv::UIUtils::GetTimeLeftStr(time));
  }
  _stagePlayTimeState->SetColor(time > 0 ? Color::White() : kSpent);
  SafeActive(_stagePlayTimeState, IsRanked(rule));
  // For a stage with a clear time the sign tells whether it was kept: a limit of 90 with 90 played
  // leaves 0, which already counts as too late.
  if (IsRanked(rule)) RefreshClearRank(time > 0);

  // Set again at each refresh, so a flag raised elsewhere is lowered here. FadeGroups has already
  // run in this step, so the fade starts with the next one. ShowUI_CharInfo is left as it is.
  if (rule->GetGameRuleType() == eGameRuleType::ClanBattle) {
    GameControllerSets& sets = Sets();
    sets.ShowUI_Auto = sets.ShowUI_SkillLayout = sets.ShowUI_DashLayout = sets.ShowUI_ControlPanel = false;
  }
}

// The time left where the stage sets a limit, otherwise the time played.
float GameController::ShownTime(Ref<GameRule> rule) {
  const float played = rule->statistics_RuleRunningTime;
  // The ranked stage is tried first, then time attack, then raid; the remaining modes, and a raid
  // without a room, show the time played. The result falls below 0 once a limit has passed.
  if (const Ptr<SubStageTableData> stage = RankedStage(rule)) return stage->clearTime - played;
  if (const auto run = rule->RuleParam().As<GameRuleParameter_TimeAttack>())
    return ClearTimeOf(GameTable_Stage::Instance()->FindTimeAttack(run->stageTid)) - played;

  const auto raid = rule->RuleParam().As<GameRuleParameter_Raid>();
  const Ref<PhotonObjectManager> room = PhotonObjectManager::Instanced();
  if (!raid || !room) return played;
  // Only the master works out the raid time; the others take the room's value. Both store it in
  // m_lastSyncTime, so a client that becomes master goes on comparing from the last time it
  // received.
  if (!room->IsMaster()) return m_lastSyncTime = room->InGameSyncTime();

  const float left = ClearTimeOf(GameTable_Stage::Instance()->FindRaidSubStage(raid->stageTid)) - played;
  // Sends only when the whole number differs from that of the previous call, which avoids a
  // message at every step: moving from 42.3 to 42.1 sends nothing, moving on to 41.3 does.
  if (Math::ToInt(left) != Math::ToInt(m_lastSyncTime)) room->SyncInGameTimer(left);
  return m_lastSyncTime = left;
}

void GameController::RefreshClearRank(bool inTime) {
  const auto& squad = Sets().SquadList();
  const int deadCount = static_cast<int>(
      std::ranges::count_if(squad, [](const auto& member) { return !member->pcActor || member->pcActor->IsDead(); }));
  // The images show how many are alive, not who. With five members and two dead, images 0 to 2 are
  // white and 3 and 4 grey; images beyond the squad size are grey as well. A member without a
  // character counts as dead.
  if (std::exchange(_prevDeadCount, deadCount) != deadCount) {
    for (int i = 0; i < std::ssize(_squadImages); ++i)
      _squadImages[i]->SetColor(i < std::ssize(squad) - deadCount ? Color::White() : kSpent);
  }

  // Compared apart from the dead count, since the rank also depends on inTime and can change
  // without a new death.
  const eGameClearRank::e rank = eGameClearRank::CalculateGameRank(inTime, deadCount);
  if (std::exchange(_prevRankState, rank) == rank) return;
  SafeActive(_stageSRankState, rank == eGameClearRank::S);
  SafeActive(_stageARankState, rank == eGameClearRank::A);
  SafeActive(_stageBRankState, rank == eGameClearRank::B);
  SafeActive(_stageCRankState, rank == eGameClearRank::C);
  SafeActive(_stageFRankState, rank == eGameClearRank::F);
}

void GameController::RefreshDamageAlert(Ref<GameRule> rule) {
  const std::optional<float> watched = WatchedHpRatio(rule);
  const bool alert = watched && *watched < GameConstants::GAME_DAMAGEALERT_HPRATIO;
  if (alert) {
    const Ref<GameActor_PC> actor = Sets().ControlTarget();
    // In a team match the average decides whether the alert shows, but the steered character's own
    // health sets its pace; the average steps in when nobody is steered. The ratio is held at
    // GAME_DAMAGEALERT_MINHPRATIO or above, so the value passed to SetDuring stops shrinking
    // there.
    const float ratio = actor ? actor->GetStat_HPRatio() : *watched;
    _damageAlert->SetDuring(std::max(ratio, GameConstants::GAME_DAMAGEALERT_MINHPRATIO) *
                            GameConstants::GAME_DAMAGEALERT_SPEED);
  }
  SafeActive(_damageAlert, alert);
}

// What scripts, actors and rules ask for

void GameController::SetUIAlpha_Auto(float fAlpha) { SetAlpha(_uiGroup_Auto, fAlpha); }
void GameController::SetUIAlpha_CharInfo(float fAlpha) { SetAlpha(_uiGroup_CharInfo, fAlpha); }
void GameController::SetUIAlpha_DashLayout(float fAlpha) { SetAlpha(_uiGroup_DashLayout, fAlpha); }
void GameController::SetUIAlpha_ControlPanel(float fAlpha) { SetAlpha(_uiGroup_ControlPanel, fAlpha); }

void GameController::SetUIAlpha_SkillLayout(float fAlpha) {
  SetAlpha(_uiGroup_SkillLayout, fAlpha);
  SetAlpha(_uiGroup_TagLayout, fAlpha);
}

void GameController::SetNoAttack(bool bShow) { SafeActive(m_noAttack, bShow); }
void GameController::SetNoCounter(bool bShow) { SafeActive(m_noCount, bShow); }
void GameController::SetNoUltimate(bool bShow) { SafeActive(m_noUltimate, bShow); }
void GameController::SetNoDash(bool bShow) { SafeActive(m_noDash, bShow); }

void GameController::ShowHitAlert() {
  SafeActive(_hitAlert, true);
  if (_hitAlert) _hitAlert->Play();
}

void GameController::SetEscortTarget(Ref<GameActor> pActor) {
  if (!_escortTarget) return;
  SafeActive(_escortTarget, static_cast<bool>(pActor));
  _escortTarget->Init(pActor);
}

Ref<GameActor> GameController::GetEscortTarget() const {
  return _escortTarget ? _escortTarget->TargetActor() : nullptr;
}

void GameController::SetClanBattleScore(int64_t score) {
  _score = score;
  Qv::UIUtils::SafeSetText(_clanBattleScore, Format("{0:N0}", score));
}

bool GameController::IsBossInfoActivated() const { return _bossInfo && _bossInfo->BossENPC(); }

void GameController::OnBossSpawn(Ref<GameActor_ENPC>) {
  if (_bossWarning) _bossWarning->Play();
}

void GameController::OnLevelChange() { _gameCameraRoot->SetCameraPositionToTarget(); }

void GameController::DisableInGameUI() { SafeActive(_mainCanvas, false); }

void GameController::ChangeToPvpTopView() {
  if (_pvpCamTargetSelector) _pvpCamTargetSelector->ChangeToTopView();
}

Ref<ParticleSystem> GameController::CreateEffectTag() {
  // The effect to copy belongs to the live controller, so without one the result is null and the
  // caller has to expect that.
  return Instanced() ? Qv::Utils::InstantiateFromPool(Instanced()->_globlEffect_Tag) : nullptr;
}

Ref<ParticleSystem> GameController::CreateEffectFootStep() {
  return Instanced() ? Qv::Utils::InstantiateFromPool(Instanced()->_globalEffect_FootStep) : nullptr;
}

void GameController::ShowActiveBuff() {
  const Ref<OptionManager> options = OptionManager::Instanced();
  const Ref<GameRule> rule = RuleManager::RunningRule();
  if (!options || !rule || !m_contentRoot_BuffItem || !m_contentInstance_BuffItem) return;

  const std::vector<BuffItemState> buffs = options->GetActiveBuffList(rule->GetGameRuleType());
  m_objectPool_ActiveBuff.Init(m_contentInstance_BuffItem, m_contentRoot_BuffItem);
  m_objectPool_ActiveBuff.ChangeObjectCount(std::ssize(buffs));
  for (int i = 0; i < std::ssize(buffs); ++i) {
    // An item that the table lacks keeps its place with a null sprite, so the icons stay aligned
    // with the list.
    const Ptr<GameItemData> item = GameTable_Item::Instance()->FindItemData(buffs[i].m_tid);
    m_objectPool_ActiveBuff.Item(i)->SetSprite(item ? item->iconData->LoadedSprite() : nullptr);
  }
}

void GameController::ShowRewardState() {
  // Only idle mode opens the panel, yet the totals below are filled in under other rules too if
  // they exist. When there are none, the panel keeps the contents it had.
  if (RuleManager::IsRunning(eGameRuleType::IdleMode)) SafeActive(m_rewardState, true);
  const Ptr<IdleGetRewardState> totals = RuleManager::Instance()->IdleRewardState();
  if (!totals || !m_reward) return;

  Qv::UIUtils::SafeSetText(m_couponCount, Format("{0:N0}", totals->m_couponCount));
  m_objectPool_Reward.Init(m_reward, m_content);
  m_objectPool_Reward.ChangeObjectCount(std::ssize(totals->m_resultReward));
  for (int i = 0; i < std::ssize(totals->m_resultReward); ++i)
    m_objectPool_Reward.Item(i)->Init(totals->m_resultReward[i]);
}
