/*
 * Fills a grid of reward slots from one reward record, a list of records, a summon or a stage's
 * drop table. Begin sets the title and clears the slots of the last showing, so it has to run
 * before any slot is added; the columns and the height are fitted after the last one. The list
 * form adds its records into one and passes that to the single-record form. The summon form also
 * falls back to the single-record form when no character turns into pieces.
 */
#include "ui/screens/store/UIPopup_RandomBoxResult.h"

#include "battle/world/GameManager.h"
#include "engine/ui/UI.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/behaviours/UIFeature_SFX.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_RandomBoxResult)

namespace {

constexpr float kRowHeight = 190;
constexpr float kTallestScrollView = 1000;
// This order and the one below set the sequence of the currency slots. A kind missing from them is
// neither added up nor shown.
constexpr eMoneyType::e kMoneyOrder[] = {eMoneyType::DEFAULT,  eMoneyType::SPECIAL,   eMoneyType::RUNEDUST,
                                         eMoneyType::GOLDDUST, eMoneyType::TOKEN_PVP, eMoneyType::RAIDPOINT};
constexpr eCashType::e kCashOrder[] = {eCashType::FREE, eCashType::PAID, eCashType::PACKAGE, eCashType::MEMBERSHIP,
                                       eCashType::EVENT};

template <class List>
void Append(List& list, const List& more) {
  for (const auto& entry : more) list.push_back(entry);
}

// Items merge by their id, so 3 and 5 of one item become a single 8. Equipment, runes, characters
// and event goods are appended and keep an entry each.
void AddTo(ServerData_CoreData& sum, const ServerData_CoreData& rewards) {
  for (const Ptr<ServerData_Item>& item : rewards.itemData)
    sum.GetItemState(item->itemTid, true)->stackCount += item->stackCount;
  Append(sum.itemDataEquip, rewards.itemDataEquip);
  Append(sum.itemDataRune, rewards.itemDataRune);
  Append(sum.charData, rewards.charData);
  if (rewards.eventGoods) Append(sum.eventGoods->goods, rewards.eventGoods->goods);
  if (const Ptr<ServerData_Money>& money = rewards.moneyData) {
    // A bucket that went down, as when a record also carries what was paid, takes nothing from the others' gains.
    for (const eCashType::e kind : kCashOrder)
      sum.moneyData->AddState(kind, std::max<int64_t>(money->GetCashState(kind), 0));
    for (const eMoneyType::e kind : kMoneyOrder) sum.moneyData->AddState(kind, money->GetState(kind));
  }
  if (rewards.foodData) sum.foodData->stack += std::max(rewards.foodData->stack, 0);
  if (rewards.skipStagePlayCount) sum.skipStagePlayCount->addCount += std::max(rewards.skipStagePlayCount->addCount, 0);
}

/// The places of the drawn characters that turn into pieces. Those that only give experience never do.
std::vector<int> FindDuplicates(const Records<ServerData_Actor>& drawn,
                                const std::vector<Ptr<ServerData_Actor_Client>>& owned) {
  std::vector<int> duplicates;
  std::set<std::string> seen;
  for (int i = 0; i < std::ssize(drawn); ++i) {
    const std::string tid = drawn[i]->charTid;
    const auto listed = GameTable_PCActorList::Instance()->FindDataByActorTid(tid);
    if (listed && listed->exclusiveOnlyExpProvide) continue;
    // An insert that fails means the character came earlier in the same draw. If A, B, A are drawn
    // and only B was owned, the result is places 1 and 2: the first A stays a character, B and the
    // second A become pieces.
    if (GameTable_Actor::CheckOwnedCharacter(tid, owned) || !seen.insert(tid).second) duplicates.push_back(i);
  }
  return duplicates;
}

// Sets only the id, which stands for a kind of equipment or rune that may drop rather than for a
// piece the player holds.
template <class Record>
Ptr<Record> Specimen(const GameItemData& item) {
  const auto record = New<Record>();
  record->tId = item.TId();
  return record;
}

}  // namespace

void UIPopup_RandomBoxResult::Describe(Fields& f) {
  Base::Describe(f);
  _slots.Describe(f);
  FIELDS(f, _resultTitle, _fireworkEffect, _resizeWindow, _contentDefaultSize, _contentSizeMax);
  OPTIONAL_FIELDS(f, _scroolViewRect);
}

void UIPopup_RandomBoxResult::OnWake() {
  Base::OnWake();
  _slots.Init();
}

