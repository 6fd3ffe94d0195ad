/*
 * Declares the popup for a won battle, which is fed in two calls. Init brings the actors, the
 * stages and the close callback, which is kept in _onClose until SetResultPacket brings the
 * server's result and answers through it.
 */
#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/SystemEnums.h"

class SubStageTableData;
struct ServerData_Actor_Client;
struct ServerResponse_PlayResult;

/// The result screen of a won battle.
class UIPopup_GameResult_Victory : public Qv::UIPopup {
  COMPONENT(UIPopup_GameResult_Victory, Qv::UIPopup)

  void Init(std::vector<Ptr<ServerData_Actor_Client>> vActors, eStageType::e eType, Ptr<SubStageTableData> pStage,
            Ptr<SubStageTableData> pNextStage, Callback<eGameContinueState::e> pOnClose);
  void SetResultPacket(Ptr<ServerResponse_PlayResult> pResult, bool bUseTicket);

  /// The opening animation is running.
  bool waitForMainTween = false;

 private:
  Callback<eGameContinueState::e> _onClose;
};
