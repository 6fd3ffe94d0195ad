/*
 * One lobby for two contents, the arena between players and the AI league, told apart by _isAIpvp.
 * Enabling either subclass calls Init, which starts a routine that brings rank data up to date,
 * searches for opponents if none are held, and then draws the cards. UpdateStatus runs on each
 * fixed step and keeps tickets, search cool-down, season time and the start button current.
 * Choosing a card stores the slot; starting goes through a ticket charge when no plays are left,
 * and OnStartModeResult ends the wait.
 */
#include "ui/screens/pvp/UIPopup_PvPLobby.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "battle/modes/GameRule_Lobby.h"
#include "battle/modes/LobbyBGMManager.h"
#include "battle/world/GameManager.h"
#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/RankTableData.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "net/calls/RankCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/ContentRecords.h"
#include "player/records/MoneyRecords.h"
#include "player/records/RankingRecords.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/ranking/UIPopup_PvPTopUserArena.h"
#include "ui/screens/ranking/UIPopup_PvPTopUserLeague.h"
#include "ui/screens/social/UIPopup_SettlementLeagueReward.h"
#include "ui/screens/store/rubyDiaLogic.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/pvp/UIElement_PvPOpponentSlot.h"
#include "ui/widgets/squad/UIElement_SquadView.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_PvPLobby)
DEFINE_COMPONENT(UIPopup_PvPLobby_Arena)
DEFINE_COMPONENT(UIPopup_PvPLobby_League)

namespace {

constexpr int64_t kMillisPerSecond = 1000;

int Env(eGameEnvVar::e var) { return GameTable_EnvVars::GetVarInt(var); }

Ptr<FullUserData> Me() { return UserDataManager::MyUserData(); }

// The product is an int, so the configured seconds must stay below about 2.1 million.
int TicketMillis() { return Env(eGameEnvVar::AIPVP_TICKET_RECHARGE_TIME) * static_cast<int>(kMillisPerSecond); }

/// Minutes within the hour and seconds.
std::string Clockface(int64_t seconds) { return TimeUtils::FormatTimeToText(static_cast<int>(seconds), false); }

int SecondsSince(DateTime then) {
  // The span since the minimum date would not fit an int, so a time that was never set counts as
  // one second. A caller that must tell "never" apart has to test for the minimum itself, as the
  // arena branch of the routine does.
  if (then == DateTime::MinValue()) return 1;
  return static_cast<int>((Clock::UtcNow() - then).TotalSeconds());
}

Ptr<ServerData_AIRankInfo> OwnLeagueRecord() {
  // Null while there is no league data or no own record in it; the callers check for both at once.
  const Ptr<ServerData_ContentAIArena_Client>& league = Me()->Challange_AIArena();
  return league ? league->myRecord : nullptr;
}

/// Waits frame by frame until the flag is set.
Routine Until(Ptr<bool> done) {
  while (!*done) co_await NextFrame();
}

}  // namespace

void UIPopup_PvPLobby::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _popupSubject, _squadView, _ticketCount, _ticketTime, _btn_Start, m_startText, _aiPVPContent,
         _currentSeason, _currentTier, _currentTierIcon, _currentRank, _refreshTime, _refreshCost, _opponents);
  OPTIONAL_FIELDS(f, _btn_Shop, m_selectOpponentText, _showTopRank, _showRankReward, m_showHistory, _findOppenents,
                  _leastSeasonTime, m_refreshImg);
}

