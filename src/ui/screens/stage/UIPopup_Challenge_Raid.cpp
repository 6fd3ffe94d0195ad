/*
 * Lists the levels of one raid with the rewards left to earn and a countdown to the daily reset.
 * Init chooses the raid, builds one panel for each of its levels and sets the reset time; Refresh
 * restarts the countdown, scrolls to the level last played and rewrites the reward count. Refresh
 * scrolls by the list that Init fills, so SetUICommand calls them in that order. OnEnable and
 * OnOpen share m_isRefreshDone, which keeps a single showing from being refreshed twice.
 */
#include "ui/screens/stage/UIPopup_Challenge_Raid.h"

#include "base/Format.h"
#include "battle/modes/LobbyBGMManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/debug/QvDebug.h"
#include "game/content/stages/GameTable_Raid.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ContentRecords.h"
#include "player/records/ItemRecords.h"
#include "player/records/ServerData_UserFull.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/stages/UIElement_RaidInfo.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Challenge_Raid)

namespace {

constexpr const char* kRaidTicket = "Ticket_NormalRaid";
// Well under a second, so that the countdown never skips one.
constexpr float kCountdownStep = 0.25f;

Ptr<ServerData_RaidState> StateOf(const std::string& raidTid) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  return me ? ServerData_UserFull::GetRaidState(me->RaidState(), raidTid) : nullptr;
}

}  // namespace

void UIPopup_Challenge_Raid::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_content, m_raidStage, m_rewardCountText, m_remainingTime);
}

void UIPopup_Challenge_Raid::Init(const std::string& szRaidTid) {
  m_raidTid = szRaidTid;
  if (!m_raidTid.empty()) SetRewardCount();

  m_raidinfoList.clear();
  for (const Ref<UIElement_RaidInfo>& panel : m_content->Object()->GetComponentsInChildren<UIElement_RaidInfo>(true)) {
    // The template is spared, since the panels below are cloned from it.
    if (panel != m_raidStage) panel->Object()->DestroyNow();
  }
  m_raidStage->Object()->SetActive(false);

  if (!GameTable_Raid::Instanced() || !GameTable_Stage::Instanced()) {
    QvDebug::PrintLog(eMessageType::Error, "GameTable_Raid is Null");
    return;
  }
  const auto levels = GameTable_Raid::Instance()->GetByRaidTid(m_raidTid);
  const auto stages = GameTable_Stage::Instance()->GetRaidModeStagesByRaidLevels(levels);
  m_raidTableList.assign(stages.begin(), stages.end());

  const Ptr<ServerData_RaidState> state = StateOf(m_raidTid);
  // Levels and the clearStage record are matched by index alone, so the order of m_raidTableList
  // decides which level is drawn as cleared.
  for (size_t i = 0; i < m_raidTableList.size(); ++i) {
    const Ref<SceneObject> clone = m_raidStage->Object()->Clone(m_content->Object());
    clone->SetName(Format("Stage_Raid_{0}", i + 1));
    clone->SetLocalScale(Vector3{1, 1, 1});
    // The template has just been hidden, so its clone has to be switched on.
    clone->SetActive(true);
    const Ref<UIElement_RaidInfo> panel = clone->GetComponent<UIElement_RaidInfo>();
    m_raidinfoList.push_back(panel);
    // A level past the end of the record has not been cleared.
    const bool cleared = state && i < state->clearStage.size() && state->clearStage[i];
    panel->Init(m_raidTid, m_raidTableList[i], cleared);
  }

  m_resetTime = static_cast<float>(GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_RESET_TIME_ATTENDANCE));
  // The target is the reset hour of the following day, even when today's reset is still to come;
  // FormatRemaining allows for that.
  m_remainTime = NetworkManager::GetCurrentTime().Date().AddDays(1).AddHours(m_resetTime);
}

int UIPopup_Challenge_Raid::RemainingRewards(const std::string& raidTid, int* limit) {
  int max = GameTable_EnvVars::GetVarInt(eGameEnvVar::RAID_ADMISSIONCOUNT_DAILY);
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The daily allowance plus any extra, less the rewards counted so far, plus tickets. Tickets
  // raise what remains but not the limit: with 3 a day, 2 extra, 1 counted and 4 tickets, the
  // limit is 5 and 3 + 2 - 1 + 4 = 8 remain. Without user data nothing remains, though the limit
  // is still reported.
  int remain = me ? max : 0;
  if (me) {
    if (const Ptr<ServerData_RaidState> state = StateOf(raidTid)) {
      if (state->rewardPlus > 0) max += state->rewardPlus;
      remain += state->rewardPlus - state->rewardCount;
    }
    const Ptr<ServerData_Item> tickets = me->GetTicketItemState(kRaidTicket);
    if (tickets && tickets->stackCount > 0) remain += static_cast<int>(tickets->stackCount);
  }
  if (limit) *limit = max;
  return remain;
}

