/*
 * Prepares the victory screen and handles the ways out of it. OnAwake binds buttons, pools and
 * counters once; Init then runs for each victory, stores the stage and callback, draws squad and
 * stage, and puts counters and late-appearing parts back to their starting state. The counters
 * write their own labels through the callbacks made in BindCounters, so code elsewhere sets values
 * rather than text. The arena rank and league rating have handlers of their own. Leaving,
 * repeating and going on to the next stage all cancel the restart countdown.
 */
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"

#include "battle/world/control/GameController.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "framework/core/extensions/SceneExtensions.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/tween/TweenBase.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/presentation/GameTable_BGM.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/screens/stage/results/ResultUtils.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/social/UIList_UserInfo.h"

using namespace Drawing;

namespace {

// Indexed by the difficulty number, so the order matters: 0 reads as the first key, 2 as the last.
constexpr std::array kDifficultyKeys{"UI_Nomal", "UI_Hard", "UI_Hell"};

/// A difficulty in the player's language; one the game has no word for reads as its number.
std::string DifficultyName(size_t difficulty) {
  // With three keys, difficulty 3 is the first to be shown as a plain "3".
  return difficulty < kDifficultyKeys.size() ? Localised(kDifficultyKeys[difficulty]) : Format("{0}", difficulty);
}

}  // namespace

DEFINE_COMPONENT(UIPopup_GameResult_Victory)

void UIPopup_GameResult_Victory::Describe(Fields& f) {
  Base::Describe(f);
  _rewards.Describe(f);
  FIELDS(f, _btn_ToLobby, _mainTween, m_downPanel, _victoryBGM, _stage, _stageName, _color_Difficulty);
  FIELDS(f, _statistics_ClearTime, _statistics_SendDamage, _statistics_RecvDamage, _statistics_KillCount,
         _statistics_MultiHit, _statistics_ComboCount, _statistics_PlayChar_ContentRoot, _statistics_PlayChar_Instance);
  FIELDS(f, _moneyViewer_Silver, _MoneyViewer_Special, _moneyViewer_Cash, _root_Exp, _moneyViewer_Exp);
  FIELDS(f, _showEventDelay, _levelupEventDelay, _stampSfxTid, _rankChangeSfxTid, _eloChangeSfxTid);
  OPTIONAL_FIELDS(f, _btn_Continue, _btn_Next, _showEffectSkipBtn, _statistics_MultiHit_Bonus,
                  _statistics_ComboCount_Bonus);
  OPTIONAL_FIELDS(f, _clearRank_Root, _clearRankIcon_Root, _clearRank_Tween, _clearRank_Dest, _clearRank_Sprites,
                  _clearRank_Effect);
  OPTIONAL_FIELDS(f, m_strikerRoot, m_shineEffect, m_friendActor, m_frinedActor_Level, m_friendActor_Name,
                  m_friendship_GetPoint, m_friendship_NowPoint);
  OPTIONAL_FIELDS(f, m_firendship_Slider, m_friend_Img, m_friendReward_Btn, m_friendRequest_Btn);
  OPTIONAL_FIELDS(f, _arena_RankChange, _league_ELOChange, _league_ChainWin, _league_CurTierName,
                  _league_NextTierReqPoint, _league_CurTierIcon, _league_NextTierRoot);
  OPTIONAL_FIELDS(f, m_clearTimeScore, m_aliveCharDesc, m_aliveCharScore, m_stageDiffDesc, m_stageDiffScore, m_myScore,
                  m_myBestScore, m_bestScoreUpdate, m_couponCount);
  METHODS(f, OnClickNext);
}

void UIPopup_GameResult_Victory::OnAwake() {
  using Qv::UIUtils::SafeAddClickEvent;
  using Victory = UIPopup_GameResult_Victory;
  SafeAddClickEvent(_btn_ToLobby, {this, &Victory::OnClickToLobby});
  SafeAddClickEvent(_btn_Continue, {this, &Victory::OnClickContinue});
  SafeAddClickEvent(_showEffectSkipBtn, {this, &Victory::OnClickSkipButton});
  SafeAddClickEvent(m_friendReward_Btn, {this, &Victory::OnClickFriendReward});
  SafeAddClickEvent(m_friendRequest_Btn, {this, &Victory::OnClickFriendRequest});
  SafeActive(_btn_Next, false);

  _objectPool_PlayChar.Init(_statistics_PlayChar_Instance, _statistics_PlayChar_ContentRoot);
  _rewards.Init();
  // Needed before the first Init, whose ResetCounters already sets values on the counters.
  BindCounters();
  _mainTween->OnEndCallback.Add(this, &Victory::OnEndMainTween);
  if (_clearRank_Tween) _clearRank_Tween->OnEndCallback.Add(this, &Victory::OnEndClearRankTween);
  // Recorded once, before anything on this screen moves the panel, so that Init can put it back
  // for each new result.
  _downPanelStart = m_downPanel->AnchoredPosition();
}

