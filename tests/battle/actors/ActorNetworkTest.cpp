/*
 * Runs three room clients in one process over an in-memory hub, each with its own copy of an enemy
 * and a hero. Copies of one actor share a view id, so a call sent from one client's copy reaches
 * the others. The master controls the enemy and the guest the hero, and the tests compare copies
 * after Settle has delivered the messages. The third client controls neither, which makes it a
 * neutral observer.
 */
#include <deque>

#include "base/Clock.h"
#include "base/Random.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/SparringRule.h"
#include "battle/modes/RuleManager.h"
#include "battle/modes/raid/NetworkPlayerManager.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "engine/animation/Animator.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/presentation/GameTable_Model.h"
#include "services/rooms/RoomHub.h"
#include "support/base/CapturedLog.h"
#include "support/framework/FrameworkTest.h"
#include "support/game/GameData.h"

namespace {

/// Three clients of one room, each with its own copy of the actors.
class ActorNetworkTest : public FrameworkTest {
 protected:
  // The values are also the indexes into clients, enemies and heroes, so they must follow the
  // order in which the constructor adds the clients.
  enum Client { kMaster, kGuest, kThird };
  static constexpr int kEnemyView = 7, kHeroView = 8;

  ActorNetworkTest() {
    LoadGameData();
    // Setting the clock to its own reading stops it, so time passes only when a test advances it.
    Clock::Set(Clock::UtcNow());
    const auto rule = SceneObject::Create("Rule")->AddComponent<SparringRule>();
    rule->type = eGameRuleType::Raid;
    RuleManager::Instance()->SetCurrentGameRule(rule);
    for (const char* name : {"master", "guest", "third"}) {
      RoomClient& client = clients.emplace_back(New<InProcessRoomTransport>(hub));
      client.LocalPlayer()->userId = name;
      client.Connect();
      Settle();
      // Only the first client creates the room. The Settle calls on both sides finish connecting
      // before this step and make the room exist before the next client joins.
      clients.size() == 1 ? client.CreateRoom("Raid", {.maxPlayers = 3}) : client.JoinRoom("Raid");
      Settle();
    }
    StartRoomSync();
    const auto actors = GameTable_Actor::Instance();
    for (RoomClient& client : clients) {
      enemies.push_back(Copy<GameActor_ENPC>(
          client, kEnemyView,
          New<ENPCActorData>(actors->FindActorData<ActorTableData_ENPC>("ENPC_101_Harbormaster"), 1)));
      heroes.push_back(Copy<GameActor_PC>(
          client, kHeroView, New<PCActorData>(actors->FindActorData<ActorTableData_PC>("PC_001_Ivan"), 1)));
    }
    // The hero goes to the guest, so that the two actors are controlled by different clients.
    heroes[kMaster]->GetNetworkView()->TransferOwnership(clients[kGuest].LocalPlayer()->actorNumber);
    Settle();
  }

  // The player registered in StartRoomSync belongs to a client of this fixture, and this body runs
  // before the members are destroyed.
  ~ActorNetworkTest() override { NetworkPlayerManager::Init(); }

  /// The process has one manager, which waits for the master alone.
  void StartRoomSync() {
    NetworkPlayerManager::SetPlayer(clients[kMaster].LocalPlayer());
    const Ref<PhotonObjectManager> manager = PhotonObjectManager::Instance();
    manager->SetClient(clients[kMaster]);
    manager->Init();
    listedByMaster = manager->AddGameObject(SceneObject::Create("Character"), "Character", false)->Object();
    manager->SyncObjects([] {});
    EXPECT_TRUE(StepUntil([&] {
      // Nothing else services the clients during this wait, so without it the messages the sync
      // depends on would not arrive.
      Settle();
      return manager->IsSyncDone();
    }));
  }

  template <class Actor>
  static Ref<GameActor> Copy(RoomClient& client, int viewId, const Ptr<ActorData>& data) {
    const Ref<SceneObject> figure = data->TableData()->modelData->LoadedModel()->Clone();
    const Ref<NetworkView> view = figure->AddComponent<NetworkView>();
    view->SetClient(client);
    // The same id on every client is what ties the copies together. Client and id are set before
    // the actor component is added, and the status is refreshed before the actor receives the
    // data.
    view->SetViewId(viewId);
    const Ref<GameActor> actor = figure->AddComponent<Actor>();
    data->RefreshAllStatus();
    actor->SetActorData(data);
    return actor;
  }

  void Settle() {
    // A client may answer a message while it is serviced, after the receiver has had its turn.
    // Further rounds deliver such replies.
    for (int round = 0; round < 3; ++round) {
      for (RoomClient& client : clients) client.Service();
    }
  }

  void Send(Ref<GameActor> copy, std::string call, RoomValues arguments) {
    // The client whose copy is passed in is the sender, which is how the tests choose who makes a
    // call.
    copy->GetNetworkView()->Call(std::move(call), RpcTarget::All, std::move(arguments));
    Settle();
  }

