// The raid's waiting room against other players' clients on one room hub: who may start the raid, when dummies fill
// the party, and what a peer's published record may carry.

#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/JsonMapping.h"
#include "battle/modes/raid/NetworkPlayerManager.h"
#include "battle/modes/raid/RaidRoom.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/records/ContentRecords.h"
#include "player/records/RankingRecords.h"
#include "server/core/Call.h"
#include "server/player/Player.h"
#include "server/storage/Accounts.h"
#include "services/rooms/RoomHub.h"
#include "startup/OptionManager.h"
#include "startup/OptionState.h"
#include "support/game/WidgetTest.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/raid/UIPopup_RaidInviteNotice.h"
#include "ui/screens/raid/UIPopup_RaidWaitingRoom.h"
#include "ui/screens/raid/UIpopup_RoomCodeJoin.h"
#include "ui/widgets/raid/UIElement_RaidInvite.h"
#include "ui/widgets/raid/UIElement_SquadView_Raid.h"

namespace {

constexpr const char* kRaid = "RAID_NORMAL";
constexpr const char* kStage = "RAID_STAGE_01";

// The characters differ only in their ids, which run from 100 upward: three of them get 100, 101
// and 102. A test that cuts a squad short can thus tell which ones were kept.
Ptr<ServerData_PvPSquad> SquadOf(int characters, const std::string& tid = "PC_001_Ivan") {
  const auto squad = New<ServerData_PvPSquad>();
  for (int i = 0; i < characters; ++i) {
    const auto character = ServerData_Actor::Create(tid, 10, 1);
    character->uniqueID = 100 + i;
    squad->characters.push_back(character);
  }
  return squad;
}

// The uid serves as the nickname too. Without the last argument the record carries no dummy squad
// at all, which is not the same as an empty one.
RoomValue RecordOf(const std::string& uid, Ptr<ServerData_PvPSquad> squad, Ptr<ServerData_PvPSquad> dummies = {}) {
  const auto data = New<NetworkPlayerData>();
  data->uid = uid;
  data->nickname = uid;
  data->squad = std::move(squad);
  data->dummySquad = std::move(dummies);
  return NetworkPlayerData::ToRoomValue(data);
}

/// Another player's game, reduced to what it publishes and raises.
struct Peer {
  // Version, name and properties are set before Connect, so the player is complete when others
  // first see it. The version has to suit the kind of room: tests use RandomMatchVersion for
  // random matching and CustomVersion for rooms joined by code.
  Peer(const Ptr<RoomHub>& hub, const std::string& name, std::string version)
      : client(New<InProcessRoomTransport>(hub)) {
    client.appVersion = std::move(version);
    client.LocalPlayer()->nickname = client.LocalPlayer()->userId = name;
    client.SetLocalProperties({{"ud", RecordOf(name, SquadOf(1))}, {"rd", false}, {"ri", RoomValues{kRaid, kStage}}});
    // The handler holds the address of this peer, so a Peer must not move once it is built. Each
    // start event is kept in order, which lets a test notice a second one; a first value that is
    // not a bool counts as false.
    client.onEvent.Add(&client, [this](uint8_t code, const RoomValues& values, const RoomMessageInfo&) {
      if (code == 0 && !values.empty()) starts.push_back(values[0].Or(false));
    });
    client.Connect();
  }
  RoomClient client;
  std::vector<bool> starts;
};

class RaidRoomTest : public WidgetTest {
 protected:
  // The hub must be in place before a popup is opened, since the game's own client then has to
  // meet the peers on it.
  RaidRoomTest() {
    RoomClient::UseHub(hub);
    stage = GameTable_Stage::Instance()->FindRaidSubStage(kStage);
  }
  // The player manager is used through static calls and outlives the fixture, so it is initialised
  // again for whatever test follows.
  ~RaidRoomTest() override { NetworkPlayerManager::Init(); }

  Peer& AddPeer(const std::string& name, const std::string& version) { return peers.emplace_back(hub, name, version); }
  /// Runs frames, with every peer serviced, until the condition holds.
  bool Until(const std::function<bool()>& condition, float limit = 10) {
    // Peers do nothing by themselves: their clients send and receive only when serviced here,
    // before each look at the condition. A plain Step would move the game on and leave them
    // standing. The result is false when the limit passes first.
    return StepUntil(
        [&] {
          for (Peer& peer : peers) peer.client.Service();
          return condition();
        },
        limit);
  }
  void Run(float seconds) {
    // The condition never holds, so the whole time passes. Use this to show that something does
    // not happen, and Until for what should.
    Until([] { return false; }, seconds);
  }
  Ref<UIPopup_RaidWaitingRoom> Open(eRaidRoomType::e type) {
    const auto room = Qv::QvUIManager::OpenPopup<UIPopup_RaidWaitingRoom>();
    // The popup is not usable right after Init, because joining takes frames. Callers get it back
    // with the room joined, or with a failure already recorded, as the expectation does not stop
    // the test.
    room->Init(kRaid, stage, type, eGameRuleType::Raid);
    EXPECT_TRUE(Until([&] { return room->RoomJoinSuccess(); }));
    return room;
  }
  Ref<UIElement_SquadView_Raid> PartyOf(const Ref<UIPopup_RaidWaitingRoom>& room) {
    return room->Object()->GetComponentInChildren<UIElement_SquadView_Raid>();
  }

