#pragma once

namespace Server {

class Call;
class Player;

/// Makes the account of someone who logs in for the first time, as content/server/Starter.json describes it.
Player& CreateStarter(Call& call);

}  // namespace Server
