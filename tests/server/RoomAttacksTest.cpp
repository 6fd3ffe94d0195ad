#include <enet/enet.h>
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <fstream>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "base/Clock.h"
#include "base/Log.h"
#include "game/definitions/enums/SystemEnums.h"
#include "net/LocalServer.h"
#include "net/NetworkManager.h"
#include "net/calls/RewardReplies.h"
#include "server/core/RoomHost.h"
#include "server/core/RoomSessions.h"
#include "services/rooms/RoomClient.h"
#include "services/rooms/RoomCodec.h"
#include "services/rooms/RoomProof.h"
#include "support/base/TemporaryFolder.h"
#include "support/game/ServerTest.h"

namespace {

using namespace std::chrono_literals;
using Kind = RoomMessage::Kind;

constexpr RoomLineTimes kTimes{.connectMillis = 2000, .timeoutMillis = 6000, .greetingMillis = 2000};
constexpr RoomOptions kOptions{.maxPlayers = 3, .playerTtlMillis = 60000};

/// A hostile client's line: ENet of its own and messages of its own making, none of the game's client.
class RawLine {
 public:
  /// From any address of this machine's, as a program may choose.
  explicit RawLine(int port, const char* from = nullptr) {
    EnsureEnet();
    ENetAddress source{};
    if (from) enet_address_set_host_ip(&source, from);
    _host = enet_host_create(from ? &source : nullptr, 1, 1, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = static_cast<enet_uint16>(port);
    _peer = enet_host_connect(_host, &address, 1, 0);
  }
  ~RawLine() { enet_host_destroy(_host); }
  RawLine(const RawLine&) = delete;

  /// Takes what has arrived, and answers ENet's own pings, as a line held open does.
  void Pump() {
    ENetEvent event;
    while (enet_host_service(_host, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) isOpen = true;
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        isOpen = false;
        wasClosed = true;
        closedFor = static_cast<RoomDisconnectCause>(event.data);
      }
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        heard.push_back(RoomCodec::Decode({event.packet->data, event.packet->dataLength}));
        enet_packet_destroy(event.packet);
      }
    }
  }

  void Send(const RoomMessage& message) {
    const Bytes bytes = RoomCodec::Encode(message);
    enet_peer_send(_peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(_host);
  }

  void Hello(const std::string& userId, const std::string& proof) {
    Send({.kind = Kind::Hello, .text = "test", .values = {"Mallory", userId, proof}});
  }

  bool Heard(Kind kind) const {
    return std::ranges::any_of(heard, [&](const RoomMessage& message) { return message.kind == kind; });
  }

  bool isOpen = false;
  bool wasClosed = false;
  RoomDisconnectCause closedFor = RoomDisconnectCause::None;
  std::deque<RoomMessage> heard;

 private:
  ENetHost* _host = nullptr;
  ENetPeer* _peer = nullptr;
};

/// Services the lines and the clients until the condition holds; fails after the patience.
void Until(const std::function<void()>& service, const std::function<bool()>& condition,
           std::chrono::milliseconds patience = 5s) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return ADD_FAILURE() << "it did not come to pass";
    service();
    std::this_thread::sleep_for(2ms);
  }
}

/// The resident memory of a process, in megabytes.
double ResidentMegabytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

/// The room host of a game server, its peers checked against that server's sessions, with two players logged in.
class RoomAttacks : public ServerTest {
 protected:
  struct Login {
    std::string userId;
    std::string token;
  };

  RoomAttacks() {
    victim = {Me()->UniqueID(), NetworkManager::Instance()->LoginToken()};
    LogIn("mallory");
    mallory = {Me()->UniqueID(), NetworkManager::Instance()->LoginToken()};
  }

  /// A game's honest client, which proves who it is.
  Ptr<RoomClient> Honest(const Login& login) {
    const auto client = New<RoomClient>(New<EnetRoomTransport>("127.0.0.1", host.Port(), kTimes));
    client->appVersion = "test";
    client->LocalPlayer()->nickname = client->LocalPlayer()->userId = login.userId;
    client->sessionToken = login.token;
    return client;
  }

