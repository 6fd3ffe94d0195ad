/*
 * Declares the screen that counts up a battle's statistics, lists its rewards and then reports
 * rank, level-ups and standing. `SetResultPacket` starts the routine `Present`, which awaits its
 * timed steps one by one, so that one ends before the next begins. The steps share the stage data,
 * the counters and `_pausesBetweenSteps`, which the skip button clears to drop the waits in
 * `Pause`. The pooled squad cards and `_squadBefore` are matched by index and must list the squad
 * in the same order.
 */
#pragma once

#include "framework/core/time/QvValueLerpHelper_Int.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/SystemEnums.h"
#include "ui/widgets/rewards/RewardSlotGrid.h"

class GameRule;
class ParticleSystem;
class SubStageTableData;
class UIElement_MoneyViewer;
class UIList_UserInfo;
class UserData;
struct ServerResponse_PlayResult;
struct ServerResponse_RandomBox;
namespace Qv {
class TweenBase;
}

/// The result screen of a won battle, with one template for each kind of battle. The rule calls `Init` at once, waits
/// while `WaitForMainTween`, and hands over the server's reply, which the screen then presents step by step.
class UIPopup_GameResult_Victory : public Qv::UIPopup {
  COMPONENT(UIPopup_GameResult_Victory, Qv::UIPopup)

  /// A scenario stage has the type `Max`. The arena and the league have no stage.
  void Init(std::vector<Ptr<ServerData_Actor_Client>> vActors, eStageType::e eType, Ptr<SubStageTableData> pStage,
            Ptr<SubStageTableData> pNextStage, Callback<eGameContinueState::e> pCallback);
  // A null `pResult` is accepted and presented as an empty reply. A second call stops the
  // presentation in progress and starts anew.
  void SetResultPacket(Ptr<ServerResponse_PlayResult> pResult, bool bUseTicket);

  bool WaitForMainTween() const { return _waitForMainTween; }
  Ref<Text> Stage() const { return _stage; }
  Ref<Text> StageName() const { return _stageName; }
  const Ptr<SubStageTableData>& GetNowStageInfo() const { return _stageInfo; }
  const Ptr<SubStageTableData>& GetNextStageInfo() const { return _nextStageInfo; }
  bool CheckStage1Last() const;

  void ClosePopupByHardwareButton() override;
  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  // Passes the same `0.1f` to the base, so that the counters below can be declared in one list
  // without initialisers.
  struct Counter : Qv::QvValueLerpHelper_Int {
    Counter() : QvValueLerpHelper_Int(0.1f) {}
  };

  /// How a member of the squad stood before the result.
  struct Member {
    int combatPower = 0;
    int level = 0;
  };

  void BindCounters();
  void OnUpdateLerpValue_ArenaRank(int rank);
  void OnUpdateLerpValue_LeagueELO(int rating);
  void ShowSquad(const std::vector<Ptr<ServerData_Actor_Client>>& actors);
  void ShowStage();
  void ResetCounters();
  void ShowWinningStreak();
  // Releases a caller that polls `WaitForMainTween`, which stays true until this has run.
  void OnEndMainTween() { _waitForMainTween = false; }
  void OnEndClearRankTween();

  void OnClickToLobby();
  void OnClickContinue();
  void OnClickNext();
  // Takes effect at the next `Pause`; a wait already under way runs to its end. The remaining
  // counters still receive their values, only without a delay between them.
  void OnClickSkipButton() { _pausesBetweenSteps = false; }

  Routine Present(Ptr<ServerResponse_PlayResult> reply);
  Routine Pause(float seconds);
  void ShowMoney(const ServerData_Money& money);
  void ShowRewards(const ServerResponse_PlayResult& reply);
  Routine CountStatistics(Ref<GameRule> rule, Ptr<ServerResponse_PlayResult> reply);
  Routine PresentSquad();
  Routine StampRank(eGameClearRank::e rank);
  Routine PresentAccountLevel();
  void ShowStanding(Ref<GameRule> rule);
  void ShowTimaAttackScore(const GameRule& rule);
  void RegisterTimeAttackRun(Ref<GameRule> rule);
  Routine ShowDownPanel();

  void ShowFriendInfo(Ref<GameRule> rule);
  void FriendshipPointRefresh();
  void OnClickFriendReward();
  void OnClickFriendRequest();
  void OnResponseFriendReply(Ptr<ServerResponse_RandomBox> pResponse);

  Ref<Button> _btn_ToLobby, _btn_Continue, _btn_Next, _showEffectSkipBtn;
  Ref<Qv::TweenBase> _mainTween;
  Ref<RectTransform> m_downPanel;
  std::string _victoryBGM;
  Ref<Text> _stage, _stageName;
  std::vector<Color> _color_Difficulty;

