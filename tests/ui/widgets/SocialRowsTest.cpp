/*
 * Builds the rows for clans, clan members, sign-up requests and friends from their templates,
 * hands each a record and reads back the texts, sprites and marks it shows. The records are made
 * by hand or, for friends, from the server's suggestions, so a test controls the numbers that
 * decide what is shown. Most rows are given several records in turn, which means that Init has to
 * overwrite whatever the record before left behind. Where a press or a request goes to the server,
 * Settle has to run before the outcome is checked.
 */
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/definitions/GameDefine.h"
#include "net/NetworkManager.h"
#include "player/UserDataFriendAndRequest.h"
#include "support/game/WidgetTest.h"
#include "ui/widgets/social/ClanRows.h"
#include "ui/widgets/social/UIList_UserInfo.h"

namespace {

class SocialRowsTest : public WidgetTest {
 protected:
  // The path has to name a part that exists, since the result is used without a check.
  static bool Shows(Ref<Component> widget, std::string_view path) {
    return widget->Object()->FindDescendant(path)->IsActiveSelf();
  }

  // Only the three values that the cases vary are parameters; uid 7 and level 8 are fixed because
  // the tests compare against them. The nickname carries tags so that a row which read them as
  // markup would show a different text.
  static Ptr<ServerData_ClanMember> Member(int position, int loginGap, int rank) {
    const auto member = New<ServerData_ClanMember>();
    member->uid = 7;
    member->nickName = "<b>Gull</b>";
    member->accLv = 8;
    member->empowerType = position;
    member->loginGap = loginGap;
    member->rank = rank;
    member->score = 65170;
    return member;
  }

