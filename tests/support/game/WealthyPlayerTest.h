#pragma once

#include "support/game/ServerTest.h"

/// A player with plenty of every currency and material, for calls whose price is not what is being tested.
class WealthyPlayerTest : public ServerTest {
 public:
  static constexpr int64_t kPlenty = 50'000'000;
  static constexpr int64_t kStack = 5'000;

  WealthyPlayerTest();

  /// Each gives the player one more, and answers its unique id.
  int64_t GiveCharacter(const std::string& tid, int level = 1, int grade = 0);
  int64_t GiveEquipment(const std::string& tid);
  int64_t GiveRune(const std::string& tid);

  static int64_t Silver() { return Me()->GetMoney(eMoneyType::DEFAULT); }
  static int64_t CountOf(const std::string& itemTid) { return Me()->LastUserData()->GetItemCount(itemTid); }
  static Ptr<ServerData_Actor_Client> Character(int64_t id) { return Me()->GetActorData(id); }
  static Ptr<ServerData_Item_Equip> Equipment(int64_t id) { return Me()->LastUserData()->FindEquipmentItemState(id); }
  static Ptr<ServerData_Item_Rune> Rune(int64_t id) { return Me()->LastUserData()->FindRuneItemState(id); }
};
