// The raid: the party read from the room, the launch check, the continues and the ways out.

#include "battle/actors/ActorData.h"
#include "battle/modes/RuleManager.h"
#include "battle/modes/raid/GameRule_Raid.h"
#include "battle/modes/raid/NetworkPlayerManager.h"
#include "battle/world/GameManager.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/records/ContentRecords.h"
#include "player/records/RankingRecords.h"
#include "server/battle/RaidStarts.h"
#include "server/player/Player.h"
#include "services/rooms/RoomClient.h"
#include "support/base/CapturedLog.h"
#include "support/game/BattleTest.h"
#include "tools/pack/levels/LevelCompiler.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Defeat.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"

using namespace Qv;
using testing::ElementsAre;

namespace {

constexpr const char* kRaid = "RAID_NORMAL";
constexpr const char* kStage = "RAID_STAGE_01";

Ptr<ServerData_PvPSquad> SquadOf(std::vector<std::string> charTids, int64_t firstUid) {
  const auto squad = New<ServerData_PvPSquad>();
  for (const std::string& tid : charTids) {
    const Ptr<ServerData_Actor> character = ServerData_Actor::Create(tid, 20, 3);
    character->uniqueID = firstUid < 0 ? -1 : firstUid++;
    squad->characters.push_back(character);
  }
  return squad;
}

/// A room player as the lobby leaves it in the registry, with "ud" unless `data` is null.
Ptr<RoomPlayer> Member(int actorNumber, bool isLocal, const Ptr<NetworkPlayerData>& data) {
  const auto player = New<RoomPlayer>();
  player->actorNumber = actorNumber;
  player->isLocal = isLocal;
  // Without data the player has entered but published nothing, as happens between someone's
  // arrival and that of their squad.
  if (data) {
    player->nickname = data->nickname;
    player->properties[CustomProp::GetKey(CustomProp::USER_DATA)] = NetworkPlayerData::ToRoomValue(data);
  }
  NetworkPlayerManager::SetPlayer(player);
  return player;
}

Ptr<NetworkPlayerData> Data(std::string uid, std::string nickname, Ptr<ServerData_PvPSquad> squad,
                            Ptr<ServerData_PvPSquad> dummies = nullptr) {
  const auto data = New<NetworkPlayerData>();
  data->uid = std::move(uid);
  data->nickname = std::move(nickname);
  data->squad = std::move(squad);
  data->dummySquad = std::move(dummies);
  return data;
}

/// A raid rule that lets the continue limit be set.
class ProbedRaid : public GameRule_Raid {
  COMPONENT(ProbedRaid, GameRule_Raid)

 public:
  bool Offers(int limit, int taken) {
    m_limitContinueCount = limit;
    m_nowContinueCount = taken;
    return ContinueEnabled();
  }
};
DEFINE_COMPONENT(ProbedRaid)

class RaidRuleTest : public BattleTest {
 protected:
  // The registry of room players is static and outlives the fixture, so without this the members
  // of one test would still be there in the next.
  ~RaidRuleTest() override { NetworkPlayerManager::Init(); }

  // Builds a rule outside RuleManager, with no level loaded, so that GetUserSquad can be called
  // directly on whatever Member has registered. The parameter has to be set first, because the
  // other players' squads are read back from it afterwards.
  static Ref<GameRule_Raid> LooseRule() {
    const auto rule = SceneObject::Create("Raid")->AddComponent<GameRule_Raid>();
    const auto param = New<GameRuleParameter_Raid>();
    param->raidTid = kRaid;
    param->stageTid = kStage;
    rule->SetRuleParam(param);
    return rule;
  }

  static std::vector<std::string> Uids(const GameRule_Raid& rule) {
    std::vector<std::string> uids;
    for (const OtherPlayerInfo& member : rule.OtherPlayerInfoList()) uids.push_back(member.m_otherPlayerUid);
    return uids;
  }

  // A place without a character becomes "", which keeps the positions: a party of one reads as
  // {tid, "", ""}.
  static std::vector<std::string> Tids(const UserSquadState& squad) {
    std::vector<std::string> tids;
    for (const auto& character : squad.actors) tids.push_back(character ? std::string(character->charTid) : "");
    return tids;
  }

