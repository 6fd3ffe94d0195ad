// The commands that turn a running battle into a steady load for measuring, or into a certain loss.

#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/ScenePrecache.h"
#include "battle/world/control/GameController.h"
#include "engine/navigation/Navigation.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "tools/drive/PlayCommand.h"

namespace {

constexpr std::array kEnemies{"ENPC_001_Murkling", "ENPC_005_Stalker", "ENPC_002_Thug", "ENPC_001_Murkling",
                              "ENPC_003_Gunner"};
constexpr float kEndlessHitPoints = 1e7f;
// The enemies stand round the player like the seeds of a sunflower.
constexpr float kGoldenAngle = 137.5f, kInnerRadius = 2, kSpacing = 0.6f;

void MakeLasting(Ref<GameActor> actor) {
  actor->ActorDatas()->GetStat(eActorStatType::HP) = {kEndlessHitPoints};
  actor->SetStat_HP(kEndlessHitPoints, kEndlessHitPoints, false);
}

Vector3 PlaceInCrowd(Vector3 centre, int index) {
  const float rank = static_cast<float>(index), radius = kInnerRadius + kSpacing * std::sqrt(rank);
  const Vector3 wanted = centre + Quaternion::Euler(0, kGoldenAngle * rank, 0) * (Vector3::Forward() * radius);
  const auto ground = Navigation::SamplePosition(wanted, radius);
  return ground ? ground->position : centre;
}

/// Nobody falls, so the last frame has as many fighters as the first.
void Surround(Driver&, const PlayLine& line) {
  const Ref<GameActor> player = GameController::Sets().ControlTarget();
  if (!player) throw std::runtime_error("no battle is running");
  for (const Ptr<ControlSqaudActorState>& member : GameController::Sets().SquadList()) MakeLasting(member->pcActor);

  // As a level with that many more enemies would, the battle keeps ready what they carry.
  const int enemies = Math::ToInt(line.Number(0));
  ScenePrecache::KeepForEnemies(enemies);
  for (int index = 0; index < enemies; ++index) {
    const auto kind =
        GameTable_Actor::Instance()->FindActorData<ActorTableData_ENPC>(kEnemies[index % kEnemies.size()]);
    MakeLasting(ObjectManager::Instance()->CreateENPCActor(New<ENPCActorData>(kind, 1), nullptr,
                                                           PlaceInCrowd(player->Position(), index), {},
                                                           eActorElementType::Max, false));
  }
}

/// The player's characters decide nothing more in this battle: a fight that both sides play on their own, whose outcome
/// would follow the timing, is then lost whatever the timing.
void HoldSquad(Driver&, const PlayLine&) {
  if (GameController::Sets().SquadList().empty()) throw std::runtime_error("no battle is running");
  for (const Ptr<ControlSqaudActorState>& member : GameController::Sets().SquadList())
    member->pcActor->SetAIEnabled(false);
}

const PlayCommandTable kCommands{{"surround ENEMIES", Surround}, {"hold-squad", HoldSquad}};

}  // namespace