  Ptr<RoomHub> hub = New<RoomHub>();
  // A deque keeps its elements where they are when more are added at the end. The references
  // returned by AddPeer and the peers' own event handlers depend on that; a vector would break
  // both.
  std::deque<Peer> peers;
  Ptr<SubStageTableData> stage;
};

TEST_F(RaidRoomTest, OnlyTheMastersStartEventStartsAGuestWhoseOwnTimersLag) {
  // The peer's room is there first, so the game's random matching joins it as a guest.
  Peer& master = AddPeer("master", RaidRoom::RandomMatchVersion(kRaid, kStage));
  ASSERT_TRUE(Until([&] { return master.client.GetState() == RoomClient::State::Connected; }));
  master.client.CreateRoom(RaidRoom::NewRandomMatchName(), RaidRoom::Options(true));
  ASSERT_TRUE(Until([&] { return master.client.InRoom(); }));
  const auto room = Open(eRaidRoomType::RandomMatching);
  ASSERT_FALSE(room->Raid()->IsMaster());

  Peer& stranger = AddPeer("stranger", RaidRoom::RandomMatchVersion(kRaid, kStage));
  ASSERT_TRUE(Until([&] { return stranger.client.GetState() == RoomClient::State::Connected; }));
  stranger.client.JoinRandomRoom();
  // The player count is the game's own view. Waiting for three makes sure it knows the stranger
  // before the event comes, so the event is turned down for its sender and not for being from
  // someone unknown.
  ASSERT_TRUE(Until([&] { return stranger.client.InRoom() && NetworkPlayerManager::GetPlayerCount() == 3; }));
  // This is the very event the master raises further down, with the same value and receivers; only
  // the sender differs.
  stranger.client.RaiseEvent(eRaiseEvent::RAID_LOBBY_START_SYNC, {true}, RoomReceivers::All);
  // Half a second gives the event time to arrive. Checked at once, the expectation would hold even
  // if the event were obeyed.
  Run(0.5f);
  EXPECT_FALSE(room->IsStarted());

  master.client.RaiseEvent(eRaiseEvent::RAID_LOBBY_START_SYNC, {true}, RoomReceivers::All);
  ASSERT_TRUE(Until([&] { return room->IsStarted(); }));
  // Readiness is settled once the raid is under way.
  room->OnClickReady();
  Run(0.2f);
  EXPECT_FALSE(room->Raid()->IsReady());
  EXPECT_TRUE(master.client.InRoom());
}

TEST_F(RaidRoomTest, TheMasterFillsTheLastPlaceWithOneDummyAndStartsWhenAllAreReady) {
  const auto room = Open(eRaidRoomType::CreateRoom);
  ASSERT_TRUE(room->Raid()->IsMaster());
  const std::string code = room->RoomCode();
  EXPECT_TRUE(UIpopup_RoomCodeJoin::CheckRoomCodeFormat(code)) << code;

  // Alone in a room of one's own, the waiting phase does not end by time.
  Run(UIPopup_RaidWaitingRoom::RAID_WAITINGTIME_DUMMY + 1);
  EXPECT_FALSE(room->IsWaitFinish());
  EXPECT_EQ(room->Raid()->GetMyDummySquad(), nullptr);

  Peer& guest = AddPeer("guest", RaidRoom::CustomVersion());
  ASSERT_TRUE(Until([&] { return guest.client.GetState() == RoomClient::State::Connected; }));
  guest.client.JoinRoom(RaidRoom::NameOfCode(code));
  ASSERT_TRUE(Until([&] { return NetworkPlayerManager::GetPlayerCount() == 2; }));
  // The guest is ready from here on, so later only the master's own readiness holds the start
  // back.
  guest.client.SetLocalProperties({{"rd", true}});
  // The time alone in the room did not count, though it was longer than the limit: the waiting
  // starts anew with the guest. The dummy is still missing one second before the limit and must
  // appear within the two seconds allowed next.
  Run(UIPopup_RaidWaitingRoom::RAID_WAITINGTIME_DUMMY - 1);
  EXPECT_EQ(room->Raid()->GetMyDummySquad(), nullptr);

  ASSERT_TRUE(Until([&] { return room->Raid()->GetMyDummySquad() != nullptr; }, 2));
  const Ptr<ServerData_PvPSquad> dummies = room->Raid()->GetMyDummySquad();
  // A party has three places, and two players leave one for a dummy.
  ASSERT_EQ(dummies->characters.size(), 1u);
  EXPECT_EQ(std::string(dummies->characters[0]->charTid), "PC_001_Ivan");
  // The room's creator is actor 1 and the guest actor 2, so the two other places read 2 and then
  // the dummy. The dummy fills the place for the eye but does not make the party full of real
  // players.
  EXPECT_TRUE(Until([&] { return PartyOf(room)->PartyOrder() == std::array{2, UIElement_SquadView_Raid::kDummy}; }, 1));
  EXPECT_FALSE(PartyOf(room)->CheckRealPlayerFull());
  // The guest hears of the dummy with the master's record, and a created room stays closed to strangers.
  ASSERT_TRUE(Until([&] {
    // The master, its property or the dummy in it may not have reached the guest yet. Each gap
    // just answers false, so that the question is asked again in the next frame.
    const Ptr<RoomPlayer> master = guest.client.MasterClient();
    if (!master || !master->properties.contains("ud")) return false;
    const RoomCustomValue* record = master->properties.at("ud").Find<RoomCustomValue>();
    return record && NetworkPlayerData::DeserializeMethod(record->payload)->dummySquad != nullptr;
  }));
  EXPECT_FALSE(room->IsStarted());

  room->OnClickReady();
  ASSERT_TRUE(Until([&] { return room->IsStarted(); }, 2));
  ASSERT_TRUE(Until([&] { return !guest.starts.empty(); }, 2));
  // Exactly one start event with true is expected; a repeated one would make this list longer.
  EXPECT_THAT(guest.starts, testing::ElementsAre(true));
}

TEST_F(RaidRoomTest, AThirdPlayerTakesTheOtherPlaceInActorOrderAndDummiesGiveWay) {
  const auto room = Open(eRaidRoomType::CreateRoom);
  for (const char* name : {"second", "third"}) {
    Peer& peer = AddPeer(name, RaidRoom::CustomVersion());
    ASSERT_TRUE(Until([&] { return peer.client.GetState() == RoomClient::State::Connected; }));
    peer.client.JoinRoom(RaidRoom::NameOfCode(room->RoomCode()));
    // Each peer is in the room before the next one asks, which settles the actor numbers: "second"
    // gets 2 and "third" gets 3.
    ASSERT_TRUE(Until([&] { return peer.client.InRoom(); }));
  }
  ASSERT_TRUE(Until([&] { return PartyOf(room)->CheckRealPlayerFull(); }));
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(PartyOf(room)->PartyOrder(), (std::array{2, 3}));
  // A full party ends the waiting phase at once, with no dummy.
  ASSERT_TRUE(Until([&] { return room->IsWaitFinish(); }, 1));
  Run(1);
  EXPECT_EQ(room->Raid()->GetMyDummySquad(), nullptr);
}

TEST_F(RaidRoomTest, ALonePlayerInARandomRoomGetsTwoDummiesAndStartsThirtyOneSecondsLater) {
  const auto room = Open(eRaidRoomType::RandomMatching);
  ASSERT_TRUE(room->Raid()->IsMaster());
  // Unlike a room of one's own, a random room runs its waiting time with a single player in it.
  // The check stands one second before the limit, and the dummies have to come within the two
  // seconds after it.
  Run(UIPopup_RaidWaitingRoom::RAID_WAITINGTIME_DUMMY - 1);
  EXPECT_EQ(room->Raid()->GetMyDummySquad(), nullptr);
  ASSERT_TRUE(Until([&] { return PartyOf(room)->PartyOrder() == std::array{0, 0}; }, 2));
  ASSERT_EQ(room->Raid()->GetMyDummySquad()->characters.size(), 2u);
  EXPECT_EQ(std::string(room->Raid()->GetMyDummySquad()->characters[1]->charTid), "PC_019_Jessica");
  // The room is closed to random matching from then on.
  Peer& late = AddPeer("late", RaidRoom::RandomMatchVersion(kRaid, kStage));
  ASSERT_TRUE(Until([&] { return late.client.GetState() == RoomClient::State::Connected; }));
  int refusals = 0;
  late.client.onJoinRandomFailed.Add(&late.client, [&](int, const std::string&) { ++refusals; });
  late.client.JoinRandomRoom();
  ASSERT_TRUE(Until([&] { return refusals == 1; }, 2));

  // The frames spent on the late peer already count toward the forced start. Stopping two seconds
  // short leaves room for them, and the three seconds that follow reach past the limit.
  Run(UIPopup_RaidWaitingRoom::RAID_FORCE_START - 2);
  EXPECT_FALSE(room->IsStarted());
  EXPECT_TRUE(Until([&] { return room->IsStarted(); }, 3));
}

TEST_F(RaidRoomTest, ADummyGivesWayToAPlayerWhoComesAfterTheWaitingPhase) {
  const auto room = Open(eRaidRoomType::CreateRoom);
  // An ASSERT inside this lambda leaves only the lambda, so the test itself goes on after a failed
  // join, with the failure recorded.
  const auto join = [&](const char* name) {
    Peer& peer = AddPeer(name, RaidRoom::CustomVersion());
    ASSERT_TRUE(Until([&] { return peer.client.GetState() == RoomClient::State::Connected; }));
    peer.client.JoinRoom(RaidRoom::NameOfCode(room->RoomCode()));
    ASSERT_TRUE(Until([&] { return peer.client.InRoom(); }));
  };
  join("second");
  // The limit lies two seconds past the waiting time, because the dummy comes only when that time
  // has run out with a place still free.
  ASSERT_TRUE(Until([&] { return PartyOf(room)->PartyOrder()[1] == UIElement_SquadView_Raid::kDummy; },
                    UIPopup_RaidWaitingRoom::RAID_WAITINGTIME_DUMMY + 2));
  // Nobody is ready: the dummy counts as ready while it is there.
  EXPECT_EQ(room->ReadyCount(), -1);

  join("third");
  ASSERT_TRUE(Until([&] { return PartyOf(room)->PartyOrder() == std::array{2, 3}; }));
  EXPECT_EQ(room->ReadyCount(), -3);
  EXPECT_EQ(PartyOf(room)->prevPartyCount(), 3);
}

TEST_F(RaidRoomTest, OnlyTheMastersDummiesCountAndANewcomerBringsNone) {
  const auto room = Open(eRaidRoomType::CreateRoom);
  Peer& guest = AddPeer("guest", RaidRoom::CustomVersion());
  // The guest claims two dummies of its own, enough to fill the party. The record is replaced
  // before the guest joins, so the game meets it with the newcomer.
  guest.client.SetLocalProperties({{"ud", RecordOf("guest", SquadOf(1), SquadOf(2))}});
  ASSERT_TRUE(Until([&] { return guest.client.GetState() == RoomClient::State::Connected; }));
  guest.client.JoinRoom(RaidRoom::NameOfCode(room->RoomCode()));
  ASSERT_TRUE(Until([&] { return PartyOf(room)->PartyOrder()[0] == 2; }));
  const Ptr<RoomPlayer> seen = RoomClient::Current().FindPlayer(2);
  ASSERT_TRUE(seen);
  // The guest's dummies are gone from the record as the game reads it, and not merely left out of
  // the view. The second place therefore stays empty.
  EXPECT_EQ(NetworkPlayerManager::GetProperty<Ptr<NetworkPlayerData>>(CustomProp::USER_DATA, seen)->dummySquad,
            nullptr);
  EXPECT_EQ(PartyOf(room)->PartyOrder()[1], UIElement_SquadView_Raid::kEmpty);
}

class RaidCodeJoin : public RaidRoomTest {
 protected:
  /// A room of that code whose master has not yet told its raid and level.
  Peer& HostWithoutRoomInfo(const std::string& code) {
    Peer& host = AddPeer("host", RaidRoom::CustomVersion());
    // The empty value replaces the raid and stage that the Peer constructor has set. A test
    // publishes them itself when the joining player should learn of them.
    host.client.SetLocalProperties({{"ri", RoomValue()}});
    EXPECT_TRUE(Until([&] { return host.client.GetState() == RoomClient::State::Connected; }));
    host.client.CreateRoom(RaidRoom::NameOfCode(code), RaidRoom::Options(false));
    EXPECT_TRUE(Until([&] { return host.client.InRoom(); }));
    return host;
  }
  // Success and failure are counted separately, so a test can tell an answer still to come, where
  // both are 0, from an answer given twice.
  void Join(const std::string& code) {
    const Ref<SceneObject> toast = SceneObject::Create("Toast");
    RaidLobbyRealtimeNetwork::CodeJoin(toast, code, false, {}, {}, {toast.Get(), [this] { ++successes; }},
                                       {toast.Get(), [this] { ++failures; }});
  }
  int successes = 0, failures = 0;
};

TEST_F(RaidCodeJoin, WaitsForTheMastersRaidAndRefusesALevelAboveTheAccount) {
  Peer& host = HostWithoutRoomInfo("424242");
  Join("424242");
  // The game is already in the host's room at this point. The second that follows shows that it
  // goes on waiting for the raid there, reporting neither success nor failure.
  ASSERT_TRUE(Until([&] { return NetworkPlayerManager::GetPlayerCount() == 2; }));
  Run(1);
  EXPECT_EQ(successes + failures, 0);

  // The stage is what the join is judged by, and it is higher than the new account may enter. The
  // refusal has to be complete: one failure, a notice, no waiting room, and the connection given
  // up.
  host.client.SetLocalProperties({{"ri", RoomValues{kRaid, "RAID_STAGE_03"}}});
  ASSERT_TRUE(Until([&] { return failures == 1; }, 2));
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(Qv::QvUIManager::IsOpened<UIPopup_Notice>());
  EXPECT_FALSE(Qv::QvUIManager::IsOpened<UIPopup_RaidWaitingRoom>());
  EXPECT_TRUE(Until([&] { return !RoomClient::Current().IsConnected(); }, 1));
}

TEST_F(RaidCodeJoin, OpensTheWaitingRoomOfTheMastersRaid) {
  // The level is raised before the join, since the stage is checked against the account as soon as
  // the master's raid is known. Here the host has published it beforehand, so there is nothing to
  // wait for.
  ReachAccountLevel(8);
  Peer& host = HostWithoutRoomInfo("515151");
  host.client.SetLocalProperties({{"ri", RoomValues{kRaid, kStage}}});
  Join("515151");
  ASSERT_TRUE(Until([&] { return successes == 1; }));
  const auto room = Qv::QvUIManager::GetUIPopup<UIPopup_RaidWaitingRoom>();
  ASSERT_TRUE(room);
  EXPECT_TRUE(room->RoomJoinSuccess());
  EXPECT_EQ(room->RoomCode(), "515151");
  EXPECT_EQ(room->Raid()->StageTid(), kStage);
  // The guest publishes the character it brings, which the host then sees.
  ASSERT_TRUE(Until([&] {
    // The host created the room as actor 1, which makes the joining game actor 2. It may not be in
    // the host's list yet, hence the null check.
    const Ptr<RoomPlayer> guest = host.client.FindPlayer(2);
    return guest && guest->properties.contains("ud");
  }));
  EXPECT_EQ(failures, 0);
}

TEST_F(RaidRoomTest, InvitesActiveStrangersOnceEachAndAgainEveryTwentySeconds) {
  ASSERT_EQ(LogIn("stranger"), eServerResult::OK_Success);
  // The id must be read before the next login, after which Me() is the other account. The first
  // account stays behind as the stranger to be invited.
  const std::string stranger = Me()->UniqueID();
  ASSERT_EQ(LogIn("first guest"), eServerResult::OK_Success);
  const auto room = Open(eRaidRoomType::RandomMatching);
  room->InviteRandomPlayers();
  Settle();
  ASSERT_EQ(room->AlreadyInvited().size(), 1u);
  EXPECT_EQ(std::to_string(room->AlreadyInvited()[0]), stranger);
  // The repetition leaves out whoever was invited already, and reaches whoever has come since.
  int64_t newcomer = 0;
  // The newcomer is made on the server directly. Logging in would change the account the open room
  // belongs to.
  OnServer([&](Server::Call& call) {
    newcomer = Server::Accounts::Create(call.db);
    Server::Accounts::OpenSession(call.db, newcomer);
  });
  Run(UIPopup_RaidWaitingRoom::RAID_WAITINGTIME_INVITERANDOM - 1);
  Settle();
  EXPECT_EQ(room->AlreadyInvited().size(), 1u);
  Run(2);
  Settle();
  // The stranger is listed once although a second round has run, and the newcomer follows in the
  // order of the invitations.
  EXPECT_THAT(room->AlreadyInvited(), testing::ElementsAre(std::stoll(stranger), newcomer));
}

TEST_F(RaidRoomTest, RemovingTheCharacterBroughtTakesOnlyItOutOfTheSavedSquad) {
  int64_t bram = kNoID;
  // The third place and the name are filled so that there is something to lose. Were the squad
  // rebuilt instead of changed in one place, the checks at the end would find Bram or the name
  // gone.
  Arrange([&](Server::Player& player) {
    bram = player.AddCharacter(ServerData_Actor::Create("PC_003_Bram", 1, 0))->uniqueID;
    player.state.squadData[0]->characters[2] = bram;
    player.state.squadData[0]->name = "Night shift";
  });
  const auto room = Open(eRaidRoomType::CreateRoom);
  const Ptr<ServerData_Actor_Client> brought = room->Chosen();
  ASSERT_TRUE(brought);
  // This is a copy of the three places, so it still shows the old squad after the removal below.
  const std::array<Ptr<ServerData_Actor_Client>, 3> before = Me()->GetSquad(0)->actors;
  ASSERT_TRUE(std::ranges::count(before, brought) == 1) << "the head character leads the first squad";

  // Another character than the one brought, and a player who is ready, remove nothing.
  room->OnClickDelete(Me()->GetActorData(bram));
  room->OnClickReady();
  // The right character is named this time, but the player is ready and the removal is refused.
  // The next click on ready takes the readiness back, without which the later removal would be
  // refused as well.
  room->OnClickDelete(brought);
  Settle();
  EXPECT_EQ(room->Chosen(), brought);
  room->OnClickReady();

  room->OnClickDelete(brought);
  Settle();
  EXPECT_FALSE(room->Chosen());
  const Ptr<UserSquadState> saved = Me()->GetSquad(0);
  EXPECT_EQ(saved->name, "Night shift");
  // Place by place, only the character brought has turned to null. The others keep their positions
  // and do not move up.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(saved->actors[i], before[i] == brought ? nullptr : before[i]) << i;
  EXPECT_EQ(saved->actors[2]->uniqueID, bram);
  // The room still knows the character last published, but the player cannot be ready without one.
  EXPECT_EQ(room->Raid()->GetMySquad()->characters[0]->uniqueID, brought->uniqueID);
  room->OnClickReady();
  EXPECT_FALSE(room->Raid()->IsReady());

  // Choosing a character takes two clicks: one to select it and one to confirm the change. Only
  // then are both the choice and the published squad expected to be Bram.
  room->OnClickCharacter(Me()->GetActorData(bram));
  room->OnClickChange();
  EXPECT_EQ(room->Chosen()->uniqueID, bram);
  EXPECT_EQ(room->Raid()->GetMySquad()->characters[0]->uniqueID, bram);
}

TEST_F(RaidRoomTest, TheRewardChoiceIsBlockedExactlyWhenTheServerWouldPayNothing) {
  const int daily = GameTable_EnvVars::GetVarInt(eGameEnvVar::RAID_ADMISSIONCOUNT_DAILY);
  struct Case {
    int taken, bought, tickets;
    bool blocked;
  };
  // A reward is left while fewer are taken than the daily number and the bought ones together, or
  // while there is a ticket. With daily taken and 1 bought, daily is less than daily + 1 and the
  // choice is free; with daily + 1 taken it is blocked, unless tickets remain.
  for (const Case c : {Case{daily - 1, 0, 0, false}, Case{daily, 0, 0, true}, Case{daily, 0, 1, false},
                       Case{daily, 1, 0, false}, Case{daily + 1, 1, 0, true}, Case{daily + 1, 1, 2, false}}) {
    Arrange([&](Server::Player& player) {
      Ptr<ServerData_RaidState> state = player.state.GetRaidState(kRaid);
      // A new account may have no state for this raid yet, so one is added. In later rounds the
      // same state is found again, which is why each of its figures and the ticket count are set
      // anew, zeros included.
      if (!state) state = player.state.raidState.emplace_back(New<ServerData_RaidState>());
      ServerData_RaidState& raid = *state;
      raid.raidTid = kRaid;
      raid.rewardCount = c.taken;
      raid.rewardPlus = c.bought;
      player.state.GetItemState("Ticket_NormalRaid", true)->stackCount = c.tickets;
    });
    // The player's option is switched on for each case, so a toggle that is off can only mean that
    // the choice is blocked.
    OptionManager::State()->m_raidRewardState = true;
    const auto room = Open(eRaidRoomType::CreateRoom);
    const std::string what = Format("{0} taken, {1} bought, {2} tickets", c.taken, c.bought, c.tickets);
    EXPECT_EQ(Part<Toggle>(room, "RewardToggle")->IsOn(), !c.blocked) << what;
    EXPECT_EQ(PartOf(room, "RewardBlock")->IsActiveSelf(), c.blocked) << what;
    // The room is closed and given a second to go away, so that the next case opens one of its own
    // with the new figures.
    room->ClosePopup();
    Run(1);
  }
}

TEST_F(RaidRoomTest, APeersRecordIsHeldToOneCharacterAndTwoDummies) {
  const RoomValue sent = RecordOf("greedy", SquadOf(3), SquadOf(5));
  const Ptr<NetworkPlayerData> read = NetworkPlayerData::DeserializeMethod(sent.Find<RoomCustomValue>()->payload);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->squad->characters.size(), 1u);
  EXPECT_EQ(read->dummySquad->characters.size(), 2u);
  // The first character is the one kept: its id is 100, while the two cut off had 101 and 102.
  EXPECT_EQ(read->squad->characters[0]->uniqueID, 100);
}

