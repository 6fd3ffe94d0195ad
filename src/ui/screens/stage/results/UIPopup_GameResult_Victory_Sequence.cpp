/*
 * Runs the presentation as one chain: rewards and friend first, then statistics, squad, rank
 * stamp, account level and standing. The order matters, because `CountStatistics` reaches
 * `ShowTimaAttackScore`, which stores the total that `ShowStanding` displays and registers. A skip
 * acts through `Pause`, while the rank stamp and the account popup wait on their own terms and are
 * not shortened. Once the chain is through, the bottom panel slides in and a restart countdown may
 * begin.
 */
#include "battle/modes/RuleManager.h"
#include "battle/world/GameManager.h"
#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/tween/TweenBase.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/lobby/behaviours/UIElement_LevelUpEffect.h"
#include "ui/screens/stage/results/ResultUtils.h"
#include "ui/screens/stage/results/UIPopup_AccountLevelUp.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

using namespace Drawing;

namespace {

/// How long the rank's stamp is left to be admired.
constexpr float kStampSeconds = 1;
// Growth of the slide's share per second of game time, so the share reaches 1 after half a second.
constexpr float kPanelSlideRate = 2;

/// What a time-attack run earns: for the clear, for each second to spare and for each survivor.
struct ScoreWeights {
  eGameEnvVar::e clear, time, survival;
};
// The row index is the difficulty, so the rows must keep the order of `eDifficulty`.
constexpr std::array<ScoreWeights, eDifficulty::Max> kScoreWeights{{
    {eGameEnvVar::TIMEATTACK_CLEAR_SCORE_NORMAL, eGameEnvVar::TIMEATTACK_TIME_SCORE_NORMAL,
     eGameEnvVar::TIMEATTACK_CHAR_SURVIVAL_NORMAL},
    {eGameEnvVar::TIMEATTACK_CLEAR_SCORE_HARD, eGameEnvVar::TIMEATTACK_TIME_SCORE_HARD,
     eGameEnvVar::TIMEATTACK_CHAR_SURVIVAL_HARD},
    {eGameEnvVar::TIMEATTACK_CLEAR_SCORE_HELL, eGameEnvVar::TIMEATTACK_TIME_SCORE_HELL,
     eGameEnvVar::TIMEATTACK_CHAR_SURVIVAL_HELL},
}};

// Hides the viewer when nothing was gained, so an amount of 0 is not displayed.
void ShowGain(Ref<UIElement_MoneyViewer> viewer, eCostType::e currency, int64_t amount) {
  SafeActive(viewer, amount > 0);
  if (amount > 0) viewer->SetMoney(currency, amount, true);
}

}  // namespace

void UIPopup_GameResult_Victory::SetResultPacket(Ptr<ServerResponse_PlayResult> pResult, bool bUseTicket) {
  // Stopped first, or two routines would drive the same counters and cards.
  _setDataProc.Stop();
  m_useTicket = bUseTicket;
  // After a failed call there is nothing to hand out, but the player must still be able to leave.
  _setDataProc = StartRoutine(Present(pResult ? pResult : New<ServerResponse_PlayResult>()));
}

// The reply is passed as a pointer by value, because a reference parameter could dangle once the
// coroutine has been suspended.
Routine UIPopup_GameResult_Victory::Present(Ptr<ServerResponse_PlayResult> reply) {
  _isPresenting = _pausesBetweenSteps = true;
  const Ref<GameRule> rule = RuleManager::RunningRule();
  ShowRewards(*reply);
  ShowFriendInfo(rule);
  // Without a running rule there are no statistics to count, and the chain goes on with the squad.
  if (rule) co_await CountStatistics(rule, reply);
  co_await PresentSquad();
  co_await StampRank(reply->clearRank);
  co_await PresentAccountLevel();
  ShowStanding(rule);

  SafeActive(_showEffectSkipBtn, false);
  _isPresenting = false;
  // Started without `co_await`, so the countdown below does not wait for the panel to arrive.
  StartRoutine(ShowDownPanel());
  if (_stageInfo && (OptionManager::State()->isStageRepeat || _stageType == eStageType::Idle))
    ResultUtils::StartRestartCountdown({this, &UIPopup_GameResult_Victory::OnClickContinue});
}

