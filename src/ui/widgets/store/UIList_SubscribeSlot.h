#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class UIElement_MoneyViewer;

/// One running subscription: its name, the days it has left and what it gives each day.
class UIList_SubscribeSlot : public Component {
  COMPONENT(UIList_SubscribeSlot, Component)

  /// The texts come ready; a currency of nothing a day is not shown.
  void SetData(const std::string& szName, const std::string& szRemainDay, int64_t lCash, int64_t lDefault,
               int64_t lFood);

  void Describe(Fields& f) override;

 private:
  Ref<Text> _name, _remainDay;
  Ref<UIElement_MoneyViewer> _cash, _default, _food;
};