  Ref<Text> _statistics_ClearTime, _statistics_SendDamage, _statistics_RecvDamage, _statistics_KillCount,
      _statistics_MultiHit, _statistics_ComboCount;
  Ref<UIElement_MoneyViewer> _statistics_MultiHit_Bonus, _statistics_ComboCount_Bonus;
  Ref<RectTransform> _statistics_PlayChar_ContentRoot;
  Ref<UIList_Slot_Actor> _statistics_PlayChar_Instance;

  Ref<SceneObject> _clearRank_Root, _clearRankIcon_Root;
  Ref<Qv::TweenBase> _clearRank_Tween;
  Ref<Image> _clearRank_Dest;
  // Indexed by `eGameClearRank`, so it needs a sprite for each valid rank; `StampRank` reads it
  // with `at`, which throws for a missing one.
  std::vector<Ptr<Sprite>> _clearRank_Sprites;
  Ref<ParticleSystem> _clearRank_Effect;

  Ref<UIElement_MoneyViewer> _moneyViewer_Silver, _MoneyViewer_Special, _moneyViewer_Cash;
  Ref<SceneObject> _root_Exp;
  Ref<Text> _moneyViewer_Exp;
  // One grid for token currencies, event goods, actors, items, equipment and runes, which is why
  // `ShowRewards` clears it once, before the first is added.
  RewardSlotGrid _rewards;

  Ref<SceneObject> m_strikerRoot, m_shineEffect;
  Ref<UIList_UserInfo> m_friendActor;
  Ref<Text> m_frinedActor_Level, m_friendActor_Name, m_friendship_GetPoint, m_friendship_NowPoint;
  Ref<Image> m_firendship_Slider, m_friend_Img;
  Ref<Button> m_friendReward_Btn, m_friendRequest_Btn;

  Ref<Text> _arena_RankChange, _league_ELOChange, _league_ChainWin, _league_CurTierName, _league_NextTierReqPoint;
  Ref<Image> _league_CurTierIcon;
  Ref<SceneObject> _league_NextTierRoot;
  Ref<Text> m_clearTimeScore, m_aliveCharDesc, m_aliveCharScore, m_stageDiffDesc, m_stageDiffScore, m_myScore,
      m_myBestScore;
  Ref<SceneObject> m_bestScoreUpdate;
  Ref<Text> m_couponCount;

  // Seconds waited after each statistic. The six common ones take 6 * 0.25 = 1.5 seconds if
  // nothing is skipped.
  float _showEventDelay = 0.25f;
  // Seconds spent on each squad member, levelled or not, so four members take 2 seconds.
  float _levelupEventDelay = 0.5f;
  std::string _stampSfxTid = "SFX_Stage_Result_Rank_Stamp";
  std::string _rankChangeSfxTid = "SFX_Number_Counting_Ranking";
  std::string _eloChangeSfxTid = "SFX_Number_Counting_League";

  Qv::LocalObjectPool<UIList_Slot_Actor> _objectPool_PlayChar;
  // Entry `i` belongs to pool item `i`. `PresentSquad` empties the list at its end, so the
  // level-ups are shown once.
  std::vector<Member> _squadBefore;
  Counter _lerpValue_Time, _lerpValue_SendDmg, _lerpValue_RecvDmg, _lerpValue_KillCount, _lerpValue_MultiHit,
      _lerpValue_MaxCombo, _lerpValue_ArenaRank, _lerpValue_LeagueELO, _lerpValue_AliveCharCount,
      _lerpValue_StageDifficulty;
  eStageType::e _stageType = eStageType::Max;
  Ptr<SubStageTableData> _stageInfo, _nextStageInfo;
  Callback<eGameContinueState::e> _onCallback;
  // The running `Present`, kept so that a new result can stop it.
  RoutineHandle _setDataProc;
  /// Where the template parks the bottom panel, off the screen.
  Vector2 _downPanelStart;
  bool _waitForMainTween = false;
  bool _isPresenting = false;
  // Set again at the start of each presentation, so a skip lasts for one result only.
  bool _pausesBetweenSteps = true;
  bool m_useTicket = false;
  // Old rank minus new rank, so a climb is positive: from 120 to 100 gives 20.
  int _arenaRankChangeOffset = 0;
  // Written by `ShowTimaAttackScore` during the statistics and read later by `ShowStanding` and
  // `RegisterTimeAttackRun`, so the score must be worked out first.
  int m_timeAttack_TotalScore = 0;
};
