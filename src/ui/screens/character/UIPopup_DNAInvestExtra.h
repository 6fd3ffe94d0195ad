/*
 * Declares a popup that keeps the actor and slot given to Init, so that the request and a retry
 * after failure use the same pair.
 */
#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class UIElement_MoneyViewer;
class UIList_EntitySlot;
struct ServerData_Actor_Client;

/// Puts a gene into an empty slot, for money and a material.
class UIPopup_DNAInvestExtra : public Qv::UIPopup {
  COMPONENT(UIPopup_DNAInvestExtra, Qv::UIPopup)

  void Init(Ptr<ServerData_Actor_Client> pActor, int nSlotIndex);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  void OnClickAccept();
  void OnInvested(eServerResult::e eResult);

  Ref<Text> _description;
  Ref<RectTransform> _matRoot;
  Ref<UIList_EntitySlot> _matInstance;
  // Makes its items from _matInstance under _matRoot; Init uses one at most.
  Qv::LocalObjectPool<UIList_EntitySlot> _matObjectPool;
  Ref<UIElement_MoneyViewer> _costViewer;
  Ref<Button> _btn_Accept;
  Ptr<ServerData_Actor_Client> _curActor;
  int _slotIndex = 0;
  // Set while a request is pending; both the reply and Init clear it.
  bool m_isRequestProc = false;
};
