/*
 * Plays several room clients in one process against a shared hub, and checks matching, properties,
 * rejoining, remote calls and transform streaming. Connect and Join add a client to the fixture,
 * and Settle services all of them in turn so that messages get through. ViewOf gives a client an
 * object of its own with a network view, an Inbox that records the calls it receives, and a
 * transform view. The order of joining matters: the first client makes the room as actor 1 and its
 * master, and the next becomes actor 2.
 */
#include "base/Clock.h"
#include "services/rooms/RoomHub.h"
#include "services/rooms/Synchronisers.h"
#include "support/engine/WorldTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Inbox : public Component {
  COMPONENT(Inbox, Component)
  std::vector<std::string> calls;

  // The name comes from the call's info and not from its arguments, so text "a" with number 1 from
  // the host is kept as "host:a1".
  void Say(const RoomMessageInfo& info, const std::string& text, int number) {
    calls.push_back(info.sender->nickname + ":" + text + std::to_string(number));
  }
};
DEFINE_COMPONENT(Inbox)

class RoomsTest : public WorldTest {
 protected:
  // Three places make a fourth Join fail with RoomFull. The 60 seconds are how long a lost
  // player's place is kept, which the rejoin test oversteps by one second.
  static constexpr RoomOptions kOptions{.maxPlayers = 3, .playerTtlMillis = 60000};

  RoomsTest() { Clock::Set(Clock::UtcNow()); }

  // All clients report failures into the one errors list, so a test tells whose failure it was
  // only by the order.
  RoomClient& Connect(const std::string& name, std::string version = "1") {
    lines.push_back(New<InProcessRoomTransport>(hub));
    RoomClient& client = clients.emplace_back(lines.back());
    client.appVersion = std::move(version);
    client.LocalPlayer()->nickname = client.LocalPlayer()->userId = name;
    client.onJoinRoomFailed.Add(&client, [this](int code, const std::string&) { errors.push_back(RoomError(code)); });
    client.onJoinRandomFailed.Add(&client, [this](int code, const std::string&) { errors.push_back(RoomError(code)); });
    client.Connect();
    Settle();
    return client;
  }
  RoomClient& Join(const std::string& name) {
    RoomClient& client = Connect(name);
    // Connect has already added this client, so a size of 1 means the first one. After an earlier
    // Connect, Join would look for a room that nobody had made.
    clients.size() == 1 ? client.CreateRoom("Room 1", kOptions) : client.JoinRoom("Room 1");
    Settle();
    return client;
  }
  // A client late in the list may send to one already serviced in this round, which sees it only
  // in the next; the repeated rounds let a request and its answer both arrive.
  void Settle() {
    for (int round = 0; round < 3; ++round) {
      for (RoomClient& client : clients) client.Service();
    }
  }
  // Views of different clients belong together by sharing an id. An id of 0 leaves the view
  // without one until AllocateViewId.
  static Ref<NetworkView> ViewOf(RoomClient& client, int id) {
    const Ref<SceneObject> object = SceneObject::Create("Shared");
    const auto view = object->AddComponent<NetworkView>();
    view->SetClient(client);
    view->SetViewId(id);
    view->OnCall("Say", object->AddComponent<Inbox>().Get(), &Inbox::Say);
    view->Observe(object->AddComponent<NetworkTransformView>());
    return view;
  }
  static std::vector<std::string> Calls(Ref<NetworkView> view) { return view->GetComponent<Inbox>()->calls; }

  Ptr<RoomHub> hub = New<RoomHub>();
  // Kept in step with clients, so lines[0] is the first client's connection.
  std::vector<Ptr<InProcessRoomTransport>> lines;
  // A deque, because tests hold references to clients while more are added at the end, which would
  // dangle in a vector that grew.
  std::deque<RoomClient> clients;
  std::vector<RoomError> errors;
};

TEST_F(RoomsTest, MatchesOnlyOpenVisibleRoomsOfTheSameVersion) {
  RoomClient& host = Join("host");
  Connect("stranger", "2").JoinRandomRoom();
  RoomClient& guest = Connect("guest");
  host.SetRoomAccess(true, false);
  guest.JoinRandomRoom();
  Settle();
  host.SetRoomAccess(true, true);
  // Needs no Settle of its own: the Connect inside the next Join settles, so the guest is in as
  // actor 2 before the third client asks.
  guest.JoinRandomRoom();
  Join("third");
  Join("fourth");
  EXPECT_THAT(errors, ElementsAre(RoomError::NoMatch, RoomError::NoMatch, RoomError::RoomFull));
  EXPECT_EQ(guest.LocalPlayer()->actorNumber, 2);
  EXPECT_EQ(host.CurrentRoom()->players.size(), 3u);
}

TEST_F(RoomsTest, PropertiesReachEveryoneAndLateComers) {
  RoomClient& host = Join("host");
  host.SetLocalProperties({{"rd", true}, {"ri", RoomValues{"raid", "stage"}}});
  RoomClient& guest = Join("guest");
  const RoomProperties& seen = guest.MasterClient()->properties;
  EXPECT_EQ(seen.at("ri").Find<RoomValues>()->at(1).Or<std::string>({}), "stage");
  // An empty value removes the key instead of storing a null.
  host.SetLocalProperties({{"rd", {}}});
  Settle();
  EXPECT_FALSE(seen.contains("rd"));
}

