/*
 * Dresses a popup full of game widgets with data of the current player and of the game tables.
 * Each fill method looks up widgets by object name and calls their usual setters with arguments
 * picked to show different looks, including empty ones. All filling hangs on the text setting,
 * while opening only selects a page. The samples come from fixed ids and positions, so the
 * player's lists and the tables must contain them. One character, the second in the player's list,
 * serves as the example throughout.
 */
#include "framework/presentation/popup/UIPopup.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/lists/UIElement_List.h"
#include "ui/widgets/money/UIElement_CashChange.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/rewards/EventSlots.h"
#include "ui/widgets/rows/ItemRows.h"
#include "ui/widgets/rows/UIList_ItemDropShortcut.h"
#include "ui/widgets/slots/UIList_Slot_Item_CharLevelup.h"
#include "ui/widgets/slots/UIList_Slot_Skill.h"
#include "ui/widgets/status/StarViews.h"
#include "ui/widgets/status/UIElement_CharBookBuffInfo.h"
#include "ui/widgets/status/UIElement_CharStatus.h"

using namespace Drawing;

namespace {

// Dereferences the player's data at once, so it must exist before anything here is called.
FullUserData& Me() { return *UserDataManager::MyUserData(); }
Ptr<GameItemData> Item(std::string_view tid) { return GameTable_Item::Instance()->FindItemData(tid); }

using EquipListBase = UIElement_List<UIList_SlotGroup_ItemEquip, UIList_Slot_ItemEquip, ServerData_Item_Equip>;

// Supplies the list with all of the player's equipment, in the order the player's data holds it;
// no sorting or filter is applied.
class GalleryEquipList : public EquipListBase {
  COMPONENT(GalleryEquipList, EquipListBase)
  void OnRefresh() override { _sortedList = Me().ItemListEquips(); }
};

/// Shows every slot, row and counter, filled from a player who owns a bit of everything.
class UIPopup_SlotGallery : public Qv::UIPopup {
  COMPONENT(UIPopup_SlotGallery, Qv::UIPopup)

  void Describe(Fields& f) override {
    Base::Describe(f);
    FIELDS(f, _pages, _list);
    METHODS(f, ShowPage);
  }

 private:
  // Only picks the page. The widgets get their contents in OnTextSetting.
  void OnOpen() override { ShowPage(0); }

  // Many widgets show translated text, so they are all filled here, and setting the texts again
  // fills them again. The fill methods do not depend on each other's order.
  void OnTextSetting() override {
    FillCharacters();
    FillItems();
    FillRewards();
    FillEvents();
    FillStats();
    FillRows();
    // Choosing a piece flips its focus: a focused one loses it, another one gains it.
    _list->Init(
        {this, [this](Ptr<ServerData_Item_Equip> piece) { _list->SetFocus(piece, !_list->IsFocused(piece), false); }});
  }

  void ShowPage(int page) { ShowOnly(_pages, page); }

  /// The widget of that class on the object of that name.
  template <class T>
  Ref<T> The(std::string_view name) const {
    // Neither the object nor the component is checked, so each name used below must exist in the
    // popup with a widget of that class.
    return Object()->FindDescendant(name)->GetComponent<T>();
  }

  // The second character, so the player must own at least two; FillCharacters asks for seven.
  static Ptr<ServerData_Actor_Client> Hero() { return Me().CharacterList().at(1); }
  // The table data behind the example character: its skills, name and type come from here, its
  // level and state from Hero().
  static Ptr<ActorTableData> HeroKind() {
    return GameTable_Actor::Instance()->FindActorData(eActorType::PC, Hero()->charTid);
  }
  // Looks among the pieces the player owns, not in the item table, so the id must be in the
  // inventory.
  static Ptr<ServerData_Item_Equip> Piece(const std::string& tid) {
    return FindRecord(Me().ItemListEquips(), &ServerData_Item_Equip::tId, tid);
  }

