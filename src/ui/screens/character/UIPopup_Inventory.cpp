/*
 * Switches between the pages of the bag by tab. Opening pushes a rune dust display onto the shared
 * headline and closing pops it, so the two must stay paired.
 */
#include "ui/screens/character/UIPopup_Inventory.h"

#include "ui/lobby/home/Headline.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(UIPopup_Inventory)

using namespace Drawing;

void UIPopup_Inventory::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _pages, _tabs);
  METHODS(f, ShowPage);
}

void UIPopup_Inventory::OnOpen() {
  UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::RUNEDUST);
  // Each opening starts on the first tab.
  if (!_tabs.empty()) _tabs.front()->SetOnSilently(true);
  // Set silently, so the page is chosen by the call below.
  for (int i = 1; i < std::ssize(_tabs); ++i) _tabs[i]->SetOnSilently(false);
  ShowPage(0);
}

void UIPopup_Inventory::OnClose() { UIFeature_GlobalHeadline::PopOverlappedMoneyViewer(); }

void UIPopup_Inventory::ShowPage(int nPage) { ShowOnly(_pages, nPage); }
