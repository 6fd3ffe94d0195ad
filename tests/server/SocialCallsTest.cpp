/*
 * Plays the social side of the game through the client's own calls against a test server: mail,
 * friends, invitations, borrowed characters, tokens and clans. Call goes through the client's
 * methods, while SendRaw puts a request to the server that the client might not make itself.
 * Arrange and OnServer change the server's state directly to set a scene. One client plays several
 * accounts in turn by logging in as each, so what one of them did is seen by the other only after
 * LogIn and, for friends, a refresh. Helpers built on Me() therefore speak for whoever is logged
 * in at that moment.
 */
#include "net/calls/SocialCalls.h"

#include "base/Clock.h"
#include "framework/core/data/JSONUtils.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/ClanCalls.h"
#include "net/calls/SweepCalls.h"
#include "player/UserDataFriendAndRequest.h"
#include "server/community/Friends.h"
#include "server/core/Call.h"
#include "server/player/Player.h"
#include "server/storage/Mailbox.h"
#include "support/game/ServerTest.h"

namespace {

using R = eServerResult;
using Ids = std::vector<std::string>;
using Uids = std::vector<int64_t>;

struct SocialCalls : ServerTest {
  static Ptr<UserDataFriendAndRequest> Friends() { return Me()->UserDataFriendAndRequest(); }
  static int64_t MyID() { return std::stoll(Me()->UniqueID()); }

  // The lists are filled by the reply, so they may be read only after Settle.
  void RefreshFriends() {
    Friends()->UpdateFriendList(nullptr);
    Settle();
  }

  R::e AskToBeFriends(const std::string& id) {
    // The callback shares ownership of the code, so it stays valid for as long as the callback is
    // kept. It starts as an error, so a reply that never comes can't pass for success.
    const auto code = std::make_shared<R::e>(R::NetErr_Unknown);
    Me()->RequestFriendRequest(
        id, [code](const auto& reply, const auto&) { *code = reply->Code(); }, nullptr);
    Settle();
    return *code;
  }

