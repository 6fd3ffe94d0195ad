/*
 * Enters a component in its rectangle's list of parts while it is enabled, and turns unreadable
 * attribute text into an exception.
 */
#include "engine/ui/UIComponent.h"

#include <stdexcept>

#include "engine/ui/RectTransform.h"

DEFINE_COMPONENT(UIComponent)

Ref<RectTransform> UIComponent::Transform() const {
  // The rectangle is looked up or added on first need, then kept.
  if (!_transform.IsReadable()) _transform = Object()->GetOrAddComponent<RectTransform>();
  return _transform;
}

void UIComponent::OnEnable() { Transform()->AddPart(this); }

void UIComponent::OnDisable() { Transform()->RemovePart(this); }

void UIComponent::ParseOrThrow(std::string_view text, void* value, const ValueType& type) {
  if (!type.Parse(text, value)) throw std::invalid_argument("cannot read \"" + std::string(text) + '"');
}
