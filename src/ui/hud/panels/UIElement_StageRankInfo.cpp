/*
 * Writes a stage's clear time into the localised guide text, and leaves the text as it was when
 * there is no stage.
 */
#include "ui/hud/panels/UIElement_StageRankInfo.h"

#include "base/Format.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "game/content/stages/GameTable_Stage.h"

DEFINE_COMPONENT(UIElement_StageRankInfo)

void UIElement_StageRankInfo::Describe(Fields& f) { FIELDS(f, _rankCondition); }

void UIElement_StageRankInfo::Init(const Ptr<SubStageTableData>& pStage) {
  if (!pStage) return;
  const int seconds = Math::ToInt(pStage->clearTime);
  // Minutes do not roll over into hours: 95 seconds give "01:35" and 3725 give "62:05".
  const std::string time = Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
  _rankCondition->SetText(Format(Qv::QvLocaleTable::GetLocalstring("Gameplay_Text_Stage_Clear_Guide"), time));
}
