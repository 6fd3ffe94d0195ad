/*
 * Fills the rows of the arena, league and time-attack boards from the player's user data. For a
 * list row, onUpdateItem has the kind pick its entry in Bind, sets the squad flag and then draws
 * through Refresh. SetMyInfo is a separate path for the player's own line: it reads leaderBoardMy
 * and leaves _entry alone. Tapping an arena or league row opens a popup about its entry, after
 * fetching the squad if the entry has none. The fetched squad is stored in the entry, so later
 * taps on it need no request.
 */
#include "ui/widgets/ranking/UIList_TopRankUserInfo.h"

#include <charconv>
#include <climits>

#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/RankTableData.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/enums/eGameEnvVar.h"
#include "net/calls/RankCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/RankingRecords.h"
#include "ui/screens/social/UIPopup_FriendInfo.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_TopRankUserInfo)
DEFINE_COMPONENT(UIList_TopRankUserInfoArena)
DEFINE_COMPONENT(UIList_TopRankUserInfoLeague)
DEFINE_COMPONENT(UIList_TopRankUserInfoTimeAttack)

namespace {

/// Computer players have ids below this; their power is summed from their squad.
constexpr int64_t kFirstPlayerUid = 100000000;

// The whole id must be a number: from_chars has to stop exactly at the end. "42" is a computer
// player, while "42a", an empty id or a number too large for 64 bits is not.
bool IsComputerPlayer(const std::string& uid) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(uid.data(), uid.data() + uid.size(), value);
  return error == std::errc{} && end == uid.data() + uid.size() && value < kFirstPlayerUid;
}

// Three null places rather than an empty list: SetSquad hides the slots for an empty list, but
// draws them as vacant for these. The list is static because callers pass its address on.
const std::vector<Ptr<ServerData_Actor>>& EmptySquad() {
  static const std::vector<Ptr<ServerData_Actor>> empty(3);
  return empty;
}

/// Gives the entry a squad of three empty places when it has none.
const std::vector<Ptr<ServerData_Actor>>& EnsureSquad(ServerData_PvPUserRank& entry) {
  // This changes the entry itself, so the vacant squad stays in the player's record after the
  // call. A squad with at least one place is left as it is.
  if (!entry.squard) entry.squard = New<ServerData_PvPSquad>();
  if (entry.squard->characters.empty()) entry.squard->characters.resize(3);
  return entry.squard->characters;
}

/// The localised name of the league tier that holds the score.
std::string TierName(int score) {
  // The tier group comes from an environment variable; a score that no tier of that group holds
  // gives an empty name.
  const auto tier =
      GameTable_Rank::Instance()->GetTierData(GameTable_EnvVars::GetVarString(eGameEnvVar::AIPVP_RANKGROUP_TID), score);
  return tier ? Localised(tier->tierName) : std::string();
}

template <class Entry>
Ptr<Entry> EntryAt(const std::vector<Ptr<Entry>>& board, int index) {
  // An index outside the board gives null, which Refresh draws as a blank row. The signed size
  // keeps the comparison with an int free of wrap-around.
  return index >= 0 && index < std::ssize(board) ? board[index] : nullptr;
}

bool IsMe(const ServerData_PvPUserRank& entry) {
  return std::string(entry.uid) == UserDataManager::MyUserData()->UniqueID();
}

/// What a squad fetched for a line brings: the entry keeps a copy of its own, and then `shown` runs.
template <class Response, class Entry, class Shown>
Callback<Ptr<Response>> KeepFetchedSquad(const Tracked* line, Ptr<Entry> entry, Shown shown) {
  return {line, [entry, shown](Ptr<Response> pResponse) {
            // On a failed or empty answer the entry stays without a squad and `shown` does not
            // run, so the next tap sends the request again.
            if (!pResponse || !pResponse->IsSuccess() || !pResponse->squard) return;
            auto copy = New<ServerData_PvPSquad>();
            copy->CopyFrom(*pResponse->squard);
            entry->squard = copy;
            shown();
          }};
}

