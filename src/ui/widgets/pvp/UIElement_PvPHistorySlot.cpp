/*
 * Turns one arena history record into a list row and prepares the data for its detail popup. Init
 * clears the marks, writes rank, rank change and age, fills the opponent's slots while adding up
 * their power, and then sets the result images. Last it builds a PvPHistoryDetail from the totals
 * it has just computed, which OnClick_HistorySlot hands to the popup. The text and power helpers
 * are static and depend on their arguments rather than on the row.
 */
#include "ui/widgets/pvp/UIElement_PvPHistorySlot.h"

#include <cstdlib>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ActorRecords.h"
#include "player/records/RankingRecords.h"
#include "player/records/ServerData_UserFull.h"
#include "ui/screens/pvp/UIPopup_PvPHistoryDetail.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/pvp/PvPHistoryDetail.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

using namespace Drawing;

DEFINE_COMPONENT(UIElement_PvPHistorySlot)

namespace {

// A seat can be empty in two ways: no actor at all, or an actor without a character id.
bool HasCharacter(const Ptr<ServerData_Actor>& actor) { return actor && !std::string(actor->charTid).empty(); }

}  // namespace

PvPHistoryDetail::PvPHistoryDetail(int userCP, int userRank, int opponentCp,
                                   Ptr<ServerData_PVPGetHistory> pvpHistoryData)
    : m_userCP(userCP), m_userRank(userRank), m_opponentCP(opponentCp), m_pvpHistoryData(std::move(pvpHistoryData)) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (me && me->LastUserData()) m_userNickname = std::string(me->LastUserData()->nickName);
  // The parameter was moved into the member, so the body must read the member. Without a record,
  // the numbers and the player's own nickname are still set.
  if (!m_pvpHistoryData) return;
  m_opponentNickname = std::string(m_pvpHistoryData->targetNickname);
  m_didWin = std::string(m_pvpHistoryData->didWin);
  m_challenged = std::string(m_pvpHistoryData->challenged);
  if (m_pvpHistoryData->mySquard) {
    // Copies the whole list, empty seats included, so positions in the squad are kept.
    m_userSquard.assign(m_pvpHistoryData->mySquard->characters.begin(), m_pvpHistoryData->mySquard->characters.end());
  }
  if (m_pvpHistoryData->targetSquard) {
    m_opponentSquard.assign(m_pvpHistoryData->targetSquard->characters.begin(),
                            m_pvpHistoryData->targetSquard->characters.end());
  }
}

void UIElement_PvPHistorySlot::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_myRankNum, m_myRankChange, m_myRankChangeTime, m_opponentName, m_button);
  OPTIONAL_FIELDS(f, m_opponentCP, m_vitcoryImg, m_loseImg, m_opponentActorList, m_focused);
}

void UIElement_PvPHistorySlot::OnWake() { m_button->onClick.Add(this, &UIElement_PvPHistorySlot::OnClick_HistorySlot); }

void UIElement_PvPHistorySlot::Refresh() {
  SafeActive(m_vitcoryImg, false);
  SafeActive(m_loseImg, false);
  SafeActive(m_focused, false);
}

void UIElement_PvPHistorySlot::OnFocused(bool isClick) { SafeActive(m_focused, isClick); }

std::string UIElement_PvPHistorySlot::RankChangeText(int myRank, int prevRank, const std::string& didWin) {
  // A rank beyond the shown range has no meaningful change, so a dash replaces it before anything
  // is computed.
  if (myRank > kMaxShownRank) return "<b><color=#FBDC0B>-</color></b>";
  // A smaller rank number is better, hence previous minus current: from 120 to 100 gives +20.
  const int change = prevRank == -1 ? -myRank : prevRank - myRank;
  // The match is case-sensitive, so Init passes the result as recorded, not its lowered copy. A
  // loss carries a minus whatever the sign of the change: from 100 to 130 shows -30 in red.
  if (didWin == "Lose") return Format("<color=#FF1E0A>-{0}</color>", std::abs(change));
  // One sign: a fall that was not a lost fight shows its own minus.
  return Format(change < 0 ? "<color=#0BCEFB>-{0}</color>" : "<color=#0BCEFB>+{0}</color>", std::abs(change));
}