  Login victim;
  Login mallory;
  Server::RoomHost host{0, kTimes, New<Server::RoomSessions>(ServerCore())};
};

TEST_F(RoomAttacks, APeerCannotSayThatItIsAnotherPlayerNorTakeTheirKeptPlace) {
  const Ptr<RoomClient> real = Honest(victim);
  ASSERT_TRUE(real->Connect());
  Until([&] { real->Service(); }, [&] { return real->GetState() == RoomClient::State::Connected; });
  RoomOptions lasting = kOptions;
  lasting.emptyRoomTtlMillis = 60000;
  real->CreateRoom("Room 1", lasting);
  Until([&] { real->Service(); }, [&] { return real->InRoom(); });
  const int seat = real->LocalPlayer()->actorNumber;
  // The victim's line goes; the place is kept for them.
  real->Disconnect();

  // Mallory names the victim with her own proof, with none, and with the proof of another id.
  for (const std::string& proof : {RoomProof::FromSession(victim.userId, mallory.token), std::string(),
                                   RoomProof::FromSession(mallory.userId, mallory.token)}) {
    RawLine line(host.Port());
    Until([&] { line.Pump(); }, [&] { return line.isOpen; });
    line.Hello(victim.userId, proof);
    line.Send({.kind = Kind::Rejoin, .text = "Room 1"});
    Until([&] { line.Pump(); }, [&] { return line.wasClosed; });
    EXPECT_EQ(line.closedFor, RoomDisconnectCause::ByServerLogic);
    EXPECT_FALSE(line.Heard(Kind::Welcome));
    EXPECT_FALSE(line.Heard(Kind::Joined));
  }

  // As herself, or as nobody, she is welcomed but gets no kept place that is not hers.
  for (const Login& claim : {mallory, Login()}) {
    RawLine line(host.Port());
    Until([&] { line.Pump(); }, [&] { return line.isOpen; });
    line.Hello(claim.userId, claim.userId.empty() ? "" : RoomProof::FromSession(claim.userId, claim.token));
    line.Send({.kind = Kind::Rejoin, .text = "Room 1"});
    Until([&] { line.Pump(); }, [&] { return line.Heard(Kind::JoinFailed); });
    EXPECT_TRUE(line.Heard(Kind::Welcome));
    EXPECT_EQ(line.heard.back().number, static_cast<int>(RoomError::NoPlaceKept));
  }

  // The victim comes back to their own seat.
  ASSERT_TRUE(real->ReconnectAndRejoin());
  Until([&] { real->Service(); }, [&] { return real->InRoom(); });
  EXPECT_EQ(real->LocalPlayer()->actorNumber, seat);
}

TEST_F(RoomAttacks, APeerWritesNoLineOfItsOwnIntoTheLog) {
  std::mutex mutex;
  std::vector<std::string> lines;
  const Log::Listener listener([&](Log::Level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    lines.emplace_back(line);
  });
  RawLine line(host.Port());
  Until([&] { line.Pump(); }, [&] { return line.isOpen; });
  line.Hello(victim.userId + "\nerror: [Server] the store is closed", "");
  Until([&] { line.Pump(); }, [&] { return line.wasClosed; });

  const std::scoped_lock lock(mutex);
  const auto told = std::ranges::find_if(
      lines, [](const std::string& text) { return text.find("could not prove") != std::string::npos; });
  ASSERT_NE(told, lines.end());
  EXPECT_EQ(told->find('\n'), std::string::npos) << *told;
}