void UIPopup_RandomBoxResult::SetDescription(const std::string& desc) { _resultTitle->SetText(desc); }

void UIPopup_RandomBoxResult::Begin(const std::string& title, bool fireworks) {
  // By its key, so that the title follows a change of language.
  if (title.empty()) {
    SetDescription("");
  } else {
    _resultTitle->SetKey(title);
  }
  _fireworkEffect->SetActive(fireworks);
  SafeEnable(GetComponent<UIFeature_SFX>(), fireworks);
  _slots.Clear();
  // The popup is reused, so a form that does not fit its rows starts again from the height of one row
  // rather than keeping the height of a longer list shown before.
  if (_resizeWindow) _root->SetHeight(_contentDefaultSize);
}

void UIPopup_RandomBoxResult::OnOpen(Ptr<ServerData_CoreData> pRewardData, const std::string& szTitle,
                                     bool showFireworkEffect) {
  if (!pRewardData) return DoCloseInstant();
  Begin(szTitle, showFireworkEffect);
  ShowAmounts(*pRewardData);
  _slots.ShowActors(pRewardData->charData);
  _slots.ShowItems(pRewardData->itemData,
                   [](Ref<UIList_Slot_Item> slot) { GameManager::OnShowSimpleInfo(slot->TableData()); });
  _slots.ShowEquipment(pRewardData->itemDataEquip);
  _slots.ShowRunes(pRewardData->itemDataRune);
  // The slots are counted instead of testing the record, because a record can exist and still add
  // none, for example when it carries only amounts of zero.
  if (_slots.Count() == 0) return DoCloseInstant();
  FitColumns();
  if (_resizeWindow) FitToRows();
}

// Currencies, food and sweeps take a slot only when their amount is above zero, while event goods
// are shown as they come.
void UIPopup_RandomBoxResult::ShowAmounts(const ServerData_CoreData& rewards) {
  if (const Ptr<ServerData_Money>& money = rewards.moneyData) {
    for (const eCashType::e kind : kCashOrder)
      if (money->GetCashState(kind) > 0) _slots.Add(false)->SetData(kind, money->GetCashState(kind));
    for (const eMoneyType::e kind : kMoneyOrder)
      if (money->GetState(kind) > 0) _slots.Add(false)->SetData(kind, money->GetState(kind));
  }
  if (rewards.foodData && rewards.foodData->stack > 0) _slots.Add(false)->SetDataFood(rewards.foodData->stack);
  if (rewards.eventGoods)
    for (const auto& goods : rewards.eventGoods->goods) _slots.Add(true)->SetData(goods);
  if (rewards.skipStagePlayCount && rewards.skipStagePlayCount->addCount > 0)
    _slots.Add(false)->SetDataSweep(rewards.skipStagePlayCount->addCount);
}

// Three slots give three columns, and eight give LINECOUNT, which is five. The lower bound of one
// covers the stage form, which can get here with an empty grid.
void UIPopup_RandomBoxResult::FitColumns() {
  // A row's worth of slots or fewer stands in the middle of the box rather than at its left edge.
  if (const Ref<GridLayout> grid = _slots._contentRoot->Object()->GetComponent<GridLayout>())
    grid->SetColumns(std::clamp(_slots.Count(), 1, LINECOUNT));
}

void UIPopup_RandomBoxResult::FitToRows() {
  // Subtracting one keeps a full row from counting as an extra one: five slots give 0 extra rows,
  // six give 1. With the default sizes, six slots make the window 540 + 190 = 730 high and the
  // scroll view 380. Eleven slots would need 920, so the window stops at 820 and the rest has to
  // be scrolled.
  const int extraRows = (_slots.Count() - 1) / LINECOUNT;
  const float extra = static_cast<float>(extraRows) * kRowHeight;
  if (_scroolViewRect) _scroolViewRect->SetHeight(std::min(extra + kRowHeight, kTallestScrollView));
  _root->SetHeight(std::min(_contentDefaultSize + extra, _contentSizeMax));
}

void UIPopup_RandomBoxResult::OnOpen(const std::vector<Ptr<ServerData_CoreData>>& coreDataList,
                                     const std::string& szTitle, bool showFireworkEffect) {
  const auto sum = New<ServerData_CoreData>();
  // AddTo writes through these two without testing them, so they have to exist before the first
  // record is added. Null records are skipped.
  sum->eventGoods = New<ServerData_EventGoods>();
  sum->skipStagePlayCount = New<ServerData_StageSweep>();
  for (const Ptr<ServerData_CoreData>& rewards : coreDataList)
    if (rewards) AddTo(*sum, *rewards);
  OnOpen(sum, szTitle, showFireworkEffect);
}

