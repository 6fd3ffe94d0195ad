#include "tools/drive/UiProbe.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/PointerEvents.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/text/RichText.h"
#include "framework/presentation/popup/UIPopup.h"

namespace UiProbe {

std::optional<std::string> OwnText(Ref<SceneObject> object) {
  const Ref<Text> text = object->GetComponent<Text>();
  if (!text || !text->IsActiveAndEnabled()) return std::nullopt;
  const TextLayout& layout = text->Layout();
  return layout.Style().richText ? RichText::StripTags(layout.Text()) : layout.Text();
}

std::vector<std::string> ShownTexts(Ref<SceneObject> object) {
  std::vector<std::string> shown;
  for (const Ref<Text> text : object->GetComponentsInChildren<Text>()) {
    if (std::optional<std::string> words = OwnText(text->Object())) shown.push_back(std::move(*words));
  }
  return shown;
}

std::vector<Ref<SceneObject>> OverflowingTexts() {
  std::vector<Ref<SceneObject>> overflowing;
  for (const Ref<Text> text : Scene::FindComponents<Text>()) {
    if (!text->IsActiveAndEnabled() || text->GetText().empty() || text->Layout().Style().truncate) continue;
    if (text->Overflows()) overflowing.push_back(text->Object());
  }
  return overflowing;
}

Vector2 Center(Ref<SceneObject> object) { return object->GetComponent<RectTransform>()->ScreenRect().Center(); }

float PixelsPerUnit(Ref<SceneObject> object) {
  return object->GetComponent<RectTransform>()->RootCanvas()->ScaleFactor();
}

std::string Obstacle(Ref<SceneObject> object) {
  const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
  if (!rect || !rect->RootCanvas()) return "is not on a canvas";
  if (!PointerEvents::enabled) return "is out of reach while touches are ignored";
  const Ref<Qv::UIPopup> popup = object->GetComponentInParent<Qv::UIPopup>();
  if (popup && popup->PopupState() == Qv::UIPopup::ePopupState::eOpening) return "is in a popup that is still opening";
  if (popup && popup->PopupState() == Qv::UIPopup::ePopupState::eClosing) return "is in a popup that is closing";
  const Vector2 center = Center(object);
  if (!Rect::FromCorners({}, Screen::Size()).Contains(center)) return "is off the screen";

  const Ref<SceneObject> hit = PointerEvents::HitTest(center);
  if (!hit) return "takes no touches";
  // A label or an icon stands for the control that it is part of, but a clipped row not for its list.
  const Ref<SceneObject> pressed = PointerEvents::FindHandler(hit, PointerHandler::kPress);
  const bool isPartOfPressed = pressed && pressed == PointerEvents::FindHandler(object, PointerHandler::kPress);
  if (!hit->IsDescendantOf(object) && !isPartOfPressed) return "is covered by " + hit->Path();

  const Ref<Selectable> control = pressed ? pressed->GetComponent<Selectable>() : nullptr;
  return control && !control->IsUsable() && isPartOfPressed ? "is disabled" : "";
}

std::vector<Ref<SceneObject>> ReachableControls() {
  std::vector<Ref<SceneObject>> controls;
  for (const Ref<Selectable> control : Scene::FindComponents<Selectable>()) {
    const bool takesPresses = control->IsUsable() && (control->PointerInterests() & PointerHandler::kPress);
    if (takesPresses && Obstacle(control->Object()).empty()) controls.push_back(control->Object());
  }
  return controls;
}

}  // namespace UiProbe
