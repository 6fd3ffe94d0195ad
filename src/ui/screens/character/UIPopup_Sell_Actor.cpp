/*
 * Lets the player pick characters to sell or decompose and passes the choice to
 * `UIPopup_SellDecomp`. Clicks and proposals from the auto-select dialog both change
 * `_selectedList`, and `OnRefresh` then derives the focus marks and the totals from it. The next
 * click reads the focus mark to decide between adding and removing, so marks and selection must
 * agree.
 */
#include "ui/screens/character/UIPopup_Sell_Actor.h"

#include "game/Shortcuts.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "startup/OptionState.h"
#include "ui/lobby/home/Headline.h"
#include "ui/screens/character/UIPopup_AutoSelect.h"
#include "ui/screens/character/UIPopup_SellDecomp.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/lists/UIElement_CharList.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

DEFINE_COMPONENT(UIPopup_Sell_Actor)

using namespace Drawing;
using Qv::Utils::OpenScreen;

void UIPopup_Sell_Actor::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _actorList);
  OPTIONAL_FIELDS(f, _sellDefaultCost);
}

void UIPopup_Sell_Actor::OnAwake() {
  Base::OnAwake();
  _actorList->Init({this, &UIPopup_Sell_Actor::OnClickActor});
}

void UIPopup_Sell_Actor::OnOpen() {
  OptionState::onActorSortChanged.Add(this, &UIPopup_Sell_Actor::RefreshBySort);
  UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::GOLDDUST);
}

// Undoes both steps of `OnOpen`. They have to stay paired, or the sort event would keep calling a
// closed popup and the headline would keep the extra money viewer.
void UIPopup_Sell_Actor::OnClose() {
  OptionState::onActorSortChanged.Remove(this, &UIPopup_Sell_Actor::RefreshBySort);
  UIFeature_GlobalHeadline::PopOverlappedMoneyViewer();
}

void UIPopup_Sell_Actor::OnInit() {
  SetSelectItemDesc(_isSellMode ? "GameText_Sell_Characters_Select" : "GameText_Decom_Characters_Select");
}

void UIPopup_Sell_Actor::OnClickActor(Ptr<ServerData_Actor_Client> pActor) {
  // The focus before the click decides: a focused character is removed from the selection, any
  // other is added.
  OnClickElement(pActor, _actorList->IsFocused(pActor));
}

void UIPopup_Sell_Actor::OnRefresh() {
  auto& shows = _actorList->ShowState();
  // `shows` refers to the list's own filter, so these settings must be in place before `Refresh`
  // below builds the rows.
  shows.like = shows.headChar = shows.inSquad = eListShow::Ignore;
  shows.excludeOnlyExp = _isSellMode ? eListShow::Show : eListShow::Ignore;
  _actorList->Refresh();
  // All marks are cleared first and then set again from `_selectedList`, so a character that was
  // just removed does not stay marked.
  _actorList->SetFocusAll(false);
  int64_t total = 0, gold = 0;
  for (const auto& actor : _actorList->SortedList()) {
    const bool selected = IsSelected(actor);
    _actorList->SetFocus(actor, selected, false);
    if (!selected) continue;
    if (_isSellMode) {
      // A sale sums two amounts for each selected character: with 30 and 50 as price and 100 and
      // 200 as gold, `total` is 80 and `gold` is 300. A decomposition sums only what it costs, and
      // `gold` stays 0.
      total += GameTable_EnvVars::GetCharSellGainPrice(*actor, actor->GetCurLevel());
      gold += GameTable_EnvVars::GetCharSellGainGold(actor->grade, actor->GetCurLevel());
    } else {
      total += GameTable_EnvVars::GetCharDecompSpandPrice(*actor);
    }
  }
  if (_isSellMode) {
    SetCostViewer(GameTable_EnvVars::GetVarCostType(eGameEnvVar::GAME_CHAR_SELL_COST_TYPE, eCostType::Max), total);
    if (_sellDefaultCost) _sellDefaultCost->SetMoney(eMoneyType::DEFAULT, gold, true);
  } else {
    SetCostViewer(GameTable_EnvVars::GetVarCostType(eGameEnvVar::GAME_CHAR_DIVIDE_COST_TYPE, eCostType::DEFAULT),
                  total);
  }
}

// The confirmation gets a copy of the selection. This popup keeps its own until
// `OnResponseRecieved` runs after a success, so a cancelled or failed attempt loses nothing.
void UIPopup_Sell_Actor::Confirm(bool bSell) {
  if (const auto confirmation = OpenScreen<UIPopup_SellDecomp>()) {
    confirmation->Init(bSell ? UIPopup_SellDecomp::eWorkType::Sell : UIPopup_SellDecomp::eWorkType::Decomp,
                       _selectedList, {}, {}, {}, {this, &UIPopup_Sell_Actor::OnResponseRecieved});
  }
}

void UIPopup_Sell_Actor::OnClickAutoSelect() {
  if (const auto dialog = OpenScreen<UIPopup_AutoSelect_Actor>()) {
    dialog->Init({this, &UIPopup_Sell_Actor::OnAutoSelected});
  }
}

void UIPopup_Sell_Actor::OnAutoSelected(std::vector<int64_t> vIds) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  Records proposed;
  for (const int64_t id : vIds) {
    // Ids that no longer lead to one of the player's characters are dropped. `SelectShown` then
    // replaces the earlier selection and skips what is not listed: of 7, 8 and 9 with 8 unlisted,
    // 7 and 9 remain.
    if (const auto actor = me->GetActorData(id)) proposed.push_back(actor);
  }
  SelectShown(proposed, _actorList->SortedList());
}
