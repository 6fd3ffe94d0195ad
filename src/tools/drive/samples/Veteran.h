#pragma once

namespace Server {
class Player;
}

/// Turns a new account into one that has been played for some weeks: past the tutorial and the story on Normal, rich in
/// every currency and item, with a squad in full gear, characters at each stage of growth and one still to unlock.
void MakeVeteran(Server::Player& player);
