#pragma once

#include "engine/scene/Component.h"

class Button;
class CanvasGroup;
class Text;

/// The way into one raid: hidden while raids are switched off, locked below the raid's lowest account level, and
/// otherwise opening the raid list.
class UIElement_RaidButton : public Component {
  COMPONENT(UIElement_RaidButton, Component)

  void CheckOpenContent();
  void CheckUnLock();
  void OnClicked();
  bool IsUnLock() const { return _isUnLock; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override { CheckOpenContent(); }
  void OnLateFrame() override { CheckUnLock(); }

 private:
  std::string _raidTid;
  Ref<SceneObject> _raidHud;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _levelLimit;
  Ref<Button> _button;
  bool _isUnLock = false;
  /// Shows the button whatever the switch says.
  bool _nowOpenAllState = false;
};
