/*
 * Checks rules behind the lobby's badges and notices: the weekend window of reward videos, the
 * mark for unseen store products, and the red dots for equipment, chapter rewards and free
 * summons. The Badges tests change the player's state, either on the client's objects or through
 * Arrange on the server's player, and then ask the RedDotManager. Most ask through Fresh, which
 * refreshes the manager first, so that the answer reflects the change just made.
 */
#include "base/Format.h"
#include "game/content/events/RewardVideos.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "server/player/Player.h"
#include "support/game/WealthyPlayerTest.h"
#include "ui/lobby/badges/RedDotManager.h"
#include "ui/lobby/home/LobbyPanels.h"

namespace {

TEST(RewardVideo, TheWeekendRunsFromSaturdaysResetToMondays) {
  // The last argument, 4, is the reset hour. Saturday at 3 still belongs to Friday and Monday at 3
  // to Sunday, so the weekend includes Saturday 4:00 and excludes Monday 4:00.
  const auto isWeekend = [](eWeekType::e day, int hour) { return RewardVideos::IsWeekend(day, hour, 4); };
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
    // The mark's name doubles as the product's id, which is what the lists of seen products below
    // contain.
    products.push_back(New<StoreTableData_Product>(Enums::ToString(mark)));
    products.back()->mark = mark;
  }
  // Two unseen products with different marks give Event. With New seen only Sale is left, and with
  // both seen there is no mark at all.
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
    // Callers take front() as the weak piece and back() as the strong one, which needs a list that
    // is not empty and whose first and last grades differ.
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

  // kNoID empties the slot, and against an empty slot even the weakest piece is an improvement.
  leader->equipment[eActorEquipSlot::ARMOR] = kNoID;
  EXPECT_TRUE(offered(weak));
  EXPECT_TRUE(offered(strong));
  // A piece is offered only for its own slot, however strong it is.
  EXPECT_FALSE(Fresh()->GetRedDotActor(leader->uniqueID, eActorEquipSlot::WEAPON, strong));

  leader->equipment[eActorEquipSlot::ARMOR] = weak;
  EXPECT_TRUE(offered(strong));
  leader->equipment[eActorEquipSlot::ARMOR] = strong;
  EXPECT_FALSE(offered(weak));
}

TEST_F(Badges, LaterSlotsAreOfferedFromTheirOpeningLevelsOn) {
  const Ptr<ServerData_Actor_Client> leader = Me()->GetSquad(0)->actors[0];
  struct Slot {
    eActorEquipSlot::e slot;
    eGameEnvVar::e opening;
  };
  // The variables' names do not follow the slots: GLOVE is paired with the SUB_WEAPON level and
  // BOOTS with the GLOVES level. Pairing them by name would test the wrong threshold.
  const Slot slots[] = {{eActorEquipSlot::GLOVE, eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_SUB_WEAPON},
                        {eActorEquipSlot::BOOTS, eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_GLOVES},
                        {eActorEquipSlot::ACCESSORY, eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_ACC}};
  for (const Slot& slot : slots) {
    const auto rows = GameTable_Item::Instance()->TableData_Equipment().Values();
    // The spare has to fit this leader, element condition included. Otherwise a dark badge could
    // come from the piece and not from the level.
    const auto spare = std::ranges::find_if(rows, [&](const auto& row) {
      return row->equipSlot == slot.slot && !row->exclusiveOnlyExpProvide &&
             !GameTableData::IsAvailableID(row->exclusive) && row->CheckElementTypeCondition(*leader);
    });
    ASSERT_NE(spare, rows.end()) << Enums::Name(slot.slot);
    const int64_t piece = GiveEquipment((*spare)->TId());
    leader->equipment[slot.slot] = kNoID;

    const int opening = GameTable_EnvVars::GetVarInt(slot.opening);
    // Tries both sides of the threshold: if a slot opened at level 10, level 9 must show no badge
    // and level 10 must show one.
    for (const int level : {opening - 1, opening}) {
      // The experience is looked up for the level before the wanted one: the value for 9 makes a
      // player of level 10, which the assertion on UserLevel confirms.
      Arrange([&](Server::Player& player) { player.state.userExp = GameTable_EnvVars::GetUserExpByUserLv(level - 1); });
      leader->equipment[slot.slot] = kNoID;
      ASSERT_EQ(Me()->UserLevel(), level);
      EXPECT_EQ(Fresh()->GetRedDotActor(leader->uniqueID, slot.slot, piece), level >= opening)
          << Enums::Name(slot.slot) << " at level " << level;
    }
  }
}

