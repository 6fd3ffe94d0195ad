/*
 * Bakes small grounds, lets agents walk on them and checks both the mesh queries and the movement.
 * Most tests spawn a ground, place agents with AgentAt, cut holes with Carve and then step the
 * world, comparing positions with what speed and geometry allow. The expected numbers rest on two
 * things: agents made here move at 5 units a second, and the walkable mesh ends about 0.4 short of
 * edges and walls. The last test needs no world and feeds faulty input to the baker and the
 * loader.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavAgent.h"
#include "support/engine/Ground.h"

namespace {

class NavigationTest : public WorldTest {
 protected:
  static Ref<NavAgent> AgentAt(Vector3 position) {
    const Ref<SceneObject> object = SceneObject::Create("Agent");
    // The position is set before the agent is added, so the agent starts from there and not from
    // the origin.
    object->SetPosition(position);
    const Ref<NavAgent> agent = object->AddComponent<NavAgent>();
    agent->speed = 5;
    return agent;
  }
  static Ref<NavObstacle> Carve(Vector3 position, Vector3 size, float yaw = 0) {
    const Ref<NavObstacle> obstacle = SceneObject::Create("Box")->AddComponent<NavObstacle>();
    obstacle->Object()->SetLocalPose(position, Quaternion::Euler(0, yaw, 0), Vector3::One());
    obstacle->size = size;
    // The hole is cut during a step, so callers can query the mesh as soon as this returns. Agents
    // already walking move on by one frame as well.
    Step();
    return obstacle;
  }
  static Vector3 At(Ref<NavAgent> agent) { return agent->Object()->Position(); }
  static bool IsWalkable(Vector3 point) { return Navigation::SamplePosition(point, 0.1f).has_value(); }
};

TEST_F(NavigationTest, FindsTheNearestPointAndTheFirstEdge) {
  SpawnGround(R"(<Floor size="40 40"/> <Block position="10 0 0" size="2 6"/>)");
  EXPECT_NEAR(Navigation::SamplePosition({3, 1, 4}, 2)->position.y, 0, 1e-4);
  // The floor ends at -20 and the mesh at about -19.6. That is 1.4 from this point and within the
  // reach of 2, while the point at -23 is 3.4 away and finds nothing.
  EXPECT_NEAR(Navigation::SamplePosition({-21, 0, 0}, 2)->position.x, -19.6f, 0.25f);
  EXPECT_FALSE(Navigation::SamplePosition({-23, 0, 0}, 2));
  EXPECT_FALSE(Navigation::Raycast({-15, 0, 10}, {15, 0, 10}));

  const std::optional<NavHit> hit = Navigation::Raycast({-10, 1.2f, 0}, {15, 1.2f, 0});
  ASSERT_TRUE(hit);
  // The block's near face is at 10 - 1 = 9, and the clearance of 0.4 puts the edge at 8.6, which
  // is 18.6 from the start at -10.
  EXPECT_NEAR(hit->position.x, 8.6f, 0.25f);
  EXPECT_NEAR(hit->distance, 18.6f, 0.25f);
}

TEST_F(NavigationTest, WalksAtItsSpeedAndHaltsAtItsStoppingDistance) {
  SpawnGround();
  const Ref<NavAgent> agent = AgentAt({-15, 0, -3});
  agent->stoppingDistance = 1;
  ASSERT_TRUE(agent->SetDestination({15, 0, -3}));
  // 60 steps cover 5 units, so the agent is at full speed from the first frame.
  Step(60);
  EXPECT_NEAR(At(agent).x, -10, 0.01f);
  EXPECT_NEAR(agent->Object()->EulerAngles().y, 90, 1);

  agent->isStopped = true;
  Step(30);
  EXPECT_NEAR(At(agent).x, -10, 0.01f);
  agent->isStopped = false;
  // Seven seconds would be enough for 35 units; the agent stops after 24, at 15 - 1 = 14, and
  // stays there.
  StepFor(7);
  EXPECT_NEAR(At(agent).x, 14, 0.1f);
}

TEST_F(NavigationTest, AnAgentTurnedOffAndOnStartsAfreshWhereItNowStands) {
  SpawnGround();
  const Ref<NavAgent> agent = AgentAt({-15, 0, -3});
  ASSERT_TRUE(agent->SetDestination({15, 0, -3}));
  Step(30);
  agent->SetEnabled(false);
  agent->Object()->SetPosition({5, 0, 5});
  agent->SetEnabled(true);
  EXPECT_FALSE(agent->HasPath()) << "its goal went with it";
  // These idle steps show that it neither walks to the old goal nor jumps back to where it was
  // turned off.
  Step(30);
  EXPECT_NEAR(At(agent).x, 5, 0.01f);
  EXPECT_NEAR(At(agent).z, 5, 0.01f);
  ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
  StepFor(3);
  EXPECT_NEAR(At(agent).z, -5, 0.1f);
}

TEST_F(NavigationTest, AnAgentTurnedOnWhileNoGroundIsLoadedWaitsForTheNext) {
  const Ref<SceneObject> ground = SpawnGround();
  const Ref<NavAgent> agent = AgentAt({-15, 0, -3});
  ASSERT_TRUE(agent->SetDestination({15, 0, -3}));
  Step(30);
  agent->SetEnabled(false);
  ground->SetActive(false);
  agent->Object()->SetPosition({5, 0, 5});
  agent->SetEnabled(true);
  EXPECT_FALSE(agent->SetDestination({5, 0, -5}));
  // Moved again after being turned on, so that once the ground is back the agent has to start from
  // here and not from where it was enabled.
  agent->Object()->SetPosition({6, 0, 5});
  Step(30);
  EXPECT_NEAR(At(agent).x, 6, 0.01f);

  ground->SetActive(true);
  ASSERT_TRUE(agent->SetDestination({6, 0, -5}));
  StepFor(3);
  EXPECT_NEAR(At(agent).z, -5, 0.1f);
}

TEST_F(NavigationTest, AChaserHeldUpAndSetDownElsewhereChasesOnFromThere) {
  SpawnGround();
  const Vector3 goal(10, 0, 0);
  // It is put down by hand, or carried by what it stands on.
  for (const bool carried : {false, true}) {
    SCOPED_TRACE(carried ? "carried" : "put down");
    const Ref<SceneObject> cart = SceneObject::Create("Cart");
    const Ref<NavAgent> agent = AgentAt({-10, 0, 0});
    agent->Object()->SetParent(cart);
    const auto chase = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        // A failed assertion here leaves only this lambda, and the test itself runs on.
        ASSERT_TRUE(agent->SetDestination(goal));
        Step();
      }
    };
    agent->isStopped = true;
    chase(5);
    if (carried) {
      // Both ways take the agent from (-10, 0, 0) to (-10, 0, 8): the cart moves by 8 with the
      // agent as its child, or the agent is moved directly.
      cart->SetPosition({0, 0, 8});
    } else {
      agent->Object()->SetPosition({-10, 0, 8});
    }
    chase(1);
    EXPECT_NEAR(At(agent).z, 8, 0.01f) << "it stays where it was set down";
    agent->isStopped = false;
    // The way is about 21.5 units long, and 300 frames allow 25.
    chase(300);
    EXPECT_LT(Vector3::Distance(At(agent), goal), 0.05f);
    cart->DestroyNow();
  }
}

TEST_F(NavigationTest, AChaserKeepsUpWithAGoalThatCreepsAHairAFrame) {
  SpawnGround();
  const Ref<NavAgent> agent = AgentAt({-1, 0, 0});
  Vector3 goal;
  for (int i = 0; i < 600; ++i) {
    // The goal moves about 0.001 a frame and turns halfway through. The agent could cover some
    // 0.08 in a frame, so a new goal this close must neither be ignored nor make it overshoot.
    goal += Vector3{1, 0, i < 300 ? 0.5f : -0.5f} * 0.001f;
    ASSERT_TRUE(agent->SetDestination(goal));
    Step();
    // The first frames are left out, since the agent starts a whole unit behind.
    if (i > 30) ASSERT_LT(Vector3::Distance(At(agent), goal), 0.03f) << "frame " << i;
  }
}

TEST_F(NavigationTest, FindsAWayRoundABoxCarvedWhileItWalks) {
  SpawnGround();
  for (const float frame : {kFrame, 0.1f}) {
    const Ref<NavAgent> agent = AgentAt({0, 0, -10});
    agent->SetDestination({0, 0, 10});
    // Gets the agent going on the straight way, which the wall then blocks.
    Step(3, frame);
    const Ref<NavObstacle> wall = Carve({0, 0, 0}, {12, 2, 2});
    for (float time = 0; time < 6; time += frame) {
      Step(1, frame);
      // The box is 12 by 2, so this is its footprint in half sizes: the agent must not cut through
      // it, even with the long frames of 0.1.
      ASSERT_FALSE(std::abs(At(agent).x) < 6 && std::abs(At(agent).z) < 1);
    }
    EXPECT_LT(Vector3::Distance(At(agent), {0, 0, 10}), 0.05f);
    agent->Object()->DestroyNow();
    wall->Object()->DestroyNow();
  }
}

TEST_F(NavigationTest, AGoalIsLookedForAgainOnceTheGroundChanges) {
  SpawnGround();
  const Vector3 goal(10, 0, 0);
  const Ref<NavAgent> agent = AgentAt({-15, 0, 0});
  ASSERT_TRUE(agent->SetDestination(goal));
  EXPECT_LT(Vector3::Distance(agent->Destination(), goal), 0.1f);

  Carve(goal, {4, 2, 4});
  // The same goal is asked for again. An answer kept from before the carving would lie inside the
  // box, whose sides are 2 from the goal.
  ASSERT_TRUE(agent->SetDestination(goal));
  EXPECT_GT(Vector3::Distance(agent->Destination(), goal), 2);
  EXPECT_TRUE(IsWalkable(agent->Destination()));
}

TEST_F(NavigationTest, CarvesLongTurnedBoxesAndGivesTheGroundBack) {
  SpawnGround(R"(<Floor size="70 70"/>)");
  const Ref<NavObstacle> wall = Carve({0, 1, 0}, {1, 2, 80}, 45);
  // Turned by 45 degrees, the wall lies along x = z. Its half length of 40 reaches 40 * 0.707 =
  // 28.3 on both axes, so points up to 27 are covered.
  for (float along = -27; along <= 27; along += 0.5f) EXPECT_FALSE(IsWalkable({along, 0, along})) << along;
  EXPECT_TRUE(IsWalkable({-10, 0, 10}));

  wall->Object()->SetPosition({-10, 1, 10});
  Step();
  EXPECT_TRUE(IsWalkable({0, 0, 0}));
  EXPECT_FALSE(IsWalkable({-10, 0, 10}));
  wall->SetEnabled(false);
  // No step in between: turning the obstacle off gives the ground back at once, whereas moving it
  // above took a step.
  EXPECT_TRUE(IsWalkable({-10, 0, 10}));
}

TEST_F(NavigationTest, StopsAtAGateAndWalksOnWhenItOpens) {
  SpawnGround(R"(<Floor size="8 40"/>)");
  // Wider than the floor of 8, so there is no way round. The agent goes as near as it can, to
  // about -0.5 - 0.4 = -0.9.
  const Ref<NavObstacle> gate = Carve({0, 0, 0}, {10, 2, 1});
  const Ref<NavAgent> agent = AgentAt({0, 0, -5});
  agent->SetDestination({0, 0, 5});
  StepFor(3);
  EXPECT_NEAR(At(agent).z, -1, 0.3f);
  // The goal is not set again; the agent must remember it and find the way once the gate is gone.
  gate->Object()->SetActive(false);
  StepFor(3);
  EXPECT_NEAR(At(agent).z, 5, 0.05f);
}

TEST_F(NavigationTest, KeepsAgentsOnTheMesh) {
  SpawnGround(R"(<Floor size="20 20"/>)");
  const Ref<NavAgent> agent = AgentAt({0, 0.7f, 0});
  EXPECT_NEAR(At(agent).y, 0, 1e-4);
  // The move is cut off at the edge, at 10 - 0.4 = 9.6 in x, and still keeps its full 4 in z.
  agent->Move({30, 0, 4});
  EXPECT_NEAR(At(agent).x, 9.6f, 0.25f);
  EXPECT_NEAR(At(agent).z, 4, 0.01f);

  agent->Object()->SetPosition({100, 0, 0});
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({}));
  agent->Object()->SetPosition({1, 0, 1});
  EXPECT_TRUE(agent->IsOnNavMesh());
  // Carved over the agent at (1, 0, 1), which has to be pushed out past one of the box's sides.
  Carve({0, 0, 0}, {4, 2, 4});
  EXPECT_GT(std::max(At(agent).x, At(agent).z), 2);
}

TEST_F(NavigationTest, ASteeredAgentSlidesAlongAWall) {
  SpawnGround(R"(<Floor size="4 60"/>)");
  const Ref<NavAgent> agent = AgentAt({1, 0, 0});
  agent->stoppingDistance = 0.5f;
  for (int i = 0; i < 120; ++i) {
    // The goal is renewed each frame just beyond the stopping distance, as a joystick would do,
    // and near the wall it lies off the floor. An unhindered diagonal walk of 2 seconds gains 10 *
    // 0.707 = 7.07 in z, so the wall may cost next to nothing.
    agent->SetDestination(At(agent) + Vector3{1, 0, 1}.Normalized() * 0.625f);
    Step();
  }
  EXPECT_GT(At(agent).z, 7);
}

TEST_F(NavigationTest, TheLessImportantAgentGivesWay) {
  SpawnGround();
  const Ref<NavAgent> boss = AgentAt({0, 0, 0});
  const Ref<NavAgent> walker = AgentAt({0, 0, -4});
  const Ref<NavAgent> twin = AgentAt({0, 0, -4});
  // The lower number is the more important one: the boss must not move at all, and the walker has
  // to go round it.
  boss->avoidancePriority = 1;
  walker->SetDestination({0, 0, 4});
  for (int i = 0; i < 150; ++i) {
    Step();
    ASSERT_GT(Vector3::Distance(At(boss), At(walker)), 0.9f);
  }
  EXPECT_LT(At(boss).Magnitude(), 1e-4);
  EXPECT_NEAR(At(walker).z, 4, 0.05f);
  // The twin has no goal and shares the walker's starting point, so it must be nudged aside
  // although no direction between the two exists at first.
  EXPECT_GT(Vector3::Distance(At(twin), {0, 0, -4}), 0.01f);
}

TEST_F(NavigationTest, AgentsSpawnedOnOneSpotInACornerFanOutAndWalkOn) {
  SpawnGround(R"(<Floor size="12 12"/>)");
  const Vector3 corner = Navigation::SamplePosition({6, 0, 6}, 2)->position;
  std::vector<Ref<NavAgent>> crowd;
  // All eight share one position and have walls on two sides. At speed 1 they can walk 4 units in
  // the time given, so one that stays stuck shows clearly.
  for (int i = 0; i < 8; ++i) {
    crowd.push_back(AgentAt(corner));
    crowd.back()->speed = 1;
    crowd.back()->SetDestination({-4, 0, -4});
  }
  StepFor(4);
  for (size_t i = 0; i < crowd.size(); ++i) EXPECT_GT(Vector3::Distance(At(crowd[i]), corner), 1) << i;
}

TEST_F(NavigationTest, ACrowdQueuesThroughAGapWithoutPilingUp) {
  SpawnGround();
  // The boxes reach from 1.5 outwards on both sides, which leaves a gap of 3, or about 2.2 once
  // the clearance is taken off.
  Carve({-11, 0, 0}, {19, 2, 2});
  Carve({11, 0, 0}, {19, 2, 2});
  std::vector<Ref<NavAgent>> crowd;
  for (int i = 0; i < 24; ++i) {
    // Rows of six, 1.2 apart. The integer division gives the row: agent 13 has column 1 and row 2
    // and stands at (-1.8, 0, -6.4).
    crowd.push_back(AgentAt({i % 6 * 1.2f - 3, 0, -4 - i / 6 * 1.2f}));
    crowd.back()->SetDestination({0, 0, 15});
  }
  float closest = Math::kInfinity;
  // Called by StepUntil as its condition, it also records the smallest distance seen on the way,
  // so the pairs are measured before the early exit of all_of.
  const auto allThrough = [&] {
    for (size_t a = 0; a < crowd.size(); ++a) {
      for (size_t b = 0; b < a; ++b) closest = std::min(closest, Vector3::Distance(At(crowd[a]), At(crowd[b])));
    }
    return std::ranges::all_of(crowd, [](Ref<NavAgent> agent) { return At(agent).z > 1; });
  };
  EXPECT_TRUE(StepUntil(allThrough, 12));
  EXPECT_GT(closest, 0.6f);
}

TEST_F(NavigationTest, OverlappingAgentsOfEverySizeAndOnEverySideEaseApart) {
  SpawnGround();
  // A wide agent at the middle with small ones pressed against it from each side, so that pairs lie on both sides of
  // the axes and far apart by their centres.
  std::vector<Ref<NavAgent>> crowd{AgentAt({0.05f, 0, -0.05f})};
  crowd[0]->radius = 2;
  for (const Vector3 at : {Vector3{-2.1f, 0, 0.1f}, Vector3{2.1f, 0, -0.1f}, Vector3{0.1f, 0, -2.1f},
                           Vector3{-1.6f, 0, -1.6f}, Vector3{1.6f, 0, 1.6f}, Vector3{-6.1f, 0, 6.1f}}) {
    crowd.push_back(AgentAt(at));
    crowd.back()->radius = 0.3f;
  }
  // This one overlaps its neighbour far from the wide agent: their centres are 0.3 apart where the
  // radii need 0.6.
  crowd.push_back(AgentAt({-6.1f, 0, 6.4f}));
  crowd.back()->radius = 0.3f;
  for (int i = 0; i < 120; ++i) Step();
  for (size_t a = 0; a < crowd.size(); ++a) {
    for (size_t b = 0; b < a; ++b) {
      // Three percent of overlap is let through: the wide agent and a small one must be more than
      // 2.3 * 0.97 = 2.23 apart.
      EXPECT_GT(Vector3::Distance(At(crowd[a]), At(crowd[b])), (crowd[a]->radius + crowd[b]->radius) * 0.97f)
          << a << " and " << b;
    }
  }
}

TEST(NavMeshFiles, RefusesFaultyInput) {
  const auto fault = [](std::string_view xml) {
    try {
      BakeNavMesh(NavGeometry::Parse(xml, "a.xml"));
    } catch (const DataError& error) {
      return std::string(error.what());
    }
    // Input that bakes without an error gives an empty text, which matches none of the expected
    // messages.
    return std::string();
  };
  EXPECT_EQ(fault("<NavMesh>\n<Floor sise='4 4'/></NavMesh>"), "a.xml:2: <Floor> has no attribute sise");
  EXPECT_EQ(fault("<NavMesh/>"), "the navigation mesh has no floor");
  EXPECT_EQ(fault("<NavMesh><Floor size='9000 4'/></NavMesh>"), "the navigation mesh is too large");

  const Bytes baked = BakeNavMesh(NavGeometry::Parse("<NavMesh><Floor radius='5'/></NavMesh>", "a.xml"));
  // Cuts the file at nothing, at two early places and one byte before the end; a loader that did
  // not check its lengths would read past the data.
  for (const size_t length : {size_t{0}, size_t{20}, size_t{70}, baked.size() - 1}) {
    EXPECT_THROW(NavMesh(ByteView(baked).first(length)), DataError) << length;
  }
}

}  // namespace
