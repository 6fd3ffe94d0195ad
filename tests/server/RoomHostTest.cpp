/*
 * Plays real room clients against a room host over loopback, then tests the message codec on its
 * own. The fixture owns the host and its players, and a test moves on by asking for something and
 * then servicing all the clients until a condition holds. What the clients hear or lose arrives
 * through callbacks, which append to lists kept beside each client. The codec tests need no line:
 * they encode, decode and encode again, and expect a DataError for whatever breaks the bounds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <thread>

#include "base/Files.h"
#include "net/LocalServer.h"
#include "server/core/RoomHost.h"
#include "services/rooms/RoomClient.h"
#include "services/rooms/RoomCodec.h"
#include "services/rooms/RoomHub.h"
#include "support/base/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr RoomLineTimes kTimes{.connectMillis = 2000, .timeoutMillis = 3000};
// Three places are just enough for A, B and C. A lost player's place is held for 30 s, longer than
// the waits between the cut and the rejoin, so the place is still there to return to.
constexpr RoomOptions kOptions{.maxPlayers = 3, .playerTtlMillis = 30000};

// The text is not ASCII, the payload holds both 0 and 255, and the last value is a list within a
// list, so byte handling and nesting are tried along with the plain kinds.
RoomValues EveryKind() {
  return {RoomValue(),
          true,
          -7,
          2.5f,
          "밤의 파수꾼",
          Vector3{1, -2, 3},
          Quaternion{0.5f, 0.5f, -0.5f, 0.5f},
          RoomCustomValue{.code = 42, .payload = {0, 255, 7}},
          RoomValues{1, RoomValues{"deep", false}}};
}

/// Three games on one room host, each on its own line over loopback.
class RoomHostTest : public testing::Test {
 protected:
  struct Player {
    Ptr<EnetRoomTransport> line;
    Ptr<RoomClient> client;
    // Each event as sender, code and first value, such as "A:7:0"; an event without values ends in
    // -1.
    std::vector<std::string> heard;
    std::vector<RoomDisconnectCause> losses;
  };

  Player& Connect(const std::string& name) {
    // The callbacks below keep a reference to this player. A deque leaves its elements where they
    // are when more are added at the end, so the reference outlives later connections.
    Player& player = players.emplace_back();
    player.line = New<EnetRoomTransport>("127.0.0.1", host.Port(), kTimes);
    player.client = New<RoomClient>(player.line);
    RoomClient& client = *player.client;
    client.appVersion = "test";
    client.LocalPlayer()->nickname = client.LocalPlayer()->userId = name;
    client.onEvent.Add(&client, [&player](uint8_t code, const RoomValues& values, const RoomMessageInfo& info) {
      player.heard.push_back(info.sender->nickname + ":" + std::to_string(code) + ":" +
                             std::to_string(values.empty() ? -1 : values[0].Or(-1)));
    });
    client.onDisconnected.Add(&client, [&player](RoomDisconnectCause cause) { player.losses.push_back(cause); });
    EXPECT_TRUE(client.Connect());
    // Callers create or join a room straight after this, which needs a client that is already
    // connected.
    Until([&] { return client.GetState() == RoomClient::State::Connected; });
    return player;
  }

  /// Services every client until the condition holds; fails after a few seconds.
  void Until(const std::function<bool()>& condition, std::chrono::milliseconds patience = 5s) {
    // Running out of time records a failure and returns, but does not end the test: the caller's
    // next lines still run.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return ADD_FAILURE() << "the rooms did not settle";
      // What one client waits for may depend on another one's messages, so all of them are
      // serviced in each pass.
      for (Player& player : players) player.client->Service();
      std::this_thread::sleep_for(2ms);
    }
  }

  /// A creates a room, B joins it by name and C by random matching.
  void MeetInOneRoom() {
    Connect("A").client->CreateRoom("Room 1", kOptions);
    // B joins by name, so the room must exist before B asks for it.
    Until([&] { return players[0].client->InRoom(); });
    Connect("B").client->JoinRoom("Room 1");
    // The host is new for each test and holds one room, so random matching can only lead to it.
    Connect("C").client->JoinRandomRoom();
    Until([&] { return std::ranges::all_of(players, [](const Player& p) { return p.client->InRoom(); }); });
    // Being in the room is known to each client by itself; A learns of the others separately, so
    // its own list is waited for too.
    Until([&] { return players[0].client->CurrentRoom()->players.size() == 3; });
  }

  // Port 0 lets the system pick a free one, which Port() then reports. Declared before the
  // players, the host is destroyed after them.
  Server::RoomHost host{0, kTimes};
  std::deque<Player> players;
};

TEST_F(RoomHostTest, ThreeGamesMeetAndHearEachOtherInOrder) {
  MeetInOneRoom();
  EXPECT_EQ(players[1].client->LocalPlayer()->actorNumber, 2);
  EXPECT_EQ(players[2].client->LocalPlayer()->actorNumber, 3);
  EXPECT_TRUE(players[0].client->IsMasterClient());
  EXPECT_EQ(players[2].client->MasterClient()->nickname, "A");

  players[1].client->SetLocalProperties({{"ud", EveryKind()}});
  for (int i = 0; i < 40; ++i) players[0].client->RaiseEvent(7, {i}, RoomReceivers::All);
  // The receivers are All, so A must hear its own 40 events as well.
  Until([&] { return players[2].heard.size() == 40 && players[0].heard.size() == 40; });
  for (int i = 0; i < 40; ++i) EXPECT_EQ(players[2].heard[i], "A:7:" + std::to_string(i));
  // Nothing waited for B, which may still be behind; more than 40 would mean that an event came
  // twice.
  EXPECT_TRUE(players[1].heard.size() <= 40);

  Until([&] { return players[2].client->FindPlayer(2)->properties.contains("ud"); });
  const RoomValue& seen = players[2].client->FindPlayer(2)->properties.at("ud");
  // Comparing the encoded bytes covers every nested value at once. The list is wrapped in one
  // RoomValue, as it was when it was sent as a property.
  EXPECT_EQ(RoomCodec::Encode({.kind = RoomMessage::Kind::Event, .values = {seen}}),
            RoomCodec::Encode({.kind = RoomMessage::Kind::Event, .values = {RoomValue(EveryKind())}}));

  // Every game reads the host's clock, not its own.
  for (const Player& player : players) EXPECT_NEAR(player.client->ServerTime(), RoomHub::Time(), 0.25);
}

TEST_F(RoomHostTest, ACutLineKeepsThePlaceAndTheGameRejoinsIt) {
  MeetInOneRoom();
  // Taken before the cut, so the wait watches the very object that A's client already holds. The
  // lost player is marked inactive, not removed.
  Ptr<RoomPlayer> seenByA = players[0].client->FindPlayer(2);
  players[1].line->Cut(2500ms);
  Until([&] { return seenByA->isInactive; });
  EXPECT_EQ(players[0].client->CurrentRoom()->players.size(), 3u);

  // Once the cut is over the host's reason reaches the game, which takes its place again.
  Until([&] { return !players[1].losses.empty(); }, 10s);
  EXPECT_THAT(players[1].losses, ElementsAre(RoomDisconnectCause::ServerTimeout));
  ASSERT_TRUE(players[1].client->ReconnectAndRejoin());
  Until([&] { return players[1].client->InRoom(); });
  // The old number shows that B got its own place back and not a new one.
  EXPECT_EQ(players[1].client->LocalPlayer()->actorNumber, 2);
  Until([&] { return !players[0].client->FindPlayer(2)->isInactive; });
  players[1].client->RaiseEvent(3, {9}, RoomReceivers::Others);
  Until([&] { return players[0].heard.size() == 1 && players[2].heard.size() == 1; });
  EXPECT_EQ(players[0].heard[0], "B:3:9");
}

TEST_F(RoomHostTest, TheOthersPlayOnWhenTheMasterQuits) {
  MeetInOneRoom();
  players[0].client->Disconnect();
  // Waiting for either of the two lets a wrong successor fail on the next line instead of as a
  // timeout.
  Until([&] { return players[1].client->IsMasterClient() || players[2].client->IsMasterClient(); });
  EXPECT_TRUE(players[1].client->IsMasterClient());
  players[1].client->RaiseEvent(1, {5}, RoomReceivers::All);
  Until([&] { return players[2].heard.size() == 1; });
  EXPECT_EQ(players[2].heard[0], "B:1:5");
}

TEST_F(RoomHostTest, AGameWithoutAHostIsToldItIsUnreachable) {
  const int port = host.Port();
  players.clear();
  // Uses the port after the host's own, and 1 when the host has 65535, the highest there is.
  RoomClient client(
      New<EnetRoomTransport>("127.0.0.1", port + 1 == 65536 ? 1 : port + 1, RoomLineTimes{.connectMillis = 300}));
  std::vector<RoomDisconnectCause> losses;
  client.onDisconnected.Add(&client, [&](RoomDisconnectCause cause) { losses.push_back(cause); });
  // The refusal is returned at once, while its cause comes through the callback; one Service later
  // it must be there exactly once.
  EXPECT_FALSE(client.Connect());
  client.Service();
  EXPECT_THAT(losses, ElementsAre(RoomDisconnectCause::ServerUnreachable));
}

TEST(RoomServer, TheServerProgramHostsRoomsOnItsOwnPort) {
  const TemporaryFolder folder;
  const LocalServer server(folder.path);
  // The game gives the room client its server's web address and nothing else.
  const std::string& address = server.Address();
  // The port follows the last colon, so an address ending in ":8080" gives 8080 even if an earlier
  // colon follows the scheme.
  const int port = std::stoi(address.substr(address.rfind(':') + 1));
  RoomClient client(New<EnetRoomTransport>("127.0.0.1", port, kTimes));
  client.appVersion = "test";
  ASSERT_TRUE(client.Connect());
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!client.InRoom() && std::chrono::steady_clock::now() < deadline) {
    // Asked from within the loop, because the client becomes Connected only while it is being
    // serviced.
    if (client.GetState() == RoomClient::State::Connected) client.CreateRoom("Room 1", kOptions);
    client.Service();
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_TRUE(client.InRoom());
  EXPECT_TRUE(client.IsMasterClient());
}

TEST(RoomCodec, CarriesEveryKindOfValueAndRefusesEveryTruncation) {
  // The time ends in .125, which a double holds exactly, so it can be compared without a
  // tolerance.
  RoomMessage message{.kind = RoomMessage::Kind::RemoteCall,
                      .actor = 3,
                      .number = 100001,
                      .text = "SetTriggerRpc",
                      .values = EveryKind(),
                      .properties = {{"ri", 1}, {"ud", EveryKind()}},
                      .options = kOptions,
                      .receivers = RoomReceivers::All,
                      .buffered = true,
                      .sentTime = 1234567.125};
  const Bytes bytes = RoomCodec::Encode(message);
  const RoomMessage back = RoomCodec::Decode(bytes);
  EXPECT_EQ(RoomCodec::Encode(back), bytes);
  // A member that Encode left out would be missing from both byte strings and go unnoticed above,
  // so a few members are compared directly.
  EXPECT_EQ(back.sentTime, message.sentTime);
  EXPECT_EQ(back.receivers, RoomReceivers::All);
  EXPECT_EQ(back.options.playerTtlMillis, 30000);
  // Every shorter prefix, from no bytes to all but one, must be refused, and so must one byte too
  // many: a message has to fill its bytes exactly.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(RoomCodec::Decode({bytes.data(), size}), DataError) << size;
  }
  Bytes longer = bytes;
  longer.push_back(0);
  EXPECT_THROW(RoomCodec::Decode(longer), DataError);
}

TEST(RoomCodec, HoldsBothEndsToTheSameBounds) {
  RoomValue deep = 1;
  // Wraps the 1 in kMaxDepth + 2 lists, as the loop counts from 0 up to and including kMaxDepth +
  // 1.
  for (int depth = 0; depth <= RoomCodec::kMaxDepth + 1; ++depth) deep = RoomValues{deep};
  // Text, nesting and number of values each go past their own limit. The last message keeps to
  // those: its eight texts are each as long as allowed, and only together are they too much.
  const std::vector<RoomMessage> oversized = {
      {.kind = RoomMessage::Kind::Event, .text = std::string(RoomCodec::kMaxTextBytes + 1, 'x')},
      {.kind = RoomMessage::Kind::Event, .values = {deep}},
      {.kind = RoomMessage::Kind::Event, .values = RoomValues(RoomCodec::kMaxValues + 1, 1)},
      {.kind = RoomMessage::Kind::Event, .values = RoomValues(8, std::string(RoomCodec::kMaxTextBytes, 'x'))},
  };
  for (const RoomMessage& message : oversized) EXPECT_THROW(RoomCodec::Encode(message), DataError);

  // A list that claims more values than there are bytes, a kind that does not exist, a flag of 2.
  Bytes liar = RoomCodec::Encode({.kind = RoomMessage::Kind::Event});
  // Offset 13 lies past the kind in byte 0 and twelve more bytes, where the length of the value
  // list is stored.
  liar[1 + 4 + 4 + 4] = 0xff;
  EXPECT_THROW(RoomCodec::Decode(liar), DataError);
  Bytes unknown = RoomCodec::Encode({.kind = RoomMessage::Kind::Event});
  unknown[0] = 200;
  EXPECT_THROW(RoomCodec::Decode(unknown), DataError);
  Bytes badFlag = RoomCodec::Encode({.kind = RoomMessage::Kind::Event});
  // The flag stands just before the last eight bytes.
  badFlag[badFlag.size() - 9] = 2;
  EXPECT_THROW(RoomCodec::Decode(badFlag), DataError);
}

TEST(RoomCodec, ReplaysTheFuzzCorpus) {
  const auto corpus = Files::List("tests/fuzz/corpus/RoomMessage");
  // Without this, an empty folder would pass with nothing replayed.
  ASSERT_FALSE(corpus.empty());
  for (const Files::Path& file : corpus) {
    const Bytes input = Files::Read(file).value();
    try {
      const RoomMessage message = RoomCodec::Decode(input);
      const Bytes again = RoomCodec::Encode(message);
      // The file's own bytes need not equal the encoded form, but that form must come back
      // unchanged from another round.
      EXPECT_EQ(RoomCodec::Encode(RoomCodec::Decode(again)), again) << file;
      EXPECT_TRUE(file.filename().string().starts_with("good-")) << file;
    } catch (const DataError&) {
      // A DataError from any step above lands here, so a good file must survive encoding as well
      // as decoding.
      EXPECT_FALSE(file.filename().string().starts_with("good-")) << file;
    }
  }
}

}  // namespace