  /// Level 30, with one character for raids; the guest's own client stands alone in a room, as after the waiting
  /// phase of a random room, with two stand-ins that it made.
  Ptr<ServerData_PvPSquad> AloneWithStandIns() {
    Arrange([](Server::Player& player) {
      player.state.userExp = GameTable_EnvVars::GetUserExpByUserLv(30);
      player.AddCharacter(ServerData_Actor::Create("PC_003_Bram", 30, 3));
    });
    const auto& characters = Me()->CharacterList();
    const auto bram =
        *std::ranges::find(characters, "PC_003_Bram", [](const auto& c) { return std::string(c->charTid); });
    const Ptr<ServerData_PvPSquad> mine =
        ServerData_PvPSquad::FromMyUserData({bram->uniqueID}, Me()->UserExp(), *Me(), nullptr);

    // Each request to the room client is followed by a few frames in which it can be answered,
    // since the next step builds on it: the room needs the connection, and LocalPlayer is read
    // once the room stands.
    RoomClient& room = RoomClient::Current();
    room.Connect();
    Play(0.1f);
    room.CreateRoom("Room 123456", {.maxPlayers = 3, .playerTtlMillis = 60000});
    Play(0.1f);
    NetworkPlayerManager::SetPlayer(room.LocalPlayer());
    NetworkPlayerManager::SetProperties(
        {{CustomProp::USER_DATA, NetworkPlayerData::ToRoomValue(Data(
                                     Me()->UniqueID(), "Me", mine, SquadOf({"PC_001_Ivan", "PC_019_Jessica"}, -1)))}});
    return mine;
  }

  // Waits in two steps, as the rule may be initialized before its player exists. ASSERT_TRUE needs
  // a function that returns void, and a failure leaves this helper but not the test that called
  // it.
  void AwaitRaid() {
    ASSERT_TRUE(PlayUntil([] { return RuleManager::IsRunning(eGameRuleType::Raid) && Rule()->Initialized(); }));
    ASSERT_TRUE(PlayUntil([] { return Player() != nullptr; }));
  }

  /// A raid on a level whose script starts a stopwatch of that many seconds and loses when it runs out.
  void LaunchWithStopwatch(int seconds) {
    // The command is spliced between two raw strings below; for 2 seconds the script holds
    // GAME_STOPWATCH_START 2. TimeUp turns STOPWATCH_END into GAME_DEFEAT, so the loss comes from
    // the script and not from a fallen character.
    const std::string start = "GAME_STOPWATCH_START " + std::to_string(seconds);
    const Pack::Source level{"Raid.json", "Raid",
                             R"({"scene": "None", "regions": {
      "Start": {"when": ["START_GAME"], "do": ["GAME_INGAMESTART", ")" +
                                 start + R"("]},
      "TimeUp": {"when": ["STOPWATCH_END"], "do": ["GAME_DEFEAT"]}}})"};
    const Pack::Source shorthands{"Shorthands.json", "Shorthands", "{}"};
    ProvideLevel("Raid", OpenGround(Pack::LevelCompiler({level, shorthands}).Level(level)).Dump());
    const Ptr<ServerData_PvPSquad> mine = AloneWithStandIns();
    GameManager::Instance()->GameModeChange_Raid(kRaid, kStage, true, mine, nullptr);
    AwaitRaid();
  }

  // Null when the player has no record of this raid, so the tests assert on the result before they
  // read a field.
  Ptr<ServerData_RaidState> RaidState() {
    for (const auto& state : Me()->RaidState())
      if (state && state->raidTid == kRaid) return state;
    return nullptr;
  }
};

TEST_F(RaidRuleTest, ThePartyFollowsTheRoomsOrderWithStandInsOnlyForEmptyPlaces) {
  const Ref<GameRule_Raid> rule = LooseRule();
  const auto guest = SquadOf({"PC_019_Jessica"}, 20);
  Member(2, false, Data("u2", "Rin", guest));
  Member(1, true, Data("u1", "Me", SquadOf({"PC_003_Bram"}, 10), SquadOf({"PC_001_Ivan"}, -1)));

  const Ptr<UserSquadState> squad = rule->GetUserSquad();
  EXPECT_THAT(Uids(*rule), ElementsAre("u1", "-1", "u2"));
  EXPECT_EQ(rule->OtherPlayerInfoList().at(1).m_otherPlayerNickName,
            QvLocaleTable::GetLocalstring("Raid_Dummy_Nickname") + "1");
  EXPECT_THAT(Tids(*squad), ElementsAre("PC_003_Bram", "PC_001_Ivan", "PC_019_Jessica"));
  const auto& others = rule->RuleParam().As<GameRuleParameter_Raid>()->otherSquad;
  ASSERT_EQ(others.size(), 1u);
  EXPECT_EQ(others.at(0)->characters.at(0)->uniqueID, guest->characters.at(0)->uniqueID);

  // A third player takes the stand-in's place, whatever the master published before.
  Member(3, false, Data("u3", "Kai", SquadOf({"PC_002_Seora"}, 30)));
  rule->GetUserSquad();
  EXPECT_THAT(Uids(*rule), ElementsAre("u1", "u2", "u3"));
  EXPECT_EQ(rule->RuleParam().As<GameRuleParameter_Raid>()->otherSquad.size(), 2u);
}

