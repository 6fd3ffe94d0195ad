#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "server/player/Player.h"
#include "tools/drive/samples/Veteran.h"

namespace {

/// The collection's eighth character has broken every limit, so its pieces are only good for selling.
constexpr size_t kFullyBroken = 7;
constexpr int kSelectBoxes = 5;

void AddRunes(Server::Player& player, const std::string& tid, int count) {
  for (int i = 0; i < count; ++i) {
    const auto rune = New<ServerData_Item_Rune>();
    rune->tId = tid;
    player.AddRune(rune);
  }
}

}  // namespace

void GiveVeteranInventory(Server::Player& player) {
  ServerData_UserFull& state = player.state;
  // Three of a grade for one combination, and enough of another for combining all to climb two grades.
  AddRunes(player, "Rune_Blaze_2", 3);
  AddRunes(player, "Rune_Vigor_3", 9);
  AddRunes(player, "Rune_Edge_2", 3);
  // A Bulwark set gathered over the three sockets that it needs, at grades that reach its first effects.
  for (const char* symbol : {"Rune_Bulwark_3", "Rune_Bulwark_S4_4", "Rune_Bulwark_S5_5"}) AddRunes(player, symbol, 1);

  RandomBoxProcessResult gains;
  for (const auto& box : GameTable_Item::Instance()->TableData_selectBox().Values()) gains.AddItem(*box, kSelectBoxes);
  player.Grant(gains);

  if (state.charData.size() > kFullyBroken) {
    state.charData.at(kFullyBroken)->limit = GameTable_EnvVars::GetVarInt(eGameEnvVar::CHAR_LIMIT_MAX_LEVEL);
  }
}