class RaidPartyView : public WidgetTest {
 protected:
  // The player whose game this is also counts as the master here, and everyone else does not. With
  // no dummies the squad stays null, as in a record that never had one.
  static NetworkPlayer Member(int actor, bool mine, int dummies = 0) {
    NetworkPlayer player;
    player.data = New<NetworkPlayerData>();
    player.data->nickname = "P" + std::to_string(actor);
    player.data->squad = SquadOf(1);
    if (dummies > 0) player.data->dummySquad = SquadOf(dummies);
    player.state = {.isMine = mine, .isMaster = mine, .isReady = false, .actorNumber = actor};
    return player;
  }

  /// A party view with nobody in the other places.
  Ref<UIElement_SquadView_Raid> EmptyView() {
    // The view gets a frame to start before its other places are cleared, so that the clearing is
    // the last thing to touch them.
    const auto view = Make<UIElement_SquadView_Raid>("Squad/RaidView");
    Step();
    view->ClearOtherPlayerUI();
    return view;
  }

  /// Sets the party's power and lets the slide end there; the same value set again starts nothing.
  void ExpectSettlesAt(const Ref<UIElement_SquadView_Raid>& view, int power, const std::string& shown) {
    view->SetPartyCP(power);
    StepFor(1);
    EXPECT_EQ(Shown(view, "PartyPower"), shown) << power;
    view->SetPartyCP(power);
    Step();
    EXPECT_EQ(Shown(view, "PartyPower"), shown) << power << ", set again";
  }
};