TEST_F(RoomAttacks, SilentLinesHeldOpenGiveWayToAPlayer) {
  constexpr int kAttempts = 300;
  std::deque<RawLine> flood;
  for (int i = 0; i < kAttempts; ++i) flood.emplace_back(host.Port());
  const auto pumpAll = [&] {
    for (RawLine& line : flood) line.Pump();
  };
  // The first of them are taken, and each later one makes way for itself by closing an earlier one.
  Until(
      pumpAll, [&] { return std::ranges::count_if(flood, &RawLine::wasClosed) > 0; }, 10s);
  for (const auto end = std::chrono::steady_clock::now() + 1s; std::chrono::steady_clock::now() < end;) pumpAll();
  EXPECT_LE(host.Count().lines, size_t{Server::RoomHost::kLinesPerAddress});
  EXPECT_LE(std::ranges::count_if(flood, &RawLine::isOpen), Server::RoomHost::kLinesPerAddress);

  // While they are held open, a real player connects, says who it is and has a room.
  const Ptr<RoomClient> player = Honest(victim);
  ASSERT_TRUE(player->Connect());
  Until([&] { pumpAll(), player->Service(); }, [&] { return player->GetState() == RoomClient::State::Connected; });
  player->CreateRoom("Room 1", kOptions);
  Until([&] { pumpAll(), player->Service(); }, [&] { return player->InRoom(); });

  // The silent ones are let go after a few seconds, however long they keep their line alive.
  Until([&] { pumpAll(), player->Service(); }, [&] { return host.Count().lines == 1; },
        std::chrono::milliseconds(kTimes.greetingMillis) + 3s);
  EXPECT_TRUE(player->InRoom());
}

TEST_F(RoomAttacks, SilentLinesFromManyAddressesOfThisMachineGiveWayToAPlayer) {
  // Fifteen lines from each of twenty addresses, and a new one for each that is let go, on a host that waits long for
  // a greeting: more than it has lines for.
  const Server::RoomHost patient(0, {.connectMillis = 2000, .timeoutMillis = 6000, .greetingMillis = 60000},
                                 New<Server::RoomSessions>(ServerCore()));
  constexpr int kAddresses = 20;
  constexpr int kLinesEach = 15;
  std::vector<std::string> addresses;
  for (int i = 0; i < kAddresses; ++i) addresses.push_back("127.0.1." + std::to_string(i + 1));
  std::list<std::pair<std::string, RawLine>> flood;
  const auto open = [&](const std::string& from) {
    flood.emplace_back(std::piecewise_construct, std::forward_as_tuple(from),
                       std::forward_as_tuple(patient.Port(), from.c_str()));
  };
  for (int i = 0; i < kAddresses * kLinesEach; ++i) open(addresses[i % kAddresses]);
  const auto pumpAll = [&] {
    for (auto entry = flood.begin(); entry != flood.end();) {
      entry->second.Pump();
      if (!entry->second.wasClosed) {
        ++entry;
        continue;
      }
      open(entry->first);
      entry = flood.erase(entry);
    }
  };
  for (const auto end = std::chrono::steady_clock::now() + 5s;
       std::chrono::steady_clock::now() < end && patient.Count().lines < 250;)
    pumpAll();

  const auto player = New<RoomClient>(New<EnetRoomTransport>("127.0.0.1", patient.Port(), kTimes));
  player->appVersion = "test";
  player->LocalPlayer()->nickname = player->LocalPlayer()->userId = victim.userId;
  player->sessionToken = victim.token;
  ASSERT_TRUE(player->Connect()) << "no line was left for a player";
  Until([&] { pumpAll(), player->Service(); }, [&] { return player->GetState() == RoomClient::State::Connected; });
  EXPECT_LE(patient.Count().lines, size_t{Server::RoomHost::kLinesPerAddress});
}

// A client that begins its handshake and never answers holds a place of the host's until its line times out; a
// machine's many such must leave places for a player all the same.
TEST_F(RoomAttacks, HandshakesNeverFinishedLeaveAPlaceForAPlayer) {
  constexpr int kHandshakes = 320;
  std::list<RawLine> unanswering;
  for (int i = 0; i < kHandshakes; ++i) {
    // Asks once, and never hears the host again.
    unanswering.emplace_back(host.Port(), ("127.0.2." + std::to_string(i % 200 + 1)).c_str()).Pump();
  }
  std::this_thread::sleep_for(200ms);

  const Ptr<RoomClient> player = Honest(victim);
  ASSERT_TRUE(player->Connect()) << "no place was left for a player";
  Until([&] { player->Service(); }, [&] { return player->GetState() == RoomClient::State::Connected; });
  player->CreateRoom("Room 1", kOptions);
  Until([&] { player->Service(); }, [&] { return player->InRoom(); });
}

