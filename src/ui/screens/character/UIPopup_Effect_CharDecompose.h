#pragma once

#include <vector>

#include "framework/presentation/popup/UIPopup.h"
#include "player/records/ServerData_Actor_Client.h"

class ClipPlayer;
class UIList_Slot_Actor;

/// The characters that were broken down, before the screen that asked shows what they gave.
class UIPopup_Effect_CharDecompose : public Qv::UIPopup {
  COMPONENT(UIPopup_Effect_CharDecompose, Qv::UIPopup)

  /// `onResult` runs once, when the clip reaches its moment or is skipped after it ended, and this popup closes.
  void Set(std::vector<Ptr<ServerData_Actor_Client>> vActors, Callback<> onResult);
  void PlayAnimation();
  void OnAnimEvent();
  void OnClickSkip();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  std::vector<Ref<UIList_Slot_Actor>> _slots;
  std::vector<Ref<SceneObject>> _deactiveObjects;
  Ref<ClipPlayer> _animation;
  Callback<> _onAnimEvent;
  Ref<Button> _skip;
  /// The answer is handed over once.
  bool _handedOver = false;
};
