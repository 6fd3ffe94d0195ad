#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/debug/QvConsoleOrder.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/util/LocalObjectPool.h"

// Both windows are switched off: each destroys itself when it wakes, so it lasts one frame.

namespace Qv {

/// A console that runs registered commands.
class QvConsoleWindow : public Component {
  COMPONENT(QvConsoleWindow, Component)

  static bool IsOpened() { return _isOpened; }
  static void OpenWindow();
  static void CloseWindow();
  /// A word, a space, and the command's value.
  static void DoConsoleOrder(std::string_view szOrder);

  /// Adds a line unless it repeats the last, and drops those that no longer fit.
  void PrintText(eMessageType eType, std::string_view szText);
  void CompleteInputConsoleKey() { InputFieldChange(""); }
  void InputFieldChange(std::string_view szText);

  void Describe(Fields& f) override;
  void OnWake() override { Object()->Destroy(); }
  void OnEnable() override;
  void OnFrame() override;

 private:
  void OnSubmit(std::string text);
  void Complete(std::string_view start);
  void OnClickClose() { CloseWindow(); }

  static inline bool _isOpened = false;
  static inline Ref<QvConsoleWindow> _instance;

  Ref<RectTransform> _maskRecttransform;
  Ref<Text> _consoleLine;
  Ref<InputField> _inputField;
  int _defaultFontSize = 28;
  std::string _lastOrder;
  std::string _lastConsoleString;
};

class QvDebugFeatureButton : public Component {
  COMPONENT(QvDebugFeatureButton, Component)

  void Init(const QvDebugFeatureOrder& feature);
  void Describe(Fields& f) override;

 private:
  Ref<Text> _subject;
  Ref<Text> _order;
};

/// Lists the registered debug features.
class QvDebugFeatureWindow : public Component {
  COMPONENT(QvDebugFeatureWindow, Component)

  static bool IsOpened() { return _isOpened; }
  static void OpenWindow();
  static void CloseWindow();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;

 private:
  void OnClickClose() { CloseWindow(); }

  static inline bool _isOpened = false;
  static inline Ref<QvDebugFeatureWindow> _instance;

  Ref<RectTransform> _maskRecttransform;
  Ref<SceneObject> _contentRoot;
  Ref<QvDebugFeatureButton> _contentInstance;
  LocalObjectPool<QvDebugFeatureButton> _objectPool;
};

}  // namespace Qv
