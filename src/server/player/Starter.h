#pragma once

#include <string>
#include <string_view>

namespace Server {

class Call;
class Player;

/// Makes the account of someone who logs in for the first time, as content/server/Starter.json describes it.
Player& CreateStarter(Call& call);

/// The player's property that the game reads to learn whether it has given that lesson.
std::string LessonKey(std::string_view lesson);

}  // namespace Server
