/*
 * Checks which pieces the automatic equipment proposes for the player's first character, and which
 * characters a list filter lets through. Most tests give the player some pieces, ask for the
 * choice in one slot and compare unique ids, with kNoID meaning that nothing should change there.
 * The choice only proposes; a piece is put on by a separate request to the server. Some tests
 * alter rows of the item table, which outlive the test, so those rows are noted when they are
 * borrowed and restored at the end.
 */
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "server/player/Player.h"
#include "support/game/WealthyPlayerTest.h"
#include "ui/widgets/character/AutoEquip.h"
#include "ui/widgets/lists/UIElement_CharList.h"

namespace {

class SquadRules : public WealthyPlayerTest {
 public:
  // Works the choice out anew on every call, so it sees whatever was given or put on just before,
  // and it does not apply the result.
  int64_t ChoiceFor(eActorEquipSlot::e slot) const {
    for (const EquipData& change : ChooseAutoEquipment(*Character(_ivan), *Me())) {
      if (change.slot == slot) return change.equipUniqueID;
    }
    return kNoID;
  }
  // A fatal assertion needs a function that returns void, and it leaves only this helper: the test
  // that called it goes on.
  void Wear(eActorEquipSlot::e slot, int64_t piece) {
    ASSERT_EQ(Call(&FullUserData::RequestActorEquipmentSet, Character(_ivan), slot, piece), eServerResult::OK_Success);
  }

  /// Gives a piece at that level.
  int64_t GiveAtLevel(const std::string& tid, int level) {
    const int64_t id = GiveEquipment(tid);
    // A level is not stored but follows from the experience, so the experience that the level
    // requires is written to the server's state. The check below then shows that the player's own
    // data has followed.
    Arrange([&](Server::Player& player) {
      player.state.FindEquipmentItemState(id)->exp = GameTable_EnvVars::GetEquipReqExpByLevel(level);
    });
    EXPECT_EQ(Equipment(id)->GetCurLevel(), level);
    return id;
  }
  /// The row of a piece, whose grade and element this test may change; they are put back after it.
  Ptr<GameItemData_Equipment> Borrow(const std::string& tid) {
    // This is the table's own row, so a change to it reaches every reader of the table. Borrow a
    // row once per test, before changing it: TearDown restores in the order of borrowing, and a
    // second entry would bring back the changed values.
    const auto row = GameTable_Item::Instance()->TableData_Equipment().Retrieve(tid);
    _borrowed.push_back({row, row->grade, row->typeRestraint});
    return row;
  }
  void TearDown() override {
    for (const Borrowed& borrowed : _borrowed) {
      borrowed.row->grade = borrowed.grade;
      borrowed.row->typeRestraint = borrowed.element;
    }
  }

