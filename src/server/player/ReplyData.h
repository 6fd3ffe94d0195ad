#pragma once

struct IServerResponse;

namespace Server {

class Call;
class Player;

/// Completes a successful reply with what the client needs to keep its copy of the player in step: the records that
/// differ from the stored ones (all of them when the handler set `userDataHasFullData`), removals, mission progress,
/// roll-overs and the mail flag.
void AddPlayerData(Call& call, Player& player, IServerResponse& reply);

}  // namespace Server
