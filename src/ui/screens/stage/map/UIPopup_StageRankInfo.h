/*
 * Declares a popup that keeps the stage it was given and delegates drawing to a panel element.
 */
#pragma once

#include "framework/presentation/popup/UIPopup.h"

class SubStageTableData;
class UIElement_StageRankInfo;

/// Tells what a stage asks for its best rank.
class UIPopup_StageRankInfo : public Qv::UIPopup {
  COMPONENT(UIPopup_StageRankInfo, Qv::UIPopup)

  void Init(Ptr<SubStageTableData> pStage);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  Ref<Button> _button_confirm;
  // May be null, as Describe registers it as optional.
  Ref<UIElement_StageRankInfo> _pElement;
  Ptr<SubStageTableData> _pSubStageData;
};