  /// A friend as the friend screen holds one, from the server's suggestions.
  Ptr<UserDataFriend> Friend(const Ptr<ServerData_UserFriend>& player, int favorite) {
    // The friendship and the player's profile are separate data: this record holds only the uid
    // and the favourite flag, and the profile is parsed in afterwards. Both must speak of the same
    // player, hence the copied id.
    const auto record = New<ServerData_Friend>();
    record->friendUid = player->uniqueID;
    record->favorite = favorite;
    const auto listed = New<UserDataFriend>(record);
    listed->ParseServerUserData(player, true);
    return listed;
  }
};

TEST_F(SocialRowsTest, ClanRowsShowCountsPositionsAccessAndRanks) {
  const auto clan = New<ServerData_Clan>();
  clan->clanId = 41;
  clan->name = "NightOwls";
  clan->memberCount = 17;
  // A rank of -1 means that there is none: the ranking row below shows a dash for it but still
  // shows the score.
  clan->battleRank = -1;
  clan->battleScore = 657780;
  const auto info = Make<UIList_ClanInfo>("Rows/ClanInfo");
  info->Init(clan);
  EXPECT_EQ(Shown(info, "Members"), "17/30");
  EXPECT_EQ(Shown(info, "ClanId"), "41");
  EXPECT_EQ(Shown(info, "SignUp"), "Needs approval");
  // The same clan object is changed and passed in again, so the second Init has to read the flag
  // afresh.
  clan->isAutoAccept = true;
  info->Init(clan);
  EXPECT_EQ(Shown(info, "SignUp"), "Open to all");

  const auto ranking = Make<UIList_ClanBattleAllClan>("Rows/ClanBattleAllClan");
  ranking->Init(clan);
  EXPECT_EQ(Shown(ranking, "Rank"), "Rank -");
  EXPECT_EQ(Shown(ranking, "Score"), "657780");

  // The third case gives a login gap of -2, which reads as today just as 0 does, while 3 is
  // counted in days.
  const struct {
    int position, loginGap, rank;
    std::string positionText, lastAccess, rankText;
  } cases[] = {{0, 0, 1, "Master", "Seen today", "Rank 1"},
               {1, 3, -1, "Officer", "Seen 3 days ago", "Rank -"},
               {2, -2, 12, "Member", "Seen today", "Rank 12"}};
  const auto member = Make<UIList_ClanMember>("Rows/ClanMember");
  const auto battle = Make<UIList_ClanBattle>("Rows/ClanBattle");
  for (const auto& c : cases) {
    member->Init(Member(c.position, c.loginGap, c.rank), ClanMemberTypeEnum::general);
    EXPECT_EQ(Shown(member, "Position"), c.positionText);
    EXPECT_EQ(Shown(member, "LastAccess"), c.lastAccess);
    EXPECT_EQ(Shown(member, "UserLevel"), "8");
    // The expected sprite comes from the same lookup by position, so this checks that the row
    // passes on the right number, not which picture belongs to it.
    EXPECT_EQ(Part<Image>(member, "PositionMark")->GetSprite(), GameDefine::GetClanMemberPositionImg(c.position));
    battle->Init(Member(c.position, c.loginGap, c.rank));
    EXPECT_EQ(Shown(battle, "Rank"), c.rankText);
    EXPECT_EQ(battle->Object()->GetComponent<Image>()->GetSprite(), GameDefine::GetRankClanBattleBGSprite(c.rank));
  }
  // A name is the player's own text, never markup.
  EXPECT_EQ(Shown(member, "Nickname"), "<b>Gull</b>");
  EXPECT_EQ(member->GetClanMemberUid(), 7);
}

TEST_F(SocialRowsTest, ARequestRowAnswersOnceUntilTheReplyAndReportsEveryResult) {
  for (const char* answer : {"Accept", "Deny"}) {
    int reported = 0;
    const auto row = Make<UIList_ClanSignup>("Rows/ClanSignup");
    // The callback holds the counter and the row by reference; both live until the end of this
    // round, after the last Settle.
    row->Init(Member(2, 1, -1), [&](Ref<UIList_ClanSignup> from) {
      EXPECT_EQ(from, row);
      ++reported;
    });
    EXPECT_EQ(Shown(row, "UserLevel"), "LV. 8");
    Part<Button>(row, answer)->Press();
    EXPECT_TRUE(row->IsWaitingForReply());
    // These two presses fall while the first answer is still under way and must be swallowed, the
    // opposite answer included: after Settle the count is 1, not 3.
    Part<Button>(row, answer)->Press();
    Part<Button>(row, "Deny")->Press();
    Settle();
    // The player runs no clan, so the server refuses; the lobby is told all the same.
    EXPECT_EQ(reported, 1) << answer;
    EXPECT_FALSE(row->IsWaitingForReply());
    // The reply has freed the row again, so this press is a new answer and takes the count from 1
    // to 2.
    Part<Button>(row, answer)->Press();
    Settle();
    EXPECT_EQ(reported, 2) << answer;
  }
}

TEST_F(SocialRowsTest, AFriendsLastAccessCountsWholeUnits) {
  // Units are cut off, not rounded: 90000 s is a day and an hour and gives 1d, and 3599 s gives
  // 59m. The upper limit is 999 days, 999 * 86400 = 86313600 s; one second less is still 998 whole
  // days, and from the limit on the row says never. A negative age lies in the future and counts
  // as online.
  const std::pair<int64_t, std::string> cases[] = {{90000, "Last seen 1d ago"},
                                                   {3599, "Last seen 59m ago"},
                                                   {3600, "Last seen 1h ago"},
                                                   {59, "Last seen 59s ago"},
                                                   {86313600 - 1, "Last seen 998d ago"},
                                                   {86313600, "Never seen"},
                                                   {-5, "Online"}};
  const auto row = Make<UIList_UserInfo>("Rows/Friend");
  const int64_t now = NetworkManager::GetSyncronizedTimeMillis();
  for (const auto& [secondsAgo, text] : cases) {
    row->SetTime(now - secondsAgo * 1000);
    EXPECT_EQ(Shown(row, "LastAccess"), text) << secondsAgo;
  }
}

TEST_F(SocialRowsTest, AFavouriteCannotBeRemovedAndASuggestedPlayerIsMarked) {
  Me()->UpdateSuggestedFriends();
  Settle();
  const auto& suggested = Me()->SuggestedFriends();
  ASSERT_GE(suggested.size(), 1u);
  const auto row = Make<UIList_UserInfo>("Rows/Friend");
  const auto background = [&] { return row->Object()->GetComponent<Image>()->GetSprite(); };

  // This player is also a suggestion, yet the favourite flag wins: it hides the recommended mark
  // and sets the background.
  row->Init(Friend(suggested[0], 1), false, false, false);
  EXPECT_FALSE(Part<Button>(row, "Delete")->IsInteractable());
  EXPECT_TRUE(Shows(row, "FavoriteMark"));
  EXPECT_FALSE(Shows(row, "Recommended"));
  EXPECT_EQ(background(), Sprite::Load("ui/RowFavorite"));
  EXPECT_EQ(Part<Image>(row, "Favorite/Icon")->GetSprite(), Sprite::Load("icons/mark/Mark_Star"));

  row->Init(Friend(suggested[0], 0), false, false, false);
  EXPECT_TRUE(Part<Button>(row, "Delete")->IsInteractable());
  EXPECT_TRUE(Shows(row, "Recommended"));
  EXPECT_EQ(background(), Sprite::Load("ui/RowRecommend"));

  // A request offers only the answers, and a row without a profile says so.
  row->Init(New<UserDataFriendRequest>(New<ServerData_FriendRequest>()), false, false);
  EXPECT_TRUE(Shows(row, "Accept"));
  EXPECT_FALSE(Shows(row, "Delete"));
  EXPECT_EQ(Shown(row, "Nickname"), "No data");
  // A null user is a valid input: the row shows a text of its own and empties the level.
  row->Init(Ptr<UserData>(), true, false, false);
  EXPECT_EQ(Shown(row, "Nickname"), "No friend chosen");
  EXPECT_EQ(Shown(row, "UserLevel"), "");
}

}  // namespace
