#include "battle/actors/DummyContainer.h"

#include "engine/animation/AnimatorController.h"

DEFINE_COMPONENT(DummyContainer)

void DummyContainer::Describe(Fields& f) { OPTIONAL_FIELDS(f, _dummyObjects, camAni); }

Ref<DummyContainer> DummyContainer::Of(Ref<SceneObject> figure) {
  Ref<DummyContainer> container = figure->GetComponentInChildren<DummyContainer>();
  if (!container) container = figure->AddComponent<DummyContainer>();
  if (container->_dummyObjects.empty()) container->AddDescendantsOf(figure);
  // Not set in the figures, which must also load where there is no game.
  if (!container->camAni) container->camAni = AnimatorController::Load("Animations/Camera/Ultimate");
  return container;
}

void DummyContainer::AddDescendantsOf(Ref<SceneObject> joint) {
  for (const Ref<SceneObject> child : joint->Children()) {
    _dummyObjects.push_back(child);
    AddDescendantsOf(child);
  }
}

Ref<SceneObject> DummyContainer::FindDummyObject(std::string_view szName) const {
  for (const Ref<SceneObject> dummy : _dummyObjects) {
    if (dummy && dummy->Name() == szName) return dummy;
  }
  return nullptr;
}