void UIPopup_PvPLobby::OnAwake() {
  Base::OnAwake();
  _btn_Start->onClick.Add(this, &UIPopup_PvPLobby::OnClickStart);
  // FindOpponents is overloaded; the lambda picks the form without arguments, which also marks the
  // first search as done.
  if (_findOppenents) _findOppenents->onClick.Add(this, [this] { FindOpponents(); });
  if (_showTopRank) _showTopRank->onClick.Add(this, [this] { ShowTopRank(); });
  if (_showRankReward) _showRankReward->onClick.Add(this, [this] { ShowRankReward(); });
  if (m_showHistory) m_showHistory->onClick.Add(this, &UIPopup_PvPLobby::ShowHistory);
  if (_btn_Shop) {
    _btn_Shop->onClick.Add(this, [] { Utils::StoreOpen_Direct(eStoreCategory::Store, eStoreMenu::Store_PVP); });
  }
  // Opponents offered before this lobby was made have started the cool-down already, so its button shows the real
  // one. Waking runs no search: a search may cost, and only the player decides to pay.
  const Ptr<ServerData_ContentArena_Client> arena = Me() ? Me()->Challange_Arena() : nullptr;
  if (arena && !arena->suggestedOpponents.empty()) _bIsAIpvpinit = _bIspvpinit = false;
  SafeActive(m_refreshImg, false);
  // The cards stay hidden until Refresh has opponents to put in them.
  for (const Ref<UIElement_PvPOpponentSlot> slot : _opponents) SafeActive(slot, false);
}

void UIPopup_PvPLobby::OnOpen() {
  Base::OnOpen();
  // A choice does not survive reopening, so the prompt to select an opponent comes back in place
  // of the start text.
  _selectedSlot = nullptr;
  SafeActive(m_startText, false);
  SafeActive(m_selectOpponentText, true);
  for (const Ref<UIElement_PvPOpponentSlot> slot : _opponents) {
    if (slot) slot->SetFocused(false);
  }
}

void UIPopup_PvPLobby::OnOpenComplete() {
  Base::OnOpenComplete();
  LobbyBGMManager::Instance()->PlayBGM(eLobbyBGMType::Challenge);
}

void UIPopup_PvPLobby::OnCloseComplete() {
  Base::OnCloseComplete();
  LobbyBGMManager::Instance()->StopBGM();
}

void UIPopup_PvPLobby::OnFixedStep() {
  Base::OnFixedStep();
  UpdateStatus();
}

void UIPopup_PvPLobby::OnTextSetting() {
  Base::OnTextSetting();
  SafeSetText(_popupSubject, Localised(_isAIpvp ? "UI_AIPVP" : "UI_PVP"));
  // A new language redraws the squad, the standing and the cards; before its first `Init` the lobby shows nothing of
  // its own.
  if (!_contentChosen) return;
  _squadView->Refresh();
  Refresh();
  if (_isAIpvp) ShowOwnLeagueStanding();
}

void UIPopup_PvPLobby::Init(bool bIsAIPvP) {
  _isAIpvp = bIsAIPvP;
  // From here on a language change may redraw the content; before this the league flag has no
  // meaning yet.
  _contentChosen = true;
  SafeSetText(_popupSubject, Localised(_isAIpvp ? "UI_AIPVP" : "UI_PVP"));
  const bool board = Utils::IsScreenAvailable(RankingScreen());
  // The rankings are screens of their own, shown once they are there; the fights' history is the arena's.
  for (const Ref<Button> button : {_showTopRank, _showRankReward}) SafeActive(button, board);
  SafeActive(m_showHistory, board && !_isAIpvp);
  // A wait left over from an earlier visit must not keep the start button dead.
  _isWaitReponse = false;
  UpdateStatus();
  _squadView->Init(eGameRuleType::Arena, nullptr);
  // Enabling the popup again runs Init again. Stopping the old routine first prevents two of them
  // from asking and drawing side by side.
  _lobbyRoutine.Stop();
  _lobbyRoutine = StartRoutine(UpdateUI_Internal());
}

// The status line

int UIPopup_PvPLobby::GetMaxPlayableCount() const {
  return Env(_isAIpvp ? eGameEnvVar::AIPVP_TICKET_VALUE : eGameEnvVar::GAME_PVP_ARENA_TICKET_VALUE);
}