  void FillCharacters() {
    // Actor0 to Actor6 take the first seven characters in order. The two slots after them show the
    // piece of a character and a slot without one.
    for (int i = 0; i < 7; ++i) The<UIList_Slot_Actor>(Format("Actor{0}", i))->Init(Me().CharacterList().at(i));
    // Comes after Init has given the slot its character.
    The<UIList_Slot_Actor>("Actor0")->SetLeaderMark(true);
    The<UIList_Slot_Actor>("Actor7")->Init_CharacterPiece(Hero());
    The<UIList_Slot_Actor>("Actor8")->Init(nullptr);
    The<UIList_Slot_Actor>("HuntActor")->Init(Hero());
    // The same skill goes into the small slot and the large card, so that the two can be compared.
    // The same pairing is used for items, equipment and runes.
    The<UIList_Slot_Skill>("Skill")->Init(Hero(), HeroKind()->GetUltimateSkill(), {});
    The<UIList_Slot_Skill>("SkillCard")->Init(Hero(), HeroKind()->GetUltimateSkill(), {});
  }

  void FillItems() {
    The<UIList_Slot_Item>("Item0")->Init(Me().ItemListMaterial().at(0));
    The<UIList_Slot_Item>("Item1")->Init(Me().ItemListCharacterPiece().at(0));
    The<UIList_Slot_Item>("ItemCard")->Init(Me().ItemListMaterial().back());
    The<UIList_Slot_Item_CharLevelup>("Material")->Init_Material(Item("Mat_Exp_2"), {});
    The<UIList_Slot_ItemEquip>("Equip0")->Init(Piece("Equip_Armor_SR"));
    The<UIList_Slot_ItemEquip>("Equip1")->Init(Piece("Equip_Ingot_1"));
    The<UIList_Slot_ItemEquip>("EquipCard")->Init(Piece("Equip_Weapon_Seora"));
    The<UIList_Slot_ItemRune>("Rune0")->Init(Me().ItemListRune().front());
    The<UIList_Slot_ItemRune>("Rune1")->Init(Me().ItemListRune().back());
    // A slot without a rune, next to the first and the last one the player owns.
    The<UIList_Slot_ItemRune>("Rune2")->Init(nullptr, {}, true, 0);
    // Takes the middle of the list: with 9 runes that is index 9 / 2 = 4.
    The<UIList_Slot_ItemRune>("RuneCard")->Init(Me().ItemListRune().at(Me().ItemListRune().size() / 2));
  }

  void FillRewards() {
    // Reward0 to Reward14 are all the same widget. Each line goes through a different setter or
    // different kinds of arguments, so this doubles as a survey of what a reward slot can display.
    const auto reward = [this](int index) { return The<UIList_EntitySlot>(Format("Reward{0}", index)); };
    // The character's entry in the list of playable characters, needed for the transcendence slot
    // and the card. It is used unchecked, so the example character must be listed.
    const auto listed = GameTable_PCActorList::Instance()->FindDataByActorTid(Hero()->charTid);
    reward(0)->SetData(eMoneyType::DEFAULT, 1'250'000);
    reward(1)->SetDataFood(60);
    reward(2)->SetData(Hero());
    // Both amounts are spelled out as 64-bit numbers, which selects the setter with two amounts of
    // that type; the next line passes a plain int.
    reward(3)->SetData(Item("Mat_Core_Fire"), int64_t{3}, int64_t{5});
    reward(4)->SetData(Item("Piece_Mirae"), 10);
    reward(5)->SetData(Piece("Equip_Weapon_SR"));
    reward(6)->SetData(GameTable_RandomBox::Instance()->FindRandomBoxData("Box_Mail_Welcome"), 1, false, 1'000'000,
                       eSlotDetailType::EXPECTED_REWARD);
    reward(7)->SetData(Hero(), Hero()->dnaState.at(0));
    reward(8)->SetData(listed->transSkill);
    // No arguments at all, for the look of a slot that has been given nothing.
    reward(9)->SetData();
    reward(10)->SetDataSweep(5);
    reward(11)->SetData(Me().ItemListRune().back());
    reward(12)->SetData(Me().ItemListMaterial().at(0));
    reward(13)->SetData(
        Ptr<IEventListData>(GameTable_Event::Instance()->EventStores().Values().front()->eventStoreData.at(0)), 35);
    reward(14)->SetData(New<DropActorInfo>(DropActorInfo{.actor = HeroKind().As<ActorTableData_PC>(), .grade = 3}));
    The<UIList_EntitySlot>("RewardCard")->SetData(New<AffiliationData>(), listed->defualtAffiliationType);
  }

