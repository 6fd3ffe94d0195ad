#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class UIList_SubscribeSlot;

/// The running subscriptions, the days that each has left and what each gives a day.
class UIPopup_Subscribe : public Qv::UIPopup {
  COMPONENT(UIPopup_Subscribe, Qv::UIPopup)

  /// A product and its days left at each place.
  void OnOpen(std::vector<std::string> vShopTID, std::vector<int> vDays);

  void Describe(Fields& f) override;

 protected:
  using Qv::UIPopup::OnOpen;
  void OnAwake() override;

 private:
  Ref<RectTransform> _contentRoot;
  Ref<UIList_SubscribeSlot> _contentInstance;
  Qv::LocalObjectPool<UIList_SubscribeSlot> _objectPool;
};
