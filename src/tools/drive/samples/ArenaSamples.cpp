#include "base/Clock.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/calls/RankCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/RankingRecords.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/pvp/UIPopup_PvPHistoryDetail.h"
#include "ui/widgets/pvp/PvPHistoryDetail.h"
#include "ui/widgets/pvp/UIElement_PvPHistorySlot.h"

namespace {

/// The arena's own history, newest first: the newest row shows the current rank, each older one the rank that the
/// fight after it started from.
void OpenHistory() {
  const Ref<Qv::UIPopup> page = Qv::QvUIManager::OpenPopup("Gallery/ArenaHistory");
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  me->PvPGetHistory([page, me](const Ptr<ServerResponse_PVPGetHistory>& reply) {
    if (!page || !reply) return;
    const auto rows = page->Object()->GetComponentsInChildren<UIElement_PvPHistorySlot>(true);
    int rank = me->Challange_Arena() ? me->Challange_Arena()->currentRank : -1;
    for (size_t i = 0; i < rows.size(); ++i) {
      const bool filled = i < reply->history.size();
      rows[i]->Object()->SetActive(filled);
      if (!filled) continue;
      const Ptr<ServerData_PVPGetHistory>& entry = reply->history[i];
      rows[i]->Init(entry, rank, [rows](Ref<UIElement_PvPHistorySlot> clicked) {
        for (const auto& row : rows) row->OnFocused(row == clicked);
      });
      rank = rank == -1 || entry->prevRank == -1 ? 0 : entry->prevRank;
    }
  });
}

/// The detail of a fight in which the first suggested opponent attacked the player and won, as the history would
/// hold it: the way to revenge.
void OpenRevenge() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ptr<ServerData_ContentArena_Client>& arena = me->Challange_Arena();
  if (!arena || arena->suggestedOpponents.empty()) return;
  const Ptr<ServerData_PvPUserState>& attacker = arena->suggestedOpponents.front();
  const auto entry = New<ServerData_PVPGetHistory>();
  entry->timestamp = Clock::UnixMilliseconds() - 3 * 60 * 60 * 1000;
  entry->targetUid = attacker->uniqueID;
  entry->targetNickname = attacker->nickname;
  entry->challenged = "f";
  entry->didWin = "lose";
  entry->prevRank = arena->currentRank;
  entry->targetNowRank = attacker->rank;
  entry->targetSquard = attacker->squard;
  // The player's side is the squad of the last real fight.
  me->PvPGetHistory([entry, arena, attacker](const Ptr<ServerResponse_PVPGetHistory>& reply) {
    if (reply && !reply->history.empty()) entry->mySquard = reply->history.front()->mySquard;
    Qv::QvUIManager::OpenPopup<UIPopup_PvPHistoryDetail>()->Init(
        New<PvPHistoryDetail>(UIElement_PvPHistorySlot::SquadPower(entry->mySquard), arena->currentRank,
                              UIElement_PvPHistorySlot::SquadPower(attacker->squard), entry));
  });
}

const ScreenSampleTable kSamples{{"ArenaHistory", OpenHistory}, {"ArenaRevenge", OpenRevenge}};

}  // namespace
