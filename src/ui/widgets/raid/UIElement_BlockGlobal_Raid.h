#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Button;
class Image;
class RectTransform;

/// Covers the global buttons while the player is in a raid room: a touch on one shows a toast instead.
class UIElement_BlockGlobal_Raid : public Component {
  COMPONENT(UIElement_BlockGlobal_Raid, Component)

  static constexpr float kFeedbackSeconds = 2;

  Ref<RectTransform> Rect() const { return m_rect; }
  void OnClick_BlockButton();
  void CanTouch_BlockButton();

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<RectTransform> m_rect;
  Ref<Image> m_blockButtonImg;
  std::vector<Ref<Button>> m_blockButton;
};
