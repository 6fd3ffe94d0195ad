/*
 * Opens boxes into a result and lists what a box can hold. The overloads that roll all end in the
 * one that takes the box itself: it chooses the elements and hands each to Give, which adds to the
 * result and comes back through the overload by id for a nested box. The recursion ends because
 * loading refuses boxes that lead back to themselves. Although these methods are const, a draw
 * leaves its position in the shared table row, from where it is copied to the result.
 */
#include "game/content/boxes/GameTable_RandomBox.h"

#include "base/Format.h"
#include "game/content/ContentCells.h"
#include "game/content/items/GameItemData.h"
#include "player/records/ServiceRecords.h"

namespace {

// Counts 5 to 10 and 1 to 3 give 13. The sum is 64 bits wide, so many large counts do not overflow
// it.
template <class Element>
int64_t SumOfMaxCounts(const std::vector<Ptr<Element>>& elements) {
  int64_t sum = 0;
  for (const Ptr<Element>& element : elements) sum += element->maxCount;
  return sum;
}

/// Equipment comes in its smallest count and a rune always alone.
int CountToGive(const RandomBoxElement_Item& element) {
  // `itemData` can be read untested, because loading drops an item element whose item was not
  // found.
  switch (element.itemData->GetItemType()) {
    case eItemType::EQUIPMENT: return element.minCount;
    case eItemType::RUNE: return 1;
    default: return element.RollCount();
  }
}

}  // namespace

Ptr<RandomBoxTableData> GameTable_RandomBox::FindRandomBoxData(std::string_view szTid) const {
  // An empty id means that there is no box and stays silent; only an id that should have matched
  // is logged.
  if (szTid.empty()) return nullptr;
  Ptr<RandomBoxTableData> box = _tableData[szTid];
  if (!box) TableLog::Error(Format("[RandomBoxTable] Randombox found failed by id {0}!", szTid));
  return box;
}

Ptr<RandomBoxProcessResult> GameTable_RandomBox::CreateRandomBoxProcessResult(std::string_view szTid,
                                                                              std::string_view select) const {
  // Only an empty id gives null. An unknown one gives a result with nothing in it, so callers
  // can't take a result as proof that the box exists.
  if (szTid.empty()) return nullptr;
  auto result = New<RandomBoxProcessResult>();
  CreateRandomBoxProcessResult(szTid, *result, select);
  return result;
}

Ptr<RandomBoxProcessResult> GameTable_RandomBox::CreateRandomBoxProcessResult(
    std::span<const std::string> vTids) const {
  if (vTids.empty()) return nullptr;
  auto result = New<RandomBoxProcessResult>();
  // All boxes add to one result, whose `dropIndex` ends as that of the last box found. No pick is
  // passed on, so this is not the way to open a box that lets the player choose.
  for (const std::string& tid : vTids) CreateRandomBoxProcessResult(tid, *result);
  return result;
}

Ptr<RandomBoxProcessResult> GameTable_RandomBox::CreateRandomBoxProcessResult(
    std::span<const Ptr<ServerData_MessageData>> vMessages) const {
  std::vector<std::string> tids;
  for (const Ptr<ServerData_MessageData>& message : vMessages) tids.push_back(message->rboxid);
  // An empty list of messages gives null, as an empty list of ids does.
  return CreateRandomBoxProcessResult(tids);
}

void GameTable_RandomBox::CreateRandomBoxProcessResult(std::string_view szTid, RandomBoxProcessResult& pResult,
                                                       std::string_view select) const {
  if (const auto box = FindRandomBoxData(szTid)) CreateRandomBoxProcessResult(*box, pResult, select);
}

void GameTable_RandomBox::CreateRandomBoxProcessResult(RandomBoxTableData& pRandomBox, RandomBoxProcessResult& pResult,
                                                       std::string_view select) const {
  // The player's pick takes precedence: a box with both flags set gives the picked element, not
  // everything. A box that gives everything makes no draw and leaves its `dropIndex` as it was.
  const bool givesEverything = pRandomBox.allReceive && !pRandomBox.isSelectBox;
  const auto given = givesEverything ? pRandomBox.elements : pRandomBox.ProcessDropList(select);
  if (given.empty()) TableLog::Error(Format("[RandomBoxTable] Randombox {0} drop list is empty!", pRandomBox.TId()));
  for (const Ptr<IRandomBoxElement>& element : given) Give(element, pResult);
  // Last, because nested boxes have written their own.
  pResult.dropIndex = pRandomBox.dropIndex;
}

