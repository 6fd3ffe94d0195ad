/*
 * Builds the time attack's lobby from the week's table rows and the player's records. Init is the
 * one full redraw: it fills the cards, adds up the best scores, sets the reset button, starts the
 * rank routine and shows the season's time. Opening, a text change and a successful reset all go
 * through it. The rank may need a server request, so a coroutine fills it in later, while OnFrame
 * keeps the time left up to date. A flag holds back a second reset while one is being asked or
 * answered.
 */
#include "ui/screens/stage/challenge/UIPopup_Challenge_TimeAttack.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/seasons/GameTable_TimeAttack.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/ContentRecords.h"
#include "player/records/RankingRecords.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/ranking/UIPopup_TopUserTimeAttack.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/stages/TimeAttackWidgets.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Challenge_TimeAttack)

namespace {

constexpr float kSeasonRefreshSeconds = 60;
constexpr const char* kRankingScreen = "UIPopup_TopUserTimeAttack";

Ptr<TimeAttackData> RowOf(const std::string& tid, eDifficulty::e difficulty) {
  return GameTable_TimeAttack::Instance()->GetTimeAttackData(tid, difficulty);
}

}  // namespace

void UIPopup_Challenge_TimeAttack::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_content, m_stage, m_remainTime, m_myTotalScore, m_myRank, m_rankTally, m_rankingButton, m_rewardBtn,
         m_resetBtn);
}

void UIPopup_Challenge_TimeAttack::OnAwake() {
  Base::OnAwake();
  m_rankingButton->onClick.Add(this, &UIPopup_Challenge_TimeAttack::OnClickRanking);
  m_rewardBtn->onClick.Add(this, &UIPopup_Challenge_TimeAttack::OnClickReward);
  m_resetBtn->onClick.Add(this, &UIPopup_Challenge_TimeAttack::OnClickReset);
  m_stagePool.Init(m_stage, m_content);
  m_timeAttackList.clear();
  // The settlement mark stays hidden until RefreshTime has looked at the season.
  SafeActive(m_rankTally, false);
}

std::vector<Ptr<TimeAttackData>> UIPopup_Challenge_TimeAttack::CurrentWeek() {
  const Ref<GameTable_TimeAttack> table = GameTable_TimeAttack::Instance();
  std::vector<Ptr<TimeAttackData>> week;
  for (const auto& row : table->GetTimeAttackDataCurWeek(GameTable_TimeAttack::GetOpenOrder())) {
    // Filtering on Normal leaves out a stage's rows at other difficulties, so they don't add cards
    // of their own.
    if (row && row->difficulty == eDifficulty::Normal) week.push_back(RowOf(row->TId(), eDifficulty::Normal));
  }
  // RowOf may have put a null in the list, which sorts as index 0. The stable sort keeps the
  // table's order among equal indices.
  std::ranges::stable_sort(week, {}, [](const Ptr<TimeAttackData>& row) { return row ? row->stageIndex : 0; });
  return week;
}

void UIPopup_Challenge_TimeAttack::Init() {
  if (!GameTable_TimeAttack::Instanced()) {
    QvDebug::PrintLog(eMessageType::Error, "GameTable_TimeAttack is Null");
    return;
  }
  m_waitReset = false;
  m_timeAttackList = CurrentWeek();

  const Ptr<ServerData_TimeAttackInfo>& info = UserDataManager::MyUserData()->TimeAttackInfo();
  const bool korean = QvLocaleTable::CurrentLanguage() == SystemLanguage::Korean;
  m_stagePool.ChangeObjectCount(static_cast<int>(m_timeAttackList.size()));
  for (size_t index = 0; index < m_timeAttackList.size(); ++index) {
    const Ptr<TimeAttackData>& entry = m_timeAttackList[index];
    // The card starts from the Normal stage. A saved state with the same id then replaces it with
    // the stage of its own difficulty, if the table has that row.
    Ptr<SubStageTableData> stage = entry ? GameTable_Stage::Instance()->FindTimeAttack(entry->stageTid) : nullptr;
    for (const auto& state : info ? info->timeAttackState : Records<ServerData_TimeAttackState>()) {
      if (!entry || !state || state->timeAttackTid != entry->TId()) continue;
      const auto difficulty = static_cast<eDifficulty::e>(state->difficult);
      // A stored difficulty of Max has no row to look up here and is read as Normal.
      const auto row = RowOf(entry->TId(), difficulty == eDifficulty::Max ? eDifficulty::Normal : difficulty);
      if (row) stage = GameTable_Stage::Instance()->FindTimeAttack(row->stageTid);
    }
    const Ref<UIElement_TimeAttackStage> card = m_stagePool.Item(static_cast<int>(index));
    // The labels of the difficulties come in the player's language.
    if (const Ref<SceneObject> set = card->Object()->FindChild("KoreanLabels")) set->SetActive(korean);
    if (const Ref<SceneObject> set = card->Object()->FindChild("EnglishLabels")) set->SetActive(!korean);
    card->Init(stage, entry);
  }

  int64_t total = 0;
  if (info) {
    // A missing state or a negative best score adds nothing: 1200, -1 and 300 make 1500, shown as
    // 1,500.
    for (const auto& state : info->timeAttackState) total += state ? std::max<int64_t>(state->bestScore, 0) : 0;
  }
  SafeSetText(m_myTotalScore, Format("{0:N0}", total));
  // Reset is possible when there is a score to lose. With a record that holds no states, neither
  // branch runs and the button stays as it was, which after OnReset means disabled.
  if (!info) {
    m_resetBtn->SetInteractable(false);
  } else if (!info->timeAttackState.empty()) {
    m_resetBtn->SetInteractable(total != 0);
  }

  // Init can run again while a rank request is still waiting. The old routine is stopped so that
  // two of them don't both write the rank.
  _rankRoutine.Stop();
  _rankRoutine = StartRoutine(ShowMyRank());
  RefreshTime();
}