TEST_F(RaidRuleTest, APeerBringsOneCharacterAndNoMoreStandInsThanPlacesAndOneWhoHasNotPublishedIsLeftOut) {
  const Ref<GameRule_Raid> rule = LooseRule();
  const auto greedy = SquadOf({"PC_002_Seora", "PC_007_Haneul", "PC_006_Tilda"}, 10);
  Member(1, false,
         Data("u1", "Greedy", greedy, SquadOf({"PC_001_Ivan", "PC_019_Jessica", "PC_001_Ivan", "PC_019_Jessica"}, -1)));
  Member(2, true, Data("u2", "Me", SquadOf({"PC_003_Bram"}, 20)));
  Ptr<UserSquadState> squad = rule->GetUserSquad();
  EXPECT_THAT(Uids(*rule), ElementsAre("u1", "-1", "u2"));
  EXPECT_THAT(Tids(*squad), ElementsAre("PC_002_Seora", "PC_001_Ivan", "PC_003_Bram"));

  // Whoever has entered holds a place, even before their squad has arrived.
  Member(3, false, nullptr);
  squad = rule->GetUserSquad();
  EXPECT_THAT(Uids(*rule), ElementsAre("u1", "u2"));
  EXPECT_THAT(Tids(*squad), ElementsAre("PC_002_Seora", "PC_003_Bram", ""));
}

// The unknown character drops out but its owner does not: u1 stays in the member list while Bram
// moves up to the first slot. The two lists therefore do not match index by index here.
TEST_F(RaidRuleTest, ACharacterOfNoKindThatTheGameKnowsIsLeftOutOfTheParty) {
  const Ref<GameRule_Raid> rule = LooseRule();
  const auto stranger = SquadOf({"PC_002_Seora"}, 10);
  stranger->characters.at(0)->charTid = "PC_999_Nobody";
  Member(1, false, Data("u1", "Stranger", stranger));
  Member(2, true, Data("u2", "Me", SquadOf({"PC_003_Bram"}, 20)));
  const Ptr<UserSquadState> squad = rule->GetUserSquad();
  EXPECT_THAT(Uids(*rule), ElementsAre("u1", "u2"));
  EXPECT_THAT(Tids(*squad), ElementsAre("PC_003_Bram", "", ""));
}

// A continue is offered while the count taken is below the limit: with a limit of 3 it is offered
// at 2 taken and refused at 3. Scenario stages count differently and allow one more than their
// limit.
TEST_F(RaidRuleTest, TheContinueLimitCountsEveryContinueAndZeroOffersNone) {
  const auto rule = SceneObject::Create("Raid")->AddComponent<ProbedRaid>();
  EXPECT_FALSE(rule->Offers(0, 0));
  EXPECT_TRUE(rule->Offers(1, 0));
  EXPECT_FALSE(rule->Offers(1, 1));
  EXPECT_TRUE(rule->Offers(3, 2));
  EXPECT_FALSE(rule->Offers(3, 3));
}

// Each case breaks one value and keeps the others valid, so that the intended check is the one
// that refuses. `fault` only labels a failed expectation; it is not looked up in the log, which
// must stay free of errors.
TEST_F(RaidRuleTest, ABadLaunchGoesBackToTheRaidScreen) {
  const auto squad = SquadOf({"PC_003_Bram"}, 10);
  struct Case {
    std::string raidTid, stageTid;
    Ptr<ServerData_PvPSquad> squad;
    std::string fault;
  };
  const Case cases[] = {
      {"", kStage, squad, "raidTid can't be null or empty."},
      {"RAID_NONE", kStage, squad, "raidTid is invalid."},
      {kRaid, "", squad, "stageTid can't be null or empty."},
      {kRaid, "RAID_STAGE_09", squad, "Current stage group is invalid!"},
      {kRaid, kStage, nullptr, "mySquad or its character is null"},
      {kRaid, kStage, New<ServerData_PvPSquad>(), "mySquad or its character is null"},
  };
  for (const Case& bad : cases) {
    const CapturedLog log;
    const auto param = New<GameRuleParameter_Raid>();
    param->raidTid = bad.raidTid;
    param->stageTid = bad.stageTid;
    param->mySquad = bad.squad;
    // From the second case on a lobby is already running, so waiting for a lobby alone would
    // succeed at once. The rule must also be a different object from the one that ran before the
    // launch.
    const Ref<GameRule> before = RuleManager::RunningRule();
    GameManager::Instance()->GameModeChange(eGameRuleType::Raid, param, nullptr);
    ASSERT_TRUE(PlayUntil([&] {
      return RuleManager::RunningRule() != before && RuleManager::IsRunning(eGameRuleType::Lobby);
    })) << bad.fault;
    const auto lobby = RuleManager::RunningRule()->RuleParam().As<GameRuleParameter_Lobby>();
    EXPECT_EQ(lobby->showUIPopup, "UIPopup_Challenge_Raid") << bad.fault;
    // The lobby gets the raid's tid back as it was given, even when it is empty or unknown.
    EXPECT_EQ(lobby->showUIPopupParam, bad.raidTid) << bad.fault;
    EXPECT_THAT(log.Errors(), testing::IsEmpty()) << bad.fault;
  }
}