TEST_F(RoomsTest, ALostMasterIsReplacedAndCanTakeItsPlaceBackForAMinute) {
  RoomClient& host = Join("host");
  RoomClient& guest = Join("guest");
  std::vector<RoomDisconnectCause> causes;
  host.onDisconnected.Add(&host, [&](RoomDisconnectCause cause) { causes.push_back(cause); });
  // Closing the line under the client, without Disconnect, is what makes the cause a
  // ClientTimeout.
  lines[0]->Close();
  Settle();
  EXPECT_THAT(causes, ElementsAre(RoomDisconnectCause::ClientTimeout));
  EXPECT_TRUE(guest.IsMasterClient());
  EXPECT_TRUE(guest.FindPlayer(1)->isInactive);

  ASSERT_TRUE(host.ReconnectAndRejoin());
  Settle();
  EXPECT_EQ(host.LocalPlayer()->actorNumber, 1);
  // The old number comes back with the place, but the role of master stays with the guest.
  EXPECT_FALSE(host.IsMasterClient());
  EXPECT_FALSE(guest.FindPlayer(1)->isInactive);

  host.Disconnect();
  Clock::Advance(TimeSpan::FromSeconds(61));
  host.ReconnectAndRejoin();
  Settle();
  EXPECT_THAT(errors, ElementsAre(RoomError::NoPlaceKept));
  EXPECT_FALSE(guest.FindPlayer(1));
}

TEST_F(RoomsTest, CallsArriveInOrderWithTheirTrueSenderAndOnlyWhenTheyFit) {
  const auto hostView = ViewOf(Join("host"), 7);
  const auto guestView = ViewOf(Join("guest"), 7);
  hostView->Client().SetIgnoredCallErrors("Other, Say,");
  hostView->Call("Say", RpcTarget::AllBuffered, {"a", 1});
  // The null stands where Say takes a string and still fits: it arrives as empty text, giving
  // "host:2". A missing argument or a float for the int does not fit.
  hostView->Call("Say", RpcTarget::Others, {RoomValue(), 2});
  guestView->Call("Say", RpcTarget::Others, {"too few"});
  guestView->Call("Say", RpcTarget::Others, {"wrong type", 1.5f});
  // Sent straight over the guest's line while claiming to be actor 1, the host; the receiver must
  // still see the guest as sender.
  lines[1]->Send(
      {.kind = RoomMessage::Kind::RemoteCall, .actor = 1, .number = 7, .text = "Say", .values = {"forged", 3}});
  Settle();
  EXPECT_THAT(Calls(hostView), ElementsAre("host:a1", "guest:forged3"));
  EXPECT_THAT(Calls(guestView), ElementsAre("host:a1", "host:2"));

  RoomClient& late = Connect("late");
  const auto lateView = ViewOf(late, 7);
  late.JoinRoom("Room 1");
  Settle();
  // Only the AllBuffered call is replayed to a late comer; the call with 2 went to those present.
  EXPECT_THAT(Calls(lateView), ElementsAre("host:a1"));
}

TEST_F(RoomsTest, CallsWaitInOrderForAViewThatASlowClientHasNotMadeOrEnabled) {
  const auto hostView = ViewOf(Join("host"), 7);
  RoomClient& guest = Join("guest");
  hostView->Call("Say", RpcTarget::Others, {"a", 1});
  Settle();

  const Ref<SceneObject> object = SceneObject::Create("Late");
  const auto guestView = object->AddComponent<NetworkView>();
  guestView->SetClient(guest);
  // Disabled before it gets its id, so that the waiting call is not delivered before the handler
  // is registered.
  guestView->SetEnabled(false);
  guestView->SetViewId(7);
  hostView->Call("Say", RpcTarget::Others, {"b", 2});
  Settle();
  guestView->OnCall("Say", object->AddComponent<Inbox>().Get(), &Inbox::Say);
  hostView->Call("Say", RpcTarget::Others, {"c", 3});
  Settle();
  EXPECT_THAT(Calls(guestView), IsEmpty());

  guestView->SetEnabled(true);
  hostView->Call("Say", RpcTarget::Others, {"d", 4});
  Settle();
  EXPECT_THAT(Calls(guestView), ElementsAre("host:a1", "host:b2", "host:c3", "host:d4"));

  // A view that never comes does not keep its calls for ever.
  hostView->Call("Say", RpcTarget::Others, {"e", 5});
  // Disabled before the call is serviced, so "e" has to wait, and after two minutes it is dropped
  // rather than delivered.
  guestView->SetEnabled(false);
  Settle();
  Clock::Advance(TimeSpan::FromMinutes(2));
  Settle();
  guestView->SetEnabled(true);
  Settle();
  EXPECT_THAT(Calls(guestView), ElementsAre("host:a1", "host:b2", "host:c3", "host:d4"));
}

TEST_F(RoomsTest, StateFlowsFromWhoeverControlsTheView) {
  const auto hostView = ViewOf(Join("host"), 0);
  RoomClient& guest = Join("guest");
  EXPECT_FALSE(guest.AllocateViewId(hostView));
  ASSERT_TRUE(hostView->Client().AllocateViewId(hostView));
  const auto guestView = ViewOf(guest, hostView->ViewId());
  // Moves both the clock and the frames on, since a sent position has to cross the hub and then be
  // applied to the object over the following steps.
  const auto stream = [&] {
    Clock::Advance(TimeSpan::FromSeconds(1));
    Settle();
    StepFor(0.2f);
  };
  hostView->Object()->SetPosition({1, 0, 2});
  stream();
  EXPECT_EQ(guestView->Object()->Position(), (Vector3{1, 0, 2}));

  // Actor 2 is the guest, so positions now flow the other way, until its leaving gives the view
  // back to the host.
  hostView->TransferOwnership(2);
  guestView->Object()->SetPosition({3, 0, 0});
  stream();
  EXPECT_EQ(hostView->Object()->Position(), (Vector3{3, 0, 0}));
  guest.LeaveRoom();
  Settle();
  EXPECT_TRUE(hostView->IsMine());
}

}  // namespace
