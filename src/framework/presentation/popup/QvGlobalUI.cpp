/*
 * Runs the overlay's mask fade, busy indicator and key prompt as three routines, each with its own
 * handle, so that starting one stops the earlier routine of its kind. Both fades start from the
 * alpha now on screen, so a fade cut short can turn round without a jump. The indicator and the
 * key prompt share one switch for the back key, QvUIManager::EnableHardwareButton, and the one
 * that writes last decides it.
 */
#include "framework/presentation/popup/QvGlobalUI.h"

#include "base/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"

namespace Qv {

DEFINE_COMPONENT(QvGlobalUI)

namespace {

// A full fade between 0 and 1 takes half a second.
constexpr float kIndicatorAlphaPerSecond = 2;

KeyCode FirstPressedKey() {
  constexpr int kLastKeyCode = 508;
  // Codes are tried upwards, so with several keys down the lowest code is reported.
  for (int code = 1; code <= kLastKeyCode; ++code) {
    if (Input::GetKey(static_cast<KeyCode>(code))) return static_cast<KeyCode>(code);
  }
  return KeyCode::None;
}

}  // namespace

Ref<QvGlobalUI> QvGlobalUI::Instance() {
  if (_instanced) return _instanced;
  const Ref<SceneObject> overlay = Utils::InstantiateFromPool(GEnv::PrefabAddress(GEnv::Prefab_GlobalUI));
  // A prefab that cannot be made leaves the reference empty, and the next call tries again.
  return _instanced = overlay ? overlay->GetComponent<QvGlobalUI>() : nullptr;
}

Ref<Canvas> QvGlobalUI::MainCanvas() const { return GetComponent<Canvas>(); }

Vector3 QvGlobalUI::CanvasScaled() const { return Vector3::One() * MainCanvas()->ScaleFactor(); }

void QvGlobalUI::Describe(Fields& f) {
  FIELDS(f, m_root, _globalMask, _maskComponent, _indicator, _indicator_RayCastPreventer, _sceneChangeImage);
  FIELDS(f, _loadingMarkList, _keyDownWaiter, _keyDownWaiter_Desc);
  OPTIONAL_FIELDS(f, _developmentRoot);
}

void QvGlobalUI::OnWake() {
  _globalMask->SetAlpha(0);
  Utils::SafeActive(_keyDownWaiter, false);
  if (const Ref<GEnv> settings = GEnv::Get())
    MainCanvas()->SetReferenceResolution(settings->_ui_ScaleWithSizeResolution);
  Utils::SafeActive(_developmentRoot, false);
}

void QvGlobalUI::MaskFade(bool bFadeIn, float fTime, bool bShowEmblem) {
  _proc_MaskFade.Stop();
  _proc_MaskFade = StartRoutine(FadeMask(bFadeIn, fTime, bShowEmblem));
}

void QvGlobalUI::StartOrSetMaskFade(float fRatio, bool bFadeIn, float fTime, bool bShowEmblem) {
  // A running fade reads the alpha again in each step, so it carries on from the ratio set here.
  SetMaskFadeRatio(fRatio);
  if (!_proc_MaskFade) MaskFade(bFadeIn, fTime, bShowEmblem);
}

void QvGlobalUI::SetMaskFadeRatio(float fRatio) { _globalMask->SetAlpha(fRatio); }

bool QvGlobalUI::IsMaskShown() { return _instanced && _instanced->_globalMask->Alpha() > 0; }

Routine QvGlobalUI::FadeMask(bool fadeIn, float seconds, bool showEmblem) {
  constexpr float kEndAlpha = GEnv::GLOBALUI_DEFAULT_ENDALPHA;
  _maskComponent->SetCatchesTouches(true);
  if (fadeIn) _sceneChangeImage->SetActive(false);
  const int count = static_cast<int>(_loadingMarkList.size());
  // Index -1 matches no mark, so all of them are hidden.
  const int emblem = showEmblem ? Random::Range(0, count) : -1;
  for (int index = 0; index < count; ++index) Utils::SafeActive(_loadingMarkList[index], index == emblem);

  do {
    co_await EndOfFrame();
    // The step is a share of the whole range: in a fade of 0.5 seconds, a frame of 0.1 seconds
    // moves the alpha by a fifth of the end alpha. A time of 0 or less steps by 1 and avoids the
    // division.
    const float step = seconds > 0 ? kEndAlpha * TimeUtils::RealTime() / seconds : 1;
    _globalMask->SetAlpha(_globalMask->Alpha() + (fadeIn ? -step : step));
  } while (fadeIn ? _globalMask->Alpha() > 0 : _globalMask->Alpha() < kEndAlpha);

  if (fadeIn) {
    _maskComponent->SetCatchesTouches(false);
  } else {
    _sceneChangeImage->SetActive(true);
    // The loop ends on reaching kEndAlpha; the covered screen then gets full alpha, whatever that
    // constant is.
    _globalMask->SetAlpha(1);
  }
}

void QvGlobalUI::ShowIndicator(bool bStopGame) {
  _proc_Indicator.Stop();
  _proc_Indicator = StartRoutine(FadeIndicator(true));
  if (bStopGame) TimeUtils::SetTimeScale(0, GEnv::TIMELAYER_INDICATOR);
}

void QvGlobalUI::HideIndicator(bool bInstantly) {
  _proc_Indicator.Stop();
  // With nothing left to fade, the routine ends in its first step.
  if (bInstantly) _indicator->SetAlpha(0);
  _proc_Indicator = StartRoutine(FadeIndicator(false));
  TimeUtils::SetTimeScale(1, GEnv::TIMELAYER_INDICATOR);
}

Routine QvGlobalUI::FadeIndicator(bool show) {
  _indicator_RayCastPreventer->SetCatchesTouches(true);
  // The back key returns as soon as hiding starts, while touches stay blocked until the fade is
  // over.
  QvUIManager::EnableHardwareButton = !show;
  const float target = show ? 1 : 0;
  while (true) {
    _indicator->SetAlpha(
        Math::MoveTowards(_indicator->Alpha(), target, kIndicatorAlphaPerSecond * TimeUtils::RealTime()));
    if (_indicator->Alpha() == target) break;
    co_await EndOfFrame();
  }
  _indicator_RayCastPreventer->SetCatchesTouches(show);
}

void QvGlobalUI::DoWaitForAnyKey(std::string_view szDescription, Callback<KeyCode> pOnKeyDown) {
  _keyDownWaiter_Desc->SetText(szDescription);
  _proc_AnyKeyDown.Stop();
  _proc_AnyKeyDown = StartRoutine(WaitForKey(std::move(pOnKeyDown)));
}

Routine QvGlobalUI::WaitForKey(Callback<KeyCode> onKeyDown) {
  Utils::SafeActive(_keyDownWaiter, true);
  QvUIManager::EnableHardwareButton = false;
  KeyCode key = FirstPressedKey();
  for (; key == KeyCode::None || key == KeyCode::Escape; key = FirstPressedKey()) co_await EndOfFrame();
  // The callback runs while the panel is still up and the back key still off.
  onKeyDown(key);
  Utils::SafeActive(_keyDownWaiter, false);
  QvUIManager::EnableHardwareButton = true;
}

}  // namespace Qv