  /// A battle with that player's striker, won in half a minute.
  Ptr<ServerResponse_UseFriendCharacter> FightBeside(const std::string& id) {
    // The order counts: the battle is opened first, the character is borrowed within it, and the
    // result closes it so that the next battle can begin.
    Call(&FullUserData::RequestGamePlay_Scenario, 0, 0, 0, false, Ids(), nullptr);
    const auto reply = Call(&FullUserData::RequestUseFriendCharacter, id);
    Friends()->UseFriend(id, reply);
    constexpr float kSeconds = 30;
    // The clock moves by the same thirty seconds that the result reports as its clear time, so the
    // two agree.
    Clock::Advance(TimeSpan::FromSeconds(kSeconds));
    EXPECT_TRUE(Call(&FullUserData::RequestGameResult_Scenario, nullptr, 0, 0, 0, false,
                     std::vector{true, false, false}, kSeconds, true, 0, Ids())
                    ->IsSuccess());
    // This is the reply to the borrowing, not to the result, since callers read the points earned
    // from it.
    return reply;
  }
};

TEST_F(SocialCalls, MailIsTakenOnce) {
  Arrange([](Server::Player& player) { player.Pay({eCostType::FOOD, 50}); });
  // Read after Arrange, so that the later comparison sees only what the mail brings.
  const int64_t gems = Me()->GetCash();
  std::vector<Ptr<ServerData_MessageData>> all;
  const auto postbox = Call(&FullUserData::RequestGetPostbox);
  for (const auto& piece : postbox->messages) {
    // Only the two ids are sent back, the post's and its box's, not the whole message as it was
    // received.
    all.emplace_back(New<ServerData_MessageData>())->postID = piece->postID;
    all.back()->rboxid = piece->rboxid;
  }
  // The forgery is made on a copy, so the list keeps the true box id for the real acceptance
  // below. The server must compare the box named with the one it sent.
  const auto forged = all.at(0)->Copy();
  forged->rboxid = "Reward_Cash_x200";
  EXPECT_EQ(Call(&FullUserData::RequestAcceptPostbox, std::vector{forged})->Code(),
            R::GameErr_PostBox_Randombox_ID_Not_Match);

  const auto taken = Call(&FullUserData::RequestAcceptPostbox, all);
  EXPECT_EQ(taken->received.size(), all.size());
  // The same list a second time is reported in full as no longer there, and the gems below may
  // have grown only by what the first reply paid.
  EXPECT_EQ(Call(&FullUserData::RequestAcceptPostbox, all)->notexists.size(), all.size());
  EXPECT_EQ(Me()->GetCash(), gems + taken->rewards->moneyData->GetCashState());
  ExpectSameAsFreshLogin();
}

TEST_F(SocialCalls, MailThatDoesNotFitStaysInTheBox) {
  // Room for one more thing in the bag, then two ingots and some gems.
  Arrange([](Server::Player& player) {
    // Stops one short of full: with 100 places it adds pieces until 99 are used.
    while (player.state.GetUsingInventoryCount(false) + 1 < player.state.GetMaxInventoryCount(false)) {
      const auto piece = New<ServerData_Item_Equip>();
      piece->tId = "Equip_Weapon_N";
      player.AddEquipment(piece);
    }
  });
  const int64_t me = MyID();
  const auto before = Call(&FullUserData::RequestGetPostbox);
  // Marks where the older mail ends, so the pieces sent below can be told by their higher ids. An
  // empty box gives 0, which lets all new ones through.
  const int64_t last = before->messages.empty() ? 0 : before->messages.back()->postID;
  OnServer([me](Server::Call& call) {
    // The order matters, as the expectations go by index: first ingot, second ingot, gems.
    for (const char* box : {"Reward_Equip_Ingot_1_x1", "Reward_Equip_Ingot_1_x1", "Reward_Cash_x30"})
      Server::Mailbox::Send(call.db, me, box);
  });
  std::vector<Ptr<ServerData_MessageData>> mine;
  const auto postbox = Call(&FullUserData::RequestGetPostbox);
  for (const auto& piece : postbox->messages) {
    if (piece->postID <= last) continue;
    mine.emplace_back(New<ServerData_MessageData>())->postID = piece->postID;
    mine.back()->rboxid = piece->rboxid;
  }
  ASSERT_EQ(mine.size(), 3u);

  // Sent as it is, past the client's own check, the server still refuses what does not fit.
  const auto request = New<ServerRequest_AcceptPost>();
  request->messages = mine;
  const auto taken = SendRaw(request);
  ASSERT_TRUE(taken->IsSuccess());
  // The first ingot takes the last place, the second finds none, and the gems still arrive as they
  // need no room in the bag. One failure must not stop the mail after it.
  EXPECT_EQ(Uids(taken->received.begin(), taken->received.end()), (Uids{mine[0]->postID, mine[2]->postID}));
  EXPECT_EQ(Uids(taken->failed.begin(), taken->failed.end()), Uids{mine[1]->postID});
  LogInAgain();
  const auto left = Call(&FullUserData::RequestGetPostbox)->messages;
  // Looks for the ids rather than the size of the box, which may hold other mail as well.
  EXPECT_EQ(std::ranges::count_if(left, [&](const auto& piece) { return piece->postID == mine[1]->postID; }), 1);
  EXPECT_EQ(std::ranges::count_if(left, [&](const auto& piece) { return piece->postID == mine[0]->postID; }), 0);
}

TEST_F(SocialCalls, ComputerPlayersAskANewcomerAndTheLastSlotCanBeFilled) {
  RefreshFriends();
  const auto& asking = Friends()->FriendRequestDic();
  ASSERT_EQ(asking.size(), 3u);
  // The ids are copied out because the later refreshes work on the same friend data that this map
  // belongs to.
  Ids askers;
  for (const auto& [id, request] : asking) askers.push_back(id);

  // Strangers up to one short of the friend slots, so that the first computer player takes the last one.
  const int slots = GameTable_EnvVars::GetTotalProvideFriendCountByLv(Me()->UserLevel());
  const int64_t me = MyID();
  OnServer([me, slots](Server::Call& call) {
    // Makes slots - 1 friends, so with 30 slots 29 strangers are added and one place is left.
    for (int i = 0; i + 1 < slots; ++i) {
      const int64_t other = call.CreatePlayer().id;
      // A friendship is two rows, one from each side, so both directions are written.
      for (const auto& [a, b] : {std::pair{me, other}, std::pair{other, me}})
        call.db.Execute("INSERT INTO friend (account, other, since) VALUES (?, ?, 0)", a, b);
    }
  });
  RefreshFriends();
  ASSERT_EQ(static_cast<int>(Friends()->FriendDic().size()), slots - 1);
  // The argument is the number of friends there would be, not how many to add: with slots - 1
  // friends, a total of slots still fits and one more doesn't.
  EXPECT_TRUE(Me()->CanAddFriend(slots));
  EXPECT_FALSE(Me()->CanAddFriend(slots + 1));

  // The server takes as many as fit and keeps the rest waiting.
  const auto both = New<ServerRequest_FriendReply>();
  // The order of this list decides who gets the last place: the first asker is accepted and the
  // second is told that the slots are full.
  both->acceptIds = Ids{askers[0], askers[1]};
  const auto reply = SendRaw(both);
  EXPECT_EQ(Ids(reply->acceptedIds.begin(), reply->acceptedIds.end()), Ids{askers[0]});
  EXPECT_EQ(Ids(reply->failedMySlotIsFull.begin(), reply->failedMySlotIsFull.end()), Ids{askers[1]});
  RefreshFriends();
  EXPECT_EQ(static_cast<int>(Friends()->FriendDic().size()), slots);
  EXPECT_TRUE(Friends()->FriendRequestDic().contains(askers[1]));
  // And the client asks for nothing beyond the slots.
  EXPECT_EQ(Call(&FullUserData::RequestFriendReply, Ids{askers[1]}, Ids()), nullptr);
}

TEST_F(SocialCalls, TwoPlayersBecomeFriendsAndPart) {
  // Ids and names are kept as copies, since Me() is another player after the next LogIn.
  const std::string first = Me()->UniqueID();
  const std::string name = Me()->UserNickName();
  LogIn("second guest");
  const std::string second = Me()->UniqueID();
  const std::string secondName = Me()->UserNickName();
  EXPECT_EQ(Call(&FullUserData::RequestFindFriendByNickname, name)->friends.at(0)->uniqueID, first);
  EXPECT_EQ(AskToBeFriends(first), R::OK_Success);
  EXPECT_EQ(AskToBeFriends(first), R::GameErr_FriendAlreadyRequested);
  EXPECT_EQ(Call(&FullUserData::RequestFindFriendByNickname, name)->Code(), R::GameErr_FriendAlreadyRequested)
      << "the search tells that there is no request left to make";
  EXPECT_EQ(Call(&FullUserData::RequestFriendReply, Ids{first}, Ids())->failedIds.size(), 1u)
      << "only the asked can accept";

  LogIn("first guest");
  RefreshFriends();
  EXPECT_TRUE(Friends()->FriendRequestDic().contains(second));
  EXPECT_EQ(Call(&FullUserData::RequestFriendReply, Ids{second}, Ids())->acceptedIds.size(), 1u);
  EXPECT_EQ(Call(&FullUserData::RequestFindFriendByNickname, secondName)->Code(), R::GameErr_FriendAlreadyExist);
  EXPECT_EQ(Call(&FullUserData::RequestGetFriendMoreDetail, second)->friendCount, 1);
  // Two are invited, but the id 1 is no friend, so only one invitation goes out.
  const auto invited =
      Call(&FullUserData::RequestRaidInvite, Uids{std::stoll(second), 1}, R"({"roomCode": "4711"})", "", false, Uids());
  EXPECT_EQ(invited->invitedUids.size(), 1u);

  const Tracked screen;
  std::string room;
  // The listener has to be in place before the login below, because the waiting invitation is
  // announced during it.
  FullUserData::onRaidInviteUpdated.Add(&screen,
                                        [&](const Records<UserMessage>& messages) { room = messages.at(0)->arg1; });
  LogIn("second guest");
  EXPECT_EQ(room, "4711");
  Call(&FullUserData::RequestFavoriteFriend, Ids{first}, true);
  RefreshFriends();
  EXPECT_EQ(Friends()->DataFriendSortingList(false).at(0)->UserNickName(), name);
  EXPECT_EQ(Friends()->FriendDic().at(first)->FriendData()->favorite, 1);
  // Only the second guest deletes, yet the first must find the list empty too, so both directions
  // of the friendship have to go.
  Call(&FullUserData::RequestDeleteFriend, Ids{first});

  LogIn("first guest");
  RefreshFriends();
  EXPECT_TRUE(Friends()->FriendDic().empty());
}

// The guest's game shows the inviter and sorts friends' invitations first by what the invitation says of itself.
TEST_F(SocialCalls, AnInvitationNamesItsTrueSenderAndIsAFriendsOnlyBetweenFriends) {
  const int64_t host = MyID();
  const std::string hostName = Me()->UserNickName();
  LogIn("second guest");
  const int64_t guest = MyID();
  const Tracked screen;
  Records<UserMessage> received;
  FullUserData::onRaidInviteUpdated.Add(&screen, [&](const Records<UserMessage>& messages) { received = messages; });
  // Sends an invitation as the first guest, reads it as the second, and returns whether it claims
  // to come from a friend.
  const auto invite = [&](bool isRandom) {
    LogIn("first guest");
    const auto request = New<ServerRequest_RaidInvite>();
    request->isRandomInvite = isRandom;
    request->inviteFriendUids = {guest};
    // The sender claims friendship and a false name. The server must replace both with the truth
    // and still pass on the room code.
    request->desc = R"({"isFriend": "True", "masterNickname": "Mallory", "roomCode": "4711"})";
    EXPECT_EQ(Uids(SendRaw(request)->invitedUids), Uids{guest});
    // The listener keeps the last list it was given, so without this an earlier invitation could
    // pass for the new one.
    received.clear();
    LogIn("second guest");
    EXPECT_EQ(received.size(), 1u);
    // The lambda returns a value, which rules out ASSERT macros, so an empty list is handled by
    // hand here and below instead of being indexed.
    const Json desc = received.empty() ? Json::Object() : Json::Parse(received[0]->desc);
    std::string inviter;
    bool isFriend = false;
    Qv::JSONUtils::GetValue(desc, "masterNickname", inviter);
    Qv::JSONUtils::GetValue(desc, "isFriend", isFriend);
    EXPECT_EQ(received.empty() ? "" : received[0]->arg1, "4711");
    EXPECT_EQ(inviter, hostName);
    return isFriend;
  };

  EXPECT_FALSE(invite(true)) << "a stranger's invitation is no friend's";
  // Makes the friendship on the server without a request, so the same claim that was turned down a
  // moment ago is now true.
  OnServer([&](Server::Call& call) { Server::Friends::Make(call, call.LoadPlayer(host), call.LoadPlayer(guest)); });
  EXPECT_TRUE(invite(false));
}

TEST_F(SocialCalls, SuggestionsAreThePlayersNearestInExperience) {
  // The computer players are listed from the strongest down, so an order by account alone would fail this.
  const int64_t mine = GameTable_EnvVars::GetUserExpByUserLv(24);
  Arrange([&](Server::Player& player) { player.state.userExp = static_cast<uint32_t>(mine); });
  Me()->UpdateSuggestedFriends();
  Settle();
  const auto& suggested = Me()->SuggestedFriends();
  // With fewer suggestions the loop below would compare little or nothing and prove no order.
  ASSERT_GE(suggested.size(), 3u);
  // The experience is widened to a signed type before subtracting, so a player below the target
  // gives a small distance: 900 against 1,000 is 100.
  const auto distance = [&](const auto& user) { return std::abs(int64_t{user->userExp} - mine); };
  for (size_t i = 1; i < suggested.size(); ++i) {
    EXPECT_LE(distance(suggested[i - 1]), distance(suggested[i])) << suggested[i]->nickName;
  }
}

TEST_F(SocialCalls, BorrowingAFriendEarnsPointsOnceADay) {
  // The points run from 80 to 85 with a stranger, to 95 with a friend, and stay there on the same
  // day's repeat, which is too few for the box. The next day brings 105, and the box leaves 5, so
  // it costs 100.
  Arrange([](Server::Player& player) { player.state.friendship->friendshipPointTotal = 80; });
  RefreshFriends();
  const std::string bot = Me()->SuggestedFriends().at(0)->uniqueID;
  EXPECT_EQ(FightBeside(bot)->friendshipPointEarn, 5);
  EXPECT_FALSE(Call(&FullUserData::RequestUseFriendCharacter, bot)->IsSuccess()) << "once in a battle";
  // Being friends raises the earning from 5 to 10, and the 5 earned earlier that day as strangers
  // don't use up the friend's share.
  EXPECT_EQ(AskToBeFriends(bot), R::OK_Success);
  EXPECT_EQ(FightBeside(bot)->friendshipPointEarn, 10);
  EXPECT_EQ(FightBeside(bot)->friendshipPointEarn, 0);
  EXPECT_EQ(Call(&FullUserData::RequestUseFriendshipPoint, Ids{"Box_Friendship"})->Code(), R::GameErr_NotEnoughToken);

  // A full day on the clock makes the same friend worth points again.
  Clock::Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(FightBeside(bot)->friendshipPointEarn, 10);
  EXPECT_TRUE(Call(&FullUserData::RequestUseFriendshipPoint, Ids{"Box_Friendship"})->IsSuccess());
  EXPECT_EQ(Me()->GetCurrentFriendshipPoint(), 5);
  ExpectSameAsFreshLogin();
}

TEST_F(SocialCalls, ACharacterGoesToItsOwnersWalletAndBack) {
  int64_t id = kNoID;
  Arrange([&](Server::Player& player) {
    // The id is the one the server gave, and it is used below to follow the character out of the
    // roster and back.
    id = player.AddCharacter(ServerData_Actor::Create("PC_003_Bram", 5, 1))->uniqueID;
  });
  const std::string wallet = Call(&FullUserData::GetMyWalletAddr)->addr;
  // The head character can't be turned into a token, and the refusal must come before anything is
  // moved.
  EXPECT_EQ(
      Call(&FullUserData::ItemToNftToken, Me()->HeadCharacter()->uniqueID, wallet, eNftItemType::character)->Code(),
      R::GameErr_CantUseThatChar);
  const std::string token = Call(&FullUserData::ItemToNftToken, id, wallet, eNftItemType::character)->tokenId;
  EXPECT_FALSE(Me()->GetActorData(id));
  EXPECT_EQ(Call(&FullUserData::GetNftList)->nfts.at(0)->tokenId, token);
  ExpectSameAsFreshLogin();

  LogIn("second guest");
  // Knowing the token is not enough: an account that doesn't own it gets nothing.
  EXPECT_FALSE(Call(&FullUserData::ItemFromNftToken, token)->IsSuccess());
  LogIn("first guest");
  EXPECT_TRUE(Call(&FullUserData::ItemFromNftToken, token)->IsSuccess());
  // The token is spent by the first return, so a second can't make another copy of the character.
  EXPECT_FALSE(Call(&FullUserData::ItemFromNftToken, token)->IsSuccess());
  // The character comes back under its old id and with the level 5 that it was created with.
  EXPECT_EQ(Me()->GetActorData(id)->GetCurLevel(), 5);
  // One entry for the way out and one for the way back; the refused attempts leave none.
  EXPECT_EQ(Call(&FullUserData::GetNftLog, "")->logs.size(), 2u);
  ExpectSameAsFreshLogin();
}

TEST_F(SocialCalls, AClanIsRunByItsOfficersAndOutlivesItsMaster) {
  Arrange([](Server::Player& player) { player.GrantMoney(eMoneyType::DEFAULT, 20'000); });
  const int64_t master = MyID();
  // A clan already bears this name, so the founding is refused and the next call can still found
  // one.
  EXPECT_EQ(Call(&FullUserData::RequestClanResgitration, "nightowls", "Hello", false)->Code(),
            R::GameErr_Clan_Name_Duplicate);
  const int64_t clan = Call(&FullUserData::RequestClanResgitration, "Lamplighters", "Hello", false)->clanId;
  EXPECT_EQ(Me()->ClanID(), clan);
  ExpectSameAsFreshLogin();

  LogIn("second guest");
  const int64_t member = MyID();
  EXPECT_TRUE(Call(&FullUserData::RequestClanSignup, clan)->IsSuccess());
  // Signing up here only leaves a request, so the guest stays without a clan until an officer
  // answers.
  EXPECT_EQ(Me()->ClanID(), kNoID);
  EXPECT_EQ(Call(&FullUserData::RequestClanRequestReceived, clan)->Code(), R::GameErr_Clan_Not_Auth);
  EXPECT_EQ(Call(&FullUserData::RequestClanSettingUpdate, clan, "Mine", "Mine", true)->Code(),
            R::GameErr_Clan_Not_Master);

  LogIn("first guest");
  // Gathers those who had asked besides the second guest, so that one reply can accept the one and
  // deny the rest.
  Uids others;
  const auto received = Call(&FullUserData::RequestClanRequestReceived, clan);
  for (const auto& asker : received->requestList)
    if (asker->uid != member) others.push_back(asker->uid);
  EXPECT_EQ(Call(&FullUserData::RequestClanRequestReceived, clan)->requestList.back()->uid, member);
  // Accepting and denying go in one call, and each id must come back in exactly the list that fits
  // it.
  const auto replies = Call(&FullUserData::RequestClanRequestReply, Uids{member, 1}, others)->replyList;
  EXPECT_EQ(replies->acceptIds, Uids{member});
  EXPECT_EQ(replies->denyIds, others);
  EXPECT_EQ(replies->failedIds, Uids{1}) << "who never asked";
  Call(&FullUserData::RequestClanMemeberPosition, member, ClanMemberTypeEnum::subMaster);
  EXPECT_EQ(Call(&FullUserData::RequestClanSettingUpdate, clan, "Wicks", "Welcome", true)->clanName, "Wicks");

  LogIn("second guest");
  // A deputy can expel neither the master nor someone who isn't a member, so both ids are denied.
  EXPECT_EQ(Call(&FullUserData::RequestExpelClanMember, Uids{master, 1})->denyIds.size(), 2u);
  LogIn("first guest");
  Call(&FullUserData::RequestOutClan, clan);
  EXPECT_EQ(Me()->ClanID(), kNoID);
  // Having just left, the player can't sign up again at once.
  EXPECT_EQ(Call(&FullUserData::RequestClanSignup, clan)->Code(), R::GameErr_Clan_Not_Yet_Withdraw);
  const auto left = Call(&FullUserData::RequestGetClanDetail, clan, false)->members;
  ASSERT_EQ(left.size(), 1u);
  // The deputy is the only member left and has become master, so the clan isn't left without one.
  EXPECT_EQ(left[0]->empowerType, ClanMemberTypeEnum::master);
}

TEST_F(SocialCalls, AClanBattleAddsToTheClansScoreForATicket) {
  const auto clan = Call(&FullUserData::RequestGetClanList, "owls", false)->clanList.at(0);
  Call(&FullUserData::RequestClanSignup, clan->clanId);
  ASSERT_EQ(Me()->ClanID(), clan->clanId);
  // Settles the battle whose result was sent before, and so works once for each fight.
  const auto finish = [&] {
    return Call(&FullUserData::RequestGame_ClanBattleFinish, nullptr, "CLAN_STAGE_01", true, 90.0f,
                eDifficulty::Normal);
  };
  const auto fight = [&](bool usesTicket, int64_t reported) {
    EXPECT_EQ(Call(&FullUserData::Request_ClanBattle, "CLAN_STAGE_01"), R::OK_Success);
    // The stage's ninety seconds pass on the server's clock too, which bounds the damage done in them.
    Clock::Advance(TimeSpan::FromSeconds(90));
    const auto result = New<ServerRequest_PlayResult_ClanBattle>();
    result->stageTid = "CLAN_STAGE_01";
    result->clearTime = 90;
    result->isUseTicket = usesTicket;
    // The figure reported is the running total, not the score of this fight alone, as the third
    // fight below shows.
    result->myScore = reported;
    EXPECT_TRUE(SendRaw(result)->IsSuccess());
    return finish()->ClanBattleState;
  };
  fight(true, 15'000);
  EXPECT_EQ(fight(false, 90'000)->totalScore, 15'000) << "practice counts for nothing";
  const auto scores = fight(true, 15'000 + 8'000);
  // The third fight reports 23,000, of which 15,000 were there before, so it scores 8,000. The
  // best stays 15,000 from the first fight, and the total is 23,000. The 90,000 from practice
  // appear nowhere.
  EXPECT_EQ(std::tuple(scores->score, scores->bestScore, scores->totalScore), std::tuple(8'000, 15'000, 23'000));
  // No new result has been sent since the last settlement, so there is nothing to settle again.
  EXPECT_FALSE(finish()->IsSuccess());
  // The clan was read before the first fight, so its old score plus 23,000 is what the list must
  // show now.
  EXPECT_EQ(Call(&FullUserData::RequestGetClanList, "", true)->clanScore, clan->battleScore + 23'000);
  const auto inClan = Call(&FullUserData::RequestGetClanDetail, clan->clanId, true);
  EXPECT_EQ(std::tuple(inClan->myClanRank, inClan->myClanScore), std::tuple(5, int64_t{23'000}))
      << "the caller's own place, behind the four computer players";
  // The same field holds the whole clan's score when the last argument is false, and the caller's
  // own when it is true.
  EXPECT_EQ(Call(&FullUserData::RequestGetClanDetail, clan->clanId, false)->myClanScore, clan->battleScore + 23'000);

  LogInAgain();
  EXPECT_EQ(Me()->Challange_Clan()->arenaInfo->playCount, 1);
  const Ids firstStep = {GameTable_Rank::Instance()->ClanBattleScoreRewards().at(0)->reward->TId()};
  // The first step's reward can be taken once; asking again is refused.
  EXPECT_TRUE(Call(&FullUserData::ClanBattleRecieveItem, firstStep)->IsSuccess());
  EXPECT_FALSE(Call(&FullUserData::ClanBattleRecieveItem, firstStep)->IsSuccess());
  ExpectSameAsFreshLogin();
}

}  // namespace