TEST_F(RaidPartyView, PlacesMembersAndDummiesInTheTwoOtherPlaces) {
  using View = UIElement_SquadView_Raid;
  // The updates of a case are applied in the order listed, with the same number of real players
  // each time. That order decides the places: in the last case P3 comes before P2 and gets the
  // first place, and its second update does not move it.
  const struct {
    const char* what;
    std::vector<NetworkPlayer> updates;
    int playerCount;
    std::array<int, 2> order;
    std::vector<std::string> nicknames;
    bool full;
  } cases[] = {
      {"alone with two dummies", {Member(1, true, 2)}, 1, {View::kDummy, View::kDummy}, {"Ally 1", "Ally 2"}, false},
      {"two players and a dummy squad of two",
       {Member(2, false), Member(1, true, 2)},
       2,
       {2, View::kDummy},
       {"P2", "Ally 1"},
       false},
      {"a dummy squad larger than the free places: no dummy takes a member's place",
       {Member(2, false), Member(1, true, 3)},
       2,
       {2, View::kDummy},
       {"P2", "Ally 2"},
       false},
      {"three players, whatever the dummies",
       {Member(1, true, 2), Member(2, false), Member(3, false)},
       3,
       {2, 3},
       {"P2", "P3"},
       true},
      {"a member placed once keeps the place",
       {Member(3, false), Member(2, false), Member(3, false)},
       3,
       {3, 2},
       {"P3", "P2"},
       true},
  };
  for (const auto& test : cases) {
    // Each case needs a new view, because a view remembers who has been given which place.
    const auto view = EmptyView();
    for (const NetworkPlayer& player : test.updates) view->Refresh(player, test.playerCount);
    EXPECT_EQ(view->PartyOrder(), test.order) << test.what;
    EXPECT_EQ(Shown(view, "Other0/Nickname"), test.nicknames[0]) << test.what;
    EXPECT_EQ(Shown(view, "Other1/Nickname"), test.nicknames[1]) << test.what;
    EXPECT_EQ(view->CheckRealPlayerFull(), test.full) << test.what;
  }
}