  const int64_t _ivan = Me()->HeadCharacter()->uniqueID;
  struct Borrowed {
    Ptr<GameItemData_Equipment> row;
    uint8_t grade;
    eActorElementType::e element;
  };
  std::vector<Borrowed> _borrowed;
};

TEST_F(SquadRules, AutoEquipTakesTheHighestGradeAndOnlyImproves) {
  const int64_t plain = GiveEquipment("Equip_Armor_R");
  const int64_t fine = GiveEquipment("Equip_Armor_SSR");
  // A twin of the piece above: the choice falls on the one given first, and once that is worn the
  // twin is no improvement, so nothing is proposed.
  GiveEquipment("Equip_Armor_SSR");
  Wear(eActorEquipSlot::ARMOR, plain);
  EXPECT_EQ(ChoiceFor(eActorEquipSlot::ARMOR), fine);
  Wear(eActorEquipSlot::ARMOR, fine);
  EXPECT_EQ(ChoiceFor(eActorEquipSlot::ARMOR), kNoID);
}

TEST_F(SquadRules, AutoEquipPrefersTheOwnWeaponAndSkipsLockedSlots) {
  GiveEquipment("Equip_Weapon_SSR");
  const int64_t own = GiveEquipment("Equip_Weapon_Ivan");
  GiveEquipment("Equip_Weapon_Seora");
  GiveEquipment("Equip_Accessory_SSR");
  // The character's own weapon wins although another was given before it, and Seora's is passed
  // over.
  EXPECT_EQ(ChoiceFor(eActorEquipSlot::WEAPON), own);
  EXPECT_EQ(ChoiceFor(eActorEquipSlot::ACCESSORY), kNoID);
}

TEST_F(SquadRules, AutoEquipNeverTakesFromAnotherCharacterNorReplacesTheOwnWeapon) {
  const int64_t seora = GiveCharacter("PC_002_Seora");
  const int64_t armour = GiveEquipment("Equip_Armor_SSR");
  ASSERT_EQ(Call(&FullUserData::RequestActorEquipmentSet, Character(seora), eActorEquipSlot::ARMOR, armour),
            eServerResult::OK_Success);
  EXPECT_EQ(ChoiceFor(eActorEquipSlot::ARMOR), kNoID);

  Wear(eActorEquipSlot::WEAPON, GiveEquipment("Equip_Weapon_Ivan"));
  // With the own weapon in hand, neither a weapon of high grade nor a second copy of the own one
  // is a reason to change.
  GiveEquipment("Equip_Weapon_SSR");
  GiveEquipment("Equip_Weapon_Ivan");
  EXPECT_EQ(ChoiceFor(eActorEquipSlot::WEAPON), kNoID);
}

TEST_F(SquadRules, AutoEquipWeighsGradeBeforeLevelAndAttackOrNameLast) {
  // Level 10 on the SR piece does not outweigh the higher grade of the SSR piece at level 1; only
  // a piece of equal grade and higher level, the SSR at level 5, replaces it.
  Wear(eActorEquipSlot::ARMOR, GiveAtLevel("Equip_Armor_SSR", 1));
  GiveAtLevel("Equip_Armor_SR", 10);
  EXPECT_EQ(ChoiceFor(eActorEquipSlot::ARMOR), kNoID);
  const int64_t stronger = GiveAtLevel("Equip_Armor_SSR", 5);
  EXPECT_EQ(ChoiceFor(eActorEquipSlot::ARMOR), stronger);

  // Of weapons of one grade and level, the one that hits harder, met later; of two alike, the one met first.
  Borrow("Equip_Weapon_SR")->grade = 4;
  GiveAtLevel("Equip_Weapon_SR", 5);
  const int64_t harder = GiveAtLevel("Equip_Weapon_SSR", 5);
  GiveAtLevel("Equip_Weapon_SSR", 5);
  EXPECT_EQ(ChoiceFor(eActorEquipSlot::WEAPON), harder);

  // Boots alike in grade and level go by their names, whatever their order.
  ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_GLOVES));
  Borrow("Equip_Boots_SR")->grade = 4;
  // By tid, Equip_Boots_SSR sorts after Equip_Boots_SR, as S follows R at the first difference.
  const int64_t later = GiveAtLevel("Equip_Boots_SSR", 5);
  GiveAtLevel("Equip_Boots_SR", 5);
  EXPECT_EQ(ChoiceFor(eActorEquipSlot::BOOTS), later);
}

TEST_F(SquadRules, AutoEquipTakesOnlyWhatTheCharactersElementMayWear) {
  const auto element =
      GameTable_PCActorList::Instance()->FindDataByActorTid(Character(_ivan)->charTid)->GetElementType(_ivan);
  // Fire becomes Water and any other element becomes Fire, so the two differ whatever element the
  // character has.
  const auto other = element == eActorElementType::Fire ? eActorElementType::Water : eActorElementType::Fire;
  const auto row = Borrow("Equip_Pants_SSR");
  const int64_t pants = GiveEquipment("Equip_Pants_SSR");
  // The piece is already owned when its row changes, so the restriction has to be read at the time
  // of the choice.
  row->typeRestraint = other;
  EXPECT_EQ(ChoiceFor(eActorEquipSlot::PANTS), kNoID);
  row->typeRestraint = element;
  EXPECT_EQ(ChoiceFor(eActorEquipSlot::PANTS), pants);
}

TEST_F(SquadRules, ACharacterFilterShowsNobodyUntilItsElementsAreSet) {
  const int64_t spare = GiveCharacter("PC_005_Corvin");
  UIElement_CharList::CharListShowState filter;
  EXPECT_FALSE(filter.Shows(Character(_ivan)));
  filter.SyncShowState();
  EXPECT_TRUE(filter.Shows(Character(_ivan)));

  // Now the squad decides: Ivan is in it and drops out, while the spare character stays until he
  // is excluded by himself.
  filter.inSquad = eListShow::Ignore;
  EXPECT_FALSE(filter.Shows(Character(_ivan)));
  EXPECT_TRUE(filter.Shows(Character(spare)));
  filter.ResetAndAddIgnoreActor(Character(spare));
  EXPECT_FALSE(filter.Shows(Character(spare)));
}

}  // namespace
