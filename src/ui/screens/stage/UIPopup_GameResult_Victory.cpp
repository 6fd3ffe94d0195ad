/*
 * Works in two steps whose order matters: Init stores the close callback, and SetResultPacket
 * fires it with ToLobbyDefault, so Init has to come before the packet is handed over.
 */
#include "ui/screens/stage/UIPopup_GameResult_Victory.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_GameResult_Victory)

void UIPopup_GameResult_Victory::Init(std::vector<Ptr<ServerData_Actor_Client>> vActors, eStageType::e eType,
                                      Ptr<SubStageTableData> pStage, Ptr<SubStageTableData> pNextStage,
                                      Callback<eGameContinueState::e> pOnClose) {
  NOT_YET_BUILT();
  _onClose = std::move(pOnClose);
}

void UIPopup_GameResult_Victory::SetResultPacket(Ptr<ServerResponse_PlayResult> pResult, bool bUseTicket) {
  NOT_YET_BUILT();
  _onClose.CallOnce(eGameContinueState::ToLobbyDefault);
}
