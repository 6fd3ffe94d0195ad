#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class StoreTableData_Product;
class UIList_RandomboxProbability;

/// The odds of a summon: the published rates of its classes, then every thing that its box can give.
class UIPopup_RandomboxProbabilityView : public Qv::UIPopup {
  COMPONENT(UIPopup_RandomboxProbabilityView, Qv::UIPopup)

  void Init(Ptr<StoreTableData_Product> pProduct);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<RectTransform> _categoryRoot;
  Ref<UIList_RandomboxProbability> _categoryInstance;
  Ref<RectTransform> _elementRoot;
  Ref<UIList_RandomboxProbability> _elementInstance;
  Qv::LocalObjectPool<UIList_RandomboxProbability> _categoryPool, _elementPool;
};

/// How the summon mileage works.
class UIPopup_ItemInfoGachaMileage : public Qv::UIPopup {
  COMPONENT(UIPopup_ItemInfoGachaMileage, Qv::UIPopup)
};
