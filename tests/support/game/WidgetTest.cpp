/*
 * Makes widgets from templates, finds their parts by path, and gives the tests a list whose
 * records they choose themselves.
 */
#include "support/game/WidgetTest.h"

#include "framework/presentation/popup/QvUIManager.h"

using Qv::QvUIManager;

WidgetTest::WidgetTest() { ReadyScreens(); }

Ref<SceneObject> WidgetTest::MakeObject(std::string_view address) {
  const Ref<SceneObject> object = Qv::Utils::Instantiate(address, false);
  object->SetParent(QvUIManager::UiHelperCanvas()->Object());
  return object;
}

Ref<SceneObject> WidgetTest::PartOf(Ref<Component> widget, std::string_view path) {
  return widget->Object()->FindDescendant(path);
}

// The path must exist: an empty answer means a hidden or blank text, not a missing one.
std::string WidgetTest::Shown(Ref<Component> widget, std::string_view path) {
  const Ref<Text> text = Part<Text>(widget, path);
  return text->IsActiveAndEnabled() ? text->GetText() : std::string();
}

DEFINE_COMPONENT(StackList)

void StackList::Adopt() {
  // Both are searched for from this component, so it must already sit on the list's object.
  _scrollView = GetComponentInChildren<RecyclingScrollView>();
  _instance = GetComponentInChildren<UIList_SlotGroup>(true);
}
