/*
 * The network code is tested from the bottom up: half-precision numbers, then the bytes of a
 * packet, then a server and a client talking over real sockets. In the socket tests a raw second
 * peer sends hand-made packets through the server, which lets a test misbehave in ways the client
 * never would. Delivery takes real time while time-outs run on stepped frames, so the tests keep
 * the two apart.
 */
#include <thread>

#include "base/Crypto.h"
#include "framework/core/entity/QvNetworkEntity.h"
#include "framework/core/net/QvNetwork_Client.h"
#include "framework/core/net/QvNetwork_InstanceRegister.h"
#include "framework/core/net/QvNetwork_Server.h"
#include "framework/core/net/half.h"
#include "support/base/CapturedLog.h"
#include "support/framework/FrameworkTest.h"

namespace Qv {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

// Appends the fields in order and locks the packet last, because a locked one accepts no more
// data. The type of each argument decides how many bytes it takes, so callers must pass exact
// types such as uint16_t.
template <class... Fields>
QvPacket Packet(int client, QvProtocol::e protocol, Fields... fields) {
  QvPacket packet(client, protocol);
  (packet.AddData(fields), ...);
  packet.Lock();
  return packet;
}

TEST(Half, RoundsToTheNearestAndRefusesWhatIsFarTooLarge) {
  // 65504 is the largest finite half, and 65520, midway to the next step, rounds to infinity.
  // 1.9999999 carries over into the exponent and becomes 2. The smallest step is about 6e-8, so
  // 3e-8 rounds up to it and 1e-8 down to zero. Halves near 2049 are two apart, and the tie goes
  // to the even 2048.
  const std::pair<float, uint16_t> cases[] = {{1, 0x3C00},          {-2.5f, 0xC100}, {65504, 0x7BFF}, {65520, 0x7C00},
                                              {1.9999999f, 0x4000}, {3e-8f, 0x0001}, {1e-8f, 0},      {2049, 0x6800}};
  for (const auto& [value, bits] : cases) EXPECT_EQ(half(value).bits, bits) << value;
  EXPECT_EQ(static_cast<float>(half::FromBits(1)), half::MinValue);
  EXPECT_THROW(half(100000), std::overflow_error);
  // With the flag set, a value that would round to infinity is refused as well.
  EXPECT_THROW(half(65520, true), std::overflow_error);
  // Equality allows a difference of one smallest step. The two values below lie two steps apart,
  // on either side of zero.
  EXPECT_TRUE(half(-0.0f).Equals(half::FromBits(1)));
  EXPECT_FALSE(half::FromBits(0x8001).Equals(half::FromBits(1)));
}

TEST(QvPacket, HasItsWireFormAndStaysWithinItsBounds) {
  QvPacket packet(3, QvProtocol::NETWORKENTITY_TRANSFORM);
  packet.AddData<uint32_t>(7);
  packet.AddData(Vector3{1.5f, 0, -2}, true);
  packet.AddData(90.0f, true);

  const CapturedLog log;
  // Too long for the buffer, so it is reported and leaves no trace in the bytes checked below.
  packet.AddData(std::string(4096, 'x'));
  packet.Lock();
  packet.AddData(true);
  EXPECT_THAT(log.Errors(),
              testing::ElementsAre("[QvPacket] String length over than buffer!", "[QvPacket] Is now locked!"));
  // Little-endian throughout: length 20 in two bytes, client 3 in four, the protocol in two, then
  // 7 in four. The compressed vector follows as three halves (3e00, 0000, c000) and the angle 90
  // as 55a0.
  EXPECT_EQ(Crypto::ToHex(packet.ToByte()), "140003000000080007000000003e000000c0a055");

  // One byte short is no error: the parser returns nothing, as the rest may still arrive.
  EXPECT_FALSE(QvPacket::Parse(packet.ToByte().first(19)));
  QvPacket received = QvPacket::Parse(packet.ToByte()).value();
  EXPECT_EQ(received.GetData<uint32_t>(), 7u);
  EXPECT_THROW(received.GetText(), DataError);
  // The first header claims 7 bytes, less than the header's own 8, and the second 4097, one more
  // than 4096. No further data could mend either, so both throw.
  for (const char* header : {"0700030000000800", "0110030000000800"}) {
    EXPECT_THROW(QvPacket::Parse(*Crypto::FromHex(header)), DataError);
  }
}

/// The server and the client on the loopback address, with a second peer that the test speaks for.
class SocketLayer : public FrameworkTest {
 protected:
  // The server numbers its clients in the order in which they connect, which is why SetUp waits
  // for the client before the peer joins.
  static constexpr int kClient = 1, kPeer = 2;

  void SetUp() override {
    // Port 0 lets the system choose a free one, which Port() then tells.
    server->StartServer(0, 4, nullptr, kLoopback);
    client->StartClient(kLoopback, server->Port(), [](bool connected) { EXPECT_TRUE(connected); });
    ASSERT_TRUE(Await([&] { return client->ConnectionInfo()._clientID == kClient; }));
    peer = PacketSocket::Connect(kLoopback, server->Port(), 1000);
    ASSERT_EQ(PeerHears(QvProtocol::CLIENT_CONNECTED).ClientNumber(), kPeer);
  }

  /// Frames so short that no time-out passes while the system delivers.
  static bool Await(const std::function<bool()>& condition) {
    // At most 5000 frames of 0.0001 seconds, so half a second of game time against five or more
    // real seconds.
    for (int attempt = 0; attempt < 5000; ++attempt) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step(1, 1e-4f);
    }
    return false;
  }