  Ptr<RoomHub> hub = New<RoomHub>();
  // A deque grows without moving the clients already in it, so references to them stay valid, as
  // they would not in a vector.
  std::deque<RoomClient> clients;
  std::vector<Ref<GameActor>> enemies, heroes;
  /// What the manager knows as the master's character.
  Ref<SceneObject> listedByMaster;
};

TEST_F(ActorNetworkTest, ABlowWithItsRollsComesOutTheSameOnEveryClient) {
  for (int blow = 0; blow < 5; ++blow) {
    // The blow is struck on the guest's copies only. Any random roll has to travel with the
    // message, because clients rolling for themselves would soon disagree on the health left.
    enemies[kGuest]->ApplyAbilParam(heroes[kGuest], {}, {eAbilParameter::WEAPON_RATE_MODIFY, -0.5f, 0, 0.3f},
                                    eBuffType::Max, nullptr, -1, 0, false);
    Settle();
  }
  // Without this check, five blows that did nothing would satisfy the comparisons below.
  EXPECT_LT(enemies[kGuest]->GetStat_HPRatio(), 1);
  EXPECT_EQ(enemies[kMaster]->GetStat_CurHP(), enemies[kGuest]->GetStat_CurHP());
  EXPECT_EQ(enemies[kThird]->GetStat_CurHP(), enemies[kGuest]->GetStat_CurHP());
}

TEST_F(ActorNetworkTest, OnlyTheClientThatProcessesAnActorAnimatesIt) {
  const auto flinches = [&](const std::vector<Ref<GameActor>>& copies, Client sender) {
    // Clears what an earlier accepted call left behind, so the result reflects this sender alone.
    copies[kThird]->ActorAnimator()->ResetTrigger("Impact");
    Send(copies[sender], "AniTrgRPC", {"Impact"});
    return copies[kThird]->ActorAnimator()->GetBool("Impact");
  };
  EXPECT_FALSE(flinches(enemies, kGuest));
  EXPECT_TRUE(flinches(enemies, kMaster));
  EXPECT_FALSE(flinches(heroes, kMaster));
  EXPECT_TRUE(flinches(heroes, kGuest));
}

TEST_F(ActorNetworkTest, NobodyButThePlayerCanSayThatTheyLeft) {
  const Ref<GameActor> character = listedByMaster->AddComponent<GameActor_PC>();
  // The guest goes first: once the master's own message has set the flag, a wrongly accepted one
  // could no longer be noticed. Both send the same arguments, so only the sender makes the
  // difference.
  for (const Client sender : {kGuest, kMaster}) {
    Send(heroes[sender], "SendPlayerOutRoomRPC", {clients[kMaster].LocalPlayer()->actorNumber, true});
    EXPECT_EQ(character->IsOutRoom(), sender == kMaster);
  }
}

TEST_F(ActorNetworkTest, NumbersOutOfRangeAndStrangeCastersApplyNothing) {
  const CapturedLog log;
  const auto send = [&](int caster, int buffType, int parameter) {
    Send(heroes[kGuest], "ApplyAbilParamRPC",
         {caster, "Hex", buffType, false, RoomValue(), parameter, 1.0f, 0.0f, 0.0f, 0.0f, false, 5.0f, 0.0f, false, 1});
    // Counted on the third client, so the result covers what arrives over the network and not just
    // a local effect.
    return heroes[kThird]->ActorDatas()->GetAllAppliedAbilParams().size();
  };
  EXPECT_EQ(send(kEnemyView, 99, eAbilParameter::STUN), 0u);
  EXPECT_EQ(send(kEnemyView, eBuffType::Stun, -1), 0u);
  EXPECT_EQ(send(1234, eBuffType::Stun, eAbilParameter::STUN), 0u);
  EXPECT_TRUE(log.Contains("Can't find GameActor with viewID=1234"));
  // The same call with valid numbers and a known caster does apply, which shows that the refusals
  // above were not caused by a malformed message.
  EXPECT_EQ(send(kEnemyView, eBuffType::Stun, eAbilParameter::STUN), 1u);
}

TEST_F(ActorNetworkTest, ACharactersOwnerStreamsItsHealthAndCooldowns) {
  // Both values are changed only on the guest's copy, which owns the hero, and are then read from
  // the other two clients.
  heroes[kGuest]->SetStat_CurHP(123);
  heroes[kGuest]->Skills_Active()[1]->SetNewCoolTime(7);
  // The clock stands still since the constructor, so a second must be let pass for the owner's
  // state to be sent.
  Clock::Advance(TimeSpan::FromSeconds(1));
  Settle();
  EXPECT_EQ(heroes[kMaster]->GetStat_CurHP(), 123);
  EXPECT_NEAR(heroes[kThird]->Skills_Active()[1]->leastTime, 7, 0.01f);
}

}  // namespace