int AccountLevel() { return static_cast<int>(UserDataManager::MyUserData()->UserLevel()); }
int OpenLevel() { return GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_AIPVP); }

}  // namespace

void UIList_TopRankUserInfo::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _btn_UserInfo, _nameDest, _rankDest, _combatPower, _rankIcon, _RankBg, _focused, _showSquad);
  OPTIONAL_FIELDS(f, _squadSlots);
}

void UIList_TopRankUserInfo::OnWake() {
  // Added once at wake-up. The handler looks at _entry when tapped, so a recycled row acts on the
  // entry it shows now.
  if (_btn_UserInfo) _btn_UserInfo->onClick.Add(this, [this] { OnClickUserInfo(); });
}

void UIList_TopRankUserInfo::SetName(const std::string& szName) { SafeSetText(_nameDest, szName); }
void UIList_TopRankUserInfo::SetFocused(bool bFocused) { SafeActive(_focused, bFocused); }

void UIList_TopRankUserInfo::SetAttackPower(int nPower, bool isAiPvp) {
  // The power is hidden together with the squad, so _hideUserSquad must be set before this call.
  SafeActive(_combatPower, nPower >= 1 && !_hideUserSquad);
  const std::string power = Format("<color=#FFF84B>{0:N0}</color>", nPower);
  SafeSetText(_combatPower, isAiPvp ? power : Localised("UI_Overall") + "\n" + power);
}

void UIList_TopRankUserInfo::SetSquad(const std::vector<Ptr<ServerData_Actor>>* pSquad) {
  if (_squadSlots.empty()) return;
  const bool none = !pSquad || pSquad->empty() || _hideUserSquad;
  SafeActive(_showSquad, none);
  for (size_t k = 0; k < _squadSlots.size(); ++k) {
    SafeActive(_squadSlots[k], !none);
    // Slots past the end of the squad are cleared with null: two characters in three slots leave
    // the third vacant. Characters beyond the last slot are not drawn.
    if (!none) _squadSlots[k]->Init(k < pSquad->size() ? (*pSquad)[k] : nullptr);
  }
}

void UIList_TopRankUserInfo::SetEntrySquad(const Ptr<ServerData_PvPSquad>& squad) {
  SetSquad(squad && !squad->characters.empty() ? &squad->characters : nullptr);
}

void UIList_TopRankUserInfo::Clear(bool isAiPvp) {
  SetName("");
  // SetRank is virtual, so each kind blanks its rank in its own way. Texts that a kind adds, such
  // as the league's tier, are not reset here.
  SetRank(0);
  SetAttackPower(0, isAiPvp);
  SetSquad(nullptr);
  SetFocused(false);
}

void UIList_TopRankUserInfo::SetRankSprites(int nRank, const std::optional<GameDefine::RankSprites>& sprites) {
  SafeActive(_rankIcon, nRank >= 1);
  SafeActive(_RankBg, nRank >= 1);
  if (nRank < 1) return SafeSetText(_rankDest, "");
  // Without sprites the icon and background keep their former images, and only the figure changes.
  if (sprites) {
    SafeSetImage(_rankIcon, sprites->medal);
    SafeSetImage(_RankBg, sprites->background);
  }
  SafeSetText(_rankDest, std::to_string(nRank));
}

void UIList_TopRankUserInfo::SetRank(int nRank) {
  SafeActive(_rankIcon, nRank >= 1);
  if (nRank < 1) return SafeSetText(_rankDest, "");
  SafeSetImage(_rankIcon, GameDefine::GetRankMedalSprite(nRank));
  SafeSetText(_rankDest, Localised("PVP_Reward_Popup_Final_Rank", nRank));
}

void UIList_TopRankUserInfo::onUpdateItem(int index) {
  Bind(index);
  // The flag has to be set between Bind and Refresh, since Refresh reads it through SetAttackPower
  // and SetSquad. Index 19 is the last row with a squad, index 20 the first without.
  SetHideUserSquad(index > kLastSquadIndex);
  Refresh();
}

// Arena

void UIList_TopRankUserInfoArena::SetRank(int nRank) {
  SetRankSprites(nRank, nRank >= 1 ? GameDefine::GetRankArenaSprite(nRank) : std::nullopt);
}

