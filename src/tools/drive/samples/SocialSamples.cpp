/*
 * Opens one gallery page and fills its rows from server replies that arrive in their own time.
 * Suggested friends fill the friend rows. The clan list fills the clan rows, then asks for the
 * first clan's detail, which fills the member rows and looks for a better plain friend. The page
 * may be gone when a reply comes, so each callback tests its reference before it touches a row.
 */
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/calls/ClanCalls.h"
#include "net/calls/SocialCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataFriendAndRequest.h"
#include "player/UserDataManager.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/widgets/social/ClanRows.h"
#include "ui/widgets/social/UIList_UserInfo.h"

namespace {

template <class T>
Ref<T> RowOf(Ref<Qv::UIPopup> page, std::string_view name) {
  // The result of the search is used unchecked, so the name must belong to an object of the page
  // that carries a T.
  return page->Object()->FindDescendant(name)->GetComponent<T>();
}

// Joins two records into what a row draws: a friend record made here for the id and the favourite
// mark, and the player's own data for the rest.
Ptr<UserDataFriend> AsFriend(const Ptr<ServerData_UserFriend>& player, int favorite) {
  const auto record = New<ServerData_Friend>();
  record->friendUid = player->uniqueID;
  record->favorite = favorite;
  const auto listed = New<UserDataFriend>(record);
  listed->ParseServerUserData(player, true);
  listed->SetLastLoginTimestamp(player->lastLoginTimestamp);
  return listed;
}

Ptr<UserDataFriendRequest> AsRequest(const Ptr<ServerData_UserFriend>& player) {
  const auto record = New<ServerData_FriendRequest>();
  record->frid = player->uniqueID;
  const auto listed = New<UserDataFriendRequest>(record);
  listed->ParseServerUserData(player, true);
  listed->SetLastLoginTimestamp(player->lastLoginTimestamp);
  return listed;
}

// The suggested row is drawn once the player's own suggestions are known, which they may be already.
void FillFriendRows(Ref<Qv::UIPopup> page, const Ptr<ServerResponse_GetSuggestedFriends>& reply) {
  // Four players are needed: the first three are drawn at once and the fourth waits for the
  // request below.
  if (!page || !reply || reply->friends.size() < 4) return;
  const auto& players = reply->friends;
  RowOf<UIList_UserInfo>(page, "FriendFavorite")->Init(AsFriend(players[0], 1), false, false, false);
  RowOf<UIList_UserInfo>(page, "FriendPlain")->Init(AsFriend(players[1], 0), true, false, true);
  RowOf<UIList_UserInfo>(page, "FriendRequest")->Init(AsRequest(players[2]), false, false);
  // An empty pointer stands for a friend whose data is not there.
  RowOf<UIList_UserInfo>(page, "FriendMissing")->Init(Ptr<UserData>(), false, false, false);
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  me->UpdateSuggestedFriends();
  // The inner reply is ignored, since the request serves only to have the suggestions known. The
  // fourth player is captured by value because the outer reply may be gone by then.
  me->RequestGetSuggestedFriends([page, suggested = players[3]](const Ptr<ServerResponse_GetSuggestedFriends>&) {
    if (page) RowOf<UIList_UserInfo>(page, "FriendRecommended")->Init(AsFriend(suggested, 0), false, false, false);
  });
}

/// A plain friend is someone the player's suggestions leave out, such as a clan member far from the player's level.
void FillPlainFriend(Ref<Qv::UIPopup> page, const Records<ServerData_ClanMember>& members) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The player counts as suggested too, so that the search below never picks the player's own
  // entry in the clan.
  const auto suggested = [&](const std::string& id) {
    return id == me->UniqueID() ||
           std::ranges::any_of(me->SuggestedFriends(), [&](const auto& s) { return s->uniqueID == id; });
  };
  // Members carry a numeric id and suggestions a text one, hence the conversion before they are
  // compared.
  const auto plain = std::ranges::find_if(members, [&](const auto& m) { return !suggested(std::to_string(m->uid)); });
  // With no such member the row keeps whatever FillFriendRows drew in it.
  if (plain == members.end()) return;
  me->RequestGetFriendDetail({std::to_string((*plain)->uid)}, [page](const Ptr<ServerResponse_GetFriendDetail>& reply) {
    // FillFriendRows draws this row as well, so the reply that comes last decides what it shows.
    if (page && reply && !reply->friends.empty())
      RowOf<UIList_UserInfo>(page, "FriendPlain")->Init(AsFriend(reply->friends.front(), 0), true, false, true);
  });
}

