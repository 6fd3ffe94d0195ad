/*
 * Runs the game's own calls against a server core living in the test process, and looks at the
 * reply, the client's merged state and the server's storage. Many tests swap a handler's work for
 * a few lines of their own, so that granting, paying and refusing are tried without a whole
 * feature around them. They then compare the client with a fresh login, which shows whether the
 * reply told it everything that changed. Others restart the server between calls, so that an
 * answer can come only from what was stored.
 */
#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/Files.h"
#include "engine/http/HttpRequest.h"
#include "engine/platform/LaunchOptions.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/missions/GameTable_Mission.h"
#include "net/NetworkManager.h"
#include "net/PacketCodec.h"
#include "net/calls/AccountCalls.h"
#include "server/core/Dispatcher.h"
#include "server/core/Handler.h"
#include "server/storage/Mailbox.h"
#include "startup/OptionManager.h"
#include "startup/platform/PlatformManager.h"
#include "support/game/ServerTest.h"

namespace {

using R = eServerResult;
using Server::Player;

class ServerCoreTest : public ServerTest {
 public:
  /// Makes a real call whose handler does `work`, so that the helpers and the reply are tested apart from any family.
  eServerResult::e CallThat(std::function<void(Player&)> work) {
    auto& handler = const_cast<Server::Handler&>(*Server::Handler::Find("ServerRequest_CheckNickname"));
    // The handler is shared by the whole process and the replacement refers to `work`, which lives
    // only as long as this method. The real one is therefore put back before returning.
    const auto real = std::exchange(handler.run, [&](Server::Call& call, const auto&, auto&) { work(*call.Caller()); });
    // The empty name does not matter, since the real check does not run.
    lastReply = Call(&FullUserData::RequestCheckNickname, "");
    handler.run = real;
    return lastReply->Code();
  }

  size_t MailCount() {
    size_t count = 0;
    // Counts in the server's database rather than in the client's copy, which may not have heard
    // of new mail yet.
    OnServer([&](Server::Call& call) { count = Server::Mailbox::List(call.db, std::stoll(Me()->UniqueID())).size(); });
    return count;
  }

  static HttpRequest Finish(HttpRequest transfer) {
    // Each wait lasts at most about 5 ms before IsDone is asked again, so the loop blocks until
    // the transfer ends, well or badly.
    transfer.Send();
    while (!transfer.IsDone()) HttpRequest::WaitForActivity(std::chrono::milliseconds(5));
    return transfer;
  }
  static HttpRequest Get(const std::string& path) {
    // The server URL ends in a slash, so paths are given without a leading one.
    return Finish(HttpRequest::Get(LaunchOptions::Get().serverUrl + path));
  }