int UIPopup_PvPLobby::GetPlayableCount() const {
  const Ptr<FullUserData> me = Me();
  // League tickets refill with time, so their count is worked out from the ticket record at each
  // call; no record means a full set. The arena counts plays used instead: a limit of 5 with 2
  // played leaves 3.
  if (_isAIpvp) {
    const Ptr<ServerData_Food>& tickets = me->ArenaAIPlayCount();
    return tickets ? tickets->GetCount(GetMaxPlayableCount(), TicketMillis()) : GetMaxPlayableCount();
  }
  const Ptr<ServerData_ContentArena_Client>& arena = me->Challange_Arena();
  const int played = arena && arena->arenaInfo ? arena->arenaInfo->playCount : 0;
  return GetMaxPlayableCount() - played;
}

int UIPopup_PvPLobby::FreeSearchWait() const {
  const Ptr<FullUserData> me = Me();
  // Seconds until a search is free again; without data there is nothing to wait for.
  if (_isAIpvp) return me->Challange_AIArena() ? me->Challange_AIArena()->CanFreeSuggestOpponentTime() : 0;
  return me->Challange_Arena() ? me->Challange_Arena()->CanFreeSuggestOpponentTime() : 0;
}

void UIPopup_PvPLobby::UpdateStatus() {
  const Ptr<FullUserData> me = Me();
  if (!me) return;
  const int playable = GetPlayableCount();
  const int most = GetMaxPlayableCount();
  int wait = 0;
  int64_t seasonMillis = 0;
  std::string seasonKey;
  if (_isAIpvp) {
    // Until the first search of this lobby the flag overrides the cool-down, and the search shows
    // as free.
    wait = _bIsAIpvpinit ? 0 : FreeSearchWait();
    const Ptr<ServerData_Food>& tickets = me->ArenaAIPlayCount();
    const bool recharging = playable < most;
    SafeActive(_ticketTime, recharging);
    if (recharging && tickets) {
      // The division drops the fraction, so one second is added: 59400 ms reads as 60 and 400 ms
      // as 1, and the clock does not show zero while a ticket is still on its way.
      SafeSetText(_ticketTime, Clockface(tickets->GetNextFoodTime(TicketMillis()) / kMillisPerSecond + 1));
    }
    const Ptr<RankTableData> table = GameTable_Rank::Instance()->GetRankData(GameConstants::GAME_AIPVP_RANKTID);
    seasonMillis = table ? table->GetLeastSeasonTime() : 0;
    seasonKey = "AIPVP_Text_Weekly_Compensation_Time";
  } else {
    wait = _bIspvpinit ? 0 : FreeSearchWait();
    SafeActive(_ticketTime, false);
    const Ptr<ArenaTableData> table = GameTable_Rank::Instance()->GetArenaData(GameConstants::GAME_PVP_RANKID);
    seasonMillis = table ? table->GetLeastSeasonTime() : 0;
    seasonKey = "PVP_Text_Daily_Compensation_Time";
  }

  if (_findOppenents) {
    const Price price = RankPrices::OpponentSearch();
    // During the cool-down the button shows the price and the time left but takes no clicks; once
    // free, it shows the refresh image and no time.
    const bool free = wait < 1;
    SafeActive(_refreshCost, !free);
    SafeActive(m_refreshImg, free);
    if (!free) _refreshCost->SetMoney(price.type, price.amount);
    SafeSetText(_refreshTime, free ? std::string() : Clockface(wait));
    _findOppenents->SetInteractable(free);
  }
  SafeSetText(_ticketCount, Format("{0} / {1}", playable, most));
  if (_leastSeasonTime) {
    // No season table, or a season with no time left, gives an empty line.
    SafeSetText(_leastSeasonTime, seasonMillis < 1 ? std::string()
                                                   : Format("{0} <color=#CF3E3E>{1}</color>", Localised(seasonKey),
                                                            TimeUtils::FormatRemainTime(seasonMillis / kMillisPerSecond,
                                                                                        true, true, false)));
  }
  // A slot without an opponent in it does not count as a choice.
  const bool chosen = _selectedSlot && _selectedSlot->CurUserState();
  _btn_Start->SetInteractable(chosen);
  // The texts change in this direction alone; OnOpen puts the prompt back.
  if (chosen) {
    SafeActive(m_startText, true);
    SafeActive(m_selectOpponentText, false);
  }
}

