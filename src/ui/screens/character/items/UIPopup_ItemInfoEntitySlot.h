#pragma once

#include "framework/presentation/popup/UIPopup.h"

class RandomBoxTableData;
class UIList_EntitySlot;

/// A reward that is no item, such as money, a random box or a ticket, as the slot that was tapped showed it.
class UIPopup_ItemInfoEntitySlot : public Qv::UIPopup {
  COMPONENT(UIPopup_ItemInfoEntitySlot, Qv::UIPopup)

  void Set(Ptr<RandomBoxTableData> pBox);
  void Set(Ref<UIList_EntitySlot> pSlot);

  void Describe(Fields& f) override;

 private:
  Ref<UIList_EntitySlot> _entitySlot;
};