  // The reply to the latest CallThat, kept for refused calls too.
  Ptr<ServerResponse_CheckNickname> lastReply;
};

TEST_F(ServerCoreTest, WhateverABoxGivesReachesTheClient) {
  std::vector<std::string> boxes;
  for (const auto& box : GameTable_RandomBox::Instance()->TableData().Values()) {
    if (!box->isSelectBox) boxes.push_back(box->TId());
  }
  // All the boxes are opened in one call, so a single reply has to carry every kind of change
  // together.
  ASSERT_EQ(CallThat([&](Player& player) { player.GrantBoxes(boxes); }), R::OK_Success);
  EXPECT_GT(Me()->CharacterList().size(), 1u);
  EXPECT_FALSE(Me()->ItemListEquips().empty());
  ExpectSameAsFreshLogin();

  // The amount is read on the server within the call, so exactly everything is spent. The client
  // keeps the item with a count of 0 instead of dropping it.
  CallThat([](Player& player) { player.SpendItem("Mat_Exp_1", player.state.GetItemCount("Mat_Exp_1")); });
  EXPECT_EQ(lastReply->userData->itemData.size(), 1u) << "only what changed is sent";
  EXPECT_TRUE(lastReply->userData->charData.IsNull());
  EXPECT_EQ(Me()->GetMaterialItemState("Mat_Exp_1")->stackCount, 0);
  ExpectSameAsFreshLogin();
}

TEST_F(ServerCoreTest, RemovingACharacterFreesItsGearAndItsSquadSlot) {
  // Known only once the server has added the character; the lambda hands it out for the checks
  // below.
  int64_t bram = kNoID;
  Arrange([&](Player& player) {
    // The character comes first because its ID becomes the weapon's owner, and the weapon's own
    // ID, given by AddEquipment, then goes into the character's slot. Both directions of the link
    // must exist for the removal to have something to undo.
    const auto character = player.AddCharacter(ServerData_Actor::Create("PC_003_Bram", 1, 0));
    const auto weapon = New<ServerData_Item_Equip>();
    weapon->tId = "Equip_Weapon_N";
    weapon->ownerUniqueID = bram = character->uniqueID;
    character->equipment[0] = player.AddEquipment(weapon)->uniqueID;
    player.state.squadData[0]->characters[1] = bram;
  });
  ASSERT_TRUE(Me()->IsInSquad(bram));
  CallThat([&](Player& player) { player.RemoveCharacter(bram, eServerActorRemoveReason::sell); });
  EXPECT_FALSE(Me()->GetActorData(bram) || Me()->IsInSquad(bram));
  // The weapon stays with the player; only its owner is cleared.
  EXPECT_EQ(Me()->ItemListEquips().at(0)->ownerUniqueID, kNoID);
  ExpectSameAsFreshLogin();
}

TEST_F(ServerCoreTest, PricesAreTakenOnceAndARefusalUndoesEverything) {
  Arrange([](Player& player) {
    player.state.moneyData->SetState(eMoneyType::SPECIAL, 30);
    player.state.moneyData->SetState(eCashType::FREE, 50);
    player.state.moneyData->SetState(eCashType::PAID, 50);
  });
  const Json before = StateAsJson();
  // The player has 30 SPECIAL, so a price of 100 fails while cash may not fill the gap. A negative
  // price is refused too, as it would otherwise add cash.
  for (const Price& tooMuch : {Price(eCostType::SPECIAL, 100), Price(eCostType::CASH, -1), Price(eCostType::ENCASH, 1),
                               Price(eCostType::SWEEP, 1)}) {
    const auto pay = [&](Player& player) {
      // Granted before the payment fails, so there is a change to undo: these 5 must not turn up
      // in the state compared below.
      player.GrantMoney(eMoneyType::DEFAULT, 5);
      player.Pay(tooMuch);
    };
    EXPECT_EQ(CallThat(pay), R::GameErr_NotEnoughMoney);
  }
  // The comparison is with what the server hands out anew, not with what the client remembered.
  LogInAgain();
  EXPECT_EQ(StateAsJson(), before);

  const int food = Me()->GetFood();
  CallThat([](Player& player) {
    // The 30 SPECIAL go first and cash covers the other 70: all 50 FREE, then 20 of the 50 PAID,
    // which leaves 30.
    player.Pay(Price(eCostType::SPECIAL, 100).WithCash());
    player.Pay(Price(eCostType::FOOD, 6));
  });
  EXPECT_EQ(Me()->GetMoney(eMoneyType::SPECIAL), 0);
  EXPECT_EQ(Me()->GetCash(eCashType::FREE), 0);
  EXPECT_EQ(Me()->GetCash(eCashType::PAID), 30);
  EXPECT_EQ(Me()->GetFood(), food - 6);
  // Spending food also counts towards its mission, by the amount spent.
  EXPECT_EQ(Me()->GetMissionAndQuest_Total("MISSION_ITEM_FOOD_SPEND_CUMULATIVE")->progress, 6);
  ExpectSameAsFreshLogin();
}

TEST_F(ServerCoreTest, ANewDayResetsCountersMissionsAndAttendance) {
  const eMissionType::e mission = eMissionType::MISSION_KILL_ENPC;
  const std::string aid(Enums::Name(mission));
  // The checks on the daily entry mean something only if the table has this mission as a daily
  // one.
  ASSERT_TRUE(GameTable_Mission::Instance()->GetDailyData(aid, true));
  CallThat([&](Player& player) {
    player.CountMission(mission, 2);
    player.state.skipStagePlayCount->playCount = 4;
    player.state.foodRechargeCount->count = 2;
    player.state.clanBattlePlayCount->playCount = 1;
  });
  const size_t mail = MailCount();

  // One minute short of the turn, a call must change nothing; the minute added afterwards brings
  // the new day.
  Clock::Advance(TimeSpan(15, 59, 0));
  CallThat([](Player&) {});
  EXPECT_FALSE(lastReply->result.contentUpdateByDate);
  EXPECT_EQ(Me()->GetMissionAndQuest_Daily(aid)->progress, 2);

  // The day turns in a call whose reply is not merged, and the next call uses a counter that was just reset.
  Clock::Advance(TimeSpan(0, 1, 0));
  Call(&FullUserData::RequestGetChannel);
  EXPECT_TRUE(OptionManager::State()->needRestGame);
  // The counter stood at 4. It must be reset before the handler runs, so the result is 1 and not
  // 5.
  CallThat([](Player& player) { ++player.state.skipStagePlayCount->playCount; });
  EXPECT_EQ(Me()->StageSweep()->playCount, 1);
  EXPECT_EQ(Me()->FoodRechargeCount()->count, 0);
  // The daily entry is gone altogether, while the total keeps its 2.
  EXPECT_FALSE(Me()->GetMissionAndQuest_Daily(aid));
  EXPECT_EQ(Me()->GetMissionAndQuest_Total(aid)->progress, 2);
  // The new day adds to the count from the first login, giving 2, unless it begins a month, where
  // counting starts again at 1.
  EXPECT_EQ(Me()->GetAttendanceData("Attendance_Monthly", false)->cnt,
            NetworkManager::GetCurrentTime().Day() == 1 ? 1 : 2);
  EXPECT_GT(MailCount(), mail);
  ExpectSameAsFreshLogin();
  EXPECT_FALSE(Me()->GetAttendanceData("Attendance_Monthly", false)) << "the day is stamped once";
  EXPECT_TRUE(Me()->GetAttendanceData("Attendance_Monthly", true));
}

TEST_F(ServerCoreTest, TheWeekTurnsOnMonday) {
  // Seven days in a row hold exactly one Monday, so both outcomes are seen whatever day the clock
  // starts on. The empty call gives the server its occasion to notice the new day.
  for (int day = 0; day < 7; ++day) {
    Clock::Advance(TimeSpan::FromDays(1));
    CallThat([](Player&) {});
    EXPECT_EQ(static_cast<bool>(lastReply->result.contentUpdateByDate->weeklyMissionChanged),
              NetworkManager::GetCurrentTime().DayOfWeek() == DayOfWeek::Monday);
  }
  ExpectSameAsFreshLogin();
}

TEST_F(ServerCoreTest, ARepeatedTransactionGetsTheFirstReplyEvenAfterARestart) {
  const auto first = New<ServerRequest_SetNickname>();
  // Sending the same request object again repeats its transaction, which is what marks it as a
  // repetition.
  first->nickName = "First";
  const std::string reply = SendRaw(first)->SerializePacket();
  // A different name in between tells the cases apart: if the repeated request were carried out
  // again, the name would go back to "First". After the restart, the old reply has to come from
  // storage.
  Call(&FullUserData::RequestSetNickname, "Second");
  RestartServer();
  EXPECT_EQ(SendRaw(first)->SerializePacket(), reply);
  LogInAgain();
  EXPECT_EQ(Me()->UserNickName(), "Second");
}

TEST_F(ServerCoreTest, ARepeatedTransactionIsAnsweredOnlyToItsCaller) {
  const Ref<PlatformManager> platform = PlatformManager::Instance();
  const auto login = New<ServerRequest_Login>();
  login->socialType = platform->GetSocialType();
  login->accessId = platform->GetAccessID();
  login->accessToken = platform->GetAccessToken();
  const auto first = SendRaw(login);
  ASSERT_EQ(first->Code(), R::OK_Success);

  // A copy keeps the transaction and everything else; only the access token differs.
  const auto stranger = New<ServerRequest_Login>(*login);
  stranger->accessToken = "another guest";
  const auto refused = SendRaw(stranger);
  EXPECT_EQ(refused->Code(), R::Unauth_Unauthorized);
  EXPECT_TRUE(refused->loginToken.empty() && !refused->userData) << "nothing of the account is handed over";
  EXPECT_EQ(SendRaw(login)->SerializePacket(), first->SerializePacket()) << "its own caller still gets the reply";

  const auto rename = New<ServerRequest_SetNickname>();
  rename->nickName = "Mine";
  ASSERT_EQ(SendRaw(rename)->Code(), R::OK_Success);
  ASSERT_EQ(LogIn("other guest"), R::OK_Success);
  const auto copy = New<ServerRequest_SetNickname>(*rename);
  // The transaction stays, but the first player's login token goes, so the copy no longer carries
  // what identified its caller.
  copy->loginToken.clear();
  EXPECT_EQ(SendRaw(copy)->Code(), R::Unauth_Unauthorized);
}

// The server keeps the players' states between calls. One that a call wrote and then undid is never served again.
TEST_F(ServerCoreTest, AStateWrittenByAnUndoneCallIsNeverServedAgain) {
  const int64_t account = std::stoll(Me()->UniqueID());
  const int64_t silver = Me()->GetMoney(eMoneyType::DEFAULT);
  // The state is written first and the exception comes after it, so both the database and the
  // state kept in memory have to forget the 1000.
  EXPECT_THROW(OnServer([&](Server::Call& call) {
                 call.LoadPlayer(account).GrantMoney(eMoneyType::DEFAULT, 1000);
                 call.SavePlayers();
                 throw std::runtime_error("undone after the write");
               }),
               std::runtime_error);
  EXPECT_EQ(LogInAgain(), R::OK_Success);
  EXPECT_EQ(Me()->GetMoney(eMoneyType::DEFAULT), silver);

  // A leftover state in memory would show here as 1005 more instead of 5. The restart then checks
  // that the stored amount agrees.
  Arrange([](Player& player) { player.GrantMoney(eMoneyType::DEFAULT, 5); });
  EXPECT_EQ(Me()->GetMoney(eMoneyType::DEFAULT), silver + 5);
  RestartServer();
  EXPECT_EQ(LogInAgain(), R::OK_Success);
  EXPECT_EQ(Me()->GetMoney(eMoneyType::DEFAULT), silver + 5);
}

// Older data folders hold a player's state in one text, which is read as it is and written by member from then on.
TEST_F(ServerCoreTest, AStateStoredInOneTextIsReadAndThenStoredByMember) {
  const int64_t account = std::stoll(Me()->UniqueID());
  const Json before = StateAsJson();
  const auto partsOf = [&](Server::Call& call) {
    return call.db.QueryOne("SELECT count(*) FROM account_part WHERE account = ?", account)->Long(0);
  };
  OnServer([&](Server::Call& call) {
    // Rebuilds the older form: each row's name becomes a member holding the parsed value, and the
    // rows are deleted so that the one text is all there is to read.
    Json whole = Json::Object();
    for (const Server::Row& part : call.db.Query("SELECT name, value FROM account_part WHERE account = ?", account))
      whole.Set(part.Text(0), Json::Parse(part.Text(1)));
    call.db.Execute("UPDATE account SET state = ? WHERE id = ?", whole.Dump(), account);
    call.db.Execute("DELETE FROM account_part WHERE account = ?", account);
    call.db.Execute("DELETE FROM account_revision WHERE account = ?", account);
  });
  // The server keeps states between calls; the restart makes it read the text.
  RestartServer();
  EXPECT_EQ(LogInAgain(), R::OK_Success);
  EXPECT_EQ(StateAsJson(), before);

  EXPECT_EQ(Call(&FullUserData::RequestSetNickname, "Moved")->Code(), R::OK_Success);
  OnServer([&](Server::Call& call) {
    EXPECT_EQ(call.db.QueryOne("SELECT state FROM account WHERE id = ?", account)->Text(0), "{}");
    // A new nickname alone would not need this many rows, so the whole state has moved and not
    // just the changed member.
    EXPECT_GT(partsOf(call), 10);
  });
  RestartServer();
  EXPECT_EQ(LogInAgain(), R::OK_Success);
  EXPECT_EQ(Me()->UserNickName(), "Moved");
  ExpectSameAsFreshLogin();
}

TEST_F(ServerCoreTest, BadRequestsGetTheirCodes) {
  // Sends text straight to the dispatcher under a new transaction each time, as no earlier reply
  // may answer for it. Some refusals come back unencoded, so the answer is decoded only when it
  // says it is encoded.
  const auto codeFor = [&](const char* pathWord, const std::string& text) {
    const std::string tr = Crypto::NewGuid();
    const auto answer = ServerCore().Respond(pathWord, tr, PacketCodec(tr).Encode(text));
    return Json::Parse(answer.isEncoded ? PacketCodec(tr).Decode(answer.body) : AsText(answer.body))["result"]["code"]
        .AsInt();
  };
  // This closes the object, so the text before it must open one and end in a comma.
  const std::string token = R"("loginToken":")" + NetworkManager::Instance()->LoginToken() + "\"}";
  EXPECT_EQ(codeFor("updateprofile", R"({"method":"ServerRequest_SyncTime",)" + token), 200000);
  EXPECT_EQ(codeFor("updateprofile", R"({"method":"ServerRequest_SyncTime"})"), 401001);
  EXPECT_EQ(codeFor("updateprofile", R"({"method":"ServerRequest_SyncTime","loginToken":"guess"})"), 401001);
  // A known method under the wrong path word gets the same code as an unknown method.
  EXPECT_EQ(codeFor("getlogin", R"({"method":"ServerRequest_SyncTime",)" + token), 400002);
  EXPECT_EQ(codeFor("updateprofile", R"({"method":"Nothing",)" + token), 400002);
  // A missing member and one of the wrong type are told apart by their codes.
  EXPECT_EQ(codeFor("updateprofile", R"({"method":"ServerRequest_ChangeProperty",)" + token), 402000);
  EXPECT_EQ(codeFor("updateprofile", R"({"method":"ServerRequest_ChangeProperty","property":7,)" + token), 400000);
  EXPECT_EQ(codeFor("updateprofile", "{"), 400000);
  // Leading spaces are legal in JSON, so it is the size that puts this text out of bounds.
  EXPECT_EQ(codeFor("updateprofile", std::string(Server::Dispatcher::kMaxRequestSize + 1, ' ') + "{}"), 400000);

