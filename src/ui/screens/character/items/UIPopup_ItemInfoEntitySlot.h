#pragma once

#include "framework/presentation/popup/UIPopup.h"

class RandomBoxTableData;
class UIList_EntitySlot;

/// A reward that is no item, such as a random box.
class UIPopup_ItemInfoEntitySlot : public Qv::UIPopup {
  COMPONENT(UIPopup_ItemInfoEntitySlot, Qv::UIPopup)

  void Set(Ptr<RandomBoxTableData> pBox);
  void Set(Ref<UIList_EntitySlot> pSlot);
};