// Ties each counter to the label it writes. `bind` hands the same function to both callbacks of
// Counter::Init, so a label is written the same way whichever of them fires.
void UIPopup_GameResult_Victory::BindCounters() {
  const auto bind = [](Counter& counter, const Callback<int>& draw) { counter.Init(draw, draw); };
  // Label and formatter are captured by value, because the callback outlives this method.
  const auto writing = [this](Ref<Text> label, auto text) {
    return Callback<int>(this, [label, text](int value) { SafeSetText(label, text(value)); });
  };
  bind(_lerpValue_Time,
       writing(_statistics_ClearTime, [](int seconds) { return Qv::TimeUtils::FormatTimeToText(seconds, true); }));
  bind(_lerpValue_SendDmg, writing(_statistics_SendDamage, Amount));
  bind(_lerpValue_RecvDmg, writing(_statistics_RecvDamage, Amount));
  bind(_lerpValue_KillCount, writing(_statistics_KillCount, Amount));
  bind(_lerpValue_MultiHit, writing(_statistics_MultiHit, Amount));
  bind(_lerpValue_MaxCombo, writing(_statistics_ComboCount, Amount));
  bind(_lerpValue_AliveCharCount, writing(m_aliveCharDesc, Amount));
  // The counter runs over difficulty numbers, but the label shows the name for each value.
  bind(_lerpValue_StageDifficulty,
       writing(m_stageDiffDesc, [](int difficulty) { return DifficultyName(static_cast<size_t>(difficulty)); }));
  bind(_lerpValue_ArenaRank, {this, &UIPopup_GameResult_Victory::OnUpdateLerpValue_ArenaRank});
  bind(_lerpValue_LeagueELO, {this, &UIPopup_GameResult_Victory::OnUpdateLerpValue_LeagueELO});
}

// _arenaRankChangeOffset is read on every update, so it must be set before the counter is given a
// value. With rank 40 and an offset of 5 both numbers are shown; with an offset of 0, only the
// rank.
void UIPopup_GameResult_Victory::OnUpdateLerpValue_ArenaRank(int rank) {
  // The rise is marked only where there is one: a first ranking, or a place kept, is no rise of nought.
  SafeSetText(_arena_RankChange, _arenaRankChangeOffset > 0
                                     ? Localised("Gameplay_PvP_Text_Ranking_Count", rank, _arenaRankChangeOffset)
                                     : Localised("Gameplay_PvP_Text_Ranking", rank));
  if (!_rankChangeSfxTid.empty()) GameTable_SFX::PlaySound(_rankChangeSfxTid);
}

// The tier is looked up from the rating passed in, not from the stored record, so icon and name
// change at the moment the running count crosses a tier's border.
void UIPopup_GameResult_Victory::OnUpdateLerpValue_LeagueELO(int rating) {
  SafeSetText(_league_ELOChange, Amount(rating));
  if (!_eloChangeSfxTid.empty()) GameTable_SFX::PlaySound(_eloChangeSfxTid);
  SafeActive(_league_NextTierRoot, false);

  const Ptr<RankTableData> league = GameTable_Rank::Instance()->GetRankData(ResultUtils::kLeague);
  const Ptr<RankTierData> tier = league ? league->GetTier(rating) : nullptr;
  // Without a tier for this rating, the icon and name stay as they are.
  if (!tier) return;
  SafeSetImage(_league_CurTierIcon, SpriteOf(tier->tierIcon));
  SafeSetText(_league_CurTierName, Localised(tier->tierName));
  // Relies on GetTier returning an element of rankTierData, and on that list running from lower to
  // higher tiers. The highest tier has no successor, so nothing is written for it.
  const auto next = std::ranges::find(league->rankTierData, tier) + 1;
  if (next == league->rankTierData.end()) return;
  // The points still missing: at a rating of 1230 with the next tier starting at 1300, this shows
  // 70.
  SafeSetText(_league_NextTierReqPoint, Localised("Gameplay_League_Text_Next_Tier_Guide", (*next)->scoreMin - rating));
}

