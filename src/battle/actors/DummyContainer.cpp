#include "battle/actors/DummyContainer.h"

#include "engine/animation/AnimatorController.h"

DEFINE_COMPONENT(DummyContainer)

void DummyContainer::Describe(Fields& f) { OPTIONAL_FIELDS(f, _dummyObjects, camAni); }

Ref<DummyContainer> DummyContainer::Of(Ref<SceneObject> figure) {
  if (const Ref<DummyContainer> own = figure->GetComponentInChildren<DummyContainer>()) return own;
  const Ref<DummyContainer> container = figure->AddComponent<DummyContainer>();
  container->AddDescendantsOf(figure);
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