void UIPopup_Challenge_Raid::SetRewardCount() {
  if (!GameTable_EnvVars::Instanced()) return;
  m_myRewardRemain = RemainingRewards(m_raidTid, &m_rewardCountMax);
  // Green marks a remainder above the limit, such as 8 / 5, which tickets make possible.
  const char* colour = m_myRewardRemain > m_rewardCountMax ? "#00C800" : "#FFFFFF";
  SafeSetText(m_rewardCountText, Format("<color={0}>{1} </color> / {2}", colour, m_myRewardRemain, m_rewardCountMax));
}

void UIPopup_Challenge_Raid::Refresh() {
  // Refresh can run while a countdown is going, so the old one is stopped before its handle is
  // overwritten; otherwise two would write the same text.
  m_setRemainTimeToInit.Stop();
  m_setRemainTimeToInit = StartRoutine(SetRemainTimeToInit());

  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (m_raidTid.empty() && me && !me->RaidState().empty() && me->RaidState()[0]) {
    m_raidTid = me->RaidState()[0]->raidTid;
  }
  if (GameTable_Raid::Instanced() && !m_raidTid.empty()) {
    const int last = GameTable_Raid::Instance()->GetLastPlayRaidIndex(m_raidTid);
    const float height = m_raidStage->Object()->GetComponent<RectTransform>()->Height();
    // With level 3 last played and panels 200 high, the content moves by 200 * 2 plus
    // SCROLLVIEW_BASEVALUE. A result of 0, or one equal to the number of levels or above it,
    // leaves the list at its start.
    const bool scrolls = last > 0 && last < static_cast<int>(m_raidTableList.size());
    m_content->SetAnchoredPosition(scrolls ? Vector2{0, height * static_cast<float>(last - 1) + SCROLLVIEW_BASEVALUE}
                                           : Vector2{0, 0});
  }
  if (!m_raidTid.empty()) SetRewardCount();
}

void UIPopup_Challenge_Raid::SetUICommand(const std::string& command) {
  // The command is the raid's id; an empty one keeps the raid already chosen.
  if (!command.empty()) Init(command);
  Refresh();
}

std::string UIPopup_Challenge_Raid::FormatRemaining(TimeSpan left) {
  const int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>(left.TotalSeconds()));
  // The hours wrap at 24 because the target may lie more than a day ahead. If the reset hour were
  // 5, then at 03:00 the target would be 26 hours away and the text would read 02:00:00, the time
  // to today's reset.
  return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void UIPopup_Challenge_Raid::ShowRemaining() {
  m_nowServerTime = NetworkManager::GetCurrentTime();
  // Open over the reset, the list counts down to the next one.
  if (m_remainTime <= m_nowServerTime) m_remainTime = m_nowServerTime.Date().AddDays(1).AddHours(m_resetTime);
  SafeSetText(m_remainingTime, FormatRemaining(m_remainTime - m_nowServerTime));
}

Routine UIPopup_Challenge_Raid::SetRemainTimeToInit() {
  // The game's clock follows the server's, so the countdown needs no call of its own.
  while (true) {
    ShowRemaining();
    co_await RealSeconds(kCountdownStep);
  }
}

void UIPopup_Challenge_Raid::OnEnable() {
  Base::OnEnable();
  Refresh();
  // Tells OnOpen that this showing has been refreshed already; OnDisable clears it for the next.
  m_isRefreshDone = true;
}

void UIPopup_Challenge_Raid::OnDisable() {
  Base::OnDisable();
  m_setRemainTimeToInit.Stop();
  m_isRefreshDone = false;
}

void UIPopup_Challenge_Raid::OnOpen() {
  // Opened from the hub, the list shows the raid that the player plays, or else the first.
  if (m_raidTableList.empty()) {
    // Refresh may have chosen a raid already, if the popup was enabled before this call, and that
    // choice comes first.
    std::string raid = m_raidTid;
    const Ptr<FullUserData> me = UserDataManager::MyUserData();
    if (raid.empty() && me && !me->RaidState().empty() && me->RaidState()[0]) raid = me->RaidState()[0]->raidTid;
    if (raid.empty() && GameTable_Raid::Instanced() && !GameTable_Raid::Instance()->RaidTidList().empty()) {
      raid = GameTable_Raid::Instance()->RaidTidList().front();
    }
    Init(raid);
  }
  if (!m_isRefreshDone) Refresh();
}

void UIPopup_Challenge_Raid::OnTextSetting() {
  // The levels are drawn again in the language just chosen.
  if (!m_raidTableList.empty()) Init(m_raidTid);
}

// OnDisable stops the countdown too, so Stop has to accept one that has already ended.
void UIPopup_Challenge_Raid::OnClose() { m_setRemainTimeToInit.Stop(); }

void UIPopup_Challenge_Raid::OnOpenComplete() { LobbyBGMManager::Instance()->PlayBGM(eLobbyBGMType::Challenge); }

// Ends the music that OnOpenComplete started, once the popup has finished closing.
void UIPopup_Challenge_Raid::OnCloseComplete() { LobbyBGMManager::Instance()->StopBGM(); }
