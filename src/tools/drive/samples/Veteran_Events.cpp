#include "game/content/events/GameTable_Event.h"
#include "player/records/ServerData_UserFull.h"
#include "server/player/Player.h"
#include "tools/drive/samples/Veteran.h"

namespace {

/// Enough for a single play and a ten-play of each game, with one to spare.
constexpr int64_t kGameTickets = 12;
/// The festival's store to the limit of its cheapest product, and a little over.
constexpr int64_t kFestivalLanterns = 1000;
constexpr int kBingoSide = 5;

}  // namespace

void GiveEventTickets(Server::Player& player) {
  Ptr<ServerData_EventGoods>& goods = player.state.eventGoods;
  for (const char* ticket : {"Token_Roulette", "Token_Dice", "Token_Bingo"}) {
    GameTable_Event::ToInsertData_Goods(goods, ticket, kGameTickets);
  }
  GameTable_Event::ToInsertData_Goods(goods, "Token_Festival", kFestivalLanterns);

  // The bingo's top row is drawn and its line waits to be claimed.
  Ptr<ServerData_EventUseRecord>& record = player.state.eventUseRecord;
  for (int square = 0; square < kBingoSide; ++square) {
    GameTable_Event::ToInsertData_Record(record, "Event_Bingo", eGameEventType::BINGO, "PLAYCOUNT", square, false);
  }
  GameTable_Event::ToInsertData_Record(record, "Event_Bingo", eGameEventType::BINGO, "COMPLETECOUNT", 0, false);
}