Routine UIPopup_GameResult_Victory::Pause(float seconds) {
  // The flag is read once, on entry. After a skip the routine ends without suspending for any
  // time.
  if (_pausesBetweenSteps && seconds > 0) co_await Seconds(seconds);
}

void UIPopup_GameResult_Victory::ShowMoney(const ServerData_Money& money) {
  ShowGain(_moneyViewer_Silver, eCostType::DEFAULT, money.moneyDefault);
  ShowGain(_MoneyViewer_Special, eCostType::SPECIAL, money.moneySpecial);
  ShowGain(_moneyViewer_Cash, eCostType::CASH, money.GetCashState());

  const uint32_t exp = _stageInfo ? _stageInfo->clearExp : 0;
  _root_Exp->SetActive(exp != 0);
  // A raid played without a ticket shows 0 here, while the row's visibility still follows the
  // stage's `clearExp`.
  _moneyViewer_Exp->SetText(std::to_string(_stageType == eStageType::Raid && !m_useTicket ? 0 : exp));

  for (const auto kind : {eMoneyType::TOKEN_PVP, eMoneyType::RUNEDUST, eMoneyType::GOLDDUST, eMoneyType::RAIDPOINT})
    if (money.GetState(kind) > 0) _rewards.Add(true)->SetData(kind, money.GetState(kind));
}

void UIPopup_GameResult_Victory::ShowRewards(const ServerResponse_PlayResult& reply) {
  _rewards.Clear();
  if (reply.resultMoney) ShowMoney(*reply.resultMoney);
  for (const Ptr<ServerData_EventGoodsData>& goods : reply.resultGoods)
    _rewards.Add(true)->SetData(GameTable_Event::Instance()->GetTicketListData(goods->key), goods->value);
  _rewards.ShowActors(reply.resultActor);
  _rewards.ShowItems(reply.resultItem,
                     [](Ref<UIList_Slot_Item> slot) { GameManager::OnShowCommonInfoWithNoDropInfo(slot->CurItem()); });
  _rewards.ShowEquipment(reply.resultItemEquip);
  _rewards.ShowRunes(reply.resultItemRune);
}

Routine UIPopup_GameResult_Victory::CountStatistics(Ref<GameRule> rule, Ptr<ServerResponse_PlayResult> reply) {
  // Not a coroutine itself: it sets the counter at once and hands back the `Pause` for the caller
  // to await, so the `counter` reference is not held across a wait.
  const auto count = [this](Counter& counter, int value) {
    counter.SetValue(value);
    return Pause(_showEventDelay);
  };
  const auto showBonus = [this](Ref<UIElement_MoneyViewer> viewer, int64_t silver) {
    if (_stageInfo && viewer) viewer->SetMoney(eCostType::DEFAULT, silver, true);
  };
  co_await count(_lerpValue_Time, Math::ToInt(rule->statistics_RuleRunningTime));
  co_await count(_lerpValue_SendDmg, Math::ToInt(rule->statistics_SendDamage));
  co_await count(_lerpValue_RecvDmg, Math::ToInt(rule->statistics_RecvDamage));
  co_await count(_lerpValue_KillCount, rule->statistics_KillCount);
  showBonus(_statistics_MultiHit_Bonus, reply->rewardOverkill);
  co_await count(_lerpValue_MultiHit, rule->statistics_MultiCount);
  showBonus(_statistics_ComboCount_Bonus, reply->rewardCombo);
  co_await count(_lerpValue_MaxCombo, rule->statistics_MaxCombo);
  // From here on `_stageInfo` is known to be set, which the difficulty counter and
  // `ShowTimaAttackScore` rely on.
  if (_stageType != eStageType::TimeAttack || !_stageInfo) co_return;

  co_await count(_lerpValue_AliveCharCount, rule->statistics_AliveCharCount);
  co_await count(_lerpValue_StageDifficulty, _stageInfo->scenarioDifficulty);
  if (rule->GetGameRuleType() != eGameRuleType::TimeAttack) co_return;
  ShowTimaAttackScore(*rule);
  co_await Pause(_showEventDelay);
}