  // Packets of other protocols that arrive meanwhile are dropped, so a test must ask in the order
  // of arrival. If nothing comes, value() throws and the test fails.
  QvPacket PeerHears(QvProtocol::e protocol) {
    std::optional<QvPacket> heard;
    Await([&] {
      for (const QvPacket& packet : peer->Poll()) {
        if (packet.Protocol() == protocol) heard = packet;
      }
      return heard.has_value();
    });
    return heard.value();
  }

  Ref<QvNetwork_Server> server = QvNetwork_Server::Instance();
  Ref<QvNetwork_Client> client = QvNetwork_Client::Instance();
  std::unique_ptr<PacketSocket> peer;
};

TEST_F(SocketLayer, ARequestedEntityIsDrivenHereAndTakesThePeersChanges) {
  const auto entity = Spawn("<Template><QvNetworkEntity/></Template>")->GetComponent<QvNetworkEntity>();
  QvNetwork_InstanceRegister::Instance()->RegistNetworkInstance("hero", entity->Object());
  Step();
  client->RequestCreateNetInstance("hero", {1, 0, 2}, {});
  // The server tells the peer of the new entity too, and its packet begins with the id that the
  // client's entity must also get.
  const auto id = PeerHears(QvProtocol::NETWORKENTITY_INSTANTIATE).GetData<uint32_t>();
  ASSERT_TRUE(Await([&] { return entity->IsDrivenByClient(); }));
  EXPECT_EQ(entity->EntityUniqueID(), id);
  EXPECT_EQ(entity->Object()->Position(), (Vector3{1, 0, 2}));

  peer->Send(Packet(kPeer, QvProtocol::NETWORKENTITY_STATCHANGE_HP, id, half(80).bits, half(100).bits));
  // Damage of 30 takes the 80 set just before down to 50, so the two packets have to be handled in
  // the order sent.
  peer->Send(Packet(kPeer, QvProtocol::NETWORKENTITY_STATCHANGE_DAMAGE, id, half(30).bits, half(50).bits));
  EXPECT_TRUE(Await([&] { return entity->GetStat_CurHP() == 50; }));
  EXPECT_EQ(entity->GetStat_MaxHP(), 100);
}

TEST_F(SocketLayer, APeerCanNeitherSpeakForAnotherNorBreakAnyoneWithAShortPacket) {
  // The first packet claims to come from the client, the next two lack the data they should carry.
  // Packets keep their order, so the answer to the ping shows that the server has worked through
  // them all.
  peer->Send(Packet(kClient, QvProtocol::CLIENT_DISCONNECTED));
  peer->Send(Packet(kPeer, QvProtocol::NETWORKENTITY_INSTANTIATE, uint16_t{4000}));
  peer->Send(Packet(kPeer, QvProtocol::NETWORKENTITY_DESTROY));
  peer->Send(Packet(kPeer, QvProtocol::PROC_PING));
  EXPECT_EQ(PeerHears(QvProtocol::PROC_PING_RESULT).ClientNumber(), kClient);
  EXPECT_TRUE(server->FindConnectedClient(kClient));
}

TEST_F(SocketLayer, ABurstArrivesWholeAndInOrderWhateverThePacketsLengths) {
  std::vector<std::string> sent, heard;
  client->onEveryPacketRecieved.Add([&](QvPacket packet) {
    if (packet.Protocol() == QvProtocol::MAX) heard.push_back(packet.GetText());
  });
  // These pass through 256 and 512, whose first byte is zero, and straddle the receive buffers.
  for (int length = 200; length < 600; ++length) {
    // The fill character changes with the length, so bytes that slip from one packet into its
    // neighbour show up in the comparison.
    sent.emplace_back(length, static_cast<char>(length));
    peer->Send(Packet(kPeer, QvProtocol::MAX, std::string_view(sent.back())));
  }
  ASSERT_TRUE(Await([&] { return heard.size() == sent.size(); }));
  EXPECT_EQ(heard, sent);
}

TEST_F(SocketLayer, ASilentPeerIsDroppedAndAStoppedServerIsNoticed) {
  const CapturedLog log;
  for (int second = 0; second < 25; ++second) {
    StepFor(1);
    // Real time for the system to carry the client's traffic. Without it the client could look as
    // silent as the peer.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(server->FindConnectedClient(kPeer));
  EXPECT_TRUE(client->IsRunning());

  server->StopServer();
  EXPECT_TRUE(Await([&] { return !client->IsRunning(); }));
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SocketLayer, TheClientGivesUpOnAServerThatNeverAnswers) {
  // Listens but never replies. The system accepts the connection by itself, so the client believes
  // that it is running until its time-out, which falls between 19 and 21 seconds.
  auto mute = PacketSocket::Listen(kLoopback, 0, 1);
  const int port = mute->LocalPort();
  client->StartClient(kLoopback, port, nullptr);
  const CapturedLog log;
  StepFor(19);
  EXPECT_TRUE(client->IsRunning());
  StepFor(2);
  EXPECT_FALSE(client->IsRunning());
  EXPECT_THAT(log.Errors(), testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("is timeout!"))));

  // With the listener closed the connection is refused, and the callback has to hear false before
  // StartClient returns.
  mute = nullptr;
  std::optional<bool> connected;
  client->StartClient(kLoopback, port, [&](bool result) { connected = result; });
  EXPECT_EQ(connected, false);
}

}  // namespace
}  // namespace Qv