void FillClanMembers(Ref<Qv::UIPopup> page, const Ptr<ServerResponse_GetClanDetail>& reply) {
  if (!page || !reply || reply->members.empty()) return;
  const auto& members = reply->members;
  FillPlainFriend(page, members);
  // One of each position, whoever holds them in this clan.
  for (int i = 0; i < 3; ++i) {
    // The record is copied because its position is changed, and the reply's own member must keep
    // the real one. The remainder reuses members of a small clan: with two of them the rows show
    // members 0, 1 and 0.
    const auto member = New<ServerData_ClanMember>(*members[i % members.size()]);
    member->empowerType = i;
    RowOf<UIList_ClanMember>(page, "ClanMember" + std::to_string(i))->Init(member, ClanMemberTypeEnum::none);
  }
  RowOf<UIList_ClanSignup>(page, "ClanSignup")->Init(members.back(), {});
  for (int i = 0; i < 4; ++i) {
    const auto member = New<ServerData_ClanMember>(*members[i % members.size()]);
    // The four rows get ranks 1, 2, 3 and -1, so the last one shows a member without a place.
    member->rank = i < 3 ? i + 1 : -1;
    RowOf<UIList_ClanBattle>(page, "ClanBattle" + std::to_string(i))->Init(member);
  }
}

void FillClanRows(Ref<Qv::UIPopup> page, const Ptr<ServerResponse_GetClanList>& reply) {
  // Two clans are the least that the two info rows need; the battle rows below repeat clans when
  // there are fewer than four.
  if (!page || !reply || reply->clanList.size() < 2) return;
  const auto& clans = reply->clanList;
  for (int i = 0; i < 2; ++i) RowOf<UIList_ClanInfo>(page, "ClanInfo" + std::to_string(i))->Init(clans[i]);
  for (int i = 0; i < 4; ++i) {
    // Copied for the same reason as the members: the rank is made up for the row. Two clans give
    // 0, 1, 0, 1 with ranks 1, 2, 3, -1.
    const auto clan = New<ServerData_Clan>(*clans[i % clans.size()]);
    clan->battleRank = i < 3 ? i + 1 : -1;
    RowOf<UIList_ClanBattleAllClan>(page, "ClanBattleAllClan" + std::to_string(i))->Init(clan);
  }
  UserDataManager::MyUserData()->RequestGetClanDetail(
      clans[0]->clanId, false,
      [page](const Ptr<ServerResponse_GetClanDetail>& detail) { FillClanMembers(page, detail); });
}

/// Friends and clans of the local server's computer players, as the friend and clan screens list them.
void OpenSocialRows() {
  const Ref<Qv::UIPopup> page = Qv::QvUIManager::OpenPopup("Gallery/SocialRows");
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The two requests do not wait for each other, so either half of the page may fill first.
  me->RequestGetSuggestedFriends(
      [page](const Ptr<ServerResponse_GetSuggestedFriends>& reply) { FillFriendRows(page, reply); });
  me->RequestGetClanList("", false,
                         [page](const Ptr<ServerResponse_GetClanList>& reply) { FillClanRows(page, reply); });
}

const ScreenSampleTable kSamples{{"SocialRows", OpenSocialRows}};

}  // namespace
