/*
 * Answers from within Init: pOnClose receives ToLobbyDefault with eGameContinueParam::Max,
 * whatever stage, stage type or continue flag came in.
 */
#include "ui/screens/stage/UIPopup_GameResult_Defeat.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_GameResult_Defeat)

void UIPopup_GameResult_Defeat::Init(bool bContinueEnable,
                                     Callback<eGameContinueState::e, eGameContinueParam::e> pOnClose,
                                     eStageType::e eType, Ptr<SubStageTableData> pStage) {
  NOT_YET_BUILT();
  pOnClose(eGameContinueState::ToLobbyDefault, eGameContinueParam::Max);
}