// The lobby routine

bool UIPopup_PvPLobby::IsFinishedSeasonCheckDue(DateTime last, DateTime now, int resetHour) {
  constexpr int kEarlyHour = 4;
  // With a reset hour of 5, a check at 03:00 is due again at 06:00 the same day, while one made at
  // 04:30 is not. On another day it is due at any hour.
  const bool sameDay = now.Day() == last.Day() && now.Month() == last.Month();
  return !sameDay || (now.Hour() >= resetHour && last.Hour() < kEarlyHour);
}

// Asks once per due period for league seasons that have ended, and shows their settlements one
// after another. The lobby routine waits for it, so the rank request and the drawing come after
// the last settlement has closed.
Routine UIPopup_PvPLobby::ShowFinishedSeasons() {
  const DateTime now = NetworkManager::GetCurrentTime();
  if (!IsFinishedSeasonCheckDue(GameRule_Lobby::lastDateTime, now, Env(eGameEnvVar::GAME_RESET_TIME_CONTENTS_AIPVP))) {
    co_return;
  }
  // Stamped before the request, so a failed check also waits for the next due time. The stamp
  // lives outside the popup and outlasts it.
  GameRule_Lobby::lastDateTime = now;
  using Reply = Ptr<ServerResponse_GetRankSeasonFinished>;
  // The optional tells "no answer yet" from an answer that is null. It is shared with the
  // callback, so a late reply still has somewhere to write if the routine was stopped.
  const auto answer = New<std::optional<Reply>>();
  Me()->UpdateRankSeasonFinished([answer](Reply reply) { *answer = reply; });
  while (!*answer) co_await NextFrame();
  // A failed check goes on as one that found no finished season.
  const Reply reply = **answer;
  if (!reply || !reply->IsSuccess()) co_return;
  for (const Ptr<ServerData_AIRankEndInfo>& record : reply->ranks) {
    if (!record) continue;
    const Ptr<RankTierData> tier =
        GameTable_Rank::Instance()->GetTierData(std::string(record->rankId), std::string(record->tier));
    // A record whose tier is not in the tables is skipped, and the next one still gets its turn.
    if (!tier) continue;
    RandomBoxProcessResult rolled;
    // A tier without a season reward is still shown, with nothing rolled into it.
    if (tier->seasonReward) GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(*tier->seasonReward, rolled);
    const auto reward = New<ServerData_CoreData>();
    rolled.ToInsertData(*reward);
    const auto closed = New<bool>(false);
    const auto settlement = QvUIManager::OpenPopup<UIPopup_SettlementLeagueReward>("UIPopup_SettlementLeagueReward");
    if (!settlement) continue;
    // The wait below ends on this callback or on the closed state, so a popup that closes without
    // calling back does not hold up the lobby.
    settlement->onCloseCallback = [closed] { *closed = true; };
    settlement->Init(record, reward);
    while (!*closed && settlement->PopupState() != UIPopup::ePopupState::eClosed) co_await NextFrame();
  }
}