TEST_F(RaidPartyView, SlidesThePartyPowerOnlyToANewValue) {
  ExpectSettlesAt(EmptyView(), 12345, "Party power : 12,345");
}

TEST_F(RaidPartyView, ASlideUnderWayTurnsTowardTheNewValue) {
  const auto view = EmptyView();
  // Back to the settled value before the slide has ended: the line comes back to it too.
  view->SetPartyCP(12345);
  StepFor(0.2f);
  view->SetPartyCP(0);
  StepFor(1);
  EXPECT_EQ(Shown(view, "PartyPower"), "Party power : 0");
  // On to another value halfway: the line ends there, and a later call for it starts nothing.
  view->SetPartyCP(3000);
  StepFor(0.3f);
  ExpectSettlesAt(view, 1000, "Party power : 1,000");
}

TEST_F(RaidPartyView, APeersCharacterOfAKindTheGameDoesNotKnowShowsItOnTheWayIn) {
  const auto view = EmptyView();
  NetworkPlayer stranger = Member(2, false);
  // The id matches no known character. Such a player still takes a place by actor number, but is
  // shown as connecting and without a nickname.
  stranger.data->squad->characters.at(0)->charTid = "PC_999_Nobody";
  NetworkPlayer master = Member(3, false, 2);
  // The dummies brought along include an unknown kind as well. They must neither disturb the view
  // nor push a player out, as both other places belong to players 2 and 3.
  master.data->dummySquad->characters.at(0)->charTid = "PC_999_Nobody";
  view->Refresh(stranger, 2);
  view->Refresh(master, 2);
  Step();
  EXPECT_EQ(view->PartyOrder(), (std::array<int, 2>{2, 3}));
  EXPECT_TRUE(PartOf(view, "Other0/Connecting")->IsActiveSelf());
  EXPECT_EQ(Shown(view, "Other0/Nickname"), "");
  EXPECT_EQ(Shown(view, "Other1/Nickname"), "P3");
  EXPECT_THAT(view->GetRaidSquadState().actors, testing::Contains(nullptr).Times(2));
}