TEST_F(Badges, ACharacterInNoSquadHasNone) {
  GiveEquipment(PlainArmour().back()->TId());
  const Ptr<ServerData_Actor_Client> leader = Me()->GetSquad(0)->actors[0];
  // The reserve is a second copy of the leader's own character, so the same armour suits both and
  // only the place in the squad tells them apart.
  const int64_t reserve = GiveCharacter(leader->charTid);
  EXPECT_TRUE(Fresh()->GetRedDotActor(leader->uniqueID));
  EXPECT_FALSE(Fresh()->GetRedDotActor(reserve));
}

TEST_F(Badges, TheHighestStepThatTheSRanksReachDecidesTheChaptersBadge) {
  const Ptr<MainStageTableData> chapter = GameTable_Stage::Instance()->TableData().at(0);
  std::vector<int> needed;
  for (const auto& step : chapter->sRankReward[eDifficulty::Normal]) needed.push_back(step->requireValue);
  ASSERT_GE(needed.size(), 2u);

  // Here collected is the requireValue of the highest step already taken, not a number of steps.
  // If the steps asked for 3 and 6, then 3 ranks with 0 collected would light the badge, 6 ranks
  // with 3 collected would too, and 6 with 6 would not.
  struct Case {
    int sRanks, collected;
    bool lit;
  };
  // The S ranks only grow from one case to the next, as they do in play.
  const Case cases[] = {{needed[0] - 1, 0, false},
                        {needed[0], 0, true},
                        {needed[1], needed[0], true},
                        {needed[1], needed[1], false},
                        {needed.back(), needed.back(), false}};
  for (const Case& c : cases) {
    Arrange([&](Server::Player& player) {
      Bytes& ranks = player.state.stageState.at(eDifficulty::Normal);
      // This sets S ranks and never clears one, so a case with fewer ranks could not follow one
      // with more.
      for (int i = 0; i < c.sRanks; ++i)
        ranks.at(chapter->startGlobalStageIndex + i) = eGameClearRank::ToByte(eGameClearRank::S);
      player.state.stageSRankRewards.at(eDifficulty::Normal).at(0) = static_cast<uint8_t>(c.collected);
    });
    SCOPED_TRACE(Format("{0} S ranks, collected up to {1}", c.sRanks, c.collected));
    EXPECT_EQ(Fresh()->GetRedDotScenario(0, eDifficulty::Normal), c.lit);
    // Max stands for any difficulty and chapter -1 for any chapter. Ranks are given in Normal's
    // first chapter only, so both wider questions must agree with the exact one, while Hard stays
    // dark.
    EXPECT_EQ(Fresh()->GetRedDotScenario(0, eDifficulty::Max), c.lit);
    EXPECT_FALSE(Fresh()->GetRedDotScenario(0, eDifficulty::Hard));
    EXPECT_EQ(Fresh()->GetRedDotScenario(-1, eDifficulty::Max), c.lit);
  }
}

TEST_F(Badges, AWaitingFreeSummonIsNewsOnEveryTick) {
  const Ref<RedDotManager> badges = Fresh();
  const auto tick = [&] { badges->Refresh(eRedDotRefreshType::FixedUpdate); };
  const auto premiumLit = [&] { return badges->GetRedDotShop(eStoreCategory::Max, eStoreMenu::Summons_Premium); };
  Tracked listener;
  int redraws = 0;
  // Two ticks with the summon waiting give 2 redraws, the tick that finds it used up gives the
  // third, and the tick after that adds none.
  RedDotManager::onRedDotChanged.Add(&listener, [&redraws] { ++redraws; });

  ASSERT_TRUE(Me()->TodayFreeGachaHistory());
  tick();
  tick();
  ASSERT_TRUE(premiumLit());
  EXPECT_EQ(redraws, 2);

  const Ptr<StoreTableData_Menu> menu = GameTable_Store::Instance()->FindMenu("Summons_Premium");
  // Every product gets as many history entries as its conditionValue, because one with a free
  // summon left would keep the badge lit.
  for (const Ptr<StoreTableData_Product>& product : menu->staticStore) {
    for (int i = 0; i < product->conditionValue; ++i)
      Me()->AddTodayFreeGachaHistory(product->TId(), ServerClock::Current().NowUtcMillis());
  }
  tick();
  EXPECT_FALSE(premiumLit());
  EXPECT_EQ(redraws, 3);
  tick();
  EXPECT_EQ(redraws, 3);
}

TEST_F(Badges, WidgetsHearOfAFlipOnceAndOfNothingElse) {
  // This refresh settles the badges before the listener is added, so that the counter sees only
  // what changes afterwards.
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
