#pragma once

#include <string>
#include <string_view>

#include "services/rooms/RoomTransport.h"

/// How raid rooms are named and set up, which every client of a build must agree on.
namespace RaidRoom {

/// Clients of different servers or channels have different ones, and so never meet.
std::string RaidGroupIdentifier();
/// The matchmaking version for rooms that are created, or joined by their code.
std::string CustomVersion();
/// Random matching never mixes raids or stages.
std::string RandomMatchVersion(std::string_view raidTid, std::string_view stageTid);

std::string NewCustomName();
/// For the room that is made when random matching finds none.
std::string NewRandomMatchName();
std::string NameOfCode(std::string_view code);
/// With its leading blank.
std::string CodeOfName(std::string_view name);

RoomOptions Options(bool isRandomMatch);
/// The master client tells every player, itself included, that the raid starts.
void SendStartSync(bool allReady);

}  // namespace RaidRoom