void UIList_TopRankUserInfoArena::Bind(int index) {
  const auto& arena = UserDataManager::MyUserData()->Challange_Arena();
  _entry = arena && index >= 0 && index < std::ssize(arena->leaderBoard) ? arena->leaderBoard[index] : nullptr;
}

void UIList_TopRankUserInfoArena::SetMyInfo() {
  const auto& me = UserDataManager::MyUserData();
  SetName(me->UserNickName());
  const auto& arena = me->Challange_Arena();
  const Ptr<ServerData_PvPUserRank> entry = arena ? arena->leaderBoardMy : nullptr;
  if (entry && AccountLevel() >= OpenLevel()) {
    SetRank(entry->position);
    SetAttackPower(entry->attackPower, false);
    SetSquad(&EnsureSquad(*entry));
  } else {
    // Any rank below 1 takes the blank path of SetRankSprites: no medal, no background, no figure.
    if (entry) SetRank(INT_MIN);
    SetAttackPower(0, entry != nullptr);
    SetSquad(&EmptySquad());
  }
}

void UIList_TopRankUserInfoArena::Refresh() {
  if (!_entry) return Clear(false);
  SetName(_entry->name);
  SetRank(_entry->position);
  const Ptr<ServerData_PvPSquad>& squad = _entry->squard;
  int power = _entry->attackPower;
  // For a computer player the entry's attackPower is replaced by the sum over the first three
  // characters, skipping vacant places: 100, null and 200 give 300. Without a squad the entry's
  // own figure stands.
  if (squad && IsComputerPlayer(_entry->uid)) {
    power = 0;
    for (size_t k = 0; k < std::min<size_t>(3, squad->characters.size()); ++k) {
      if (squad->characters[k]) power += squad->characters[k]->GetAttackPower(squad.Get());
    }
  }
  SetAttackPower(power, false);
  SetEntrySquad(squad);
  SetFocused(IsMe(*_entry));
}

void UIList_TopRankUserInfoArena::OnClickUserInfo() {
  if (!_entry) return;
  if (_entry->squard) return OpenUserInfo();
  // The row may be bound to another entry before the answer comes, so the request holds on to the
  // entry that was tapped.
  const Ptr<ServerData_PvPUserRank> entry = _entry;
  UserDataManager::MyUserData()->RequestGameResult_PvPGetSquard(
      entry->uid, KeepFetchedSquad<ServerResponse_PvPGetSquard>(this, entry, [this, entry] {
        // The squad is already stored in the tapped entry at this point. If the row has moved on,
        // neither the redraw nor the popup may happen, as both would use the new _entry.
        if (_entry != entry) return;
        Refresh();
        OpenUserInfo();
      }));
}

void UIList_TopRankUserInfoArena::OpenUserInfo() {
  const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_FriendInfo>("UIPopup_FriendInfo");
  // _entry must not be null here; both ways in from OnClickUserInfo have checked it.
  if (popup) popup->SetUser(_entry, _entry->position);
}

// League

void UIList_TopRankUserInfoLeague::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _leagueDest, _usePrevSeasonData);
}

void UIList_TopRankUserInfoLeague::SetRank(int nRank) {
  SetRankSprites(nRank, nRank >= 1 ? GameDefine::GetRankLeagueSprite(nRank) : std::nullopt);
}

void UIList_TopRankUserInfoLeague::Bind(int index) {
  const auto& league = UserDataManager::MyUserData()->Challange_AIArena();
  // The season choice only affects list rows; SetMyInfo always reads leaderBoardMy.
  _entry = !league ? nullptr : EntryAt(_usePrevSeasonData ? league->leaderBoardPrevSeason : league->leaderBoard, index);
}