void UIPopup_GameResult_Victory::Init(std::vector<Ptr<ServerData_Actor_Client>> vActors, eStageType::e eType,
                                      Ptr<SubStageTableData> pStage, Ptr<SubStageTableData> pNextStage,
                                      Callback<eGameContinueState::e> pCallback) {
  // The stage fields are set before ShowStage and ResetCounters run, as both choose what to show
  // from them.
  _stageType = eType;
  _stageInfo = std::move(pStage);
  _nextStageInfo = std::move(pNextStage);
  _onCallback = std::move(pCallback);
  _waitForMainTween = true;
  _isPresenting = false;
  _root->Object()->SetLocalScale(Vector3::One());
  m_downPanel->SetAnchoredPosition(_downPanelStart);
  // While this button is active, ClosePopupByHardwareButton ignores the back key.
  SafeActive(_showEffectSkipBtn, true);
  GameTable_BGM::Instance()->PlayMusic(_victoryBGM);

  ShowSquad(vActors);
  ShowStage();
  ResetCounters();
  _rewards.Clear();
  if (_clearRank_Tween) _clearRank_Tween->Stop(1.f);
  // These parts start hidden even if an earlier victory left them showing. They are of different
  // types, hence the list of AnyObject.
  for (const Qv::Utils::AnyObject later :
       std::initializer_list<Qv::Utils::AnyObject>{_moneyViewer_Silver, _MoneyViewer_Special, _moneyViewer_Cash,
                                                   _root_Exp, m_strikerRoot, m_bestScoreUpdate, _clearRank_Dest})
    SafeActive(later, false);
}

void UIPopup_GameResult_Victory::ShowSquad(const std::vector<Ptr<ServerData_Actor_Client>>& actors) {
  std::vector<Ptr<ServerData_Actor_Client>> squad = actors;
  // Nulls go before anything is counted, so cards and _squadBefore share indices without gaps: {A,
  // null, B} gives two cards, with B at index 1.
  std::erase(squad, nullptr);
  _objectPool_PlayChar.ChangeObjectCount(static_cast<int>(squad.size()));
  _squadBefore.clear();
  for (int i = 0; i < std::ssize(squad); ++i) {
    const Ref<UIList_Slot_Actor> card = _objectPool_PlayChar.Item(i);
    card->Init(squad[i]);
    // Notes power and level as they stand now. The power is read from the card, so the card's Init
    // has to come first.
    _squadBefore.push_back({card->GetCombatPower(), squad[i]->GetCurLevel()});
  }
}

// Starts with both labels hidden and turns on what the stage type calls for. Arena, League and
// TimeAttack show neither label, and Hunt only its level.
void UIPopup_GameResult_Victory::ShowStage() {
  SafeActive(_stage, false);
  SafeActive(_stageName, false);
  // This choice stands only where the method returns early; the daily branch and the final lines
  // set the button again.
  SafeActive(_btn_Continue, _stageType == eStageType::Idle);
  if (!_stageInfo) return;

  _stageName->SetText(Localised(_stageInfo->stageName));
  if (_stageType == eStageType::Arena || _stageType == eStageType::League || _stageType == eStageType::TimeAttack)
    return;
  if (_stageType == eStageType::Hunt)
    return ShowText(_stage, Localised("Gameplay_Huntmode_Text_Level", _stageInfo->roundIndex));

  SafeActive(_stage, true);
  SafeActive(_stageName, true);
  const size_t difficulty = _stageInfo->scenarioDifficulty;
  // A difficulty beyond the configured colours leaves the label's colour as it is.
  if (difficulty < _color_Difficulty.size()) _stage->SetColor(_color_Difficulty[difficulty]);
  const bool mayRepeat = TutorialManager::Instance()->IsCompleteSequence(eTutorialSequence::Character_Equipment);
  if (_stageType == eStageType::Daily) {
    if (difficulty < kDifficultyKeys.size()) _stage->SetText(DifficultyName(difficulty));
    SafeActive(_btn_Continue, mayRepeat);
    return;
  }
  // parentMainStage counts from 0 and roundIndex is shown as it stands: 0 and 3 read as "1 - 3".
  _stage->SetText(Format("{0} - {1}", _stageInfo->parentMainStage + 1, _stageInfo->roundIndex));
  // Repeating needs the Character_Equipment tutorial to be complete, and is not offered for raids
  // or stages with isNuclearMode set.
  SafeActive(_btn_Continue, mayRepeat && _stageType != eStageType::Raid && !_stageInfo->isNuclearMode);
}