void GameTable_RandomBox::Give(const Ptr<IRandomBoxElement>& element, RandomBoxProcessResult& result) const {
  switch (element->ElementType()) {
    case eRandomBoxElementType::Item: {
      const auto item = element.As<RandomBoxElement_Item>();
      result.AddItem(*item->itemData, CountToGive(*item));
      break;
    }
    // The counts are not read: one entry for each time the element is given. The entry is the
    // table's own element, not a copy, so it must not be changed through the result.
    case eRandomBoxElementType::Actor: result.actortList.push_back(element.As<RandomBoxElement_Actor>()); break;
    case eRandomBoxElementType::RandomBox:
      // A roll of 2 opens the nested box twice, each time with its own draws. No pick reaches it.
      for (int rolls = element->RollCount(); rolls > 0; --rolls) {
        CreateRandomBoxProcessResult(element.As<RandomBoxElement_RandomBox>()->boxTid, result);
      }
      break;
    case eRandomBoxElementType::Money:
      // `at` throws for a type outside the array, such as `Max`; loading lets only valid types in.
      result.money.at(element.As<RandomBoxElement_Money>()->moneyType) += element->RollCount();
      break;
    case eRandomBoxElementType::Cash:
      result.cash.at(element.As<RandomBoxElement_Cash>()->cashType) += element->RollCount();
      break;
    case eRandomBoxElementType::Food: result.food += element->RollCount(); break;
    case eRandomBoxElementType::Ticket:
      // The first token of a kind starts a counter at 0 and later ones add to it: 3 and then 2
      // make 5.
      FindOrAdd(result.goodsDic, element.As<RandomBoxElement_Ticket>()->ticketTid, 0).val += element->RollCount();
      break;
    case eRandomBoxElementType::Ticket_AIRank: result.aiArenaTicket += element->RollCount(); break;
    case eRandomBoxElementType::Sweep: result.sweep += element->RollCount(); break;
    case eRandomBoxElementType::Max: break;
  }
}

template <class Element>
std::vector<Ptr<Element>> GameTable_RandomBox::ElementsOf(std::string_view tid) const {
  const Ptr<RandomBoxTableData> box = FindRandomBoxData(tid);
  // No box gives an empty list, so the queries built on this need no test of their own.
  return box ? box->ElementsOf<Element>() : std::vector<Ptr<Element>>();
}

std::vector<Ptr<RandomBoxElement_Item>> GameTable_RandomBox::RandomBoxDataItemList(std::string_view szTid) const {
  std::vector<Ptr<RandomBoxElement_Item>> items;
  for (const Ptr<IRandomBoxElement>& element : ElementsOf<IRandomBoxElement>(szTid)) {
    if (const auto item = element.As<RandomBoxElement_Item>()) items.push_back(item);
    const auto nested = element.As<RandomBoxElement_RandomBox>();
    if (!nested) continue;
    // A box nested twice would bring its elements twice. An outer box with item A and two entries
    // for a box holding B and C gives A, B, C.
    for (const auto& item : RandomBoxDataItemList(nested->boxTid)) {
      if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
  }
  return items;
}

std::vector<Ptr<RandomBoxElement_Actor>> GameTable_RandomBox::RandomBoxDataActorList(std::string_view szTid) const {
  return ElementsOf<RandomBoxElement_Actor>(szTid);
}

std::vector<Ptr<RandomBoxElement_Ticket>> GameTable_RandomBox::RandomBoxDataTicket(std::string_view szTid) const {
  return ElementsOf<RandomBoxElement_Ticket>(szTid);
}

int64_t GameTable_RandomBox::RandomBoxDataMoney(std::string_view szTid) const {
  // Different types of money go into one sum, so GetMoneyTypeOnReward describes it fully only when
  // the box holds a single type.
  return SumOfMaxCounts(ElementsOf<RandomBoxElement_Money>(szTid));
}

int64_t GameTable_RandomBox::RandomBoxDataCash(std::string_view szTid) const {
  return SumOfMaxCounts(ElementsOf<RandomBoxElement_Cash>(szTid));
}

int64_t GameTable_RandomBox::RandomBoxDataFood(std::string_view szTid) const {
  return SumOfMaxCounts(ElementsOf<RandomBoxElement_Food>(szTid));
}

eMoneyType::e GameTable_RandomBox::GetMoneyTypeOnReward(std::string_view szTid) const {
  const auto elements = ElementsOf<RandomBoxElement_Money>(szTid);
  // With several money elements the last one decides; `Max` stands for none, also when the box is
  // unknown.
  return elements.empty() ? eMoneyType::Max : elements.back()->moneyType;
}