Routine UIPopup_PvPLobby::UpdateUI_Internal() {
  const Ptr<FullUserData> me = Me();
  // Settlements come first, before the own record is checked and possibly requested again.
  if (_isAIpvp) co_await ShowFinishedSeasons();
  if (_isAIpvp) {
    const Ptr<ServerData_AIRankInfo> record = OwnLeagueRecord();
    // Asks again when there is no record, when it is older than the cool-down, or when its score
    // is not positive; otherwise the record already held is shown.
    if (!record || SecondsSince(_lastUpdatedTimeAIPvP) > Env(eGameEnvVar::AIPVP_REFRESHMYINFO_COOLTIME) ||
        record->score <= 0) {
      const auto answered = New<bool>(false);
      // The result code is not looked at: a failure also ends the wait and starts the cool-down,
      // and the lobby goes on with what it holds.
      me->RequestAIPvpMyRank({this, [this, answered](eServerResult::e) {
                                _lastUpdatedTimeAIPvP = Clock::UtcNow();
                                *answered = true;
                              }});
      co_await Until(answered);
    }
    SafeActive(_aiPVPContent, true);
    ShowOwnLeagueStanding();
  } else {
    const Ptr<ServerData_ContentArena_Client>& arena = me->Challange_Arena();
    // The minimum date is tested on its own, because SecondsSince reports a time never set as one
    // second.
    if (SecondsSince(_lastUpdatedTimeUserPvP) > Env(eGameEnvVar::GAME_RANK_LIST_REFRESH_TIME_VALUE) ||
        _lastUpdatedTimeUserPvP == DateTime::MinValue() || !arena || arena->currentRank <= 0) {
      const auto answered = New<bool>(false);
      me->Request_PvPTopPlayer({this, [this, answered](eServerResult::e) {
                                  _lastUpdatedTimeUserPvP = Clock::UtcNow();
                                  *answered = true;
                                }});
      co_await Until(answered);
    }
    SafeActive(_aiPVPContent, false);
  }

  // Opponents already held are kept, so opening the lobby again does not spend a search.
  const bool noOpponents = _isAIpvp ? (!me->Challange_AIArena() || me->Challange_AIArena()->suggestedOpponents.empty())
                                    : (!me->Challange_Arena() || me->Challange_Arena()->suggestedOpponents.empty());
  if (noOpponents) {
    // A declined paid search ends the wait as well, so that the lobby still draws itself.
    const auto answered = New<bool>(false);
    const Callback<> done = [answered] { *answered = true; };
    // The same callback serves as result and as refusal, since either one has to release the
    // routine.
    AskAndFind(done, done);
    co_await Until(answered);
  }
  Refresh();
}

void UIPopup_PvPLobby::ShowOwnLeagueStanding() {
  // Needs the own record; without it the labels keep their last texts.
  const Ptr<ServerData_AIRankInfo> own = OwnLeagueRecord();
  if (!own) return;
  const Ptr<RankTableData> table = GameTable_Rank::Instance()->GetRankData(GameConstants::GAME_AIPVP_RANKTID);
  const Ptr<RankTierData> tier = table ? table->GetTier(own->score) : nullptr;
  SafeSetText(_currentSeason, Localised("AIPVP_Text_League_Point_ELO", own->score));
  // The points are shown even when no tier matches the score; tier name and icon are then left
  // untouched.
  if (!tier) return;
  SafeSetText(_currentTier, Localised(tier->tierName));
  ShowSprite(_currentTierIcon, SpriteOf(tier->tierIcon));
}

void UIPopup_PvPLobby::Refresh() {
  const Ptr<FullUserData> me = Me();
  int rank = -1;
  const Callback<Ref<UIElement_PvPOpponentSlot>> onClick{this, &UIPopup_PvPLobby::OnClickPvPUser};
  // Generic because the two contents keep their opponents in different record types.
  const auto fill = [&](const auto& opponents) {
    for (size_t i = 0; i < _opponents.size(); ++i) {
      const Ref<UIElement_PvPOpponentSlot> slot = _opponents[i];
      if (!slot) continue;
      // With three opponents and five cards, the last two are hidden; a null entry hides its card
      // too.
      const bool filled = i < opponents.size() && opponents[i];
      SafeActive(slot, filled);
      if (filled) slot->Set(opponents[i], onClick);
    }
  };
  if (_isAIpvp) {
    // The league's place comes from the own record, the arena's from the arena data. If neither is
    // there, the -1 reads as "no ranking", as does zero.
    if (const Ptr<ServerData_AIRankInfo> own = OwnLeagueRecord()) rank = own->posTier;
    fill(me->Challange_AIArena() ? me->Challange_AIArena()->suggestedOpponents : Records<ServerData_AIPvPUserState>());
  } else {
    const Ptr<ServerData_ContentArena_Client>& arena = me->Challange_Arena();
    if (arena) rank = arena->currentRank;
    fill(arena ? arena->suggestedOpponents : Records<ServerData_PvPUserState>());
  }
  SafeSetText(_currentRank, rank < 1 ? Localised("PVP_Text_No_Ranking") : Localised("UI_Rank", rank));
}