TEST(RaidRoomCode, TellsCodesFromOtherText) {
  // A code is either six digits, or four characters, an underscore and thirteen more. Length goes
  // by characters and not by bytes: the four Korean letters take twelve bytes in UTF-8 and still
  // pass as four, while six of them fail because they are not digits.
  const struct {
    const char* code;
    bool valid;
  } cases[] = {
      {"123456", true},
      {"000123", true},
      {"12345", false},
      {"1234567", false},
      {"12a456", false},
      {"1234_1234567890123", true},
      {"123_1234567890123", false},
      {"1234_123456789012", false},
      {"abcd_abcdefghijklm", true},
      {"가나다라_abcdefghijklm", true},
      {"가나다라마바", false},
      {"가나다_abcdefghijklm", false},
      {"", false},
  };
  for (const auto& [code, valid] : cases) EXPECT_EQ(UIpopup_RoomCodeJoin::CheckRoomCodeFormat(code), valid) << code;
}

class RaidInviteTest : public WidgetTest {};

// The description is JSON with its flags written as the texts "True" and "False", not as JSON
// booleans. Doubled braces in the format stand for single ones. The inviter's name goes in as it
// is, so it must not contain a quote or a backslash.
Ptr<UserMessage> Invitation(bool isFriend, const std::string& inviter) {
  const auto message = New<UserMessage>();
  message->type = "raidinvite";
  message->arg1 = "123456";
  message->desc = Format(R"({{"isFriend":"{0}","content":"RAID_NORMAL","stageTid":"RAID_STAGE_01",)"
                         R"("masterNickname":"{1}","isRandomMatching":"False","roomCode":"123456"}})",
                         isFriend ? "True" : "False", inviter);
  return message;
}

