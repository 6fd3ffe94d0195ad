#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class UIElement_MoneyViewer;
class UIList_DNATransition;
struct ServerData_Actor_Client;

/// Confirms passing one copy's gene on to another, which keeps a share of its level.
class UIPopup_DNATransitionView : public Qv::UIPopup {
  COMPONENT(UIPopup_DNATransitionView, Qv::UIPopup)

  /// `pOnAccept` runs after a gene has been passed on and this dialog has closed.
  void Init(Ptr<ServerData_Actor_Client> pSource, Ptr<ServerData_Actor_Client> pTarget, int nSlotIndex,
            Callback<> pOnAccept);

  /// The level that the receiver gets for a gene of that level.
  static int TransitionedLevel(int nSourceLevel);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  void OnClickAccept();
  void OnTransitioned(eServerResult::e eResult);

  Ref<UIList_DNATransition> _source, _target, _targetNewDNA;
  Ref<UIElement_MoneyViewer> _costViewer;
  Ref<Text> _transitionedLevelDest;
  Ref<Button> _btn_Accept;
  Callback<> _onAccept;
  Ptr<ServerData_Actor_Client> _sourceActor, _targetActor;
  int _slotIndex = 0;
  bool m_isRequestProc = false;
};