  const auto huge = Finish(HttpRequest::Post(LaunchOptions::Get().serverUrl + "game/getlogin",
                                             Bytes(Server::Dispatcher::kMaxRequestSize + 1)));
  EXPECT_EQ(Json::Parse(huge.Text())["result"]["code"].AsInt(), 400000);
}

TEST_F(ServerCoreTest, NoTokenIsStoredInTheClear) {
  for (const auto& file : Files::List(ServerFolder())) {
    // Searches the raw contents of each file, whatever its format.
    const std::string stored = Files::ReadText(file).value();
    EXPECT_EQ(stored.find(NetworkManager::Instance()->LoginToken()), std::string::npos) << file;
    EXPECT_EQ(stored.find("first guest"), std::string::npos) << file;
  }
}

TEST_F(ServerCoreTest, HostsTheGatewayAndTheBundlesAndNothingElse) {
  EXPECT_EQ(Json::Parse(Get("live/gateway/Gateway.json").Text())["version"].Count(), 2);
  const Json bundle = Json::Parse(Get("bundles/live/android/versions.txt").Text())["bundles"][0];
  // The hash is taken over the bytes as served, so the list and the file it describes must match.
  EXPECT_EQ(Crypto::ToHex(Crypto::Sha1(Get("bundles/live/android/" + bundle["bundleName"].AsString()).Body())),
            bundle["sha1"].AsString());
  // Encoded dots and slashes stand for "../" once decoded. Leaving the folder gets the same 404 as
  // a name that does not exist.
  for (const char* name :
       {"missing", "%2e%2e/resources/Server/Settings.json", "..%2fresources%2fServer%2fSettings.json"}) {
    EXPECT_EQ(Get(std::string("bundles/live/android/") + name).Status(), 404) << name;
  }
}

}  // namespace
