#pragma once

#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace Qv {

/// A component that redraws when it is enabled, and after every change of language while it stays so.
class LanguageListener : public Component {
  COMPONENT(LanguageListener, Component)

  virtual void OnChangeLanguage() = 0;

  void OnEnable() override;
  void OnDisable() override;
};

/// Shows a key's text in the label on its object. A missing key is shown once, and the component disables itself.
/// A label that needs neither a format, a font nor a size can simply say text="@Key".
class QvLocalChangerBehaviour : public LanguageListener {
  COMPONENT(QvLocalChangerBehaviour, LanguageListener)

  static constexpr int _maxLocaleTextLength = 16250;

  void Init(std::string szLocalKey, bool bAutoChangeFont, bool bAutoSizeWidth, bool bAutoSizeHeight);
  const std::string& LocalKey() const { return _localKey; }
  void ChangeLocalKey(std::string szLocalKey);
  /// The text becomes the format's "{0}".
  void ChangeStringFormat(std::string szFormat);

  void OnChangeLanguage() override;
  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  std::string CutToLimit(std::string text) const;

  bool _autoChangeFont = true;
  bool _autoSize_Width = false;
  bool _autoSize_Height = false;
  std::string _localKey;
  std::string _stringFormat;
};

/// Gives the label on its object the current language's font.
class QvFontChanger : public LanguageListener {
  COMPONENT(QvFontChanger, LanguageListener)

  void OnChangeLanguage() override;
};

/// Shows its target only in some languages.
class LocalizeObject : public LanguageListener {
  COMPONENT(LocalizeObject, LanguageListener)

  void OnChangeLanguage() override;
  void Describe(Fields& f) override;

 private:
  std::vector<SystemLanguage> _requireLanguage;
  Ref<SceneObject> _targetObject;
};

/// Makes the button or toggle on its object switch to a language.
class QvLocaleChanger : public Component {
  COMPONENT(QvLocaleChanger, Component)

  void OnClickButton();
  void OnClickToggle(bool bOn);

  void Describe(Fields& f) override { FIELDS(f, _language); }
  void OnWake() override;

 private:
  SystemLanguage _language = SystemLanguage::Korean;
};

/// A key's text, kept in the current language for code that reads it often. It stops following a missing key.
class QvLocalRefresher : public Tracked {
 public:
  void Initialize(std::string szKey);
  void ChangeLocalKey(std::string szLocalKey);
  const std::string& GetLocalstring() const { return _combinedString; }
  void RelaseEvent();

 private:
  void OnChangeLanguage();

  std::string _localKey;
  std::string _combinedString;
};

}  // namespace Qv
