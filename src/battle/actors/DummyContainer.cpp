#include "battle/actors/DummyContainer.h"

#include "engine/animation/AnimatorController.h"

DEFINE_COMPONENT(DummyContainer)

void DummyContainer::Describe(Fields& f) { OPTIONAL_FIELDS(f, _dummyObjects, camAni); }

namespace {

int CountDescendants(const SceneObject& joint) {
  int count = joint.ChildCount();
  for (int index = 0; index < joint.ChildCount(); ++index) count += CountDescendants(*joint.Child(index));
  return count;
}

}  // namespace

Ref<DummyContainer> DummyContainer::Of(Ref<SceneObject> figure) {
  Ref<DummyContainer> container = figure->GetComponentInChildren<DummyContainer>();
  if (!container) container = figure->AddComponent<DummyContainer>();
  if (container->_dummyObjects.empty()) {
    // A figure has dozens of joints, which an enemy appearing in a fight should not gather one allocation at a time.
    container->_dummyObjects.reserve(CountDescendants(*figure));
    container->AddDescendantsOf(figure);
  }
  return container;
}

Ptr<AnimatorController> DummyContainer::CameraAnimation() {
  // Not set in the figures, which must also load where there is no game; asked for only by an ultimate.
  if (!camAni) camAni = CommonCameraAnimation();
  return camAni;
}

Ptr<AnimatorController> DummyContainer::CommonCameraAnimation() {
  return AnimatorController::Load("Animations/Camera/Ultimate");
}

void DummyContainer::AddDescendantsOf(Ref<SceneObject> joint) {
  for (int index = 0; index < joint->ChildCount(); ++index) {
    const Ref<SceneObject> child = joint->Child(index);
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
