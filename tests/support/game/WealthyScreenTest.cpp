/*
 * Finds parts of an open screen by name and reads what the player would see of them.
 */
#include "support/game/WealthyScreenTest.h"

#include "engine/ui/UI.h"

WealthyScreenTest::WealthyScreenTest() { ReadyScreens(); }

Ref<SceneObject> WealthyScreenTest::Part(Ref<Component> screen, std::string_view name) {
  return screen->Object()->FindDescendant(name);
}

bool WealthyScreenTest::Shows(Ref<Component> screen, std::string_view name) {
  const Ref<SceneObject> part = Part(screen, name);
  return part && part->IsActiveInHierarchy();
}

// Shows comes first, so a missing part answers false before its button is asked for.
bool WealthyScreenTest::Usable(Ref<Component> screen, std::string_view name) {
  return Shows(screen, name) && Part(screen, name)->GetComponent<Button>()->IsInteractable();
}

// The part must exist. Its text is given even while it is hidden.
std::string WealthyScreenTest::TextOf(Ref<Component> screen, std::string_view name) {
  return Part(screen, name)->GetComponent<Text>()->GetText();
}
