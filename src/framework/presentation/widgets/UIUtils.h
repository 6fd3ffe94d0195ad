#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Color.h"
#include "base/Format.h"
#include "base/Vector.h"
#include "engine/ui/Forward.h"

class ParticleSystem;

/// What every screen does to its elements. A missing or destroyed element is never an error.
namespace Qv::UIUtils {

void SafeAddClickEvent(Ref<Button> pButton, const Callback<>& pAction);
void SafeAddClickEvent(Ref<Toggle> pToggle, const Callback<bool>& pAction);
void SafeSetInteractable(Ref<Selectable> pControl, bool bInteractable);
void SafeSetText(Ref<Text> pText, std::string_view szString);
/// Shows a key's text, and follows the language from then on.
void SafeSetKey(Ref<Text> pText, std::string_view szKey);
void SafeSetImage(Ref<Image> pImg, Ptr<Sprite> pSprite);
void SafeSetColor(Ref<Graphic> pGraphic, Color pColor);
void SafeSetOutlineColor(Ref<Text> pOutline, Color pColor);
void SafeSetImageFill(Ref<Image> pImg, float fFill);
void SafeSetSlider(Ref<Slider> pSlider, float fValue);
void SafeSetCanvasAlpha(Ref<CanvasGroup> pCanvas, float fAlpha);

/// Multiplies the alpha.
constexpr Color ChangeAlpha(Color c, float fAlpha) { return c.WithAlpha(c.a * fAlpha); }
void SetPreferredSize(Ref<Text> pText, bool bWidth, bool bHeight);
/// A clone under the camera, at the world point that it sees at that place of the screen.
Ref<ParticleSystem> CreateUIParticle(Ref<ParticleSystem> pInstance, Vector3 vScreenPos);

bool RectangleContainsScreenPoint(Ref<RectTransform> pRectTransform, Vector2 vScreenPos);
/// The nearest canvas above it.
Ref<Canvas> GetRootCanvas(Ref<RectTransform> pRectTransform);
Vector2 ClampScreenPosByRectTransform(Ref<RectTransform> pRectTransform, Vector2 vScreenPos);
/// In canvas units.
Vector3 GetRectTransformWorldPosition(Ref<RectTransform> pRectTransform);

/// Settles particles such as "(을)를" while the language is Korean.
std::string ReplaceKoreanJosa(std::string szSrc);
template <class... Args>
std::string Format(std::string_view szSrc, const Args&... args) {
  return ReplaceKoreanJosa(::Format(szSrc, args...));
}

/// Tenths of a second as "12.3"; empty for 0 and less.
std::string GetCooltimeStr(int secX10);
/// "mm:ss", with a sign when negative.
std::string GetTimeLeftStr(float totalSecFloat);

}  // namespace Qv::UIUtils
