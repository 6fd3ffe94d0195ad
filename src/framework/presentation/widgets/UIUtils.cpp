/*
 * Helpers that screens use to fill and wire up their elements. The Safe functions test the
 * reference and do nothing when it is null, so callers need no checks of their own. Others measure
 * and convert positions between screen, rectangle and canvas, or turn times into text. Loading the
 * program also connects the labels to the locale table, without a call from anywhere.
 */
#include "framework/presentation/widgets/UIUtils.h"

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/widgets/KoreanJosa.h"

namespace Qv::UIUtils {
namespace {

/// Lets the labels of every template show their keys in the current language.
[[maybe_unused]] const bool kLabelsFollowLanguage = [] {
  // The initialiser runs for its side effects, and the constant only gives it a place to run.
  Text::translator = [](std::string_view key) { return QvLocaleTable::GetLocalstring(key, true); };
  QvLocaleTable::onLanguageChanged.Add(&Text::RetranslateAll);
  // Labels may have been filled before the table was there, so its loading retranslates them just
  // as a change of language does.
  QvLocaleTable::onLocaleTableLoadComplete.Add(&Text::RetranslateAll);
  return true;
}();

}  // namespace

void SafeAddClickEvent(Ref<Button> pButton, const Callback<>& pAction) {
  if (pButton) pButton->onClick.Add(pAction);
}

void SafeAddClickEvent(Ref<Toggle> pToggle, const Callback<bool>& pAction) {
  if (pToggle) pToggle->onValueChanged.Add(pAction);
}

void SafeSetInteractable(Ref<Selectable> pControl, bool bInteractable) {
  if (pControl) pControl->SetInteractable(bInteractable);
}

void SafeSetText(Ref<Text> pText, std::string_view szString) {
  if (pText) pText->SetText(szString);
}

void SafeSetKey(Ref<Text> pText, std::string_view szKey) {
  if (pText) pText->SetKey(szKey);
}

void SafeSetImage(Ref<Image> pImg, Ptr<Sprite> pSprite) {
  if (pImg) pImg->SetSprite(std::move(pSprite));
}

void SafeSetColor(Ref<Graphic> pGraphic, Color pColor) {
  if (pGraphic) pGraphic->SetColor(pColor);
}

void SafeSetOutlineColor(Ref<Text> pOutline, Color pColor) {
  if (pOutline) pOutline->SetOutlineColor(pColor);
}

void SafeSetImageFill(Ref<Image> pImg, float fFill) {
  if (pImg) pImg->SetFillAmount(fFill);
}

void SafeSetSlider(Ref<Slider> pSlider, float fValue) {
  if (pSlider) pSlider->SetValue(fValue);
}

void SafeSetCanvasAlpha(Ref<CanvasGroup> pCanvas, float fAlpha) {
  if (pCanvas) pCanvas->SetAlpha(fAlpha);
}

void SetPreferredSize(Ref<Text> pText, bool bWidth, bool bHeight) {
  constexpr float kSlack = 5;
  if (!pText) return;
  if (bWidth) pText->Transform()->SetWidth(pText->PreferredWidth() + kSlack);
  // The height is asked for after the new width is set, so that it can fit the lines as they break
  // at that width.
  if (bHeight) pText->Transform()->SetHeight(pText->PreferredHeight());
}

Ref<ParticleSystem> CreateUIParticle(Ref<ParticleSystem> pInstance, Vector3 vScreenPos) {
  const Ref<Camera> camera = QvFramework::LastCamera();
  // Without a camera there is neither a parent nor a world point for the clone, so the caller must
  // expect null.
  if (!pInstance || !camera) return nullptr;
  const Ref<ParticleSystem> particles = CloneWithObject(pInstance, camera->Object());
  particles->Object()->SetPosition(camera->ScreenToWorldPoint(vScreenPos));
  return particles;
}

bool RectangleContainsScreenPoint(Ref<RectTransform> pRectTransform, Vector2 vScreenPos) {
  return pRectTransform && pRectTransform->ContainsScreenPoint(vScreenPos);
}

Ref<Canvas> GetRootCanvas(Ref<RectTransform> pRectTransform) {
  // The search begins at the parent, so a canvas on the element itself is not the answer.
  const Ref<RectTransform> parent = pRectTransform ? pRectTransform->Parent() : nullptr;
  return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

Vector2 ClampScreenPosByRectTransform(Ref<RectTransform> pRectTransform, Vector2 vScreenPos) {
  // The limits are the rectangle's size counted from 0, and its position plays no part: with a
  // width of 200, an x of 250 gives 200 and -5 gives 0.
  return {Math::Clamp(vScreenPos.x, 0, pRectTransform->Width()),
          Math::Clamp(vScreenPos.y, 0, pRectTransform->Height())};
}

Vector3 GetRectTransformWorldPosition(Ref<RectTransform> pRectTransform) {
  // The x scale serves all three axes: at a scale of 2, a position of 960 becomes 480.
  return pRectTransform->Object()->Position() / QvGlobalUI::Instance()->CanvasScaled().x;
}

std::string ReplaceKoreanJosa(std::string szSrc) {
  return QvLocaleTable::CurrentLanguage() == SystemLanguage::Korean ? KoreanJosa::Replace(szSrc) : szSrc;
}

// The battle asks for both of these in every frame. They fit a string's own buffer, so neither allocates.

std::string GetCooltimeStr(int secX10) { return secX10 <= 0 ? "" : fmt::format("{}.{}", secX10 / 10, secX10 % 10); }

// Minutes are not split into hours: 3661 seconds give "61:01".
std::string GetTimeLeftStr(float totalSecFloat) {
  // The shift makes times down to -10:00 round down rather than towards zero.
  constexpr int kShift = 600;
  // For -0.5 the sum is 599.5, cut to 599, which leaves -1 and shows "-00:01". Without the shift
  // it would be cut to 0. 75.9 gives 75, or "01:15".
  const int64_t seconds = int64_t{Math::ToInt(totalSecFloat + kShift)} - kShift;
  // The sign is written separately because the minutes cannot carry it: -1 / 60 is 0.
  return fmt::format("{}{:02}:{:02}", seconds < 0 ? "-" : "", std::abs(seconds) / 60, std::abs(seconds) % 60);
}

}  // namespace Qv::UIUtils
