/*
 * Checks how clients in one room agree on object ids, random seeds, the start of the battle, the
 * timer and the stopwatch. Two peers, host and guest, each have their own line, client and
 * manager, and meet in one hub inside the process. The host creates the room and is its master,
 * and each peer publishes its stage before the battle can start. Nothing travels unless Run
 * services the clients, so the tests change something, call Run and then look at the other side.
 * Some tests let the game's own client join as a third player, who becomes master when the peers
 * leave.
 */
#include "base/Clock.h"
#include "battle/actors/EventManager.h"
#include "battle/modes/RuleManager.h"
#include "battle/modes/raid/NetworkPlayerManager.h"
#include "battle/world/GameLevel.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "services/rooms/NetworkView.h"
#include "services/rooms/RoomClient.h"
#include "services/rooms/RoomHub.h"
#include "support/base/CapturedLog.h"
#include "support/framework/FrameworkTest.h"

namespace {

// The least that a rule must answer for the game to take the battle as a raid played over the
// network.
class SharedBattleRule : public GameRule {
  COMPONENT(SharedBattleRule, GameRule)
  Ptr<GameRuleSet> RuleSet() const override { return GameRuleSet::DefaultRule(); }
  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::Raid; }
  eDifficulty::e CurrentDifficulty() const override { return eDifficulty::Normal; }
  bool IsNuclearMode() const override { return false; }
  bool IsNetworkPlay() const override { return true; }
  std::vector<std::string> ActivatedRuleBuffs() const override { return {}; }
};
DEFINE_COMPONENT(SharedBattleRule)

/// One player's client, with a stage of one gate and one seed.
struct Peer {
  explicit Peer(const Ptr<RoomHub>& hub) : line(New<InProcessRoomTransport>(hub)), client(line) {}

  // Both peers register the same gate and the same seed under the same names, so that the ids and
  // the seed of one can be applied to the other.
  void BuildStage() {
    manager->SetClient(client);
    manager->Init();
    gate = manager->AddGameObject(SceneObject::Create("Gate"), "Gate", false);
    manager->AddRandomSeed(seed, "Ambush");
  }
  void Publish() {
    // Counts the calls instead of setting a flag, so that a second start would be noticed.
    manager->SyncObjects([this] { ++starts; });
  }

  // `line` has to stay above `client`, because members are built in this order and the client is
  // constructed from the line.
  Ptr<InProcessRoomTransport> line;
  RoomClient client;
  Ref<PhotonObjectManager> manager = SceneObject::Create("Sync")->AddComponent<PhotonObjectManager>();
  Ref<NetworkView> gate;
  Ptr<RandomSeed> seed = New<RandomSeed>();
  int starts = 0;
};

class RoomSyncTest : public FrameworkTest {
 protected:
  RoomSyncTest() {
    // The time ends in 321 milliseconds, and the first test expects exactly 321 as the seed that
    // the master hands out.
    Clock::Set(DateTime::FromUnixMilliseconds(1'700'000'000'321));
    RuleManager::Instance()->SetCurrentGameRule(SceneObject::Create("Rule")->AddComponent<SharedBattleRule>());
    host.client.LocalPlayer()->userId = "host";
    guest.client.LocalPlayer()->userId = "guest";
    host.client.Connect();
    guest.client.Connect();
    Run(0.1f);
    // A player who drops out keeps the place for 60 seconds, which the test of a lost connection
    // relies on.
    host.client.CreateRoom("Raid", {.maxPlayers = 3, .playerTtlMillis = 60000});
    guest.client.JoinRoom("Raid");
    Run(0.1f);
    for (const auto& [number, player] : host.client.CurrentRoom()->players) NetworkPlayerManager::SetPlayer(player);
    host.BuildStage();
    guest.BuildStage();
  }
  // The list of players is static, so it is emptied here for the next test.
  ~RoomSyncTest() override { NetworkPlayerManager::Init(); }

  void Run(float seconds) {
    for (float time = 0; time < seconds; time += kFrame) {
      host.client.Service();
      guest.client.Service();
      // The game's own client is serviced only when a test has connected it.
      if (RoomClient::IsCurrentConnected()) RoomClient::Current().Service();
      Step();
    }
  }
  void StartBattle() {
    host.Publish();
    guest.Publish();
    Run(0.1f);
  }

