/*
 * Fills a character's stat rows and sizes the scroll fade to match them, and gives the element
 * chain popup its closing button. Set hands the same actor and field guide bonuses to each row
 * present, then measures the first one.
 */
#include "ui/screens/character/UIPopup_CharacterStatus.h"

#include "engine/ui/UI.h"
#include "player/records/IUserDataConstruct.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/lobby/behaviours/LayoutHelpers.h"
#include "ui/widgets/status/UIElement_CharStatus.h"

DEFINE_COMPONENT(UIPopup_CharacterStatus)
DEFINE_COMPONENT(UIPopup_CharacterElementChainInfo)

void UIPopup_CharacterStatus::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _status);
  OPTIONAL_FIELDS(f, _categories, _scrollAlpha);
}

void UIPopup_CharacterStatus::Set(Ptr<ServerData_Actor_Client> pActor, Ref<IUserDataConstruct> owner) {
  const IUserDataConstruct::StatBonuses bonuses =
      owner ? owner->GetFieldGuideBuffStat_Total() : IUserDataConstruct::StatBonuses{};
  for (const Ref<UIElement_CharStatus> stat : _status) {
    if (stat) stat->Init(pActor, bonuses);
  }
  // The rows are already filled by now; only the fade is skipped when there is nothing to measure.
  if (!_scrollAlpha || _status.empty() || !_status.front()) return;
  const Ref<RectTransform> firstRow = _status.front()->GetComponent<RectTransform>();
  if (!firstRow) return;
  // The layout is brought up to date first, since the height read next could otherwise be stale.
  firstRow->UpdateLayout();
  const float rowHeight = firstRow->Height();
  // The first row's height stands for the others, so rows are expected to be equally tall.
  _scrollAlpha->Init(rowHeight, static_cast<int>(_status.size()), _categories ? _categories->Height() : 0, 0);
}

void UIPopup_CharacterElementChainInfo::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _button_confirm);
}

void UIPopup_CharacterElementChainInfo::OnAwake() {
  if (_button_confirm) _button_confirm->onClick.Add(this, &UIPopup_CharacterElementChainInfo::ClosePopup);
}