void UIPopup_RandomBoxResult::OnOpen_ChangeCharPiece(
    Ptr<ServerData_CoreData> pRewardData, const std::string& szTitle,
    const std::optional<std::vector<Ptr<ServerData_Actor_Client>>>& prevCharList, bool showFireworkEffect) {
  // The record must not be null here, unlike in the single-record form. The user data has to exist
  // even when a list is passed, because value_or evaluates its argument in both cases.
  const std::vector<int> duplicates =
      FindDuplicates(pRewardData->charData, prevCharList.value_or(UserDataManager::MyUserData()->CharacterList()));
  if (duplicates.empty()) return OnOpen(pRewardData, szTitle, showFireworkEffect);

  Begin(szTitle, showFireworkEffect);
  _slots.ShowEquipment(pRewardData->itemDataEquip);
  _slots.ShowActors(pRewardData->charData);
  for (const int place : duplicates) {
    // A place in charData also serves as the index into the actor pool. This relies on ShowActors
    // having just filled the pool from that same list, in the same order.
    const Ref<UIList_Slot_Actor> slot = _slots._objectPool_Actor.Item(place);
    slot->Init_CharacterPiece(pRewardData->charData[place]);
    // Pieces are an item: a tap tells about the piece, as no character stands behind the slot any more.
    const Ptr<GameItemData> piece =
        GameTable_Item::Instance()->FindCharacterPiece(pRewardData->charData[place]->charTid);
    // Replaces the tap set up for a character. When the table has no piece for this one, a tap
    // does nothing.
    slot->SetOnClick([piece](Ref<UIList_Slot_Actor>) {
      if (piece) GameManager::OnShowCommonInfo(piece);
    });
  }
  // A ten-draw takes two rows, and the box grows to show the second as the other forms' boxes do.
  FitColumns();
  if (_resizeWindow) FitToRows();
}

void UIPopup_RandomBoxResult::OnOpen(Ptr<SubStageTableData> pStageData, const std::string& szTitle,
                                     bool showFireworkEffect) {
  Begin(szTitle, showFireworkEffect);
  // A local record that only carries the possible drops to the slot grid; nothing here reaches the
  // player's data.
  ServerData_CoreData drops;
  for (const Ptr<DropActorInfo>& drop : pStageData->dropActorInfo) {
    const auto actor = New<ServerData_Actor>();
    actor->charTid = drop->actor->TId();
    actor->grade = static_cast<uint8_t>(drop->actor->startGrade);
    drops.AddActorData(actor);
  }
  _slots.ShowActors(drops.charData, RewardSlotGrid::Tap::CommonInfo);

  for (const Ptr<DropItemInfo>& drop : pStageData->dropItemInfo) {
    if (drop->randomBox) {
      // A box shows an amount only when it is fixed: a minimum and maximum of 2 pass 2, while 1
      // and 3 pass 0.
      _slots.Add(true)->SetData(drop->randomBox, drop->itemCountMin == drop->itemCountMax ? drop->itemCountMax : 0);
      continue;
    }
    // A drop without an item is treated as Max and gets no slot, like the types not listed here. A
    // material shows the most that can drop, so a range of 1 to 3 shows 3.
    switch (drop->item ? drop->item->GetItemType() : eItemType::Max) {
      case eItemType::MATERIAL:
        drops.itemData.push_back(New<ServerData_Item>(drop->item->TId(), drop->itemCountMax));
        break;
      case eItemType::EQUIPMENT: drops.AddNewItemEquip(Specimen<ServerData_Item_Equip>(*drop->item)); break;
      case eItemType::RUNE: drops.AddNewItemRune(Specimen<ServerData_Item_Rune>(*drop->item)); break;
      default: break;
    }
  }
  _slots.ShowItems(drops.itemData, [](Ref<UIList_Slot_Item> slot) { GameManager::OnShowCommonInfo(slot->CurItem()); });
  _slots.ShowEquipment(drops.itemDataEquip, RewardSlotGrid::Tap::CommonInfo);
  _slots.ShowRunes(drops.itemDataRune, RewardSlotGrid::Tap::CommonInfo);
  // Only the columns are fitted in this form, so the window keeps the height that Begin gave it.
  FitColumns();
}