void UIList_TopRankUserInfoLeague::SetMyInfo() {
  const auto& me = UserDataManager::MyUserData();
  SetName(me->UserNickName());
  const auto& league = me->Challange_AIArena();
  const Ptr<ServerData_AIPvPUserRank> entry = league ? league->leaderBoardMy : nullptr;
  // A player still below the league's level has an entry but no place in it yet.
  if (!entry || AccountLevel() < OpenLevel()) {
    // Both values leave the rank blank. What tells the two cases apart on screen is the tier text:
    // "-" with an entry, nothing without one.
    SetRank(entry ? INT_MIN : 0);
    SetAttackPower(0, true);
    SetSquad(&EmptySquad());
    SafeSetText(_leagueDest, entry ? "-" : "");
    return;
  }
  SetRank(entry->position);
  // League rows show the score where arena rows show the attack power, and the tier is worked out
  // from the same score.
  SetAttackPower(entry->score, true);
  SetSquad(&EnsureSquad(*entry));
  SafeSetText(_leagueDest, TierName(entry->score));
}

void UIList_TopRankUserInfoLeague::Refresh() {
  if (!_entry) {
    Clear(true);
    // Clear does not know the tier text, so a recycled row would keep the former player's tier
    // without this.
    SafeSetText(_leagueDest, "");
    return;
  }
  SetName(_entry->name);
  SetRank(_entry->position);
  SetAttackPower(_entry->score, true);
  SetEntrySquad(_entry->squard);
  SetFocused(IsMe(*_entry));
  SafeSetText(_leagueDest, TierName(_entry->score));
}

void UIList_TopRankUserInfoLeague::OnClickUserInfo() {
  if (!_entry) return;
  if (_entry->squard) return OpenUserInfo();
  const Ptr<ServerData_AIPvPUserRank> entry = _entry;
  UserDataManager::MyUserData()->RequestGameResult_AIPvPGetSquard(
      entry->uid, KeepFetchedSquad<ServerResponse_AIPvPGetSquard>(this, entry, [this, entry] {
        // As in the arena, a late answer fills the tapped entry but leaves a row that now shows
        // someone else untouched.
        if (_entry != entry) return;
        Refresh();
        OpenUserInfo();
      }));
}

void UIList_TopRankUserInfoLeague::OpenUserInfo() {
  const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_FriendInfo>("UIPopup_FriendInfo");
  if (popup) popup->SetUser(_entry, _entry->position, _entry->score);
}

// Time attack

void UIList_TopRankUserInfoTimeAttack::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, m_bestScore);
}

void UIList_TopRankUserInfoTimeAttack::SetRank(int nRank) {
  SafeActive(_rankIcon, nRank >= 1);
  if (nRank < 1) return SafeSetText(_rankDest, "");
  SafeSetImage(_rankIcon, GameDefine::GetRankTimeAttackSprite(nRank));
  // The first three places show their medal alone; from place 4 on the rank is written as well.
  SafeSetText(_rankDest, nRank <= 3 ? std::string() : Localised("PVP_Reward_Popup_Final_Rank", nRank));
}

void UIList_TopRankUserInfoTimeAttack::Bind(int index) {
  const auto& timeAttack = UserDataManager::MyUserData()->Challenge_TimeAttack();
  _entry = timeAttack ? EntryAt(timeAttack->leaderBoard, index) : nullptr;
}

void UIList_TopRankUserInfoTimeAttack::SetMyInfo() {
  const auto& me = UserDataManager::MyUserData();
  SetName(me->UserNickName());
  const auto& timeAttack = me->Challenge_TimeAttack();
  const Ptr<ServerData_AIPvPUserRank> entry = timeAttack ? timeAttack->leaderBoardMy : nullptr;
  // Unlike the other two kinds there is no account level check: without an entry the rank is blank
  // and the score reads 0.
  SetRank(entry ? entry->position : 0);
  SafeSetText(m_bestScore, entry ? Format("{0:N0}", entry->score) : std::string("0"));
}

void UIList_TopRankUserInfoTimeAttack::Refresh() {
  // Draws name, rank and score only. The focus marker, squad and power are not touched here, so
  // the squad flag set by onUpdateItem has no effect on this kind.
  SetName(_entry ? std::string(_entry->name) : std::string());
  SetRank(_entry ? _entry->position : 0);
  SafeSetText(m_bestScore, _entry ? Format("{0:N0}", _entry->score) : std::string("0"));
}
