/*
 * Checks who may do what in a clan by sending the same calls from different accounts. The rights
 * are those of whoever is logged in, so each step logs in as its caller first, and the helpers act
 * for that account too. Refusals are checked by their code and then by looking at the clan again,
 * to show that nothing changed.
 */
#include "net/calls/ClanCalls.h"
#include "player/FullUserData.h"
#include "support/game/ServerTest.h"

namespace {

using R = eServerResult;
using Uids = std::vector<int64_t>;
using Position = ClanMemberTypeEnum;

/// A manual clan run by "master", with a sub-master and a general member, and a stranger outside it.
struct ClanRights : ServerTest {
  int64_t clan = kNoID;
  int64_t master = kNoID, deputy = kNoID, general = kNoID, stranger = kNoID;

  // The account keeps its ID as text, while the clan calls take numbers.
  static int64_t MyID() { return std::stoll(Me()->UniqueID()); }

  // Leaves this account logged in, so the calls that follow are made in its name.
  int64_t Enter(const std::string& who) {
    LogIn(who);
    return MyID();
  }

  // The order matters: the clan must exist before anyone can ask to join, the two are members only
  // once the master accepts them, and only then is one promoted. The master is still logged in
  // when the test begins.
  void SetUp() override {
    ServerTest::SetUp();
    master = Enter("master");
    Arrange([](Server::Player& player) { player.GrantMoney(eMoneyType::DEFAULT, 20'000); });
    // The final false makes the clan manual, so a signup waits as a request until it is answered.
    clan = Call(&FullUserData::RequestClanResgitration, "Lanterns", "Welcome", false)->clanId;
    ASSERT_GT(clan, 0);
    for (const std::string who : {"deputy", "general"}) {
      Enter(who);
      ASSERT_TRUE(Call(&FullUserData::RequestClanSignup, clan)->IsSuccess());
    }
    // Logging in again under the same name returns to the same account, which is how the IDs are
    // collected.
    deputy = Enter("deputy");
    general = Enter("general");
    stranger = Enter("stranger");
    LogIn("master");
    // The first list accepts and the second denies.
    ASSERT_EQ(Call(&FullUserData::RequestClanRequestReply, Uids{deputy, general}, Uids())->replyList->acceptIds.size(),
              2u);
    ASSERT_TRUE(Call(&FullUserData::RequestClanMemeberPosition, deputy, Position::subMaster)->IsSuccess());
  }

  /// The callers' ids of those who asked to join, in the order they asked.
  Uids Askers() {
    Uids askers;
    const auto received = Call(&FullUserData::RequestClanRequestReceived, clan);
    for (const auto& asker : received->requestList) askers.push_back(asker->uid);
    return askers;
  }

  // Returns none for an account that is not in the clan, so it serves as a membership test as
  // well.
  Position::e PositionOf(int64_t account) {
    const auto detail = Call(&FullUserData::RequestGetClanDetail, clan, false);
    for (const auto& member : detail->members)
      if (member->uid == account) return static_cast<Position::e>(member->empowerType);
    return Position::none;
  }
};

TEST_F(ClanRights, OnlyTheMasterMayRunTheClan) {
  for (const char* caller : {"deputy", "general", "stranger"}) {
    SCOPED_TRACE(caller);
    LogIn(caller);
    EXPECT_EQ(Call(&FullUserData::RequestClanSettingUpdate, clan, "Taken", "Mine now", true)->Code(),
              R::GameErr_Clan_Not_Master);
    EXPECT_EQ(Call(&FullUserData::RequestClanMemeberPosition, general, Position::master)->Code(),
              R::GameErr_Clan_Not_Master);
    EXPECT_EQ(Call(&FullUserData::RequestClanMemeberPosition, MyID(), Position::subMaster)->Code(),
              R::GameErr_Clan_Not_Master);
    const auto disband = New<ServerRequest_DeleteClan>();
    disband->clanId = clan;
    EXPECT_EQ(SendRaw(disband)->Code(), R::GameErr_Clan_Not_Master);
    // Expelling works differently from the calls above: a deputy may make it, and the master is
    // merely returned as denied, while the others have the whole call refused.
    const auto expelled = Call(&FullUserData::RequestExpelClanMember, Uids{master});
    if (std::string(caller) == "deputy")
      EXPECT_EQ(expelled->denyIds, Uids{master});
    else
      EXPECT_EQ(expelled->Code(), R::GameErr_Clan_Not_Auth);
  }
  LogIn("master");
  EXPECT_EQ(PositionOf(master), Position::master);
  EXPECT_EQ(PositionOf(deputy), Position::subMaster);
  EXPECT_EQ(PositionOf(general), Position::general);
  const auto detail = Call(&FullUserData::RequestGetClanDetail, clan, false);
  EXPECT_EQ(detail->name, "Lanterns");
  // Master, deputy and general; requests still waiting do not count as members.
  EXPECT_EQ(detail->memberCount, 3);
}

TEST_F(ClanRights, OnlyOfficersSeeAndAnswerRequests) {
  for (const char* outsider : {"general", "stranger"}) {
    SCOPED_TRACE(outsider);
    LogIn(outsider);
    EXPECT_EQ(Call(&FullUserData::RequestClanRequestReceived, clan)->Code(), R::GameErr_Clan_Not_Auth);
    // Both lists are empty, so the refusal cannot come from the IDs in them.
    EXPECT_FALSE(Call(&FullUserData::RequestClanRequestReply, Uids(), Uids())->IsSuccess());
    EXPECT_EQ(Call(&FullUserData::RequestExpelClanMember, Uids{deputy})->Code(), R::GameErr_Clan_Not_Auth);
  }
  LogIn("deputy");
  const Uids askers = Askers();
  ASSERT_FALSE(askers.empty()) << "computer players ask to join a new clan that needs approval";
  EXPECT_EQ(Call(&FullUserData::RequestClanRequestReply, Uids{askers.front()}, Uids())->replyList->acceptIds,
            Uids{askers.front()});
  EXPECT_EQ(PositionOf(askers.front()), Position::general);
}

TEST_F(ClanRights, ADeputyExpelsGeneralsOnly) {
  LogIn("deputy");
  // Each ID is judged by itself: the general is expelled although the master in the same call is
  // denied.
  const auto expelled = Call(&FullUserData::RequestExpelClanMember, Uids{master, general});
  EXPECT_EQ(expelled->acceptIds, Uids{general});
  EXPECT_EQ(expelled->denyIds, Uids{master});
  EXPECT_EQ(PositionOf(general), Position::none);
  EXPECT_EQ(PositionOf(master), Position::master);
}

TEST_F(ClanRights, PendingRequestsHoldBackEveryChangeOfAManualClan) {
  LogIn("master");
  const Uids askers = Askers();
  ASSERT_FALSE(askers.empty());
  // Name and joining rule stay as they were and only the notice differs, yet the open requests
  // block it.
  EXPECT_EQ(Call(&FullUserData::RequestClanSettingUpdate, clan, "Lanterns", "Only the notice", false)->Code(),
            R::GameErr_Clan_SignUp_List_Exist);
  EXPECT_EQ(Call(&FullUserData::RequestGetClanDetail, clan, false)->desc, "Welcome");

  // Denying the requests clears the list, after which the update goes through, even with the
  // joining rule changed as well.
  Call(&FullUserData::RequestClanRequestReply, Uids(), askers);
  EXPECT_TRUE(Askers().empty());
  const auto updated = Call(&FullUserData::RequestClanSettingUpdate, clan, "Lanterns", "Only the notice", true);
  EXPECT_EQ(updated->Code(), R::OK_Success);
  EXPECT_EQ(updated->desc, "Only the notice");
}

}  // namespace