// Puts the counters back for a new result. The battle figures go to zero, while the league rating
// or arena rank starts from the player's current standing, and only in its own mode.
void UIPopup_GameResult_Victory::ResetCounters() {
  for (Counter* counter :
       {&_lerpValue_Time, &_lerpValue_SendDmg, &_lerpValue_RecvDmg, &_lerpValue_KillCount, &_lerpValue_MultiHit,
        &_lerpValue_MaxCombo, &_lerpValue_AliveCharCount, &_lerpValue_StageDifficulty})
    counter->SetValue(0, 0);
  for (const Ref<UIElement_MoneyViewer> bonus : {_statistics_MultiHit_Bonus, _statistics_ComboCount_Bonus})
    if (bonus) bonus->SetMoney(eCostType::DEFAULT, 0, true);

  if (_stageType == eStageType::League) {
    const int rating = ResultUtils::LeagueRecord()->score;
    _lerpValue_LeagueELO.SetValue(rating, rating);
    ShowWinningStreak();
  } else if (_stageType == eStageType::Arena) {
    const int rank = UserDataManager::MyUserData()->Challange_Arena()->currentRank;
    // Cleared before SetValue, so that a redraw does not show the rise from an earlier match.
    _arenaRankChangeOffset = 0;
    _lerpValue_ArenaRank.SetValue(rank, rank);
  }
}

void UIPopup_GameResult_Victory::ShowWinningStreak() {
  // A negative count is shown as 0: -2 wins in a row would make no sense on the label.
  const int streak = std::max(ResultUtils::LeagueRecord()->chainWinCount, 0);
  SafeSetText(_league_ChainWin, Localised("Gameplay_League_Text_League_Winning_Streak", streak));
}

// True for the stage that ShowStage labels "1 - 3", since parentMainStage counts from 0. Without a
// stage it is false.
bool UIPopup_GameResult_Victory::CheckStage1Last() const {
  constexpr int kLastRound = 3;
  return _stageInfo && _stageInfo->parentMainStage == 0 && _stageInfo->roundIndex == kLastRound;
}

// Plays the burst once the rank tween has ended. The effect is optional, and a null instance from
// the pool is skipped.
void UIPopup_GameResult_Victory::OnEndClearRankTween() {
  if (!_clearRank_Effect) return;
  const auto burst = Qv::Extension_ParticleSystem::CreateInstanceFromPool(_clearRank_Effect, _clearRank_Root, false,
                                                                          false, false, true);
  // A pooled instance may still have the pose of its last use, so position, rotation and scale are
  // all set.
  if (burst) burst->Object()->SetLocalPose(_clearRankIcon_Root->LocalPosition(), Quaternion::Euler({}), Vector3::One());
}

// The back key acts as the lobby button, but only once the skip button is no longer showing. A
// layout without that button does not hold the key back here, though OnClickToLobby still applies
// its own check.
void UIPopup_GameResult_Victory::ClosePopupByHardwareButton() {
  if (!_showEffectSkipBtn || !_showEffectSkipBtn->Object()->IsActiveInHierarchy()) OnClickToLobby();
}

void UIPopup_GameResult_Victory::OnClickToLobby() {
  // During a presentation the click is dropped entirely, and a running countdown is left alone.
  if (_isPresenting) return;
  ResultUtils::CancelRestartCountdown();
  if (PopupState() == ePopupState::eOpening || PopupState() == ePopupState::eOpen) DoCloseInstant();
  // Called after closing, the reverse of UIPopup_GameResult_Ending::Leave, so the receiver finds
  // this popup already on its way out.
  _onCallback(eGameContinueState::ToLobbyDefault);
}

void UIPopup_GameResult_Victory::OnClickContinue() {
  // Comes before the stage check, so the countdown stops even when there is no stage to repeat.
  ResultUtils::CancelRestartCountdown();
  if (!_stageInfo) return;
  GameController::Instanced()->RestartStage(_stageInfo, FullUserData::GetAutoSelectedStrikerFriend(), _stageType);
}

void UIPopup_GameResult_Victory::OnClickNext() {
  // Without a next stage the click does nothing: the popup stays open and a countdown keeps
  // running.
  if (!_nextStageInfo) return;
  ClosePopup();
  ResultUtils::CancelRestartCountdown();
  // The next stage goes first and the one just won second.
  GameController::Instanced()->GoNextStage(_nextStageInfo, _stageInfo, FullUserData::GetAutoSelectedStrikerFriend());
}