void UIPopup_Challenge_TimeAttack::OnTextSetting() {
  // The list is empty until Init has run, so a text change before that draws nothing.
  if (!m_timeAttackList.empty()) Init();
}

Routine UIPopup_Challenge_TimeAttack::ShowMyRank() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The record is looked up on each call, because the request below may change what the player's
  // data holds.
  const auto record = [me]() -> Ptr<ServerData_AIRankInfo> {
    const auto& content = me->Challenge_TimeAttack();
    return content ? content->myRecord : nullptr;
  };
  const DateTime now = NetworkManager::GetCurrentTime();
  // Before this popup's first request the elapsed time counts as 1 second, so a record that is
  // already loaded can be shown without asking.
  const double elapsed =
      _lastUpdatedTimeAttack == DateTime::MinValue() ? 1 : (now - _lastUpdatedTimeAttack).TotalSeconds();
  const int coolTime = GameTable_EnvVars::GetVarInt(eGameEnvVar::AIPVP_REFRESHMYINFO_COOLTIME);
  // The server is asked when there is no record, when its score isn't above 0, or when the cool
  // time has passed. With a cool time of 30, a scored record is reused at 30 seconds and asked for
  // again at 31.
  if (!(record() && record()->score > 0 && elapsed <= coolTime)) {
    // The flag is shared with the callback, which may still answer after Init has stopped this
    // routine and its locals are gone. It is set whatever the result, so a failed request ends the
    // wait too.
    const auto answered = New<bool>(false);
    me->Request_TimeAttackMyRank([answered](eServerResult::e) { *answered = true; });
    while (!*answered) co_await NextFrame();
    _lastUpdatedTimeAttack = NetworkManager::GetCurrentTime();
  }
  const Ptr<ServerData_AIRankInfo> mine = record();
  // A negative posRegion means that there is no rank to show.
  SafeSetText(m_myRank, mine && mine->posRegion >= 0
                            ? Localised("PVP_Text_MyRank") + " " + Localised("UI_Rank", mine->posRegion)
                            : Localised("PVP_Text_No_Ranking"));
}

void UIPopup_Challenge_TimeAttack::RefreshTime() {
  const int64_t least = GameTable_TimeAttack::GetLeastSeasonTime();
  // The time is in milliseconds, and anything below 1 counts as settlement. The formatter takes
  // seconds, so 3,600,000 is passed on as 3600.
  const bool settled = least < 1;
  SafeActive(m_rankTally, settled);
  SafeSetText(m_remainTime,
              settled ? Localised("UI_Settlement") : TimeUtils::FormatRemainTime(least / 1000, true, true, false));
}

void UIPopup_Challenge_TimeAttack::OnFrame() {
  m_time += TimeUtils::RealTime();
  // Init has already drawn the time once, so the next draw can wait until more than 60 has built
  // up.
  if (m_time <= kSeasonRefreshSeconds) return;
  m_time = 0;
  RefreshTime();
}

void UIPopup_Challenge_TimeAttack::OnClickRanking() { OpenRanking(true); }

void UIPopup_Challenge_TimeAttack::OnClickReward() { OpenRanking(false); }

// Rank and rewards share one screen, and the flag picks which of them it shows.
void UIPopup_Challenge_TimeAttack::OpenRanking(bool bShowRank) {
  if (!Utils::IsScreenAvailable(kRankingScreen)) {
    QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(Localised("Challenge_Tab_Preparing"));
    return;
  }
  if (const auto ranking = QvUIManager::OpenPopup<UIPopup_TopUserTimeAttack>(kRankingScreen)) ranking->Set(bShowRank);
}

void UIPopup_Challenge_TimeAttack::OnClickReset() {
  // The flag is released by the No button, by the server's answer or by Init. Until then further
  // clicks are ignored.
  if (m_waitReset) return;
  m_waitReset = true;
  QvUIManager::OpenPopup<UIPopup_Notice>()->Set(
      "UI_TimeAttack_Check_Reset", "Cmn_Yes_Btn", "Cmn_No_Btn",
      {this,
       [this] {
         const Ptr<ServerData_TimeAttackInfo>& info = UserDataManager::MyUserData()->TimeAttackInfo();
         // The request gets its own copy of the state list, which is empty when the player has no
         // record.
         const std::vector<Ptr<ServerData_TimeAttackState>> states =
             info ? std::vector<Ptr<ServerData_TimeAttackState>>(info->timeAttackState.begin(),
                                                                 info->timeAttackState.end())
                  : std::vector<Ptr<ServerData_TimeAttackState>>();
         UserDataManager::MyUserData()->RequestReset_TimeAttack(states, {this, &UIPopup_Challenge_TimeAttack::OnReset});
       }},
      {this, [this] { m_waitReset = false; }});
}

void UIPopup_Challenge_TimeAttack::OnReset(eServerResult::e result) {
  // Cleared before the result is checked, so that the player can try again after a failure.
  m_waitReset = false;
  if (result != eServerResult::OK_Success) return;
  // This must come before Init, which leaves the button alone when the record has no states left.
  m_resetBtn->SetInteractable(false);
  QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(Localised("UI_TimeAttack_Reset"));
  Init();
}
