/*
 * Fills the box table in two passes: the boxes first, then their elements, which are attached to
 * the boxes already made. Each element is created by its kind, given the fields common to all
 * kinds, and added only once it is known not to close a loop. The rest of the box code relies on
 * what this lets in: items and characters have their data, money and cash have valid types, and
 * following nested boxes always comes to an end.
 */
#include "base/Format.h"
#include "base/Math.h"
#include "framework/core/data/Extension_String.h"
#include "game/content/ContentCells.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/actors/GameTable_Actor.h"

namespace {

constexpr const char* kTarget = "TargetTid";

/// An element with its target; null, with an error line, when the target was not found.
template <class Element, class Target>
Ptr<IRandomBoxElement> Aimed(Target Element::*member, Target target, bool found, std::string_view what,
                             const SheetRow& row) {
  if (!found) {
    TableLog::Error(Format("[RandomBoxElement] Found failed drop {0} [{1}]", what, row.Text(kTarget)));
    return nullptr;
  }
  // The pointer to member lets one body fill a field whose name and type differ from class to
  // class.
  auto element = New<Element>();
  (*element).*member = std::move(target);
  return element;
}

Ptr<IRandomBoxElement> NewElement(const SheetRow& row) {
  using Qv::Extension_String::ToEnum;
  // A type that can't be read becomes `Max` and ends in null, which makes the caller skip the row.
  switch (row.Enum("Type", eRandomBoxElementType::Max)) {
    case eRandomBoxElementType::Item: {
      const auto item = GameTable_Item::Instance()->FindItemData(row.Text(kTarget), true);
      return Aimed(&RandomBoxElement_Item::itemData, item, item != nullptr, "item", row);
    }
    case eRandomBoxElementType::Actor: {
      const auto actor = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(row.Text(kTarget));
      return Aimed(&RandomBoxElement_Actor::actorData, actor, actor != nullptr, "actor", row);
    }
    case eRandomBoxElementType::Money: {
      const eMoneyType::e type = ToEnum(row.Text(kTarget), eMoneyType::DEFAULT);
      return Aimed(&RandomBoxElement_Money::moneyType, type, eMoneyType::IsValid(type), "money", row);
    }
    case eRandomBoxElementType::Cash: {
      const eCashType::e type = ToEnum(row.Text(kTarget), eCashType::FREE);
      return Aimed(&RandomBoxElement_Cash::cashType, type, eCashType::IsValid(type), "cash", row);
    }
    // Boxes and tokens are only looked up when they are given.
    case eRandomBoxElementType::RandomBox:
      // `true` keeps the element even if its box is unknown; opening it then logs the id and gives
      // nothing.
      return Aimed(&RandomBoxElement_RandomBox::boxTid, row.Id(kTarget, Cells::IsBox), true, "box", row);
    case eRandomBoxElementType::Ticket:
      return Aimed(&RandomBoxElement_Ticket::ticketTid, row.Id(kTarget, Cells::IsEventToken), true, "token", row);
    case eRandomBoxElementType::Food: return New<RandomBoxElement_Food>();
    case eRandomBoxElementType::Ticket_AIRank: return New<RandomBoxElement_TicketAIRank>();
    case eRandomBoxElementType::Sweep: return New<RandomBoxElement_Sweep>();
    case eRandomBoxElementType::Max: break;
  }
  return nullptr;
}

}  // namespace

void GameTable_RandomBox::Initialize() {
  // This pass must finish before the next one, which finds boxes by id, both as owners and as
  // targets.
  for (const SheetRow& row : Sheet::Rows("rndBox")) {
    // Of two rows with the same id the later one stays, and it receives the elements of both.
    const auto box = AddRow(_tableData, row);
    box->iconData = row.Icon("IconTid");
    box->nameLocale = row.TextKey("NameLocale");
    box->descLocale = row.TextKey("DescLocale");
    box->postDescLocale = row.TextKey("PostDescLocale");
    box->dropCountMin = row.Int("DropMin");
    box->dropCountMax = row.Int("DropMax");
    // 0 means yes in this column and in OneUIFlag, but SelectBox uses 1: AllReceive 0 gives
    // everything, 1 makes the box draw.
    box->allReceive = row.Int("AllReceive") == 0;
    box->showIconInnerBox = row.Int("OneUIFlag") == 0;
    box->isSelectBox = row.Int("SelectBox") == 1;
  }

  for (const SheetRow& row : Sheet::Rows("rndBoxElem")) {
    // An element whose box is unknown is dropped, as is one whose own target fails.
    const Ptr<RandomBoxTableData> box = _tableData[row.Id("Tid", Cells::IsBox)];
    const Ptr<IRandomBoxElement> element = box ? NewElement(row) : nullptr;
    if (!element) continue;
    element->minCount = row.Int("CountMin");
    element->maxCount = row.Int("CountMax");
    // Level and grade are kept in 8 bits, so the sheet must stay within 0 to 255; 256 would become
    // 0.
    element->level = static_cast<uint8_t>(row.Int("Level"));
    element->grade = static_cast<uint8_t>(row.Int("Grade"));
    element->dropPriority = Math::ToInt(row.Float("Probability"));
    // Kept for every kind, because a player's pick is compared with this text and the loop test
    // below reads it.
    element->targetTid = row.Text(kTarget);

    // Must come before the element is added. If A already holds B, a row putting A into B is
    // refused, since A leads to B. The row that closes the loop is the one lost, so the order of
    // the sheet decides which.
    if (element->ElementType() == eRandomBoxElementType::RandomBox && LeadsTo(element->targetTid, *box)) {
      row.Reject(kTarget, "a box that can be opened: it leads back to this one");
      continue;
    }
    box->elements.push_back(element);
  }
}

// No loop is ever let in, so this walk ends.
bool GameTable_RandomBox::LeadsTo(std::string_view tid, const RandomBoxTableData& outer) const {
  const Ptr<RandomBoxTableData> box = _tableData[tid];
  // An unknown box can't lead anywhere, so its element is let in.
  if (!box) return false;
  // Compares addresses, so `outer` must be the row in the table and not a copy. A box put straight
  // into itself is caught at this first step.
  return box.Get() == &outer || std::ranges::any_of(box->ElementsOf<RandomBoxElement_RandomBox>(),
                                                    [&](const auto& nested) { return LeadsTo(nested->boxTid, outer); });
}
