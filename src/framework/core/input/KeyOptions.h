#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/input/QvKey.h"

namespace Qv {

/// One row of a list of key bindings: it shows a key, and lets the player rebind or reset it.
class MappedKeyChanger : public Component {
  COMPONENT(MappedKeyChanger, Component)

 public:
  /// Raised after every change, since one row's new key may be another's old one.
  static inline Event<> onRefresh;

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetKeyID(std::string szKeyID);
  void Refresh();
  void ChangeMappedKey(KeyCode eCode);
  /// Tells the player that this other key has lost its binding.
  void ResetAnotherKey(Ptr<QvMappedKey> pKey);
  void OnClickButtonChange();
  void OnClickButtonReset();

 private:
  Ptr<QvKey> Key() const;

  Ref<Image> _disabledImage;
  Ref<Button> _btn_Change, _btn_Reset;
  Ref<Text> _keyName, _keyCodeDesc;
  std::string _mappedKeyID;
};

/// A hint that shows which key a rebindable action is on.
class MappedKeyCodeViewer : public Component {
  COMPONENT(MappedKeyCodeViewer, Component)

 public:
  /// Short enough for a button.
  static std::string ConvertToString(KeyCode eCode);

  void Describe(Fields& f) override;
  void OnEnable() override;

 private:
  Ref<Text> _text;
  std::string _keyID;
};

}  // namespace Qv