  // Takes the first product of the first event store, so there must be a store with at least one
  // product, and its itemValue is looked up as a box id.
  void FillEvents() {
    const Ptr<EventStoreData> store = GameTable_Event::Instance()->EventStores().Values().front();
    const Ptr<EventStoreListData> product = store->eventStoreData.at(0);
    const auto slot = The<UIList_EventStoreSlot_Item>("EventProduct");
    slot->SetData(product, GameTable_RandomBox::Instance()->FindRandomBoxData(product->itemValue));
    // The count is looked up by store and product, so the slot needs the store's id besides the
    // product it already shows.
    slot->SetCompleteCount(store->TId(), product);
    for (int i = 0; i < 3; ++i) {
      const auto step = The<UIList_EventRewardSlot>(Format("Step{0}", i));
      // The three steps offer 50, 100 and 150, with 5, 10 and 15 as their counts.
      step->SetData(eCashType::FREE, 50 * (i + 1));
      // Runs through the state values 2, 1 and 0, so that each step shows a different one.
      step->SetCompleteCount(5 * (i + 1), UIList_EventRewardSlot::eSlotState(2 - i));
    }
  }

  void FillStats() {
    The<UIElement_StarCountView>("Stars0")->Set(Me().CharacterList().at(2), true);
    The<UIElement_StarCountView>("Stars1")->Set(Hero(), false, true);
    The<UIElement_CharStatus>("Attack")->Init(Hero());
    The<UIElement_CharStatus>("Critical")->Init(Hero());
    // The two samples go opposite ways: the first climbs by 750, from 12,400 to 13,150, and the
    // second carries a negative change of -0.005.
    The<UIElement_CharStatChanges>("Rise")->SetConst(eActorStatParam::HP, 12'400, 13'150);
    The<UIElement_CharStatChanges>("Fall")->SetOffset(eActorStatParam::CRI, 0.15f, -0.005f);
    // The three prices differ in kind and form: a plain amount, one with an extra rate of 0.25,
    // and a fraction with its own currency sign.
    The<UIElement_MoneyViewer>("Price0")->SetMoney(eCostType::DEFAULT, 24'000);
    The<UIElement_MoneyViewer>("Price1")->SetMoney(eCostType::CASH, 80'000, false, 0.25f);
    The<UIElement_MoneyViewer>("Price2")->SetMoney(eCostType::ENCASH, 4.99f, true, 0, "$");
    // These counters are found by class and not by name, so another one in the popup needs no line
    // here.
    for (const auto step : Object()->GetComponentsInChildren<UIElement_CashChange>(true)) step->Init({});
  }

  void FillRows() {
    // Both ends of one drop list, which must not be empty. With a single entry both rows show the
    // same one.
    The<UIList_ItemDropShortcut>("Drop0")->Init(GameTable_ItemDrop::Instance()->GetDropList("Mat_Exp_1").front());
    The<UIList_ItemDropShortcut>("Drop1")->Init(GameTable_ItemDrop::Instance()->GetDropList("Mat_Exp_1").back());
    The<UIList_RandomboxProbability>("Odds")->Init(HeroKind().As<ActorTableData_PC>(), 0.0123f);
    The<UIList_CouponSlot>("Coupon")->SetData(GameTable_Item::Instance()->TableData_Coupon().Values().front());
    The<UIList_Item>("Needed")->Init(Item("Mat_Serum"), 3, 12);
    const auto bonus = The<UIElement_CharBookBuffInfo>("BookBonus");
    // Made up on the spot, with the character's level as its progress, so the bonus needs no real
    // mission of the player.
    const auto mission = New<ServerData_MissionData_RewardTypeINT>();
    mission->progress = Hero()->GetCurLevel();
    bonus->Set(Hero()->charTid, HeroKind()->nameLocale,
               eActorStatParam::GetDescstring(eActorStatParam::ATK, 12, true, true), 10, 0, {});
    // Set gives the widget its character and bonus first; Refresh then brings in the mission's
    // progress.
    bonus->Refresh(true, mission);
  }

  std::vector<Ref<SceneObject>> _pages;
  Ref<GalleryEquipList> _list;
};

DEFINE_COMPONENT(GalleryEquipList)
DEFINE_COMPONENT(UIPopup_SlotGallery)

}  // namespace
