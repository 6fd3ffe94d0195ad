/*
 * Hands one character to a row of gene views, one category each.
 */
#include "ui/screens/character/UIPopup_SimpleInfo_DNA.h"

#include "player/records/ActorRecords.h"
#include "ui/widgets/status/UIList_DNAListView.h"

DEFINE_COMPONENT(UIPopup_SimpleInfo_DNA)

void UIPopup_SimpleInfo_DNA::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _dnaViews);
}

void UIPopup_SimpleInfo_DNA::Init(Ptr<ServerData_Actor> pActor) {
  for (int category = 0; category < std::ssize(_dnaViews); ++category) {
    // A view's position is its category, so `_dnaViews` must follow the order of `eDNACategory`.
    _dnaViews[category]->Init(static_cast<eDNACategory::e>(category), pActor);
  }
}