Routine UIPopup_GameResult_Victory::PresentSquad() {
  for (int i = 0; i < std::ssize(_squadBefore); ++i) {
    // Copied rather than referenced, as the loop body waits before it uses the old combat power.
    const Member before = _squadBefore[i];
    const Ref<UIList_Slot_Actor> card = _objectPool_PlayChar.Item(i);
    // The refresh must come before the comparison, so that the card is up to date when it is
    // measured against the old values.
    card->ManualRefresh();
    const bool levelled = card->CurActor()->GetCurLevel() != before.level;
    if (const auto effect = card->GetComponent<UIElement_LevelUpEffect>(); effect && levelled) effect->PlayEffect();
    co_await Pause(_levelupEventDelay);
    // Shows the gain, not the total: a rise from 1420 to 1500 gives 80. Members whose level is
    // unchanged keep their usual text.
    if (levelled) card->SetCombatPowerText(card->GetCombatPower() - before.combatPower);
  }
  _squadBefore.clear();
}

Routine UIPopup_GameResult_Victory::StampRank(eGameClearRank::e rank) {
  // Only a scenario stage, whose type is `Max`, shows a rank. The validity check also guards the
  // index into the sprites below.
  const bool isShown = _clearRank_Dest && _stageType == eStageType::Max && eGameClearRank::IsValid(rank);
  SafeActive(_clearRank_Dest, isShown);
  if (!isShown) co_return;
  _clearRank_Dest->SetSprite(_clearRank_Sprites.at(rank));
  // The sprite is already in place, so these cases show the rank without animation, sound or wait.
  if (!_clearRank_Tween || !_stageInfo || _stageInfo->isNuclearMode) co_return;

  _clearRank_Tween->Play();
  GameTable_SFX::PlaySound(_stampSfxTid);
  while (_clearRank_Tween->Enabled()) co_await NextFrame();
  // Uses `Seconds` rather than `Pause`, so the stamp stays its full time even after a skip.
  co_await Seconds(kStampSeconds);
}

Routine UIPopup_GameResult_Victory::PresentAccountLevel() {
  const int previous = UserDataManager::MyUserData()->NeedToShowAccountLevelUpPopup();
  // A negative value means there is no level-up to announce; otherwise it is the level information
  // handed to the popup.
  if (previous < 0) co_return;
  const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_AccountLevelUp>();
  popup->Init(previous);
  // Its state is watched, since a popup that is dropped runs no close callback.
  while (popup && popup->PopupState() != ePopupState::eClosed) co_await NextFrame();
}

void UIPopup_GameResult_Victory::ShowStanding(Ref<GameRule> rule) {
  switch (_stageType) {
    case eStageType::Arena: {
      const int rank = UserDataManager::MyUserData()->Challange_Arena()->currentRank;
      // The old rank has to be read before `SetValue` hands the counter the new one. A counter at
      // 0 or below has no earlier rank to compare with, so the offset is left alone.
      if (_lerpValue_ArenaRank.CurValue() > 0) _arenaRankChangeOffset = _lerpValue_ArenaRank.CurValue() - rank;
      return _lerpValue_ArenaRank.SetValue(rank);
    }
    case eStageType::League:
      _lerpValue_LeagueELO.SetValue(ResultUtils::LeagueRecord()->score);
      ShowWinningStreak();
      return ResultUtils::AnnounceTierChange(true);
    case eStageType::TimeAttack:
      SafeSetText(m_myScore, Amount(m_timeAttack_TotalScore));
      return RegisterTimeAttackRun(rule);
    case eStageType::Idle:
      if (_stageInfo) SafeSetText(m_couponCount, Amount(_stageInfo->vauleInt));
      return;
    default: return;
  }
}

