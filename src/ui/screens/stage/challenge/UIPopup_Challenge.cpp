/*
 * Shows the state of the challenge contents: arena rank and plays, league tier and tickets, season
 * times and running events. OnEnable draws what is already known and asks for the arena rank,
 * whose reply draws again. Refresh handles whatever changes rarely and starts a routine for the
 * tier, which may have to wait for the server. OnFixedStep keeps the countdowns and league tickets
 * current. Tabs open other screens by address.
 */
#include "ui/screens/stage/challenge/UIPopup_Challenge.h"

#include "base/Format.h"
#include "base/Text.h"
#include "battle/modes/LobbyBGMManager.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/events/EventTableData.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/RankTableData.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/ContentRecords.h"
#include "player/records/MoneyRecords.h"
#include "player/records/RankingRecords.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/widgets/Drawing.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Challenge)
DEFINE_COMPONENT(UIPopup_Operation)

namespace {

constexpr int64_t kMillisPerSecond = 1000;
/// The warning shows from this minute of the hour before the league's reset.
constexpr int kSettlementWarningMinute = 30;

int Env(eGameEnvVar::e var) { return GameTable_EnvVars::GetVarInt(var); }

// Joins the closing text, in white, to the time left. Milliseconds are cut down to whole seconds,
// so 90500 becomes 90. Both parts are trimmed so that exactly one space stands between them.
std::string SeasonLine(const std::string& closeText, int64_t leastMillis) {
  const int64_t seconds = leastMillis / kMillisPerSecond;
  return "<color=#FFFFFF>" + Strings::Trim(closeText) + "</color> " +
         Strings::Trim(TimeUtils::FormatRemainTime(seconds, false, true, false));
}

}  // namespace

void UIPopup_Challenge::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _text_PvP_Rank, _text_PvP_Count, _text_Arena_Rank, _text_Arena_Count, _text_Arena_NextTicketTime,
                  _text_Arena_Remain, _text_PVP_Remain, m_leagueSettlement, _text_Daily_Ticket, _text_Daily_TicketCount,
                  _btn_Event, _text_Event_Count);
  METHODS(f, OnClickTab, OnClickEvent);
}

void UIPopup_Challenge::OnAwake() {
  Base::OnAwake();
  // The button may be absent, so it is tested before use here, while the Safe helpers are used on
  // it elsewhere.
  if (_btn_Event) _btn_Event->onClick.Add(this, &UIPopup_Challenge::OnClickEvent);
  _text_PVP_Remain_Dece = QvLocaleTable::GetLocalstring("UI_CloseTime");
}

// Draws before the reply so the popup is not blank meanwhile. The arena rank alone waits for
// _rankInfoInitialized, so a rank that has not been asked for yet is not shown as if it were
// current.
void UIPopup_Challenge::OnEnable() {
  Base::OnEnable();
  Refresh();
  UserDataManager::MyUserData()->RequestPVPTotalRankInfo({this, [this] {
                                                            _rankInfoInitialized = true;
                                                            Refresh();
                                                          }});
}

void UIPopup_Challenge::OnTextSetting() {
  Base::OnTextSetting();
  // Redraws only if the language differs from the one last drawn; otherwise each text pass would
  // also restart the tier routine.
  if (_drawnLanguage != QvLocaleTable::CurrentLanguage()) Refresh();
}

void UIPopup_Challenge::OnOpenComplete() {
  Base::OnOpenComplete();
  // Paired with StopBGM in OnCloseComplete.
  LobbyBGMManager::Instance()->PlayBGM(eLobbyBGMType::Challenge);
  TutorialManager::AddCondition(eTutorialCondition::Enter_Challenge_Done,
                                TutorialManager::eTutorialConditionCategory::Lobby);
}

void UIPopup_Challenge::OnCloseComplete() {
  Base::OnCloseComplete();
  LobbyBGMManager::Instance()->StopBGM();
}

void UIPopup_Challenge::OnClickTab(const std::string& address) {
  // A content whose screen comes with a later season says so.
  if (!Utils::IsScreenAvailable(address)) {
    QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(Localised("Challenge_Tab_Preparing"));
    return;
  }
  QvUIManager::OpenPopup(address);
}

// May be called at any time and repeatedly: it reads everything anew and keeps only the language
// drawn, the closing text and the running tier routine.
void UIPopup_Challenge::Refresh() {
  // The season's words, the tier and the count of events are sentences of the language shown now.
  _drawnLanguage = QvLocaleTable::CurrentLanguage();
  _text_PVP_Remain_Dece = QvLocaleTable::GetLocalstring("UI_CloseTime");
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ptr<ServerData_ContentArena_Client>& arena = me->Challange_Arena();
  if (_rankInfoInitialized && arena) SafeSetText(_text_PvP_Rank, arena->GetMyRankText());
  const int arenaTickets = Env(eGameEnvVar::GAME_PVP_ARENA_TICKET_VALUE);
  // Without an arena record no play counts as used, so the full allowance is shown. With 5 tickets
  // and 2 plays the text reads "3 / 5".
  const int played = arena && arena->arenaInfo ? arena->arenaInfo->playCount : 0;
  SafeSetText(_text_PvP_Count, Format("{0} / {1}", arenaTickets - played, arenaTickets));

  // An earlier routine may still be waiting for its reply; stopping it leaves a single writer for
  // the tier text.
  _tierRoutine.Stop();
  _tierRoutine = StartRoutine(ShowLeagueTier());

  // With no event running the button is hidden and its count is left as it was.
  const size_t events = GetCurEventData().size();
  SafeActive(_btn_Event, events > 0);
  if (events > 0) SafeSetText(_text_Event_Count, Localised("GameContents_Challenge_Text_Ongoing_Count", events));
  if (m_leagueSettlement) SafeActive(m_leagueSettlement, CheckLeagueSettlement());
  // At once, so that a change of language shows no line of the language before until the next step.
  ShowSeasonTimes();
}

