/*
 * Hands the given stage to the rank panel and closes on the confirm button.
 */
#include "ui/screens/stage/map/UIPopup_StageRankInfo.h"

#include "engine/ui/UI.h"
#include "ui/hud/panels/UIElement_StageRankInfo.h"

DEFINE_COMPONENT(UIPopup_StageRankInfo)

void UIPopup_StageRankInfo::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _button_confirm);
  OPTIONAL_FIELDS(f, _pElement);
}

void UIPopup_StageRankInfo::OnAwake() { _button_confirm->onClick.Add(this, &UIPopup_StageRankInfo::ClosePopup); }

void UIPopup_StageRankInfo::Init(Ptr<SubStageTableData> pStage) {
  _pSubStageData = std::move(pStage);
  // The panel is optional in the layout, hence the test.
  if (_pElement) _pElement->Init(_pSubStageData);
}
