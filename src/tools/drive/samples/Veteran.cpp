/*
 * Raises a new account by writing into its server state in a fixed order. Characters come before
 * belongings and gear, because the squad's ids and the positions in the collection are what later
 * steps go by. Equipment is granted before the squad puts it on, and the helpers that add spare
 * copies run after that.
 */
#include "tools/drive/samples/Veteran.h"

#include <set>
#include <string>

#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/enums/TutorialEnums.h"
#include "server/player/Player.h"

namespace {

constexpr int kAccountLevel = 40;
constexpr int kStackSize = 120;
/// There are far more kinds of rune than an inventory holds.
constexpr int kEveryNthRune = 7;

struct Growth {
  int level, grade, trans, reinforce, limit;
};
/// In the order of the collection; the first three are the squad.
constexpr Growth kGrowth[] = {{38, 4, 0, 0, 0}, {40, 6, 1, 5, 2}, {35, 4, 0, 2, 0}, {30, 5, 0, 0, 1}, {24, 5, 0, 0, 0},
                              {18, 3, 0, 1, 0}, {10, 1, 0, 0, 0}, {6, 3, 0, 0, 0},  {1, 0, 0, 0, 0}};

void AddCharacters(Server::Player& player) {
  ServerData_UserFull& state = player.state;
  // The others join in the order of the collection, which is the order that screens then show.
  state.charData.resize(1);
  const auto& collection = GameTable_PCActorList::Instance()->SerializedData();
  std::vector<int64_t>& squad = state.squadData.at(0)->characters;
  // Stops one short of the collection's end, so its last character stays locked. With nine in the
  // collection, the first eight are added and the ninth row of growth goes unused.
  for (size_t i = 0; i < std::size(kGrowth) && i + 1 < collection.size(); ++i) {
    const Growth& growth = kGrowth[i];
    const std::string& tid = collection[i]->pcActorTid;
    // Made for its experience and grade, which follow from the level; a character already owned
    // takes just these from it.
    const auto grown = ServerData_Actor::Create(tid, growth.level, growth.grade);
    // The character kept from the start is found here and grown in place, where adding it again
    // would make a second copy.
    Ptr<ServerData_Actor> character = FindRecord(state.charData, &ServerData_Actor::charTid, tid);
    if (!character) character = player.AddCharacter(grown);
    character->exp = grown->exp;
    character->grade = grown->grade;
    character->trans = growth.trans;
    character->reinforce = growth.reinforce;
    character->limit = growth.limit;
    // The squad holds unique ids, so a slot can be set only once its character exists. Later
    // characters find no slot and stay out.
    if (i < squad.size()) squad[i] = character->uniqueID;
  }
}

void AddBelongings(Server::Player& player) {
  const auto items = GameTable_Item::Instance();
  RandomBoxProcessResult gains;
  const auto addEach = [&](const auto& rows, int count, int everyNth = 1) {
    int index = 0;
    for (const auto& item : rows.Values()) {
      // The index counts every row, so a step of 7 would take rows 0, 7 and 14.
      if (index++ % everyNth == 0) gains.AddItem(*item, count);
    }
  };
  addEach(items->TableData_Material(), kStackSize);
  addEach(items->TableData_CharacterPiece(), kStackSize);
  addEach(items->TableData_Coupon(), 2);
  addEach(items->TableData_BuffItem(), 5);
  addEach(items->TableData_TicketItem(), 5);
  addEach(items->TableData_EquipmentRefining(), 3);
  addEach(items->TableData_selectBox(), 1);
  addEach(items->TableData_Equipment(), 1);
  // A kind of rune by its name: the sockets of one set symbol are one kind.
  std::set<std::string> runeNames;
  for (int index = 0; const auto& rune : items->TableData_Rune().Values()) {
    // A name seen before fails the first test and does not advance the index, so the step counts
    // kinds and not rows: the first, eighth and fifteenth new names are taken.
    if (runeNames.insert(rune->nameLocale).second && index++ % kEveryNthRune == 0) gains.AddItem(*rune, 1);
  }
  // Fills every currency first; the next line then overrides the default one, so the order
  // matters.
  gains.money.fill(4'800);
  gains.money[eMoneyType::DEFAULT] = 1'250'000;
  gains.cash[eCashType::FREE] = 9'000;
  player.Grant(gains);
}

/// Each member wears the first free common piece for each slot, a little reinforced.
void EquipSquad(ServerData_UserFull& state) {
  // Members choose in squad order, and a piece taken by one is no longer free for the next.
  for (const int64_t id : state.squadData.at(0)->characters) {
    const Ptr<ServerData_Actor> member = state.FindActorState(id);
    for (const Ptr<ServerData_Item_Equip>& piece : state.itemDataEquip) {
      const auto kind = GameTable_Item::Instance()->FindItemData(piece->tId).As<GameItemData_Equipment>();
      // Passes over pieces already worn, those that serve only as experience, and those reserved
      // for certain characters.
      if (piece->ownerUniqueID != kNoID || kind->exclusiveOnlyExpProvide || !kind->exclusive.empty()) continue;
      if (!kind->CheckElementTypeCondition(*member) || member->equipment.at(kind->equipSlot) != kNoID) continue;
      // The member names the piece and the piece names its owner; both must be set, as the free
      // piece and empty slot tests above each read one side.
      member->equipment.at(kind->equipSlot) = piece->uniqueID;
      piece->ownerUniqueID = id;
      // The level is twice the grade, so a piece of grade 3 gets the experience for level 6.
      piece->exp = GameTable_EnvVars::GetEquipReqExpByLevel(kind->grade * 2);
    }
  }
}

}  // namespace

void FinishTutorial(ServerData_Property& properties) {
  for (int sequence = 0; sequence < eTutorialSequence::Max; ++sequence) {
    // The key is built from the lesson's enum name, and the value is the text "true", not a flag.
    properties.SetValue("tutorial_progress_" + Enums::ToString(eTutorialSequence::e(sequence)), "true");
  }
  properties.SetValue("lobby_tutorial_complete", "true");
  properties.SetValue("all_tutorial_complete", "true");
}

void MakeVeteran(Server::Player& player) {
  ServerData_UserFull& state = player.state;
  GiveVeteranLessons(player);
  // Asks for the experience of the level before the target, 39 for level 40.
  player.AddAccountExp(GameTable_EnvVars::GetUserExpByUserLv(kAccountLevel - 1));
  AddCharacters(player);
  AddBelongings(player);
  EquipSquad(state);
  // Follows EquipSquad so that the squad, which takes the first free pieces, cannot put on the
  // copies added here.
  GiveVeteranEquipment(player);
  GiveVeteranInventory(player);
  GiveVeteranChallenges(player);
  GiveVeteranGrowth(player);
  FinishTutorial(Ensure(state.property));
  // Ranks every Normal stage S and leaves the other difficulties as they were.
  std::ranges::fill(state.stageState.at(eDifficulty::Normal), eGameClearRank::ToByte(eGameClearRank::S));
  GiveCharInfoBelongings(player);
  GiveStoreBelongings(player);
  GivePassProgress(player);
  GiveVeteranQuests(player);
  GiveEventTickets(player);
  GiveVeteranRaids(player);
}