// Asks the server only if the player's own record is missing or its score is below 0, then looks
// the score up in the rank table. A missing table, record or tier ends in the "no ranking" text.
Routine UIPopup_Challenge::ShowLeagueTier() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // A function rather than a stored pointer, because the record has to be read again after the
  // reply, which may have put a new one in place.
  const auto ownRecord = [me] {
    const Ptr<ServerData_ContentAIArena_Client>& league = me->Challange_AIArena();
    return league ? league->myRecord : nullptr;
  };
  if (!ownRecord() || ownRecord()->score < 0) {
    // The flag is shared with the callback because Refresh can stop this routine before the answer
    // comes; a plain local would then be gone when the callback writes to it. Any result sets the
    // flag, so a failed request also ends the wait.
    const auto answered = New<bool>(false);
    me->RequestAIPvpMyRank([answered](eServerResult::e) { *answered = true; });
    while (!*answered) co_await NextFrame();
  }
  const Ptr<RankTableData> table = GameTable_Rank::Instance()->GetRankData(GameConstants::GAME_AIPVP_RANKTID);
  const Ptr<ServerData_AIRankInfo> record = ownRecord();
  const Ptr<RankTierData> tier = table && record ? table->GetTier(record->score) : nullptr;
  SafeSetText(_text_Arena_Rank, tier ? Localised("GameContents_Challenge_Text_Current_Tier", Localised(tier->tierName))
                                     : Localised("PVP_Text_No_Ranking"));
}

// Called by Refresh and on every fixed step. A season missing from the rank table leaves its line
// untouched.
void UIPopup_Challenge::ShowSeasonTimes() {
  if (const auto league = GameTable_Rank::Instance()->GetRankData(GameConstants::GAME_AIPVP_RANKTID)) {
    SafeSetText(_text_Arena_Remain, SeasonLine(_text_PVP_Remain_Dece, league->GetLeastSeasonTime()));
  }
  if (const auto arena = GameTable_Rank::Instance()->GetArenaData(GameConstants::GAME_PVP_RANKID)) {
    SafeSetText(_text_PVP_Remain, SeasonLine(_text_PVP_Remain_Dece, arena->GetLeastSeasonTime()));
  }
}

// Recomputes the league tickets from the recharge time on each step, so a ticket gained while the
// popup is open appears without a new request.
void UIPopup_Challenge::OnFixedStep() {
  ShowSeasonTimes();

  const int most = Env(eGameEnvVar::AIPVP_TICKET_VALUE);
  // The variable is in seconds and the ticket record works in milliseconds: 600 becomes 600000.
  const int rechargeMillis = Env(eGameEnvVar::AIPVP_TICKET_RECHARGE_TIME) * static_cast<int>(kMillisPerSecond);
  const Ptr<ServerData_Food>& tickets = UserDataManager::MyUserData()->ArenaAIPlayCount();
  // Without a ticket record the player counts as full, which also hides the countdown below.
  const int count = tickets ? tickets->GetCount(most, rechargeMillis) : most;
  SafeSetText(_text_Arena_Count, Format("{0} / {1}", count, most));
  SafeActive(_text_Arena_NextTicketTime, count < most);
  if (tickets && count < most) {
    // The added second makes up for the division cutting off the remainder: 400 ms left shows 1
    // rather than 0, and 59999 ms shows 60.
    const int seconds = static_cast<int>(tickets->GetNextFoodTime(rechargeMillis) / kMillisPerSecond) + 1;
    SafeSetText(_text_Arena_NextTicketTime, TimeUtils::FormatTimeToText(seconds, false));
  }
}

// Picks the dungeon events running at this moment, skipping null entries. The list is built anew
// on each call, so an event that has started or ended is noticed at the next Refresh.
std::vector<Ptr<EventData>> UIPopup_Challenge::GetCurEventData() {
  std::vector<Ptr<EventData>> running;
  for (const auto& event : GameTable_Event::Instance()->AllEventData()) {
    if (event && event->eventType == eGameEventType::DUNGEON && event->IsRunning()) running.push_back(event);
  }
  return running;
}

// True only in the hour before the reset and only after minute 30. With a reset hour of 5 that is
// from 4:31 to 4:59; at 4:30 it is still false, and from 5:00 the hour no longer matches.
bool UIPopup_Challenge::CheckLeagueSettlement() {
  const DateTime now = NetworkManager::GetCurrentTime();
  return Env(eGameEnvVar::GAME_RESET_TIME_CONTENTS_AIPVP) == now.Hour() + 1 && now.Minute() > kSettlementWarningMinute;
}
