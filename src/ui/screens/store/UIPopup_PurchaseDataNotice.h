#pragma once

#include "framework/presentation/popup/UIPopup.h"

/// Warns a guest, before a real-money purchase, that the account lives on this device only.
class UIPopup_PurchaseDataNotice : public Qv::UIPopup {
  COMPONENT(UIPopup_PurchaseDataNotice, Qv::UIPopup)

  void Set(Callback<> onConnect, Callback<> onPurchase, Callback<> onCancel);

  void Describe(Fields& f) override;

 private:
  void OnClickConnect() { Choose(_onConnect); }
  void OnClickPurchase() { Choose(_onPurchase); }
  void OnClickCancel() { Choose(_onCancel); }
  void Choose(const Callback<>& action);

  Callback<> _onConnect, _onPurchase, _onCancel;
};
