/*
 * Ties the controls of a sound option screen to the stored preferences. The button only writes the
 * flipped switch, and its colour and text are redrawn from the preference's change event. The
 * slider reads its volume once on waking, and from then on writes each move straight to the
 * preference.
 */
#include "framework/core/audio/SoundOptions.h"

#include "base/Format.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/locale/QvLocaleTable.h"

namespace Qv {

DEFINE_COMPONENT(AudioStateChanger)
DEFINE_COMPONENT(AudioVolumeChanger)

void AudioStateChanger::Describe(Fields& f) {
  FIELDS(f, _manageBGM, _enabledColor, _disabledColor, _subjectLocale);
  OPTIONAL_FIELDS(f, _buttonImage, _desc);
}

void AudioStateChanger::OnWake() {
  // Draws once by hand, since the events subscribed to below tell only of later changes.
  UpdateState();
  if (const Ref<Button> button = GetComponent<Button>()) button->onClick.Add(this, &AudioStateChanger::SwapState);
  (_manageBGM ? QvAfxPref::onChangeEnable_BGM : QvAfxPref::onChangeEnable_SFX)
      .Add(this, &AudioStateChanger::UpdateState);
  // The text is put together from a translated subject, so it must be built again in the new
  // language.
  QvLocaleTable::onLanguageChanged.Add(this, &AudioStateChanger::UpdateState);
}

bool AudioStateChanger::IsOn() const {
  return _manageBGM ? QvAfxPref::Sound_EnableBGM() : QvAfxPref::Sound_EnableSFX();
}

void AudioStateChanger::UpdateState() {
  if (_buttonImage) _buttonImage->SetColor(IsOn() ? _disabledColor : _enabledColor);
  if (_desc) _desc->SetText(QvLocaleTable::GetLocalstring(_subjectLocale) + (IsOn() ? szONstr : szOFFstr));
}

// Leaves the drawing to UpdateState, which listens to the same switch; a change made elsewhere
// thus shows too.
void AudioStateChanger::SwapState() {
  (_manageBGM ? QvAfxPref::SetSound_EnableBGM : QvAfxPref::SetSound_EnableSFX)(!IsOn());
}

std::string AudioVolumeChanger::ComparePercentage(float fVal) {
  // Rounds to a tenth of a percent first, then shows no decimals: 0.756 becomes 756, then 75.6,
  // and reads "76 %".
  return Format("{0:N0} %", Math::Round(fVal * 1000) * 0.1f);
}

void AudioVolumeChanger::Describe(Fields& f) {
  FIELDS(f, _controlType, _slider);
  OPTIONAL_FIELDS(f, _text_Ratio);
}

void AudioVolumeChanger::OnWake() {
  // Set before the subscription below, so that showing the stored volume does not write it back as
  // a change.
  _slider->SetValue(Volume());
  if (_text_Ratio) _text_Ratio->SetText(ComparePercentage(Volume()));
  _slider->onValueChanged.Add(this, &AudioVolumeChanger::OnValueChanged);
}

float AudioVolumeChanger::Volume() const {
  switch (_controlType) {
    case eControlMiscVolumeType::eTotal: return QvAfxPref::Sound_VolumeAll();
    case eControlMiscVolumeType::eBGM: return QvAfxPref::Sound_VolumeBGM();
    case eControlMiscVolumeType::eSFX: return QvAfxPref::Sound_VolumeSFX();
  }
  // Reached only if the control type is none of the three.
  return 0;
}

void AudioVolumeChanger::OnValueChanged(float fValue) {
  switch (_controlType) {
    case eControlMiscVolumeType::eTotal: QvAfxPref::SetSound_VolumeAll(fValue); break;
    case eControlMiscVolumeType::eBGM: QvAfxPref::SetSound_VolumeBGM(fValue); break;
    case eControlMiscVolumeType::eSFX: QvAfxPref::SetSound_VolumeSFX(fValue); break;
  }
  if (_text_Ratio) _text_Ratio->SetText(ComparePercentage(fValue));
}

}  // namespace Qv
