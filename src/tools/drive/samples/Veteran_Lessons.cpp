#include "base/Clock.h"
#include "player/records/ServerData_UserFull.h"
#include "player/records/StoreRecords.h"
#include "server/core/Refusal.h"
#include "server/player/Player.h"
#include "tools/drive/samples/Veteran.h"

namespace {

constexpr const char* kSummoned = "PC_019_Jessica";

}  // namespace

void GiveVeteranLessons(Server::Player& player) {
  ServerData_UserFull& state = player.state;
  // The lessons fed the ingots to the blade, and the blade has long since been sold for better.
  state.itemDataEquip.clear();

  // The summon of the first lesson is the first product a player ever takes.
  Ptr<ServerData_Purchase>& history = state.limitedItemPurchaseHistory;
  if (!history) history = New<ServerData_Purchase>();
  const auto summon = New<ServerData_PurchaseData>();
  summon->id = "Static_TutorialSummon";
  summon->lastTimeStamp = std::vector<UtcMillis>{Clock::UnixMilliseconds()};
  history->list.insert(history->list.begin(), summon);

  // It brought the partner whom the lesson on the squad placed beside the first character.
  for (const Ptr<ServerData_Actor>& character : state.charData)
    if (character && character->charTid == kSummoned) return;
  const auto partner = player.AddCharacter(Server::Required(ServerData_Actor::Create(kSummoned, 1, 0)));
  for (int64_t& place : state.squadData.at(0)->characters) {
    if (place > 0) continue;
    place = partner->uniqueID;
    break;
  }
}
