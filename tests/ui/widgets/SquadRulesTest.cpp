#include "support/game/WealthyPlayerTest.h"
#include "ui/widgets/character/AutoEquip.h"
#include "ui/widgets/lists/UIElement_CharList.h"

namespace {

class SquadRules : public WealthyPlayerTest {
 public:
  int64_t ChoiceFor(eActorEquipSlot::e slot) const {
    for (const EquipData& change : ChooseAutoEquipment(*Character(_ivan), *Me())) {
      if (change.slot == slot) return change.equipUniqueID;
    }
    return kNoID;
  }
  void Wear(eActorEquipSlot::e slot, int64_t piece) {
    ASSERT_EQ(Call(&FullUserData::RequestActorEquipmentSet, Character(_ivan), slot, piece), eServerResult::OK_Success);
  }

  const int64_t _ivan = Me()->HeadCharacter()->uniqueID;
};

TEST_F(SquadRules, AutoEquipTakesTheHighestGradeAndOnlyImproves) {
  const int64_t plain = GiveEquipment("Equip_Armor_R");
  const int64_t fine = GiveEquipment("Equip_Armor_SSR");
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
  GiveEquipment("Equip_Weapon_SSR");
  GiveEquipment("Equip_Weapon_Ivan");
  EXPECT_EQ(ChoiceFor(eActorEquipSlot::WEAPON), kNoID);
}

TEST_F(SquadRules, ACharacterFilterShowsNobodyUntilItsElementsAreSet) {
  const int64_t spare = GiveCharacter("PC_005_Corvin");
  UIElement_CharList::CharListShowState filter;
  EXPECT_FALSE(filter.Shows(Character(_ivan)));
  filter.SyncShowState();
  EXPECT_TRUE(filter.Shows(Character(_ivan)));

  filter.inSquad = eListShow::Ignore;
  EXPECT_FALSE(filter.Shows(Character(_ivan)));
  EXPECT_TRUE(filter.Shows(Character(spare)));
  filter.ResetAndAddIgnoreActor(Character(spare));
  EXPECT_FALSE(filter.Shows(Character(spare)));
}

}  // namespace
