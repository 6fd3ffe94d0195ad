#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/Routine.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class Button;
class Image;
class Text;
class UIElement_MoneyViewer;
class UIElement_PvPOpponentSlot;
class UIElement_SquadView;

/// The entry of the arena and of the league: the squad, the plays left, the season's end, the own standing and the
/// suggested opponents, with the search, the start and the ways to the store, the rankings and the history.
/// Instances are pooled, so the first-search flags and the times of the last fetches carry over to the next opening.
class UIPopup_PvPLobby : public Qv::UIPopup {
  COMPONENT(UIPopup_PvPLobby, Qv::UIPopup)

  void Describe(Fields& f) override;

  void Init(bool bIsAIPvP);
  /// The search button: the first search of this screen is free.
  void FindOpponents();
  /// Searches, asking first when the search costs.
  void FindOpponents(Callback<> pOnRefresh);
  void FindOpponents(bool bIsPaid, Callback<> pOnRefresh);
  void OnClickStart();
  void RequestChargeTicket(Callback<> pOnResult);
  void OnClickPvPUser(Ref<UIElement_PvPOpponentSlot> pSlot);
  void OnStartModeResult(eServerResult::e eResult);
  int GetPlayableCount() const;
  int GetMaxPlayableCount() const;
  void Refresh();
  void ShowTopRank() { ShowRankReward(true); }
  void ShowRankReward() { ShowRankReward(false); }
  void ShowRankReward(bool bShowRank);
  void ShowHistory();
  /// Once a calendar day, and again once the league's reset hour has passed after a check made before four o'clock.
  static bool IsFinishedSeasonCheckDue(DateTime last, DateTime now, int resetHour);
  const char* RankingScreen() const;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnOpenComplete() override;
  void OnCloseComplete() override;
  void OnFixedStep() override;
  void OnTextSetting() override;

  bool _isAIpvp = false;
  /// Set by the first `Init`: the rematch, which has a card of its own, never sets it.
  bool _contentChosen = false;
  Ref<Text> _popupSubject;
  Ref<Button> _btn_Start;
  Ref<Text> _currentSeason, _currentRank;
  Ref<UIElement_SquadView> _squadView;
  std::vector<Ref<UIElement_PvPOpponentSlot>> _opponents;
  Ref<UIElement_PvPOpponentSlot> _selectedSlot;

 private:
  void UpdateStatus();
  Routine UpdateUI_Internal();
  /// The settlement of each finished season, one after the other; the real rewards come by mail.
  Routine ShowFinishedSeasons();
  /// The league block: the own score, tier and its icon. Without an own record it stays as it is.
  void ShowOwnLeagueStanding();
  int FreeSearchWait() const;
  /// The search, with the confirmation of a price; `pOnDecline` runs when the player declines it.
  void AskAndFind(Callback<> pOnRefresh, Callback<> pOnDecline);

  Ref<Text> _ticketCount, _ticketTime;
  Ref<Button> _btn_Shop;
  Ref<SceneObject> m_startText, m_selectOpponentText;
  Ref<SceneObject> _aiPVPContent;
  Ref<Text> _currentTier;
  Ref<Image> _currentTierIcon;
  Ref<Button> _showTopRank, _showRankReward, m_showHistory, _findOppenents;
  Ref<Text> _refreshTime;
  Ref<UIElement_MoneyViewer> _refreshCost;
  Ref<Text> _leastSeasonTime;
  Ref<SceneObject> m_refreshImg;

  bool _bIsAIpvpinit = true;
  bool _bIspvpinit = true;
  bool _isWaitReponse = false;
  DateTime _lastUpdatedTimeAIPvP = DateTime::MinValue();
  DateTime _lastUpdatedTimeUserPvP = DateTime::MinValue();
  RoutineHandle _lobbyRoutine;
};

class UIPopup_PvPLobby_Arena : public UIPopup_PvPLobby {
  COMPONENT(UIPopup_PvPLobby_Arena, UIPopup_PvPLobby)

 protected:
  void OnEnable() override;
};

class UIPopup_PvPLobby_League : public UIPopup_PvPLobby {
  COMPONENT(UIPopup_PvPLobby_League, UIPopup_PvPLobby)

  void Describe(Fields& f) override;
  void OnClickTierSheet();

 protected:
  void OnAwake() override;
  void OnEnable() override;

 private:
  Ref<Button> _btn_tierSheet;
};
