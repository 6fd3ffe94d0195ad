#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "net/eServerResult.h"

/// Used slots over all slots, of items or of characters, with the button that buys more item slots.
class UIElement_InvenState : public Component {
  COMPONENT(UIElement_InvenState, Component)

  void Refresh();
  /// How often the slots of this kind have been expanded.
  int GetCurInvenLv() const;

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClickInvenExpand();
  void OnClickExpandInventory();
  void OnResult(eServerResult::e eResult);

  bool _isActorInven = false;
  Ref<Text> _invenState;
  Ref<Button> _invenExpand;
  bool _isRequestProc = false;
};
