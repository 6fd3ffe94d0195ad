/*
 * Fills the guest's purse and material stacks on the server, and hands out single characters,
 * equipment and runes. Every change goes through Arrange, which logs in again afterwards, so the
 * client already knows a new id when a Give method returns it.
 */
#include "support/game/WealthyPlayerTest.h"

#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/items/GameTable_Item.h"

// Goes through the same gains that a box yields, and answers what the player received. The item
// must exist in the item table.
static Ptr<ServerData_CoreData> GrantOne(Server::Player& player, const std::string& itemTid) {
  RandomBoxProcessResult gains;
  gains.AddItem(*GameTable_Item::Instance()->FindItemData(itemTid), 1);
  return player.Grant(gains);
}

WealthyPlayerTest::WealthyPlayerTest() {
  Arrange([](Server::Player& player) {
    for (const auto money : {eMoneyType::DEFAULT, eMoneyType::SPECIAL, eMoneyType::RUNEDUST}) {
      player.GrantMoney(money, kPlenty);
    }
    player.state.moneyData->AddState(eCashType::FREE, kPlenty);
    for (const auto& [tid, material] : GameTable_Item::Instance()->TableData_Material()) {
      player.state.GetItemState(tid, true)->stackCount = kStack;
    }
  });
}

int64_t WealthyPlayerTest::GiveCharacter(const std::string& tid, int level, int grade) {
  int64_t id = kNoID;
  Arrange(
      [&](Server::Player& player) { id = player.AddCharacter(ServerData_Actor::Create(tid, level, grade))->uniqueID; });
  return id;
}

int64_t WealthyPlayerTest::GiveEquipment(const std::string& tid) {
  int64_t id = kNoID;
  // One item was granted, so its state is the first. A tid of another kind leaves this list
  // without it, and `at` throws.
  Arrange([&](Server::Player& player) { id = GrantOne(player, tid)->itemDataEquip.at(0)->uniqueID; });
  return id;
}

int64_t WealthyPlayerTest::GiveRune(const std::string& tid) {
  int64_t id = kNoID;
  Arrange([&](Server::Player& player) { id = GrantOne(player, tid)->itemDataRune.at(0)->uniqueID; });
  return id;
}