// Adds three parts. With a limit of 180, a run of 95.7 seconds, 3 survivors and weights of 10 per
// second, 100 per survivor and 1000 for the clear, it gets (180 - 95) * 10 + 300 + 1000 = 2150.
void UIPopup_GameResult_Victory::ShowTimaAttackScore(const GameRule& rule) {
  const auto weight = [&](eGameEnvVar::e ScoreWeights::*part) {
    const size_t difficulty = _stageInfo->scenarioDifficulty;
    // A difficulty outside the table scores 0. A negative one becomes a huge `size_t` and fails
    // the same test.
    return difficulty < kScoreWeights.size() ? GameTable_EnvVars::GetVarInt(kScoreWeights[difficulty].*part) : 0;
  };
  // The cap keeps a run beyond the limit from counting as negative time to spare. Dropping the
  // fraction favours the player, as 95.7 seconds count as 95.
  const float run = std::trunc(std::min(rule.statistics_RuleRunningTime, _stageInfo->clearTime));
  const float timePart = (_stageInfo->clearTime - run) * static_cast<float>(weight(&ScoreWeights::time));
  const int survivalPart = rule.statistics_AliveCharCount * weight(&ScoreWeights::survival);
  const int clearPart = weight(&ScoreWeights::clear);
  m_timeAttack_TotalScore = Math::ToInt(timePart + static_cast<float>(clearPart + survivalPart));
  SafeSetText(m_clearTimeScore, Format("+ {0}", timePart));
  SafeSetText(m_aliveCharScore, Format("+ {0}", survivalPart));
  SafeSetText(m_stageDiffScore, Format("+ {0}", clearPart));
}

void UIPopup_GameResult_Victory::RegisterTimeAttackRun(Ref<GameRule> rule) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto run = rule ? rule->RuleParam().As<GameRuleParameter_TimeAttack>() : nullptr;
  const Ptr<ServerData_TimeAttackInfo> records = me->TimeAttackInfo();
  // Stays 0 when no record matches, so any positive score then counts as a new best.
  int64_t best = 0;
  if (records && !records->timeAttackState.empty() && run && !run->timeAttackTid.empty()) {
    for (const Ptr<ServerData_TimeAttackState>& record : records->timeAttackState)
      if (record->timeAttackTid == run->timeAttackTid) best = record->bestScore;
    me->RequestRankRegist_TimeAttack(rule, run->timeAttackTid, m_timeAttack_TotalScore,
                                     rule->statistics_RuleRunningTime, eInGameResult::win,
                                     _stageInfo->scenarioDifficulty, false, {});
  }
  // Compares with the best read before the request was sent. An equal score is no improvement: the
  // badge needs 2150 against 2149, for instance.
  SafeActive(m_bestScoreUpdate, best < m_timeAttack_TotalScore);
  SafeSetText(m_myBestScore, Amount(std::max<int64_t>(best, m_timeAttack_TotalScore)));
}

Routine UIPopup_GameResult_Victory::ShowDownPanel() {
  float share = 0;
  // The share of the remaining distance grows each frame, so the panel speeds up and lands exactly
  // on 0 when the share is 1. With frames of 0.1 seconds, 100 goes to 80, 48, 19.2, 3.84 and 0. A
  // panel that starts at 0 or less is not moved.
  for (Vector2 place = m_downPanel->AnchoredPosition(); place.x > 0;) {
    share = std::min(share + kPanelSlideRate * Qv::TimeUtils::GameTime(), 1.f);
    place.x -= place.x * share;
    m_downPanel->SetAnchoredPosition(place);
    co_await NextFrame();
  }
}
