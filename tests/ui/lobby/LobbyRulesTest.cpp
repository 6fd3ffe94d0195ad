#include "game/content/items/GameTable_Item.h"
#include "support/game/WealthyPlayerTest.h"
#include "ui/lobby/badges/RedDotManager.h"
#include "ui/lobby/home/LobbyPanels.h"
#include "ui/lobby/menu/UIPopupCallRegister_RewardVideo.h"

namespace {

TEST(RewardVideo, TheWeekendRunsFromSaturdaysResetToMondays) {
  const auto isWeekend = [](eWeekType::e day, int hour) {
    return UIPopupCallRegister_RewardVideo::IsWeekend(day, hour, 4);
  };
  EXPECT_FALSE(isWeekend(eWeekType::Fri, 23));
  EXPECT_FALSE(isWeekend(eWeekType::Sat, 3));
  EXPECT_TRUE(isWeekend(eWeekType::Sat, 4));
  EXPECT_TRUE(isWeekend(eWeekType::Sun, 0));
  EXPECT_TRUE(isWeekend(eWeekType::Mon, 3));
  EXPECT_FALSE(isWeekend(eWeekType::Mon, 4));
}

TEST(StoreNotice, ASeenProductDoesNotHideTheUnseenOnesAfterIt) {
  ProductList products;
  for (const eStoreMarkType::e mark : {eStoreMarkType::New, eStoreMarkType::Sale}) {
    products.push_back(New<StoreTableData_Product>(Enums::ToString(mark)));
    products.back()->mark = mark;
  }
  EXPECT_EQ(GameUI_Lobby_SideMenu::MarkOfUnseen(products, {}), eStoreMarkType::Event);
  EXPECT_EQ(GameUI_Lobby_SideMenu::MarkOfUnseen(products, {"New"}), eStoreMarkType::Sale);
  EXPECT_EQ(GameUI_Lobby_SideMenu::MarkOfUnseen(products, {"New", "Sale"}), std::nullopt);
}

class Badges : public WealthyPlayerTest {
 protected:
  static Ref<RedDotManager> Fresh() {
    RedDotManager::Instance()->Refresh(eRedDotRefreshType::Invoked);
    return RedDotManager::Instance();
  }

  /// Armour that anybody may wear, weakest first.
  static std::vector<Ptr<GameItemData_Equipment>> PlainArmour() {
    auto rows = GameTable_Item::Instance()->TableData_Equipment().Values();
    std::erase_if(rows, [](const auto& row) {
      return row->equipSlot != eActorEquipSlot::ARMOR || row->exclusiveOnlyExpProvide ||
             GameTableData::IsAvailableID(row->exclusive);
    });
    std::ranges::sort(rows, {}, [](const auto& row) { return row->grade; });
    return rows;
  }
};

TEST_F(Badges, OnlyBetterSpareEquipmentIsOffered) {
  const auto armour = PlainArmour();
  const int64_t weak = GiveEquipment(armour.front()->TId());
  const int64_t strong = GiveEquipment(armour.back()->TId());
  const Ptr<ServerData_Actor_Client> leader = Me()->GetSquad(0)->actors[0];
  const auto offered = [&](int64_t piece) {
    return Fresh()->GetRedDotActor(leader->uniqueID, eActorEquipSlot::ARMOR, piece);
  };

  leader->equipment[eActorEquipSlot::ARMOR] = kNoID;
  EXPECT_TRUE(offered(weak));
  EXPECT_TRUE(offered(strong));
  EXPECT_FALSE(Fresh()->GetRedDotActor(leader->uniqueID, eActorEquipSlot::WEAPON, strong));

  leader->equipment[eActorEquipSlot::ARMOR] = weak;
  EXPECT_TRUE(offered(strong));
  leader->equipment[eActorEquipSlot::ARMOR] = strong;
  EXPECT_FALSE(offered(weak));
}

TEST_F(Badges, ACharacterInNoSquadHasNone) {
  GiveEquipment(PlainArmour().back()->TId());
  const Ptr<ServerData_Actor_Client> leader = Me()->GetSquad(0)->actors[0];
  const int64_t reserve = GiveCharacter(leader->charTid);
  EXPECT_TRUE(Fresh()->GetRedDotActor(leader->uniqueID));
  EXPECT_FALSE(Fresh()->GetRedDotActor(reserve));
}

TEST_F(Badges, WidgetsHearOfAFlipOnceAndOfNothingElse) {
  Fresh();
  Tracked listener;
  int redraws = 0;
  RedDotManager::onRedDotChanged.Add(&listener, [&redraws] { ++redraws; });
  Fresh();
  EXPECT_EQ(redraws, 0);
  RedDotManager::Instance()->SetRedDotPost(true);
  EXPECT_TRUE(Fresh()->GetRedDot());
  EXPECT_EQ(redraws, 1);
}

}  // namespace