TEST_F(RaidRuleTest, AWinAloneWithStandInsIsPaidOnceAndListsOnlyTheOwnCharacter) {
  const CapturedLog log;
  const Ptr<ServerData_PvPSquad> mine = AloneWithStandIns();
  // The waiting room's start, which this raid skips, as the room host would have told the server of it.
  OnServer([](Server::Call& call) { Server::RaidStarts::Record(call, {Me()->UniqueID()}, kRaid, kStage); });
  GameManager::Instance()->GameModeChange_Raid(kRaid, kStage, true, mine, nullptr);
  AwaitRaid();

  const auto& party = GameController::Sets().SquadList();
  ASSERT_EQ(party.size(), 3u);
  EXPECT_EQ(party.at(0)->pcActor, Player());
  EXPECT_FALSE(Player()->IsRaidDummyPlayer());
  EXPECT_TRUE(party.at(1)->pcActor->IsRaidDummyPlayer());
  EXPECT_TRUE(party.at(2)->pcActor->IsRaidDummyPlayer());
  EXPECT_TRUE(PhotonObjectManager::Instance()->IsSyncDone());

  // Read after the start, so that the comparison below covers what the win pays.
  const int64_t silver = Me()->GetMoney(eMoneyType::DEFAULT);
  EventManager::RuleTrigger.onGameVictory(eInGameResult::win, true);
  ASSERT_TRUE(PlayUntil([] { return QvUIManager::IsOpened<UIPopup_GameResult_Victory>(); }));
  // The room has been left by the time the result screen opens, not only on the way to the lobby.
  EXPECT_FALSE(RoomClient::Current().IsConnected());
  const Ptr<GameRuleParameter_Lobby> lobby = ReachLobby();
  ASSERT_TRUE(lobby);
  EXPECT_EQ(lobby->showUIPopup, "UIPopup_Challenge_Raid");
  EXPECT_EQ(lobby->showUIPopupParam, kRaid);
  ASSERT_TRUE(RaidState());
  EXPECT_EQ(RaidState()->rewardCount, 1);
  EXPECT_TRUE(RaidState()->clearStage.at(0));
  EXPECT_GT(Me()->GetMoney(eMoneyType::DEFAULT), silver);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
  ExpectSameAsFreshLogin();
}

TEST_F(RaidRuleTest, WhenTheStopwatchRunsOutNoContinueIsOfferedAndTheFailureIsReportedAndTheRoomLeft) {
  LaunchWithStopwatch(2);
  bool offered = false;
  // The predicate also looks for an offer on each poll, because one that opened and closed again
  // before the defeat screen would escape a check made afterwards.
  ASSERT_TRUE(PlayUntil(
      [&] {
        offered = offered || QvUIManager::IsOpened<UIPopup_Notice>();
        return QvUIManager::IsOpened<UIPopup_GameResult_Defeat>();
      },
      10));
  EXPECT_FALSE(offered) << "a continue would buy a raid without a clock";
  EXPECT_FALSE(RoomClient::Current().IsConnected());
  const Ptr<GameRuleParameter_Lobby> lobby = ReachLobby();
  ASSERT_TRUE(lobby);
  EXPECT_EQ(lobby->showUIPopup, "UIPopup_Challenge_Raid");
  ASSERT_TRUE(RaidState());
  // The loss still leaves a record of the raid, but with no reward counted and no stage cleared.
  EXPECT_EQ(RaidState()->rewardCount, 0);
  EXPECT_FALSE(RaidState()->clearStage.at(0));
}

// The counterpart of the test above: 600 seconds is far longer than the waits here, so the clock
// cannot cause the defeat and the offer has to come.
TEST_F(RaidRuleTest, ALossWhileTheStopwatchRunsOffersTheContinue) {
  LaunchWithStopwatch(600);
  EventManager::RuleTrigger.onGameVictory(eInGameResult::lose, true);
  ASSERT_TRUE(PlayUntil([] { return QvUIManager::IsOpened<UIPopup_Notice>(); }, 10)) << "no continue offered";
  Click("UIPopup_Notice/Decline");
  ASSERT_TRUE(PlayUntil([] { return QvUIManager::IsOpened<UIPopup_GameResult_Defeat>(); }, 10));
  ASSERT_TRUE(ReachLobby());
}

}  // namespace
