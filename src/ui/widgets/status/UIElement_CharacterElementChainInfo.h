#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

/// Explains how much an element's advantage is worth.
class UIElement_CharacterElementChainInfo : public Component {
  COMPONENT(UIElement_CharacterElementChainInfo, Component)

  void Describe(Fields& f) override;
  void OnEnable() override;

 private:
  Ref<Text> _elementDescription;
};