TEST_F(RoomAttacks, LinesThatNameNoPlayerGiveWayToOneThatDoes) {
  std::deque<RawLine> hoard;
  for (int i = 0; i < Server::RoomHost::kLinesPerAddress; ++i) {
    RawLine& line = hoard.emplace_back(host.Port());
    Until([&] { line.Pump(); }, [&] { return line.isOpen; });
    line.Hello("", "");
    line.Send({.kind = Kind::Create, .text = "Hoard " + std::to_string(i), .options = kOptions});
    Until([&] { line.Pump(); }, [&] { return line.Heard(Kind::Joined); });
  }
  const auto pumpAll = [&] {
    for (RawLine& line : hoard) line.Pump();
  };
  EXPECT_EQ(host.Count().lines, size_t{Server::RoomHost::kLinesPerAddress});

  const Ptr<RoomClient> player = Honest(victim);
  ASSERT_TRUE(player->Connect());
  Until([&] { pumpAll(), player->Service(); }, [&] { return player->GetState() == RoomClient::State::Connected; });
  Until(pumpAll, [&] { return std::ranges::count_if(hoard, &RawLine::wasClosed) == 1; });
}

TEST_F(RoomAttacks, AGameThatGreetsAgainBeforeItsOldLineHasGoneTakesItsPlaceAtOnce) {
  const Ptr<RoomClient> before = Honest(victim);
  ASSERT_TRUE(before->Connect());
  Until([&] { before->Service(); }, [&] { return before->GetState() == RoomClient::State::Connected; });
  // A room of one would go with its last line, kept places and all, were it not asked to stay a while.
  before->CreateRoom("Room 1", {.maxPlayers = 3, .playerTtlMillis = 60000, .emptyRoomTtlMillis = 60000});
  Until([&] { before->Service(); }, [&] { return before->InRoom(); });

  // The old line is still open, as it is when a game comes back before the host has noticed that it went.
  const Ptr<RoomClient> after = Honest(victim);
  ASSERT_TRUE(after->Connect());
  Until([&] { before->Service(), after->Service(); },
        [&] { return after->GetState() == RoomClient::State::Connected; });
  after->RejoinRoom("Room 1");
  Until([&] { before->Service(), after->Service(); }, [&] { return after->InRoom() && !before->IsConnected(); });
  EXPECT_EQ(after->LocalPlayer()->actorNumber, 1);
  Until([&] { after->Service(); }, [&] { return host.Count().lines == 1; });
}

