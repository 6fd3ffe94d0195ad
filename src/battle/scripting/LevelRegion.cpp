/*
 * Builds a box collider and a navigation obstacle on one scene object, and turns that object's
 * physics contacts into the region's enter and exit events. A model, if the document names one,
 * lives on a scene object of its own, so position, rotation and enabling are applied to both. The
 * script container sits on the box's object and is made on demand. ParseJSON sets all of this up,
 * Init then starts the container, and Release ends it before the objects go.
 */
#include "battle/scripting/LevelRegion.h"

#include "battle/actors/effects/DynEntity_LevelModel.h"
#include "battle/scripting/CountedList.h"
#include "battle/scripting/LevelObject.h"
#include "battle/scripting/TriggerContainer.h"
#include "engine/navigation/Navigation.h"
#include "framework/core/audio/SoundTriggers.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/util/ObjectUtils.h"

using namespace Qv::JSONUtils;

LevelRegion::LevelRegion() {
  const Ref<SceneObject> object = SceneObject::Create("Region");
  // The object stays inactive while its components are added and set, so no contact can be
  // reported before the event receiver has its two handlers.
  object->SetActive(false);
  _regionCollider = object->AddComponent<BoxCollider>();
  _regionCollider->isTrigger = true;
  _regionObstacle = object->AddComponent<NavObstacle>();
  _regionObstacle->SetEnabled(false);
  object->AddComponent<Qv::PhysicEventer>()->Init({this, &LevelRegion::OnEnter}, {this, &LevelRegion::OnExit});
  object->SetActive(true);
}

void LevelRegion::Init() {
  if (_triggerContainer) _triggerContainer->Init(PtrTo(this));
}

void LevelRegion::Release() {
  // The container goes first, because it sits on the box's object and still has routines and
  // handlers to end.
  if (_triggerContainer) _triggerContainer->Release();
  Qv::Utils::SafeDestroy(_regionCollider);
  Qv::Utils::SafeDestroy(_modelRenderer);
}

void LevelRegion::SetName(std::string name) {
  _name = std::move(name);
  // An empty name is stored, but the scene object keeps the one it had, which is Region at first.
  if (Object() && !_name.empty()) Object()->SetName(_name);
}

// The collider doubles as the handle to the scene object: without it the getters fall back to zero
// and the setters skip the box.
Ref<SceneObject> LevelRegion::Object() const { return _regionCollider ? _regionCollider->Object() : nullptr; }

Ref<TriggerContainer> LevelRegion::GetTriggerContainer() {
  // An existing container is handed out even when the object is gone; a new one needs the object
  // to sit on.
  if (_triggerContainer || !Object()) return _triggerContainer;
  _triggerContainer = Object()->AddComponent<TriggerContainer_Level>();
  _triggerContainer->SetOwnerRegion(PtrTo(this));
  return _triggerContainer;
}

Vector3 LevelRegion::GetPosition() const { return Object() ? Object()->Position() : Vector3::Zero(); }

void LevelRegion::SetPosition(Vector3 position) {
  if (Object()) Object()->SetPosition(position);
  if (_modelRenderer) _modelRenderer->Object()->SetPosition(position);
}

Vector3 LevelRegion::GetSize() const { return _regionCollider ? _regionCollider->size : Vector3::Zero(); }

void LevelRegion::SetSize(Vector3 size) {
  // Sizes the box and the obstacle alike; the model keeps its own size.
  if (Object()) _regionCollider->size = _regionObstacle->size = size;
}

float LevelRegion::GetRotation() const { return Object() ? Object()->EulerAngles().y : 0; }

void LevelRegion::SetRotation(float degrees) {
  if (Object()) Object()->SetEulerAngles({0, degrees, 0});
  if (_modelRenderer) _modelRenderer->Object()->SetEulerAngles({0, degrees, 0});
}

bool LevelRegion::Covers(Vector3 point, float margin) const {
  if (!Object()) return false;
  // Working in the box's own space takes its rotation into account, and leaving out y ignores
  // height. With a size of 4 along x and a margin of 0.5, a local x of 2.5 is covered and 2.6 is
  // not.
  const Vector3 local = Object()->InverseTransformPoint(point);
  return std::abs(local.x) <= GetSize().x / 2 + margin && std::abs(local.z) <= GetSize().z / 2 + margin;
}

void LevelRegion::SetIsPhysic(bool isPhysics) {
  _isPhysics = isPhysics;
  // A trigger collider only reports contacts and lets things through, so the flag is the reverse
  // of isPhysics.
  if (_regionCollider) _regionCollider->isTrigger = !isPhysics;
  SetRegionObstacleEnable(isPhysics);
}

void LevelRegion::SetIsEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  Qv::Utils::SafeActive(_regionCollider, isEnabled);
  if (_modelRenderer) _modelRenderer->Set(isEnabled);
}

void LevelRegion::SetShowGraphic(bool show) {
  if (_modelRenderer) _modelRenderer->Show(show);
}

void LevelRegion::SetRegionObstacleEnable(bool enable) { Qv::Utils::SafeEnable(_regionObstacle, enable); }

void LevelRegion::OnEnter(Ref<SceneObject> other) {
  if (!_isPhysics) onEnter(other);
}

// Exits are passed on in either state, so a listener that heard of an entry before the region
// turned physical can still hear of the exit.
void LevelRegion::OnExit(Ref<SceneObject> other) { onExit(other); }

void LevelRegion::CreateModel() {
  if (_modelAddr.empty()) return;
  const Ref<SceneObject> original = Qv::ResourceUtils::Load(LevelObject::kModelFolder + _modelAddr);
  if (!original) return;
  if (const Ref<SceneObject> model = Qv::Utils::Instantiate(original, true))
    _modelRenderer = model->AddComponent<DynEntity_LevelModel>();
}

bool LevelRegion::ParseJSON(const Json& node) {
  if (node.IsNull()) return false;
  GetValue(node, "U", _ruid);
  SetName(node["N"].AsString());
  GetValue(node, "MA", _modelAddr);
  // The model has to exist before the setters below, since they place, turn and enable it along
  // with the box.
  CreateModel();

  SetPosition(ValueAt<Vector3>(node, "P"));
  SetSize(ValueAt<Vector3>(node, "S"));
  SetRotation(ValueAt<float>(node, "R"));
  SetIsPhysic(ValueAt<bool>(node, "IP"));
  SetIsEnabled(ValueAt<bool>(node, "IE"));
  GetValue(node, "IAPT", _isAutoPlayTarget);
  // HT alone makes no container: TN must be an object as well.
  if (ValueAt<bool>(node, "HT") && node["TN"].IsObject()) GetTriggerContainer()->ParseJSON(node["TN"], PtrTo(this));
  return true;
}

Json LevelRegion::ToJSON() const {
  Json node = Json::Object();
  AddValue(node, "U", _ruid);
  AddValue(node, "N", _name);
  AddValue(node, "P", GetPosition());
  AddValue(node, "S", GetSize());
  AddValue(node, "R", GetRotation());
  AddValue(node, "IP", _isPhysics);
  AddValue(node, "IE", _isEnabled);
  AddValue(node, "IAPT", _isAutoPlayTarget);
  if (!_modelAddr.empty()) AddValue(node, "MA", _modelAddr);
  AddValue(node, "HT", HasTriggerContainer());
  // An instanced container leaves its script out of the document, though HT is still written as
  // true.
  if (_triggerContainer && !_triggerContainer->IsInstanced()) node.Set("TN", _triggerContainer->ToJSON());
  return node;
}