// The search

void UIPopup_PvPLobby::FindOpponents() {
  // After the player's first search UpdateStatus shows the real cool-down, for both contents.
  _bIsAIpvpinit = false;
  _bIspvpinit = false;
  FindOpponents(Callback<>());
}

// With this form a declined price simply drops the callback; a caller that must go on either way
// uses AskAndFind with both.
void UIPopup_PvPLobby::FindOpponents(Callback<> pOnRefresh) { AskAndFind(std::move(pOnRefresh), {}); }

// Exactly one path is taken: a free search at once, a paid one after consent, or pOnDecline. The
// lobby routine relies on this to stop waiting.
void UIPopup_PvPLobby::AskAndFind(Callback<> pOnRefresh, Callback<> pOnDecline) {
  const Price price = RankPrices::OpponentSearch();
  // A price below 1 also counts as free, so no question about paying nothing appears.
  if (FreeSearchWait() < 1 || price.amount < 1) return FindOpponents(false, std::move(pOnRefresh));
  // Only a search within the cool-down is paid for, and only once the player agreed to the price.
  QvUIManager::OpenPopup<UIPopup_Notice>()->Set(
      "PVP_Text_Search_Guide", "Cmn_Yes_Btn", "Cmn_No_Btn", price.type, price.amount,
      {this, [this, pOnRefresh] { FindOpponents(true, pOnRefresh); }}, {this, [pOnDecline] {
                                                                          if (pOnDecline) pOnDecline();
                                                                        }});
}

void UIPopup_PvPLobby::FindOpponents(bool bIsPaid, Callback<> pOnRefresh) {
  // Redraws and reports back whatever the result, because the lobby routine may be waiting on the
  // callback and a failed search must release it too.
  const auto onResult = Callback<eServerResult::e>(this, [this, pOnRefresh](eServerResult::e) {
    Refresh();
    if (pOnRefresh) pOnRefresh();
  });
  if (_isAIpvp) {
    Me()->RequestAIPvpSuggestOpponents(bIsPaid, onResult);
  } else {
    Me()->RequestPvpSuggestOpponents(bIsPaid, onResult);
  }
}

// Choosing and starting

void UIPopup_PvPLobby::OnClickPvPUser(Ref<UIElement_PvPOpponentSlot> pSlot) {
  // Choosing sends nothing; UpdateStatus sees the slot on its next run and enables the start
  // button.
  _selectedSlot = pSlot;
  for (const Ref<UIElement_PvPOpponentSlot> slot : _opponents) {
    if (slot) slot->SetFocused(slot == pSlot);
  }
}

void UIPopup_PvPLobby::OnClickStart() {
  LobbyBGMManager::Instance()->SetChangable(false);
  // The wait flag stops a second tap from starting another fight while the first request is still
  // out.
  if (!_selectedSlot || !_selectedSlot->CurUserState() || _isWaitReponse) return;

  const Ptr<ServerData_AIPvPUserState> leagueOpponent = _selectedSlot->LeagueOpponent();
  const Ptr<ServerData_PvPUserState> arenaOpponent = _selectedSlot->ArenaOpponent();
  const bool league = _isAIpvp;
  // The card must hold an opponent of the kind this lobby plays.
  if (league ? !leagueOpponent : !arenaOpponent) return;
  // The opponents are captured as they are at the tap. The charge dialog may stay open for a
  // while, and a redraw of the cards meanwhile must not change who is fought.
  const Callback<> start = {this, [this, leagueOpponent, arenaOpponent, league] {
                              const Callback<eServerResult::e> onResult{this, &UIPopup_PvPLobby::OnStartModeResult};
                              if (league) {
                                GameManager::Instance()->GameModeChange_PvPAIArena(leagueOpponent, onResult);
                              } else {
                                GameManager::Instance()->GameModeChange_PvPArena(arenaOpponent, onResult);
                              }
                            }};
  // Without plays left, the fight starts from the charge's callback. The wait flag is set there
  // and not before, so leaving the dialog does not lock the start button.
  if (GetPlayableCount() < 1) {
    rubyDiaLogic::RechargePvPTicket(Localised(league ? "AIPVP_Text_Ticket_Charge" : "PVP_Text_Ticket_Charge"),
                                    {this, [this, start] {
                                       _isWaitReponse = true;
                                       RequestChargeTicket(start);
                                     }});
    return;
  }
  _isWaitReponse = true;
  start();
}