  /// The game's own room line, as a third player in the room.
  RoomClient& JoinAsThird() {
    RoomClient& me = RoomClient::Current();
    me.LocalPlayer()->userId = "me";
    me.Connect();
    Run(0.1f);
    me.JoinRoom("Raid");
    Run(0.1f);
    EXPECT_TRUE(me.InRoom());
    return me;
  }
  void LeaveMeAlone() {
    // The peers leave for good rather than as inactive players, so mastership passes to the third
    // one.
    host.client.LeaveRoom(false);
    guest.client.LeaveRoom(false);
    Run(0.1f);
  }

  // The game's own line to rooms meets the peers there, should a test join it.
  Ptr<RoomHub> hub = [] {
    const auto made = New<RoomHub>();
    RoomClient::UseHub(made);
    return made;
  }();
  Peer host{hub}, guest{hub};
};

TEST_F(RoomSyncTest, BothStartOnceWithTheMastersIdsAndSeedEvenInTheLastSecond) {
  const CapturedLog log;
  host.Publish();
  // The host waits alone for 19.6 seconds. It may neither start nor give up, and the guest's seed
  // stays at -1, its unset value.
  Run(19.6f);
  EXPECT_EQ(host.starts, 0);
  EXPECT_EQ(guest.seed->seed, -1);

  guest.Publish();
  // Four more seconds carry the test past the moment when waiting would have ended, so a late
  // second start or a dropped room would show.
  Run(4);
  EXPECT_EQ(host.starts, 1);
  EXPECT_EQ(guest.starts, 1);
  EXPECT_EQ(guest.seed->seed, 321);
  EXPECT_GT(guest.gate->ViewId(), 0);
  EXPECT_EQ(guest.gate->ViewId(), host.gate->ViewId());
  EXPECT_TRUE(guest.gate->IsEnabled());
  EXPECT_EQ(guest.manager->FindPhotonObjectActor(1)->name, "Gate");
  EXPECT_TRUE(host.client.InRoom());
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(RoomSyncTest, AListThatDoesNotFitIsRefused) {
  const CapturedLog log;
  host.Publish();
  // The faults range from a value that is no list, through lists that are too short, to one of
  // full length with a text where the other entries have a number.
  const RoomValue lists[] = {
      "no list",
      RoomValues{3, 1},
      RoomValues{2, 1, -1, -1, "Sync"},
      RoomValues{2, 1, -1, 7, "Sync", -1, "id", "Gate", -1, -1, "Ambush"},
  };
  for (const RoomValue& list : lists) {
    guest.client.SetLocalProperties({{"vi", list}});
    // Each list is delivered before the next one overwrites the same property, so each produces
    // its own error.
    Run(0.1f);
  }
  EXPECT_EQ(log.Errors().size(), std::size(lists));
  EXPECT_EQ(host.starts, 0);
}

TEST_F(RoomSyncTest, WhenTheMasterLeavesEarlyTheOtherHandsOutIdsAndStarts) {
  guest.Publish();
  Run(0.1f);
  // The host has registered its stage but never published it, so the guest has to take over the
  // master's part in full.
  host.manager->Disconnect();
  Run(2.5f);
  EXPECT_EQ(guest.starts, 1);
  EXPECT_GT(guest.gate->ViewId(), 0);
}

TEST_F(RoomSyncTest, LateIdsAreTakenFromTheMasterOnlyAndChecked) {
  // Each entry pairs an object's index with its id. The indices 99 and -1 are out of range and
  // "junk" is no pair, so only {1, 77} applies, index 1 being the gate. Bad entries must not keep
  // the good one from being used.
  const RoomValues late{RoomValues{99, 5}, RoomValues{-1, 5}, RoomValue("junk"), RoomValues{1, 77}};
  guest.client.SetLocalProperties({{"lp", late}});
  Run(0.1f);
  EXPECT_EQ(guest.gate->ViewId(), 0);
  host.client.SetLocalProperties({{"lp", late}});
  Run(0.1f);
  EXPECT_EQ(guest.gate->ViewId(), 77);
}

TEST_F(RoomSyncTest, OnlyTheMasterSetsTheTimerLessItsTransitTime) {
  StartBattle();
  host.manager->SyncInGameTimer(90);
  // The guest is not the master, so the host has to ignore this timer value and stay at 0.
  guest.manager->GetComponent<NetworkView>()->Call("RPC_SyncInGameTimer", RpcTarget::Others, {1.0f});
  guest.manager->GetComponent<NetworkView>()->Call("CallDeathEventRpc", RpcTarget::All, {42});
  // The clock moves on while the host's message is still under way. The guest takes that quarter
  // of a second off: 90 - 0.25 is 89.75.
  Clock::Advance(TimeSpan::FromSeconds(0.25));
  Run(0.1f);
  EXPECT_NEAR(guest.manager->InGameSyncTime(), 89.75f, 0.01f);
  EXPECT_EQ(host.manager->InGameSyncTime(), 0);
  // The call goes to all, but only the master keeps the record of deaths.
  EXPECT_TRUE(host.manager->IsAlreadyDead(42));
  EXPECT_FALSE(guest.manager->IsAlreadyDead(42));
}

TEST_F(RoomSyncTest, WhoTakesOverAsMasterGoesOnWithTheStopwatchFromWhereItStood) {
  RoomClient& me = JoinAsThird();
  ASSERT_FALSE(me.IsMasterClient());

  const auto level = New<GameLevel>();
  int ends = 0;
  EventManager::GameLevelTrigger.onEndLevelStopWatch.Add(level.Get(), [&ends] { ++ends; });
  level->SetStartStopWatch(240);
  const auto count = [&level](int seconds) {
    // Whole seconds are fed to the level directly, so its clock runs apart from the frames that
    // Run steps.
    for (int second = 0; second < seconds; ++second) level->Update(1);
  };
  // A guest's clock that runs out decides nothing: the master's does.
  count(100);
  EXPECT_FLOAT_EQ(level->LevelStopWatchTime(), 140);
  EXPECT_EQ(ends, 0);

  LeaveMeAlone();
  ASSERT_TRUE(me.IsMasterClient());
  // Of the 140 seconds left, 139 pass without an end. The next one ends it, so taking over neither
  // restarts nor shortens the watch.
  count(139);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(level->LevelStopWatchRunning());
  count(1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(level->LevelStopWatchRanOut());
}

TEST_F(RoomSyncTest, AGuestWhoseClockRanOutBeforeItTookOverEndsItAtOnce) {
  JoinAsThird();

  const auto level = New<GameLevel>();
  int ends = 0;
  EventManager::GameLevelTrigger.onEndLevelStopWatch.Add(level.Get(), [&ends] { ++ends; });
  level->SetStartStopWatch(2);
  // Three seconds pass on a watch of two. As a guest the level goes beyond the end but still
  // reports the watch as running, since the end is the master's to decide.
  for (int frame = 0; frame < 3; ++frame) level->Update(1);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(level->LevelStopWatchRunning());

  LeaveMeAlone();
  // A single frame as master is enough, because the time had already run out.
  level->Update(kFrame);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(level->LevelStopWatchRunning());
}

TEST_F(RoomSyncTest, ATriggerCallPassesOnceHoweverHighItsIndex) {
  // Calls are told apart by the first number and the index together: 2 and 20 each accept the same
  // index once. The high values show that no fixed number of indices limits this, and a negative
  // index is refused.
  for (const int index : {0, 1024, 50000}) {
    EXPECT_TRUE(host.manager->CheckRpcCallIndexDuplication(2, index));
    EXPECT_FALSE(host.manager->CheckRpcCallIndexDuplication(2, index));
    EXPECT_TRUE(host.manager->CheckRpcCallIndexDuplication(20, index));
  }
  EXPECT_FALSE(host.manager->CheckRpcCallIndexDuplication(2, -1));
}

TEST_F(RoomSyncTest, ALostConnectionRejoinsTheRoom) {
  StartBattle();
  guest.line->Close();
  Run(1);
  EXPECT_TRUE(guest.client.InRoom());
  // The guest joined second and so is player 2. It returns to its old place instead of entering as
  // a new player.
  EXPECT_FALSE(host.client.FindPlayer(2)->isInactive);
  // Rejoining must not start the battle a second time.
  EXPECT_EQ(guest.starts, 1);
}

}  // namespace