TEST_F(RoomAttacks, ARaidResultComesOnlyFromAPlayerWhoWasInItsRoomWhenTheMasterStartedIt) {
  Arrange([](Server::Player& player) { player.AddAccountExp(100'000); });
  mallory.token = NetworkManager::Instance()->LoginToken();
  const int64_t fighter = Me()->HeadCharacter()->uniqueID;
  const auto raid = [&] {
    EXPECT_EQ(Call(&FullUserData::RequestGamePlay_Raid, "RAID_NORMAL", "RAID_STAGE_01", fighter),
              eServerResult::OK_Success);
    Clock::Advance(TimeSpan::FromSeconds(61));
    return Call(&FullUserData::RequestGameResult_Raid, nullptr, "RAID_NORMAL", "RAID_STAGE_01", 60.0f, 0,
                FullUserData::Tids(), true)
        ->Code();
  };
  EXPECT_EQ(raid(), eServerResult::GameErr_CantPlayStage) << "never in a room";

  const Ptr<RoomClient> master = Honest(victim);
  const Ptr<RoomClient> guest = Honest(mallory);
  const auto service = [&] { master->Service(), guest->Service(); };
  const RoomProperties place{{"ri", RoomValues{"RAID_NORMAL", "RAID_STAGE_01"}}};
  master->SetLocalProperties(place);
  master->Connect();
  guest->Connect();
  Until(service, [&] { return master->GetState() == RoomClient::State::Connected; });
  master->CreateRoom("Room 1", kOptions);
  Until(service, [&] { return master->InRoom() && guest->GetState() == RoomClient::State::Connected; });
  guest->JoinRoom("Room 1");
  Until(service, [&] { return guest->InRoom() && master->CurrentRoom()->players.size() == 2; });

  // A guest cannot start the raid, nor can a master who says that not everyone is ready.
  guest->SetLocalProperties(place);
  for (const auto& [sender, ready] : {std::pair{guest, true}, std::pair{master, false}}) {
    bool heard = false;
    master->onEvent.Add(master.Get(), [&heard](uint8_t, const RoomValues&, const RoomMessageInfo&) { heard = true; });
    sender->RaiseEvent(eRaiseEvent::RAID_LOBBY_START_SYNC, {ready}, RoomReceivers::All);
    Until(service, [&] { return heard; });
    master->onEvent.RemoveAll(master.Get());
  }
  EXPECT_EQ(raid(), eServerResult::GameErr_CantPlayStage) << "in a room that never started";

  bool started = false;
  guest->onEvent.Add(guest.Get(), [&started](uint8_t, const RoomValues&, const RoomMessageInfo&) { started = true; });
  master->RaiseEvent(eRaiseEvent::RAID_LOBBY_START_SYNC, {true}, RoomReceivers::All);
  Until(service, [&] { return started; });
  EXPECT_EQ(raid(), eServerResult::OK_Success);
  EXPECT_EQ(raid(), eServerResult::GameErr_CantPlayStage) << "one result for each start";
}

TEST_F(RoomAttacks, AMasterWhoRaisesTheStartAgainDuringTheRaidCannotCostAGuestItsResult) {
  Arrange([](Server::Player& player) { player.AddAccountExp(100'000); });
  mallory.token = NetworkManager::Instance()->LoginToken();
  const Ptr<RoomClient> master = Honest(victim);
  const Ptr<RoomClient> guest = Honest(mallory);
  const auto service = [&] { master->Service(), guest->Service(); };
  master->SetLocalProperties({{"ri", RoomValues{"RAID_NORMAL", "RAID_STAGE_01"}}});
  master->Connect();
  guest->Connect();
  Until(service, [&] { return master->GetState() == RoomClient::State::Connected; });
  master->CreateRoom("Room 1", kOptions);
  Until(service, [&] { return master->InRoom() && guest->GetState() == RoomClient::State::Connected; });
  guest->JoinRoom("Room 1");
  Until(service, [&] { return guest->InRoom() && master->CurrentRoom()->players.size() == 2; });
  int starts = 0;
  guest->onEvent.Add(guest.Get(), [&starts](uint8_t, const RoomValues&, const RoomMessageInfo&) { ++starts; });
  const auto start = [&] {
    master->RaiseEvent(eRaiseEvent::RAID_LOBBY_START_SYNC, {true}, RoomReceivers::All);
    const int heard = starts;
    Until(service, [&] { return starts > heard; });
  };

  // The guest goes into the raid on the start; the master raises it again while the guest plays, and again.
  start();
  ASSERT_EQ(Call(&FullUserData::RequestGamePlay_Raid, "RAID_NORMAL", "RAID_STAGE_01", Me()->HeadCharacter()->uniqueID),
            eServerResult::OK_Success);
  for (int i = 0; i < 2; ++i) {
    Clock::Advance(TimeSpan::FromSeconds(31));
    start();
  }
  EXPECT_EQ(Call(&FullUserData::RequestGameResult_Raid, nullptr, "RAID_NORMAL", "RAID_STAGE_01", 60.0f, 0,
                 FullUserData::Tids(), true)
                ->Code(),
            eServerResult::OK_Success);
}

TEST(RoomLines, ALineThatStaysOutOfEveryRoomIsLetGo) {
  constexpr RoomLineTimes kImpatient{.timeoutMillis = 6000, .greetingMillis = 500, .outsideRoomsMillis = 1000};
  const Server::RoomHost host(0, kImpatient);
  RawLine idle(host.Port());
  RawLine seated(host.Port());
  const auto pump = [&] { idle.Pump(), seated.Pump(); };
  Until(pump, [&] { return idle.isOpen && seated.isOpen; });
  idle.Hello("", "");
  seated.Hello("", "");
  seated.Send({.kind = Kind::Create, .text = "Room 1", .options = kOptions});
  const auto start = std::chrono::steady_clock::now();
  Until(pump, [&] { return idle.wasClosed; });
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kImpatient.outsideRoomsMillis));
  EXPECT_EQ(idle.closedFor, RoomDisconnectCause::ByServerLogic);
  EXPECT_TRUE(idle.Heard(Kind::Welcome));
  for (const auto end = std::chrono::steady_clock::now() + 1s; std::chrono::steady_clock::now() < end;) pump();
  EXPECT_FALSE(seated.wasClosed) << "a line in a room stays";
}

TEST(RoomMemory, ARoomKeepsBoundedLifetimesAndBufferAndFreesThemOnceEmpty) {
  const Server::RoomHost host(0, kTimes);
  RawLine sender(host.Port());
  RawLine joiner(host.Port());
  const auto pump = [&] { sender.Pump(), joiner.Pump(); };
  Until(pump, [&] { return sender.isOpen && joiner.isOpen; });
  sender.Hello("", "");
  joiner.Hello("", "");
  sender.Send({.kind = Kind::Create,
               .text = "Room 1",
               .options = {.maxPlayers = 3, .playerTtlMillis = INT_MAX, .emptyRoomTtlMillis = INT_MAX}});
  Until(pump, [&] { return sender.Heard(Kind::Joined); });
  EXPECT_EQ(sender.heard.back().options.playerTtlMillis, RoomHub::kMostTtlMillis);
  EXPECT_EQ(sender.heard.back().options.emptyRoomTtlMillis, RoomHub::kMostTtlMillis);

  constexpr int kEvents = 6000;
  const std::string payload(RoomCodec::kMaxTextBytes, 'x');
  for (int i = 0; i < kEvents; ++i) {
    sender.Send({.kind = Kind::Event, .number = 9, .values = {payload}, .buffered = true});
    if (i % 100 == 0) pump();
  }
  // The sender hears its last word back once the host has taken in everything before it.
  sender.Send({.kind = Kind::Event, .number = 10, .receivers = RoomReceivers::All});
  Until(
      pump, [&] { return sender.Heard(Kind::Event); }, 30s);
  EXPECT_GT(host.Count().rooms.bufferedBytes, RoomHub::kMostBufferedBytes - RoomCodec::kMaxMessageBytes);
  EXPECT_LE(host.Count().rooms.bufferedBytes, RoomHub::kMostBufferedBytes);
  EXPECT_LE(host.Count().rooms.bufferedMessages, RoomHub::kMostBufferedMessages);

  // A joiner is sent what the room keeps, and no more.
  joiner.Send({.kind = Kind::Join, .text = "Room 1"});
  // The room sends the joiner about 2 MB at once, which on a busy machine takes longer than the usual patience.
  Until(
      pump, [&] { return joiner.Heard(Kind::Joined); }, 30s);
  const size_t kept = host.Count().rooms.bufferedMessages;
  Until(
      pump,
      [&] {
        return std::ranges::count(joiner.heard, Kind::Event, &RoomMessage::kind) >= static_cast<std::ptrdiff_t>(kept);
      },
      30s);
  pump();
  EXPECT_EQ(std::ranges::count(joiner.heard, Kind::Event, &RoomMessage::kind), static_cast<std::ptrdiff_t>(kept));

  // Once both have gone, the room keeps its place in the list for a while but nothing else.
  sender.Send({.kind = Kind::Leave});
  joiner.Send({.kind = Kind::Leave});
  Until(pump, [&] { return host.Count().rooms.bufferedBytes == 0; });
  EXPECT_EQ(host.Count().rooms.bufferedMessages, 0u);
}

TEST(RoomMemory, APlayerHoldsNoMorePropertiesThanAJoinerIsSentInOneMessage) {
  const Server::RoomHost host(0, kTimes);
  RawLine sender(host.Port());
  RawLine joiner(host.Port());
  const auto pump = [&] { sender.Pump(), joiner.Pump(); };
  Until(pump, [&] { return sender.isOpen && joiner.isOpen; });
  sender.Hello("", "");
  joiner.Hello("", "");
  sender.Send({.kind = Kind::Create, .text = "Room 1", .options = kOptions});
  Until(pump, [&] { return sender.Heard(Kind::Joined); });

  // Properties under ever new names, rather than messages for latecomers, and then an honest change.
  const std::string payload(RoomCodec::kMaxTextBytes, 'x');
  for (int i = 0; i < 100; ++i)
    sender.Send({.kind = Kind::SetProperties, .properties = {{"k" + std::to_string(i), payload}}});
  sender.Send({.kind = Kind::SetProperties, .properties = {{"k0", RoomValue()}, {"rd", true}}});
  sender.Send({.kind = Kind::Event, .number = 10, .receivers = RoomReceivers::All});
  Until(pump, [&] { return sender.Heard(Kind::Event); });

  // The one who joins next hears of the sender, as the sender stands.
  joiner.Send({.kind = Kind::Join, .text = "Room 1"});
  Until(pump, [&] { return joiner.Heard(Kind::Joined); });
  const auto roster = std::ranges::find_if(
      joiner.heard, [](const RoomMessage& message) { return message.kind == Kind::Roster && message.actor == 1; });
  ASSERT_NE(roster, joiner.heard.end()) << "the sender's properties were too many to be sent";
  EXPECT_LE(RoomCodec::Encode(*roster).size(), RoomCodec::kMaxMessageBytes);
  EXPECT_TRUE(roster->properties.at("rd").Or(false));
  EXPECT_FALSE(roster->properties.contains("k0"));
}

TEST(RoomMemory, OneLineCannotPileUpRoomsNorPlaces) {
  constexpr RoomOptions kLasting{.playerTtlMillis = INT_MAX, .emptyRoomTtlMillis = INT_MAX};
  constexpr int kRounds = 100;
  const Server::RoomHost host(0, kTimes);
  RawLine creator(host.Port());
  RawLine visitor(host.Port());
  const auto pump = [&] { creator.Pump(), visitor.Pump(); };
  Until(pump, [&] { return creator.isOpen && visitor.isOpen; });
  creator.Hello("", "");
  visitor.Hello("", "");

  // Room after room, each left with its place kept, and then a room of no limit, which the creator stays in.
  for (int i = 0; i < kRounds; ++i) {
    creator.Send({.kind = Kind::Create, .text = "Room " + std::to_string(i), .options = kLasting});
    creator.Send({.kind = Kind::Leave, .number = 1});
  }
  creator.Send({.kind = Kind::Create, .text = "Wide", .options = kLasting});
  Until(pump, [&] { return std::ranges::count(creator.heard, Kind::Joined, &RoomMessage::kind) == kRounds + 1; });
  EXPECT_EQ(creator.heard.back().options.maxPlayers, RoomHub::kMostPlayers);
  EXPECT_EQ(host.Count().rooms.rooms, RoomHub::kMostEmptyRooms + 1);

  // Another line comes into it and leaves, again and again, each time with a new place kept.
  for (int i = 0; i < kRounds; ++i) {
    visitor.Send({.kind = Kind::Join, .text = "Wide"});
    visitor.Send({.kind = Kind::Leave, .number = 1});
  }
  const auto answered = [&] {
    return std::ranges::count_if(visitor.heard, [](const RoomMessage& message) {
      return message.kind == Kind::Joined || message.kind == Kind::JoinFailed;
    });
  };
  Until(pump, [&] { return answered() == kRounds; });
  EXPECT_EQ(std::ranges::count(visitor.heard, Kind::Joined, &RoomMessage::kind), RoomHub::kMostPlayers - 1);
  EXPECT_EQ(host.Count().rooms.members, RoomHub::kMostEmptyRooms + RoomHub::kMostPlayers);
}

TEST(RoomMemory, TheServerProgramStaysWithinBoundsUnderABufferFlood) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP()
      << "the address sanitizer keeps what a program frees, so its resident memory tells nothing of what it holds";
#endif
  const TemporaryFolder folder;
  const LocalServer server(folder.path);
  const std::string& address = server.Address();
  const int port = std::stoi(address.substr(address.rfind(':') + 1));
  const double before = ResidentMegabytes(server.Process());

  std::deque<RawLine> lines;
  RawLine& sender = lines.emplace_back(port);
  const auto pump = [&] {
    for (RawLine& line : lines) line.Pump();
  };
  Until(pump, [&] { return sender.isOpen; });
  sender.Hello("", "");
  sender.Send({.kind = Kind::Create, .text = "Room 1", .options = {.emptyRoomTtlMillis = INT_MAX}});
  Until(pump, [&] { return sender.Heard(Kind::Joined); });
  const std::string payload(RoomCodec::kMaxTextBytes, 'x');
  for (int i = 0; i < 6000; ++i) {
    sender.Send({.kind = Kind::Event, .number = 9, .values = {payload}, .buffered = true});
    if (i % 100 == 0) pump();
  }
  sender.Send({.kind = Kind::Event, .number = 10, .receivers = RoomReceivers::All});
  Until(
      pump, [&] { return sender.Heard(Kind::Event); }, 30s);
  // Two more players join, each of whom is sent what the room keeps.
  for (int i = 0; i < 2; ++i) {
    RawLine& joiner = lines.emplace_back(port);
    Until(pump, [&] { return joiner.isOpen; });
    joiner.Hello("", "");
    joiner.Send({.kind = Kind::Join, .text = "Room 1"});
    Until(
        pump, [&] { return joiner.Heard(Kind::Joined); }, 20s);
  }
  std::this_thread::sleep_for(1s);
  pump();
  const double flooded = ResidentMegabytes(server.Process());
  for (RawLine& line : lines) line.Send({.kind = Kind::Leave});
  for (int i = 0; i < 50; ++i) pump(), std::this_thread::sleep_for(20ms);
  const double after = ResidentMegabytes(server.Process());
  RecordProperty("resident_mb", std::to_string(before) + " " + std::to_string(flooded) + " " + std::to_string(after));
  std::cout << "resident MB before " << before << ", flooded " << flooded << ", after " << after << "\n";
  // Unbounded, the flood alone was 96 MB, and each joiner had it all queued again.
  EXPECT_LT(flooded - before, 40);
}

TEST(RoomMemory, TheServerProgramStaysWithinBoundsForAPlayerWhoHearsNothing) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP()
      << "the address sanitizer keeps what a program frees, so its resident memory tells nothing of what it holds";
#endif
  const TemporaryFolder folder;
  const LocalServer server(folder.path);
  const std::string& address = server.Address();
  const int port = std::stoi(address.substr(address.rfind(':') + 1));
  RawLine sender(port);
  RawLine deaf(port);
  const auto pump = [&] { sender.Pump(), deaf.Pump(); };
  Until(pump, [&] { return sender.isOpen && deaf.isOpen; });
  sender.Hello("", "");
  deaf.Hello("", "");
  sender.Send({.kind = Kind::Create, .text = "Room 1", .options = kOptions});
  Until(pump, [&] { return sender.Heard(Kind::Joined); });
  deaf.Send({.kind = Kind::Join, .text = "Room 1"});
  Until(pump, [&] { return deaf.Heard(Kind::Joined); });
  const double before = ResidentMegabytes(server.Process());

  // From here on the deaf one takes nothing in, nor acknowledges anything, and the sender speaks to it.
  const std::string payload(RoomCodec::kMaxTextBytes, 'x');
  for (int i = 0; i < 6000; ++i) {
    sender.Send({.kind = Kind::Event, .number = 9, .values = {payload}});
    if (i % 50 == 0) sender.Pump();
  }
  sender.Send({.kind = Kind::Event, .number = 10, .receivers = RoomReceivers::All});
  Until([&] { sender.Pump(); }, [&] { return sender.Heard(Kind::Event); }, 30s);
  const double flooded = ResidentMegabytes(server.Process());
  std::cout << "resident MB before " << before << ", flooded " << flooded << "\n";
  // Held for the deaf one until its line timed out, the flood grew the server by 102 MB.
  EXPECT_LT(flooded - before, 40);
  EXPECT_TRUE(sender.isOpen);
}

}  // namespace