void UIPopup_PvPLobby::RequestChargeTicket(Callback<> pOnResult) {
  // On success the fight starts directly and the flag stays set; OnStartModeResult clears it
  // later.
  const Callback<eServerResult::e> onResult{this, [this, pOnResult](eServerResult::e result) {
                                              if (result == eServerResult::OK_Success) return pOnResult();
                                              // A refused charge leaves the start button working.
                                              _isWaitReponse = false;
                                            }};
  if (_isAIpvp) {
    Me()->RequestAIPvPTokenCharge(onResult);
  } else {
    Me()->RequestPvPTokenCharge(onResult);
  }
}

void UIPopup_PvPLobby::OnStartModeResult(eServerResult::e eResult) {
  // Whatever the answer, the player may try again.
  _isWaitReponse = false;
  // A failure keeps the choice, so the same opponent can be tried again without another tap on the
  // card.
  if (eResult == eServerResult::OK_Success) _selectedSlot = nullptr;
}

// Rankings and history

const char* UIPopup_PvPLobby::RankingScreen() const {
  // Init uses this name to see whether the board exists, ShowRankReward to open it, so both must
  // agree on it.
  return _isAIpvp ? "UIPopup_PvPTopUserLeague" : "UIPopup_PvPTopUserArena";
}

void UIPopup_PvPLobby::ShowRankReward(bool bShowRank) {
  // Each content has a board of its own, opened by its template's name.
  if (const auto board = QvUIManager::OpenPopup(RankingScreen()).As<UIPopup_PvPTopUser>()) board->Init(bShowRank);
}

void UIPopup_PvPLobby::ShowHistory() {
  const auto board = QvUIManager::OpenPopup<UIPopup_PvPTopUserArena>("UIPopup_PvPTopUserArena");
  if (!board) return;
  // A board that was left on its history tab is not told by the toggle again.
  if (board->Toggle_History()->IsOn()) return board->ShowHistory();
  board->Toggle_History()->SetOn(true);
}

// The two contents

void UIPopup_PvPLobby_Arena::OnEnable() {
  Base::OnEnable();
  // Runs on every enable, so coming back to the lobby checks its data and redraws it.
  Init(false);
}

void UIPopup_PvPLobby_League::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _btn_tierSheet);
}

void UIPopup_PvPLobby_League::OnAwake() {
  Base::OnAwake();
  // The tier sheet is a page of the league board, so the button goes when that screen is absent.
  SafeActive(_btn_tierSheet, Utils::IsScreenAvailable("UIPopup_PvPTopUserLeague"));
  if (_btn_tierSheet) _btn_tierSheet->onClick.Add(this, &UIPopup_PvPLobby_League::OnClickTierSheet);
}

void UIPopup_PvPLobby_League::OnEnable() {
  Base::OnEnable();
  Init(true);
}

void UIPopup_PvPLobby_League::OnClickTierSheet() {
  const auto board = QvUIManager::OpenPopup<UIPopup_PvPTopUserLeague>("UIPopup_PvPTopUserLeague");
  // Passes a mode instead of a tab choice, so the board opens on its tier sheet.
  if (board) board->Init(UIPopup_PvPTopUserLeague::ShowTierSheet);
}
