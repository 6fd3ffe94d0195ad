/*
 * Chooses what one opening of a box gives and shows each kind of element in a reward slot.
 * ProcessDropList either looks up the player's pick or draws by weight, and a draw stores its
 * position in the box for the result to copy. Giving everything is not handled here but by the
 * caller, which then takes the elements directly.
 */
#include "game/content/boxes/RandomBoxTableData.h"

#include "game/content/ContentCells.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/boxes/WeightedDraw.h"
#include "game/content/events/GameTable_Event.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

int IRandomBoxElement::RollCount() const { return Qv::RandomUtils::Range(minCount, maxCount); }

void RandomBoxElement_Item::ShowToEntitySlot(UIList_EntitySlot& pSlot, bool bUseMaxCount) const {
  pSlot.SetData(itemData, bUseMaxCount ? maxCount : 0);
}

void RandomBoxElement_Actor::ShowToEntitySlot(UIList_EntitySlot& pSlot, bool) const {
  pSlot.SetData(New<DropActorInfo>(DropActorInfo{.actor = actorData, .grade = grade, .dropRatio = dropPriority}));
}

void RandomBoxElement_RandomBox::ShowToEntitySlot(UIList_EntitySlot& pSlot, bool bUseMaxCount) const {
  // The box is looked up at each showing, so an unknown id is logged each time.
  pSlot.SetData(GameTable_RandomBox::Instance()->FindRandomBoxData(boxTid), bUseMaxCount ? maxCount : 1);
}

void RandomBoxElement_Money::ShowToEntitySlot(UIList_EntitySlot& pSlot, bool bUseMaxCount) const {
  // `Max` is what an element holds until a type is set; the slot then stays as it was.
  if (moneyType != eMoneyType::Max) pSlot.SetData(moneyType, bUseMaxCount ? maxCount : 0);
}

void RandomBoxElement_Cash::ShowToEntitySlot(UIList_EntitySlot& pSlot, bool bUseMaxCount) const {
  if (cashType != eCashType::Max) pSlot.SetData(cashType, bUseMaxCount ? maxCount : 0);
}

void RandomBoxElement_Food::ShowToEntitySlot(UIList_EntitySlot& pSlot, bool bUseMaxCount) const {
  pSlot.SetDataFood(bUseMaxCount ? maxCount : 0);
}

void RandomBoxElement_Ticket::ShowToEntitySlot(UIList_EntitySlot& pSlot, bool) const {
  pSlot.SetData(GameTable_Event::Instance()->GetTicketIconData(ticketTid)->TId(), 0);
}

void RandomBoxElement_Sweep::ShowToEntitySlot(UIList_EntitySlot& pSlot, bool) const { pSlot.SetDataSweep(maxCount); }

// Weights mean something only relative to this sum: of 10, 30 and 60, which make 100, the second
// has a share of 30 percent.
int RandomBoxTableData::TotalPriority() const {
  int total = 0;
  for (const Ptr<IRandomBoxElement>& element : elements) total += element->dropPriority;
  return total;
}

std::vector<Ptr<IRandomBoxElement>> RandomBoxTableData::ProcessDropList(std::string_view select) {
  // Also ensures that `last` below is a valid position.
  if (elements.empty()) return {};
  if (isSelectBox) {
    const auto picked =
        FindRow(elements, [&](const IRandomBoxElement& element) { return element.targetTid == select; });
    // A pick that matches no target gives nothing instead of falling back to a draw.
    if (!picked) return {};
    return {picked};
  }

  const auto weightOf = [](const IRandomBoxElement& element) { return element.dropPriority; };
  const int last = static_cast<int>(elements.size()) - 1;
  std::vector<Ptr<IRandomBoxElement>> drawn;
  // The upper bound is excluded: 1 and 3 give one or two draws, 1 and 1 exactly one. Elements stay
  // in the list, so each draw has the same chances. With no draws `dropIndex` keeps its earlier
  // value.
  for (int draws = Qv::RandomUtils::Range(dropCountMin, dropCountMax); draws > 0; --draws) {
    dropIndex = DrawByWeight(elements, weightOf, last);
    drawn.push_back(elements[dropIndex]);
  }
  return drawn;
}
