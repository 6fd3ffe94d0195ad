/*
 * Builds a new player's account from the "Starter" document. CreateStarter creates the player
 * first, because the nickname is numbered from the player's id, then fills in money, items,
 * characters, equipment, skipped lessons and mail. The document is shared and read-only, so money
 * and items are copied into the state.
 */
#include "server/player/Starter.h"

#include "base/Format.h"
#include "server/community/Bots.h"
#include "server/core/Call.h"
#include "server/core/Content.h"
#include "server/core/Refusal.h"
#include "server/storage/Accounts.h"
#include "server/storage/Mailbox.h"

namespace Server {
namespace {

struct Starter {
  /// {0} is a number.
  std::string nickname;
  /// They form the first squad, and the first is the head character.
  std::vector<std::string> characters;
  ServerData_Money money;
  Records<ServerData_Item> items;
  /// Pieces of equipment, none of them worn.
  std::vector<std::string> equipment;
  /// Boxes that wait in the mailbox.
  std::vector<std::string> mail;
  /// Lessons that count as given, and limited products that count as bought.
  std::vector<std::string> lessons, purchases;

  void Describe(Fields& f) { FIELDS(f, nickname, characters, money, items, equipment, mail, lessons, purchases); }
};

// Counts up from the given number until the name is free: with the pattern "Guest{0}" and 12, a
// taken Guest12 leads to Guest13.
std::string FreeNickname(Database& db, const std::string& pattern, int64_t number) {
  while (Accounts::FindByNickname(db, Format(pattern, number))) ++number;
  return Format(pattern, number);
}

void SkipLessons(const Starter& starter, ServerData_UserFull& state, UtcMillis now) {
  if (!state.property) state.property = New<ServerData_Property>();
  for (const std::string& lesson : starter.lessons) state.property->SetValue(LessonKey(lesson), "true");

  if (!state.limitedItemPurchaseHistory) state.limitedItemPurchaseHistory = New<ServerData_Purchase>();
  for (const std::string& product : starter.purchases) {
    // One time stamp makes the product count as bought once, which is what the limit check in
    // Store.cpp looks at.
    const auto purchase = New<ServerData_PurchaseData>();
    purchase->id = product;
    purchase->lastTimeStamp = std::vector{now};
    state.limitedItemPurchaseHistory->list.push_back(purchase);
  }
}

}  // namespace

// The lesson "intro" becomes "tutorial_progress_intro". SkipLessons writes under the same key, so
// a change here affects both.
std::string LessonKey(std::string_view lesson) { return "tutorial_progress_" + std::string(lesson); }

Player& CreateStarter(Call& call) {
  const Starter& starter = Document<Starter>("Starter");
  Player& player = call.CreatePlayer();
  ServerData_UserFull& state = player.state;
  state.nickName = FreeNickname(call.db, starter.nickname, player.id);
  state.moneyData = starter.money.Copy();
  state.itemData = CopyOf(starter.items);
  state.foodData->stack = state.GetFoodMaxCount();
  player.AddAccountExp(0);

  std::vector<int64_t>& squad = state.squadData.at(0)->characters;
  for (size_t i = 0; i < starter.characters.size(); ++i) {
    const auto character = player.AddCharacter(Required(ServerData_Actor::Create(starter.characters[i], 1, 0)));
    // Characters beyond the squad's size are still owned, but stand in no slot. The head character
    // is read from slot 0 afterwards, so this loop has to run first.
    if (i < squad.size()) squad[i] = character->uniqueID;
  }
  state.headCharID = squad.at(0);
  for (const std::string& tid : starter.equipment) {
    const auto piece = New<ServerData_Item_Equip>();
    piece->tId = tid;
    player.AddEquipment(piece);
  }
  SkipLessons(starter, state, call.now);
  for (const std::string& box : starter.mail) Mailbox::Send(call.db, player.id, box);
  Bots::AskNewcomer(call, player);
  return player;
}

}  // namespace Server
