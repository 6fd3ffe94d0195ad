/*
 * Exercises entities through movement, animation, hit points, death and network copies, mostly by
 * stepping frames and reading the object's state. A small subclass with a speed of 4 counts its
 * ticks and deaths, and installable hooks stand for a network room whose master can be switched.
 * Sixty steps make one second, so expected distances follow from speed and frame count. Later
 * tests cover the follower of an entity and copies driven by packets.
 */
#include "framework/core/entity/QvEntity.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/templates/Templates.h"
#include "framework/core/GameHooks.h"
#include "framework/core/entity/GameObjectFollower.h"
#include "framework/core/entity/QvNetworkEntity.h"
#include "framework/core/net/QvNetwork_Client.h"
#include "support/base/CapturedLog.h"
#include "support/engine/Ground.h"
#include "support/framework/FrameworkTest.h"

namespace Qv {
namespace {

using testing::ElementsAre;

class Fighter : public QvEntity {
  COMPONENT(Fighter, QvEntity)
  int deaths = 0;
  int fixedTicks = 0;

  float GetMoveSpeed() override { return 4; }
  void FixedTick(float) override { ++fixedTicks; }
  void OnActorDeath(bool&) override { ++deaths; }
};
DEFINE_COMPONENT(Fighter)

struct Room : GameHooks {
  // Decides whether this client processes the entities; a test flips it halfway to see both sides.
  bool master = false;
  int deathsSent = 0;

  bool IsNetworkPlay() override { return true; }
  bool IsRoomMaster() override { return master; }
  void SendDeathEvent(Ref<QvEntity>) override { ++deathsSent; }
};

class QvEntityTest : public FrameworkTest {
 protected:
  // Hooks are global, so a room left installed would turn the next test into network play.
  ~QvEntityTest() override { GameHooks::Install(nullptr); }

