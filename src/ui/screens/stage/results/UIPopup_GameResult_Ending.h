#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/SystemEnums.h"

class SubStageTableData;

/// Base of the result screens of battles that were not won. Each ignores input at first, so that the last taps of the
/// fight do not dismiss it, and answers its rule through one callback.
class UIPopup_GameResult_Ending : public Qv::UIPopup {
  COMPONENT(UIPopup_GameResult_Ending, Qv::UIPopup)

  using ResultCallback = Callback<eGameContinueState::e, eGameContinueParam::e>;

  void ClosePopupByHardwareButton() override;
  void OnClickToLobby() { Leave(eGameContinueParam::Max); }
  void OnClickContinue();
  void Close();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void Begin(ResultCallback callback, eStageType::e type = eStageType::Max, Ptr<SubStageTableData> stage = nullptr);
  /// `then` is what the lobby is to show.
  void Leave(eGameContinueParam::e then);
  /// The screen takes taps from now on.
  virtual void OnUnblocked() {}

  Ref<Button> _btn_ToLobby, _btn_continue;
  eStageType::e _stageType = eStageType::Max;
  Ptr<SubStageTableData> _stageInfo;

 private:
  Routine Do();

  Ref<RectTransform> _btn_void_touch;
  bool closeByHardwareButtonAvailable = false;
  ResultCallback _onCallback;
};
