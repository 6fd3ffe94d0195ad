/*
 * Drives the collision world through small scenes and compares, word for word, what the objects in
 * them were told. Objects are spawned from a template that ends in a ContactLog, which turns a
 * callback into a line such as "enter Ivan". A test moves, resizes, disables or reparents
 * something, lets the world step, and takes the lines away. As taking them empties the log, an
 * expectation covers what happened since the last one on the same object, so their order matters.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "support/engine/WorldTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Triggers log enter and exit, solids hit and part. The flat colliders share the words of the
// triggers, so the same matchers serve both kinds.
class ContactLog : public Component, public ContactListener {
  COMPONENT(ContactLog, Component)
  std::vector<std::string> lines;
  bool destroysOnEnter = false;

  void OnTriggerEnter(Ref<Collider> other) override {
    lines.push_back("enter " + other->ObjectName());
    // Destroys the object from inside its own callback, while other contacts of the same step may
    // still be waiting to be reported to it.
    if (destroysOnEnter) Object()->DestroyNow();
  }
  void OnTriggerExit(Ref<Collider> other) override { lines.push_back("exit " + other->ObjectName()); }
  void OnCollisionEnter(Ref<Collider> other) override { lines.push_back("hit " + other->ObjectName()); }
  void OnCollisionExit(Ref<Collider> other) override { lines.push_back("part " + other->ObjectName()); }
  void OnTriggerEnter2D(Ref<Collider2D> other) override { lines.push_back("enter " + other->ObjectName()); }
  void OnTriggerExit2D(Ref<Collider2D> other) override { lines.push_back("exit " + other->ObjectName()); }
};
DEFINE_COMPONENT(ContactLog)

class PhysicsTest : public WorldTest {
 protected:
  static Ref<SceneObject> Named(std::string name, std::string components, Vector3 position = {}) {
    const Ref<SceneObject> object = Spawn("<Template>" + components + "<ContactLog/></Template>");
    object->SetName(std::move(name));
    object->SetPosition(position);
    return object;
  }
  static Ref<SceneObject> Figure(std::string name, Vector3 position) {
    return Named(std::move(name), R"(<CapsuleCollider/><RigidBody isKinematic="true"/>)", position);
  }
  // A second call hears only what is new. Lines pile up in objects that are not asked: a figure's
  // "enter Region" is still there after the region's log has been read.
  static std::vector<std::string> Heard(Ref<SceneObject> object) {
    Step(3);
    return std::exchange(object->GetComponent<ContactLog>()->lines, {});
  }
};

// Turned by 45 degrees, the long side runs through (5, 0, 5), about 7.1 from the centre and within
// its half length of 10, while (-5, 0, 5) lies as far off along the short side, whose half is 1.
// Unturned, the box would hold neither.
TEST_F(PhysicsTest, ATurnedTriggerReportsEachEntryAndExitOnce) {
  const auto region = Named("Region", R"(<BoxCollider isTrigger="true" size="2 2 20"/>)");
  region->SetEulerAngles({0, 45, 0});
  // It stands in the middle of the region throughout, but neither of them has a body, so the two
  // do not meet.
  Named("Scenery", "<SphereCollider/>");
  const auto figure = Figure("Ivan", {-5, 0, 5});
  EXPECT_THAT(Heard(region), IsEmpty());

  figure->SetPosition({5, 0, 5});
  EXPECT_THAT(Heard(region), ElementsAre("enter Ivan"));
  EXPECT_THAT(Heard(figure), ElementsAre("enter Region"));
  // Along the short side the figure is now 1.9 * 0.707 = 1.34 from the centre, less than 1 plus
  // its radius of 0.5. At 2.3 it is 1.63 away and out. Widening the box to 4 makes the limit 2.5
  // and takes it in again without any movement.
  figure->SetPosition({1.9f, 0, 0});  // Only its edge is inside.
  EXPECT_THAT(Heard(region), IsEmpty());
  figure->SetPosition({2.3f, 0, 0});
  EXPECT_THAT(Heard(region), ElementsAre("exit Ivan"));
  region->GetComponent<BoxCollider>()->size.x = 4;
  EXPECT_THAT(Heard(region), ElementsAre("enter Ivan"));
}

TEST_F(PhysicsTest, ACrowdEntersAndLeavesInTheOrderItAppearedAndTheExitsComeFirst) {
  const auto region = Named("Region", R"(<BoxCollider isTrigger="true" size="4"/>)");
  std::vector<Ref<SceneObject>> crowd;
  for (const std::string name : {"A", "B", "C", "D", "E", "F"}) crowd.push_back(Figure(name, {0, 0, 10}));
  const auto place = [&](std::string_view inside) {
    for (const auto& figure : crowd)
      figure->SetPosition({0, 0, inside.find(figure->Name()) != std::string_view::npos ? 0.0f : 10.0f});
    return Heard(region);
  };
  // The letters are given out of order to show that the report follows the order of spawning. From
  // FDB to ECB, B stays and is silent, D and F leave, C and E come.
  EXPECT_THAT(place("FDB"), ElementsAre("enter B", "enter D", "enter F"));
  EXPECT_THAT(place("ECB"), ElementsAre("exit D", "exit F", "enter C", "enter E"));
  EXPECT_THAT(place("ECB"), IsEmpty());
  EXPECT_THAT(place(""), ElementsAre("exit B", "exit C", "exit E"));
}

TEST_F(PhysicsTest, WhatIsActivatedInsideEntersAgain) {
  const auto region = Named("Region", R"(<BoxCollider isTrigger="true" size="8"/>)");
  const auto figure = Figure("Ivan", {});
  EXPECT_THAT(Heard(region), ElementsAre("enter Ivan"));
  // Switching off either side drops the contact without an exit, and switching it on again counts
  // as a new entry. The region's log is read even while the region itself is inactive.
  for (const auto object : {region, figure}) {
    object->SetActive(false);
    EXPECT_THAT(Heard(region), IsEmpty());
    object->SetActive(true);
    EXPECT_THAT(Heard(region), ElementsAre("enter Ivan"));
  }
}

TEST_F(PhysicsTest, AColliderTurnedOffLeavesTheOthersContactsAsTheyWere) {
  const auto region = Named("Region", R"(<BoxCollider isTrigger="true" size="8"/>)");
  const auto first = Figure("A", {-2, 0, 0});
  Figure("B", {});
  const auto third = Figure("C", {2, 0, 0});
  EXPECT_THAT(Heard(region), ElementsAre("enter A", "enter B", "enter C"));
  first->SetActive(false);
  // A contact of B or C lost along with A's would show here as a second "enter", or below as a
  // missing exit of C.
  EXPECT_THAT(Heard(region), IsEmpty()) << "its contact ends without an exit, and the others go on";
  third->SetPosition({20, 0, 0});
  EXPECT_THAT(Heard(region), ElementsAre("exit C"));
}

TEST_F(PhysicsTest, AColliderEnabledAfterAnotherWasTurnedOffTakesNothingOfIt) {
  // Room made ahead, and the room that a collider turned off leaves, serve the next ones.
  CollisionWorld::Get().KeepRoomFor(2);
  const auto region = Named("Region", R"(<BoxCollider isTrigger="true" size="4"/>)");
  const auto figure = Figure("Ivan", {});
  EXPECT_THAT(Heard(region), ElementsAre("enter Ivan"));
  figure->SetActive(false);
  Step(3);
  const auto crate = Named("Crate", R"(<SphereCollider radius="0.2"/>)");
  EXPECT_THAT(Heard(region), IsEmpty()) << "it has no body, nor the figure's";
  crate->AddComponent<RigidBody>()->isKinematic = true;
  EXPECT_THAT(Heard(region), ElementsAre("enter Crate"));
  // The box ends at 2 and the crate begins at 2.3 - 0.2 = 2.1. With the figure's radius of 0.5 it
  // would begin at 1.8 and still be inside.
  crate->SetPosition({2.3f, 0, 0});
  EXPECT_THAT(Heard(region), ElementsAre("exit Crate")) << "its own radius, not the figure's";
}

TEST_F(PhysicsTest, AProjectileThatDestroysItselfHitsOnce) {
  const auto shot = Named("Shot", R"(<SphereCollider isTrigger="true" radius="3"/>)");
  // Held from before the step, because the object has destroyed itself by the time the lines are
  // read. Heard would look the log up on that object.
  const auto log = shot->GetComponent<ContactLog>();
  log->destroysOnEnter = true;
  Figure("First", {-1.5f, 0, 0});
  Figure("Second", {1.5f, 0, 0});
  Step(3);
  // Both figures are within the radius of 3 from the start, so both entries are due together. The
  // second must be dropped once the first has destroyed the shot.
  EXPECT_THAT(log->lines, ElementsAre("enter First"));
}

TEST_F(PhysicsTest, AColliderMeetsOthersOnlyWhileItOrAParentHasABody) {
  const auto region = Named("Region", R"(<BoxCollider isTrigger="true" size="8"/>)");
  const auto crate = Named("Crate", "<SphereCollider/>");
  EXPECT_THAT(Heard(region), IsEmpty());

  const Ref<RigidBody> body = crate->AddComponent<RigidBody>();
  body->isKinematic = true;
  EXPECT_THAT(Heard(region), ElementsAre("enter Crate"));
  body->DestroyComponent();
  EXPECT_THAT(Heard(region), ElementsAre("exit Crate"));

  const auto cart = Named("Cart", R"(<RigidBody isKinematic="true"/>)", {20, 0, 0});
  // Keeping its local pose of zero, the crate jumps to the cart at 20, outside the box, which ends
  // at 4. From here on the cart's body serves it.
  crate->SetParent(cart, false);
  EXPECT_THAT(Heard(region), IsEmpty());
  cart->SetPosition({});
  EXPECT_THAT(Heard(region), ElementsAre("enter Crate"));
  // Its local and world positions are both zero here, so the crate stays inside the region. What
  // ends the contact is the loss of the cart's body.
  crate->SetParent(nullptr);
  EXPECT_THAT(Heard(region), ElementsAre("exit Crate"));
}

TEST_F(PhysicsTest, ARegionFollowsItsParentsAndItsOwnCentre) {
  const auto figure = Figure("Ivan", {});
  const auto holder = SceneObject::Create("Holder");
  holder->SetPosition({10, 0, 0});
  const auto region = Named("Region", R"(<BoxCollider isTrigger="true" size="2"/>)");
  region->SetParent(holder, false);
  EXPECT_THAT(Heard(figure), IsEmpty());

  holder->SetPosition({});
  EXPECT_THAT(Heard(figure), ElementsAre("enter Region"));
  // The centre is local: the box now spans 4 to 6 along x and leaves the figure, which reaches
  // 0.5. Under a scale of a tenth it spans 0.4 to 0.6 and overlaps the figure again.
  region->GetComponent<BoxCollider>()->center = {5, 0, 0};
  EXPECT_THAT(Heard(figure), ElementsAre("exit Region"));
  holder->SetLocalScale(Vector3::One() / 10);
  EXPECT_THAT(Heard(figure), ElementsAre("enter Region")) << "shrunk towards its parent, it reaches the figure again";
}

TEST_F(PhysicsTest, SolidsTouchAcrossTheRestingGapAndTriggersOnlyOnceTheyOverlap) {
  // Figures' capsules have a radius of 0.5; the region's box reaches 2 from its centre.
  struct Case {
    const char* what;
    Vector3 position;
    Vector3 turn;
    const char* heard;
  };
  // Side by side, two figures touch with their axes 1 apart, and the resting gap adds 0.01: 1.0095
  // still hits and 1.0105 does not. The lying one has its underside 0.5 below its position, at
  // 1.005 or 1.03 over a head at 1.
  const Case cases[] = {
      {"far", {5, 0, 0}, {}, nullptr},
      {"apart by more than the gap", {1.02f, 0.5f, 0}, {}, nullptr},
      {"apart by less", {1.005f, 0, 0}, {}, "hit Ivan"},
      {"next to the limit", {1.0095f, 0, 0}, {}, "hit Ivan"},
      {"just past it", {1.0105f, 0, 0}, {}, nullptr},
      {"deep in", {0.3f, 0, 0}, {}, "hit Ivan"},
      {"lying above its head", {0, 1.505f, 0}, {0, 0, 90}, "hit Ivan"},
      {"lying higher", {0, 1.53f, 0}, {0, 0, 90}, nullptr},
  };
  const auto figure = Figure("Ivan", {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto other = Figure("Olga", c.position);
    other->SetEulerAngles(c.turn);
    const std::vector<std::string> heard = Heard(other);
    EXPECT_EQ(heard, c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{});
    other->DestroyNow();
    Heard(figure);
  }

  const auto region = Named("Region", R"(<BoxCollider isTrigger="true" size="4"/>)", {10, 0, 0});
  // The box ends at 12, so the figure overlaps it up to 12.5. At 12.505 it is 0.005 away, near
  // enough for solids to touch, yet the trigger reports an exit.
  for (const auto& [x, inside] : {std::pair{12.49f, true}, {12.505f, false}, {12.47f, true}}) {
    figure->SetPosition({x, 0, 0});
    EXPECT_THAT(Heard(region), ElementsAre(inside ? "enter Ivan" : "exit Ivan")) << x;
  }
}

TEST_F(PhysicsTest, AFigureWalkingPastOthersMeetsEachOnlyWhileItBrushesPast) {
  // Its steps are smaller than the room that the broad phase leaves around each collider.
  const auto walker = Figure("Ivan", {});
  for (const std::string name : {"A", "B", "C"}) Figure(name, {2.0f * (name[0] - 'A' + 1), 0, 0});
  std::vector<std::pair<std::string, float>> heard;
  for (float x = 0; x < 8; x += 0.02f) {
    walker->SetPosition({x, 0, 0.9f});
    Step(1, Time::FixedDelta());
    for (std::string& line : std::exchange(walker->GetComponent<ContactLog>()->lines, {})) heard.emplace_back(line, x);
  }
  // Upright, 0.9 apart across the way, the two are within the resting gap of each other while 0.46 apart along it.
  ASSERT_EQ(heard.size(), 6u);
  // Lines come in pairs, a hit and a part for each figure: i = 3 is "part B", expected at 4 + 0.46
  // = 4.46. The allowance is one stride of 0.02 and a little rounding, since an edge is noticed on
  // the first step past it.
  for (size_t i = 0; i < heard.size(); ++i) {
    const float middle = 2.0f * (i / 2 + 1), edge = i % 2 ? middle + 0.46f : middle - 0.46f;
    EXPECT_EQ(heard[i].first, std::string(i % 2 ? "part " : "hit ") + char('A' + i / 2));
    EXPECT_NEAR(heard[i].second, edge, 0.021f) << heard[i].first;
  }
}

TEST_F(PhysicsTest, AFreeBodyFallsAndComesToRestOnASolid) {
  // Which of the two came first decides the order in which the pair is tested.
  for (const bool floorFirst : {true, false}) {
    const auto floor = [] { return Named("Floor", R"(<BoxCollider size="40 1 40"/>)", {0, -0.5f, 0}); };
    const auto ballOf = [](std::string shape) {
      return Named("Ball", "<" + shape + "/><RigidBody velocity=\"2 0 0\"/>", {0, 3, 0});
    };
    for (const std::string shape : {"SphereCollider", R"(CapsuleCollider height="1")", R"(BoxCollider size="1 1 1")"}) {
      SCOPED_TRACE(shape + (floorFirst ? " after the floor" : " before the floor"));
      Ref<SceneObject> solid = floorFirst ? floor() : nullptr;
      const auto ball = ballOf(shape);
      if (!floorFirst) solid = floor();
      StepFor(2);
      // The floor's top is at 0 and all three shapes reach 0.5 down. Two seconds at a speed of 2
      // give x = 4, so neither landing nor sliding may slow the body noticeably along the floor.
      EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);
      EXPECT_NEAR(ball->Position().x, 4, 0.1f);
      EXPECT_THAT(Heard(ball), ElementsAre("hit Floor"));
      ball->GetComponent<RigidBody>()->velocity.y = 6;
      EXPECT_THAT(Heard(ball), ElementsAre("part Floor"));
      ball->DestroyNow();
      solid->DestroyNow();
    }
  }
}

TEST_F(PhysicsTest, ARayFindsEverythingInOrder) {
  const auto far = Named("Far", R"(<BoxCollider isTrigger="true"/>)", {0, 0, 10});
  Named("Near", "<SphereCollider/>", {0, 0, 4});
  Named("Aside", "<SphereCollider/>", {3, 0, 4});
  const Ray ray{{}, Vector3::Forward()};
  const std::vector<RaycastHit> hits = Physics::RaycastAll(ray);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NEAR(hits[0].distance, 3.5f, 0.02f);
  EXPECT_NEAR(hits[1].point.z, 9.5f, 0.02f);
  EXPECT_EQ(Physics::RaycastAll(ray, 5).size(), 1u);
  far->SetLayer(Layers::Of("Regions"));
  EXPECT_EQ(Physics::RaycastAll(ray, 50, LayerMask::Of("Regions")).at(0).collider->Object(), far);
}

TEST_F(PhysicsTest, RectanglesMeetInTheirCanvasScale) {
  const auto canvas = SceneObject::Create("Canvas");
  canvas->SetLocalScale(Vector3::One() / 2);
  const auto player = Named("Player", R"(<Collider2D size="100"/>)");
  // In canvas units the halves are 50 and 20, so 80 apart leaves 10 between them and 60 overlaps
  // by 10. In the world the coin is 40 away: sizes left unscaled, reaching 70, would meet at once.
  const auto coin = Named("Coin", R"(<Collider2D size="40"/>)", {80, 0, 0});
  for (const auto object : {player, coin}) object->SetParent(canvas, false);
  EXPECT_THAT(Heard(coin), IsEmpty());
  coin->SetLocalPosition({60, 0, 0});
  EXPECT_THAT(Heard(coin), ElementsAre("enter Player"));
  player->SetLocalPosition({0, 200, 0});
  // The player's log has not been read since the coin came in, so it holds both lines. Neither
  // rectangle needs a body to be heard.
  EXPECT_THAT(Heard(player), ElementsAre("enter Coin", "exit Coin"));
}

}  // namespace