TEST_F(RaidInviteTest, ShowsThreeToastsFriendsFirstAndTheNextWhenOneCloses) {
  const auto stack = Make<UIPopup_RaidInviteNotice>("Widgets/RaidInviteNotice");
  Step();
  // Four invitations meet three places. The friend comes third in the list but is shown first, A
  // and B follow in their own order, and C has to wait.
  stack->CheckRaidInvite(
      {Invitation(false, "A"), Invitation(false, "B"), Invitation(true, "Friend"), Invitation(false, "C")});
  StepFor(1.5f);
  EXPECT_EQ(stack->ShowingCount(), 3);
  EXPECT_EQ(stack->WaitingCount(), 1u);
  const auto shown = [&] {
    std::vector<std::string> inviters;
    // Toasts that are not active are passed over, so the list holds just the inviters on view, in
    // the order of the stack.
    for (const auto& toast : stack->Toasts()) {
      if (toast->Object()->IsActiveSelf()) inviters.push_back(Shown(toast, "Inviter"));
    }
    return inviters;
  };
  EXPECT_THAT(shown(), testing::ElementsAre("Friend", "A", "B"));

  // Left alone, each closes after ten seconds and tells the stack once; the one waiting takes a place.
  StepFor(UIElement_RaidInvite::TIMER - 1.5f + 0.2f);
  StepFor(1.5f);
  EXPECT_EQ(stack->WaitingCount(), 0u);
  EXPECT_THAT(shown(), testing::ElementsAre("C"));
  StepFor(UIElement_RaidInvite::TIMER + 1);
  EXPECT_EQ(stack->ShowingCount(), 0);
}

TEST(RaidInviteDesc, ReadsTheFlagsAsTheWaitingRoomWritesThem) {
  const UserMessageDesc read = UIPopup_RaidInviteNotice::DeserializeUserMessageDesc(Invitation(true, "Ann")->desc);
  EXPECT_TRUE(read.isFriend);
  EXPECT_FALSE(read.isRandomMatching);
  EXPECT_EQ(read.masterNickname, "Ann");
  EXPECT_EQ(read.stageTid, kStage);
  // Text that is not JSON gives a description with its default values instead of an exception, so
  // a damaged message cannot stop the stack.
  const UserMessageDesc broken = UIPopup_RaidInviteNotice::DeserializeUserMessageDesc("{not json");
  EXPECT_FALSE(broken.isFriend);
  EXPECT_EQ(broken.roomCode, "");
}

}  // namespace