std::string UIElement_PvPHistorySlot::AgeText(DateTime then, DateTime now) {
  // A time ahead of now, as with clocks that differ, counts as 0 seconds instead of a negative
  // age.
  const int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>((now - then).TotalSeconds()));
  constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour, kWeek = 7 * kDay;
  const auto line = [](int64_t count, const char* key) { return Format("{0}{1}", count, Localised(key)); };
  // Largest unit first, since a week also passes the tests below. Division drops the remainder: 13
  // days read as 1 week, and 90000 seconds as 1 day.
  if (seconds >= kWeek) return line(seconds / kWeek, "PVP_Text_Histroy_WeeksAgo");
  if (seconds >= kDay) return line(seconds / kDay, "PVP_Text_Histroy_DaysAgo");
  if (seconds >= kHour) return line(seconds / kHour, "PVP_Text_Histroy_HoursAgo");
  if (seconds >= kMinute) return line(seconds / kMinute, "PVP_Text_Histroy_MinutesAgo");
  return line(seconds, "PVP_Text_Histroy_SecondsAgo");
}

int UIElement_PvPHistorySlot::SquadPower(const Ptr<ServerData_PvPSquad>& squad) {
  if (!squad) return 0;
  int power = 0;
  for (const Ptr<ServerData_Actor>& actor : squad->characters) {
    // The squad is passed along with the actor, so the power is asked for in the context of that
    // squad.
    if (HasCharacter(actor)) power += actor->GetAttackPower(squad.Get());
  }
  return power;
}

void UIElement_PvPHistorySlot::Init(Ptr<ServerData_PVPGetHistory> pHistoryData, int myRank,
                                    Callback<Ref<UIElement_PvPHistorySlot>> pOnclick) {
  // Done before the null test, so a row given no record does not keep the win, lose or focus mark
  // of an earlier one.
  Refresh();
  if (!pHistoryData) return;
  // Ranks below 1 also count as unranked here, besides those above the limit.
  const bool unranked = myRank > kMaxShownRank || myRank < 1;
  SafeSetText(m_myRankNum, unranked ? Localised("PVP_Text_No_Ranking") : Format("{0}", myRank));
  SafeSetText(m_myRankChange, RankChangeText(myRank, pHistoryData->prevRank, std::string(pHistoryData->didWin)));
  SafeSetText(m_myRankChangeTime, AgeText(DateTime::FromUnixMilliseconds(pHistoryData->timestamp), Clock::UtcNow()));

  const Ptr<ServerData_PvPSquad>& target = pHistoryData->targetSquard;
  if (!m_opponentActorList.empty() && target) {
    // Starts from zero because Init may run again on the same row.
    m_opponentCPNum = 0;
    for (size_t k = 0; k < m_opponentActorList.size(); ++k) {
      const Ref<UIList_Slot_Actor> slot = m_opponentActorList[k];
      if (!slot) continue;
      // Slots beyond the squad's size get null, as do empty seats, so a squad of three in five
      // slots passes null to the last two. Only actors with a slot count towards the total.
      const Ptr<ServerData_Actor> actor = k < target->characters.size() ? target->characters[k] : nullptr;
      slot->Init(HasCharacter(actor) ? actor : nullptr);
      if (HasCharacter(actor)) m_opponentCPNum += actor->GetAttackPower(target.Get());
    }
    SafeSetText(m_opponentCP, Format("{0} {1}", Localised("UI_Overall"), m_opponentCPNum));
  }

  SafeSetText(m_opponentName, std::string(pHistoryData->targetNickname));
  m_challenged = std::string(pHistoryData->challenged);
  // Lowered so that the image tests below ignore case.
  m_didWin = Strings::ToLower(std::string(pHistoryData->didWin));
  SafeActive(m_vitcoryImg, m_didWin == "win");
  // A draw shares the losing image.
  SafeActive(m_loseImg, m_didWin == "lose" || m_didWin == "draw");

  m_userCPNum = SquadPower(pHistoryData->mySquard);
  // Must follow both power sums, because the detail copies the numbers when it is built.
  m_pvpHistoryDetail = New<PvPHistoryDetail>(m_userCPNum, myRank, m_opponentCPNum, pHistoryData);
  m_onclick = std::move(pOnclick);
}

void UIElement_PvPHistorySlot::OnClick_HistorySlot() {
  // The owner's callback runs before the popup opens, and also when there is no detail to show.
  if (m_onclick) m_onclick(this);
  if (!m_pvpHistoryDetail) return;
  Qv::QvUIManager::OpenPopup<UIPopup_PvPHistoryDetail>()->Init(m_pvpHistoryDetail);
}
