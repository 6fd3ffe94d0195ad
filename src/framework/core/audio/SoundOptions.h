#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace Qv {

/// A button that switches the music, or the sound effects, on and off.
class AudioStateChanger : public Component {
  COMPONENT(AudioStateChanger, Component)

 public:
  static constexpr const char* szONstr = " ON";
  static constexpr const char* szOFFstr = " OFF";

  void Describe(Fields& f) override;
  void OnWake() override;

  void UpdateState();
  void SwapState();

 private:
  bool IsOn() const;

  bool _manageBGM = true;
  /// Each is named for what a click would do: `_disabledColor` shows while the sound is on.
  Color _enabledColor = Color::White(), _disabledColor = Color::White();
  std::string _subjectLocale;
  Ref<Image> _buttonImage;
  Ref<Text> _desc;
};

/// A slider for one of the three volumes.
class AudioVolumeChanger : public Component {
  COMPONENT(AudioVolumeChanger, Component)

 public:
  ENUM(eControlMiscVolumeType, eTotal, eBGM, eSFX);

  static std::string ComparePercentage(float fVal);

  void Describe(Fields& f) override;
  void OnWake() override;

  void OnValueChanged(float fValue);

 private:
  float Volume() const;

  eControlMiscVolumeType _controlType = eControlMiscVolumeType::eTotal;
  Ref<Text> _text_Ratio;
  Ref<Slider> _slider;
};

}  // namespace Qv
