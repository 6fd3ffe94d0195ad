/*
 * Fills the tooltip panel from a container and fades it in. SetToolTipInfo removes the previous
 * content, then lets the Add overload for each element build a child and report its width, from
 * which the panel gets its own. The fade starts when the panel is enabled and follows whichever
 * container is current.
 */
#include "framework/presentation/tooltip/UIToolTip.h"

#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"

namespace Qv {

DEFINE_COMPONENT(UIToolTip)

static constexpr float kFlexibleTextMargin = 5;

void UIToolTip::OnWake() {
  _toolTipPanelImage = GetComponent<Image>();
  _canvasGroup = GetComponent<CanvasGroup>();
  _rectTransform = GetComponent<RectTransform>();
}

void UIToolTip::OnEnable() {
  if (!_canvasGroup) return;
  // The panel is activated before it gets its content, so this is the container of the previous showing.
  const bool fades = _toolTipInfo && _toolTipInfo->canvasGroupFadeTime > 0;
  // A first showing has no earlier container, so it appears at full alpha without a fade.
  _canvasGroup->SetAlpha(fades ? 0 : 1);
  if (fades) StartRoutine(FadeIn());
}

void UIToolTip::OnDisable() {
  StopAllRoutines();
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

// The duration is read again on every pass, because SetToolTipInfo may swap the container after
// the fade has begun. At 0.3 seconds, a frame of 0.03 adds 0.1 to the alpha; a duration of zero
// completes it at once.
Routine UIToolTip::FadeIn() {
  while (_canvasGroup->Alpha() < 1) {
    const float seconds = _toolTipInfo->canvasGroupFadeTime;
    _canvasGroup->SetAlpha(seconds > 0 ? _canvasGroup->Alpha() + TimeUtils::GameTime() / seconds : 1);
    co_await EndOfFrame();
  }
}

void UIToolTip::SetToolTipInfo(Ptr<QvToolTipContainer> pInfo) {
  _toolTipInfo = pInfo;
  if (pInfo->panelSprite) _toolTipPanelImage->SetSprite(pInfo->panelSprite);
  for (const Ref<SceneObject> old : std::exchange(_createdList, {})) {
    Utils::SafeActive(old, false);
    Utils::SafeDestroy(old);
  }

  float widest = 0;
  // Loops over a copy, so an update callback may change the container's elements without breaking
  // the loop.
  for (const QvToolTipElement& element : std::vector(pInfo->ToolTipElements())) {
    widest = std::max(widest, std::visit([this](const auto& content) { return Add(content); }, element));
  }
  // With a border of 30, a fixed width of 300 gives 330, while a flexible panel whose widest
  // element is 180 gives 210.
  _rectTransform->SetWidth((pInfo->toolTipWidthFlexible ? widest : pInfo->toolTipWidth) + pInfo->toolTipSideBorder);
}

Ref<RectTransform> UIToolTip::AddChild(std::string name, Vector2 size) {
  const Ref<RectTransform> child = RectTransform::Create(std::move(name), Object());
  child->SetSize(size);
  _createdList.push_back(child->Object());
  return child;
}

float UIToolTip::Add(const QvToolTipElement_Text& element) {
  float width = _toolTipInfo->toolTipWidth;
  const Ref<RectTransform> rect = AddChild("TooltipElem_TextObject", {width, 0});
  const Ref<Text> text = rect->Object()->AddComponent<Text>();
  text->SetColor(element.color);
  if (element.fontSize > 0) text->SetFontSize(static_cast<float>(element.fontSize));
  text->SetAlignment(element.textAlign);
  element.textIsLocalString ? text->SetKey(element.text) : text->SetText(element.text);
  // Called before measuring, so a font or text changed by the callback counts in the size.
  element.onUpdateCallback(text);

  // With a limit of 300, a text that prefers 120 gets 125, and one that prefers 400 stays at 300.
  // The height is then measured for that final width.
  if (_toolTipInfo->toolTipWidthFlexible && text->PreferredWidth() < width)
    width = text->PreferredWidth() + kFlexibleTextMargin;
  rect->SetSize({width, text->MeasureHeight(width)});
  return width;
}

float UIToolTip::Add(const QvToolTipElement_Image& element) {
  const Ref<Image> image = AddChild("TooltipElem_Image", element.size)->Object()->AddComponent<Image>();
  image->SetColor(element.color);
  image->SetSprite(element.sprite);
  element.onUpdateCallback(image);
  return image->Transform()->Width();
}

// Reports no width, so a spacer never widens a flexible panel although its own object has the full
// tooltip width.
float UIToolTip::Add(const QvToolTipElement_Blank& element) {
  AddChild("TooltipElem_EmptySpace", {_toolTipInfo->toolTipWidth, element.height});
  return 0;
}

float UIToolTip::Add(const QvToolTipElement_Object& element) {
  Ref<RectTransform> shown = element.rectTransform;
  // A template is cloned and stays intact, whereas a scene object is itself moved and later
  // released with _createdList.
  if (shown && shown->Object()->IsTemplate()) shown = Utils::Instantiate(shown);
  if (!shown) return 0;
  shown->Object()->SetParent(Object());
  shown->Object()->SetLocalScale(Vector3::One());
  _createdList.push_back(shown->Object());
  element.onUpdateCallback(shown);
  return shown->PreferredWidth();
}

}  // namespace Qv
