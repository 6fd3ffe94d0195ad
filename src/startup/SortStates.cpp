/*
 * Resets and tests the filters of the inventory lists, names their sort keys and describes their
 * saved fields. Reset and IsFiltering reach each list's own groups through the virtual Filters, so
 * a group left out there is neither reset nor noticed.
 */
#include "startup/SortStates.h"

static std::string NameAt(int index, std::initializer_list<const char*> keys) {
  // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
  return static_cast<size_t>(index) < keys.size() ? keys.begin()[index] : "";
}

void Isort::Reset() {
  // Each filter keeps its length; only its flags change.
  for (Filter* filter : Filters()) filter->assign(filter->size(), true);
}

bool Isort::IsFiltering() {
  return std::ranges::any_of(Filters(),
                             [](const Filter* filter) { return !std::ranges::all_of(*filter, &Flag::value); });
}

std::string SortStateActor::GetSortTypeName(e eType) {
  // The keys stand in the order of the enum: Gather is 4 and gives "UI_Get". A reordered enum
  // needs its list reordered too.
  return NameAt(eType, {"UI_Level_Text", "UI_Property", "UI_Overall", "UI_Grade", "UI_Get", "UI_Rarity"});
}
// Limit and Type have no key here and give an empty string.
std::string SortStateEquip::GetSortTypeName(e eType) { return NameAt(eType, {"UI_Grade", "UI_Level_Text", "UI_Get"}); }
std::string SortStateSymbol::GetSortTypeName(e eType) {
  return NameAt(eType, {"UI_Grade", "UI_Slot", "UI_Type", "UI_Get"});
}
std::string SortStateGlyph::GetSortTypeName(e eType) { return NameAt(eType, {"UI_Grade", "UI_Get"}); }

void SortStateActor::Describe(Fields& f) {
  DescribeOrder(f, sort);
  FIELDS(f, showByType, showByGrades, showByTrans);
}

void SortStateEquip::Describe(Fields& f) {
  DescribeOrder(f, sort);
  FIELDS(f, showByType, showByElement, showExpOnly, showExclusive);
}

void SortStateSymbol::Describe(Fields& f) {
  DescribeOrder(f, sort);
  FIELDS(f, showBySlot, showBySet);
}

void SortStateGlyph::Describe(Fields& f) {
  DescribeOrder(f, sort);
  FIELDS(f, showByGrade);
}