  template <class Entity = Fighter>
  static Ref<Entity> Make(eEntityMoveType moveType, Ref<SceneObject> object = SceneObject::Create("Entity")) {
    const Ref<Entity> entity = object->AddComponent<Entity>();
    entity->SetEntityMoveType(moveType);
    entity->SetEntityRotateType(eEntityRotateType::MoveDirection);
    entity->SetStat_HP(100, 100, false);
    return entity;
  }
  static Vector3 At(Ref<QvEntity> entity) { return entity->Object()->Position(); }
};

TEST_F(QvEntityTest, TheLengthOfTheDirectionScalesEachAxis) {
  const std::pair<Vector3, Vector3> cases[] = {
      {{0.5f, 0, 0}, {2, 0, 0}}, {{2, 0, 0}, {8, 0, 0}}, {{0.6f, 0, -0.8f}, {1.44f, 0, -2.56f}}};
  for (const auto& [direction, afterOneSecond] : cases) {
    const auto entity = Make(eEntityMoveType::Transform);
    entity->SetMoveDirection(direction);
    Step(60);
    EXPECT_LT(Vector3::Distance(At(entity), afterOneSecond), 1e-3f);
  }
}

TEST_F(QvEntityTest, TurnsAtItsRotationSpeedAndLeavesFallingToItsBody) {
  const auto entity =
      Make(eEntityMoveType::RigidBody, Spawn(R"(<Template><RigidBody useGravity="false"/></Template>)"));
  entity->SetMoveDirection(Vector3::Right());
  Step(10);
  // Ten frames turn it 60 of the 90 degrees towards the right, which is 6 degrees a frame or 360 a
  // second.
  EXPECT_NEAR(entity->Object()->EulerAngles().y, 60, 0.1f);
  entity->ActorRigidBody()->velocity.y = -3;
  Step();
  // The given speed of 1 replaces x and z only. The fall speed on y belongs to the body and has to
  // survive the refresh; gravity is off so that it stays exactly -3.
  entity->RefreshRigidbodyVelocity(1);
  EXPECT_EQ(entity->ActorRigidBody()->velocity, (Vector3{1, -3, 0}));
}

TEST_F(QvEntityTest, AFigureIsSteeredOverTheMeshButNotWhileItActs) {
  SpawnGround();
  const auto entity = Make(eEntityMoveType::Navigation, Templates::Instantiate("Figures/Rig"));
  // Placed 1 above the ground, the figure is brought down to the mesh, and one second at speed 4
  // takes it from -10 to -6.
  entity->SetPosition({0, 1, -10});
  entity->SetMoveDirection(Vector3::Forward());
  Step(60);
  EXPECT_LT(Vector3::Distance(At(entity), {0, 0, -6}), 0.01f);

  int hits = 0;
  entity->onHitEvent.Add(entity.Get(), [&] { ++hits; });
  ASSERT_TRUE(entity->SetAnimTrigger("Attack3", true));
  // The move direction stays set during the attack, so it is this stop that holds the figure at
  // -6. Nothing here lifts it: the figure has to walk on by itself once the action is over.
  entity->SetNavAgentIsStop(true);
  EXPECT_TRUE(entity->IsActionNow(true));
  EXPECT_FALSE(entity->IsActionNow(false));
  Step(30);
  EXPECT_EQ(hits, 1);
  EXPECT_NEAR(At(entity).z, -6, 0.01f);
  Step(30);
  EXPECT_GT(At(entity).z, -5);
}

TEST_F(QvEntityTest, ATriggerReplacesTheOthersAndForceToIdleClearsEverything) {
  const auto entity = Make(eEntityMoveType::SourceControl, Templates::Instantiate("Figures/Rig"));
  const Ref<Animator> animator = entity->ActorAnimator();
  // A state is independent of triggers: Shove takes the place of Impact but leaves Stun on.
  // ForceToIdle then clears both kinds.
  entity->SetAnimState("Stun", 1, false);
  entity->SetAnimTrigger("Impact", true);
  entity->SetAnimTrigger("Shove", true);
  EXPECT_EQ(std::tuple(animator->GetBool("Stun"), animator->GetBool("Impact"), animator->GetBool("Shove")),
            std::tuple(true, false, true));
  entity->SetAnimTrigger("ForceToIdle", false);
  EXPECT_FALSE(animator->GetBool("Stun") || animator->GetBool("Shove") || entity->IsActionNow(true));

  // With half a hit point left a trigger is refused, yet a state is still accepted, so the death
  // pose can be shown.
  entity->SetStat_CurHP(0.5f);
  EXPECT_FALSE(entity->SetAnimTrigger("Impact", true));
  EXPECT_TRUE(entity->SetAnimState("Death", 1, false));
}

TEST_F(QvEntityTest, HitPointsKeepTheirBoundsAndDeathComesOnce) {
  const auto entity = Make(eEntityMoveType::SourceControl);
  std::vector<float> seen;
  // Attached after Make has set the hit points, so the list starts with the first change below.
  entity->onStatChange_HP.Add(entity.Get(), [&] { seen.push_back(entity->GetStat_CurHP()); });
  // Clamped to the maximum of 100, and reported even though the value stays the same.
  entity->AddStat_CurHP(50);
  entity->OnDamage(50);
  // The share of the maximum is kept: 50 of 100 becomes 100 of 200.
  entity->SetStat_MaxHP(200);
  entity->OnDamage(99);
  EXPECT_FALSE(entity->IsDead());
  entity->OnDamage(500);
  // Damage to a dead entity is dropped without an event. Setting the points directly still works,
  // but reaching zero a second time does not repeat the death.
  entity->OnDamage(5);
  entity->SetStat_CurHP(10);
  entity->SetStat_CurHP(0);
  EXPECT_THAT(seen, ElementsAre(100, 50, 100, 1, 0, 10, 0));
  EXPECT_EQ(entity->deaths, 1);

  const auto plain = Make<QvEntity>(eEntityMoveType::SourceControl);
  bool announced = false;
  // The listener is owned by the other entity, which is still there when this one is destroyed.
  plain->onDestroy.Add(entity.Get(), [&](Ref<QvEntity> gone) { announced = gone == plain; });
  plain->OnDamage(100);
  Step();
  EXPECT_TRUE(!plain && announced);
}

TEST_F(QvEntityTest, OnlyTheProcessingClientMovesAnEntityAndDecidesItsDeath) {
  const auto room = New<Room>();
  GameHooks::Install(room);
  const auto copy = Make(eEntityMoveType::Transform);
  copy->SetMoveDirection(Vector3::Right());
  Step(5);
  // On a client that does not process the entity, losing the last points is not yet a death; that
  // waits for the call from the network, which in turn sends nothing back.
  copy->OnDamage(100);
  EXPECT_EQ(std::tuple(At(copy).x, copy->fixedTicks, copy->deaths), std::tuple(0, 0, 0));
  copy->CallDeathByRpc();
  EXPECT_EQ(std::tuple(copy->deaths, room->deathsSent), std::tuple(1, 0));

  room->master = true;
  const auto own = Make(eEntityMoveType::Transform);
  // For the processing client it is the reverse: the network call is ignored, and its own damage
  // both kills and announces the death once.
  own->CallDeathByRpc();
  EXPECT_FALSE(own->IsDead());
  own->OnDamage(100);
  EXPECT_EQ(std::tuple(own->deaths, room->deathsSent), std::tuple(1, 1));
}

TEST_F(QvEntityTest, APositionThatIsNotANumberIsUndone) {
  const CapturedLog log;
  const auto entity = Make(eEntityMoveType::SourceControl);
  entity->SetPosition({1, 2, 3});
  // This frame lets the entity remember the valid position, which the next one falls back to.
  Step();
  entity->SetPosition({NAN, 0, 0});
  Step();
  EXPECT_EQ(At(entity), (Vector3{1, 2, 3}));
  EXPECT_TRUE(log.Contains("[QvEntity] Entity transform position is NaN! Fix by prev position."));
}

TEST_F(QvEntityTest, AFollowerSitsOnTheDummiesUntilItIsDisabled) {
  // Two dummies serve two parts of the marker: the ring sits on ROOT_PIVOT, the marker itself on
  // HP_PIVOT plus its offset, at 3 + 1 = 4.
  const auto boss = Spawn(R"(<Template><QvEntity/><Object name="HP_PIVOT" position="0 3 0" bind="_dummyObject"/>
                             <Object name="ROOT_PIVOT" bind="_dummyObject"/></Template>)");
  const auto marker = Spawn(R"(<Template><GameObjectFollower _followOffset="0 1 0"/>
                               <Object name="Ring" bind="_indicatorBase"/></Template>)");
  marker->GetComponent<GameObjectFollower>()->Init(boss->GetComponent<QvEntity>());
  boss->SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(marker->Child(0)->Position(), (Vector3{5, 0, 0}));
  // Switching the marker off ends the following for good, so it stays at (5, 4, 0) when the boss
  // returns to the origin.
  marker->SetActive(false);
  marker->SetActive(true);
  boss->SetPosition({});
  Step();
  EXPECT_EQ(marker->Position(), (Vector3{5, 4, 0}));
}

TEST_F(QvEntityTest, AFollowingCopyJumpsToItsFirstAndFarTargetsAndGlidesToTheRest) {
  const auto copy = Make<QvNetworkEntity>(eEntityMoveType::SourceControl);
  copy->SetLerpTarget({1, 0, 0}, 0);
  EXPECT_EQ(At(copy).x, 1);
  // A gap of 9.5 is glided over: after six frames the copy is halfway, at (1 + 10.5) / 2 = 5.75.
  // The later gap of 24.25 is too far and is jumped in one frame.
  copy->SetLerpTarget({10.5f, 0, 0}, 0);
  Step(6);
  EXPECT_NEAR(At(copy).x, 5.75f, 1e-3);
  EXPECT_EQ(copy->MoveDirection(), Vector3::Right());
  copy->SetLerpTarget({30, 0, 0}, 90);
  Step();
  EXPECT_EQ(At(copy).x, 30);
}

TEST_F(QvEntityTest, ACopySendsItsOwnChangesAndEchoesNone) {
  const auto copy = Make<QvNetworkEntity>(eEntityMoveType::SourceControl);
  std::vector<QvProtocol::e> sent;
  QvNetwork_Client::Instance()->onPacketSend_Hijacking.Add(
      copy.Get(), [&](const QvPacket& packet) { sent.push_back(packet.Protocol()); });
  // Sets the maximum and then the current points.
  copy->PacketProc_OnStatChangeHP(200, 150);
  // The lower of two values wins: the own result, 150 - 10 = 140, or the reported 180. In the next
  // packet the reported 90 is below 130 and is taken.
  copy->PacketProc_OnDamage(10, 180);
  EXPECT_EQ(copy->GetStat_CurHP(), 140);
  copy->PacketProc_OnDamage(10, 90);
  EXPECT_EQ(copy->GetStat_CurHP(), 90);
  // Gives the copy a frame in which it could send; the list must still be empty, since these
  // changes came from the network.
  Step();

  copy->OnDamage(5);
  copy->AddStat_CurHP(5);
  // Being driven by this client is what makes the next frame send a transform.
  copy->SetDrivenByClient(true, 2);
  Step();
  EXPECT_THAT(sent, ElementsAre(QvProtocol::NETWORKENTITY_STATCHANGE_DAMAGE, QvProtocol::NETWORKENTITY_STATCHANGE_HP,
                                QvProtocol::NETWORKENTITY_TRANSFORM));
}

}  // namespace
}  // namespace Qv
