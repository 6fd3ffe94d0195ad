// The commands that look into a raid that several games play together, each in a driver of its own.

#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/RuleManager.h"
#include "battle/modes/raid/GameRule_Raid.h"
#include "battle/world/control/GameController.h"
#include "player/records/ServerData_Actor_Client.h"
#include "tools/drive/Driver.h"
#include "tools/drive/PlayCommand.h"

namespace {

using Line = const PlayLine&;

/// The character of the player of that nickname in the raid's party.
Ref<GameActor_PC> CharacterOf(const std::string& nickname) {
  const auto raid = RuleManager::RunningRule().As<GameRule_Raid>();
  if (!raid) throw std::runtime_error("no raid is being played");
  const auto& party = raid->OtherPlayerInfoList();
  const auto member = std::ranges::find(party, nickname, &OtherPlayerInfo::m_otherPlayerNickName);
  if (member == party.end() || member->m_otherPlayerChar.empty())
    throw std::runtime_error(nickname + " is not in the party");
  const int64_t uniqueID = member->m_otherPlayerChar.at(0)->uniqueID;
  for (const auto& place : GameController::Sets().SquadList()) {
    const auto data = place->pcActor ? place->pcActor->ActorDatas().As<PCActorData>() : nullptr;
    if (data && data->ServerData() && data->ServerData()->uniqueID == uniqueID) return place->pcActor;
  }
  throw std::runtime_error(nickname + "'s character is not in the battle");
}

/// Waits until the player is in the room, or has gone from it and left their character to the game.
void WaitPartner(Driver& driver, Line line) {
  const std::string& state = line.arguments[1];
  if (state != "attached" && state != "detached") throw std::runtime_error("a partner is attached or detached");
  const bool detached = state == "detached";
  driver.WaitOut(line.Number(2, 30), [&] {
    return std::string(
        CharacterOf(line.arguments[0])->IsOwnerDisconnected() == detached ? "" : "the partner is not " + state);
  });
}

const PlayCommandTable kCommands{
    {"wait-partner NICKNAME attached|detached [SECONDS]", WaitPartner},
};

}  // namespace
