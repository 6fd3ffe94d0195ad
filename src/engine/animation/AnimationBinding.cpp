#include "engine/animation/AnimationBinding.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/Color.h"
#include "base/Log.h"
#include "engine/scene/Component.h"

namespace {

using Kind = AnimationChannel::Kind;

constexpr float kOnThreshold = 0.5f;
/// How many channels ahead of the one being applied the object of a channel that will move is fetched.
constexpr size_t kFetchAhead = 4;

Vector4 Widen(Vector3 v) { return {v.x, v.y, v.z, 0}; }
Vector3 Narrow(Vector4 v) { return {v.x, v.y, v.z}; }

bool IsMadeOfFloats(const ValueType* type) {
  return type == &kValueType<float> || type == &kValueType<Vector2> || type == &kValueType<Vector3> ||
         type == &kValueType<Vector4> || type == &kValueType<Color>;
}

bool IsAnimatable(const ValueType* type) {
  return IsMadeOfFloats(type) || type == &kValueType<bool> || type == &kValueType<int>;
}

Vector4 ReadField(const Field& field) {
  if (field.type == &kValueType<bool>) return {*static_cast<bool*>(field.value) ? 1.0f : 0.0f};
  if (field.type == &kValueType<int>) return {static_cast<float>(*static_cast<int*>(field.value))};
  Vector4 value;
  std::memcpy(&value.x, field.value, field.type->size);
  return value;
}

void WriteField(const Field& field, Vector4 value) {
  if (field.type == &kValueType<bool>) {
    *static_cast<bool*>(field.value) = value.x > kOnThreshold;
  } else if (field.type == &kValueType<int>) {
    *static_cast<int*>(field.value) = Math::RoundToInt(value.x);
  } else {
    std::memcpy(field.value, &value.x, field.type->size);
  }
}

constexpr float kNever = std::numeric_limits<float>::quiet_NaN();

uint32_t bindingsMade = 0;

bool IsPose(Kind kind) {
  return kind == Kind::Rotation || kind == Kind::Position || kind == Kind::Offset || kind == Kind::Scale;
}

Vector4 RestValue(Kind kind, const SceneObject& object) {
  switch (kind) {
    case Kind::Rotation: return std::bit_cast<Vector4>(object.LocalRotation());
    case Kind::Position: return Widen(object.LocalPosition());
    case Kind::Scale: return Widen(object.LocalScale());
    case Kind::Active: return {object.IsActiveSelf() ? 1.0f : 0.0f};
    default: return {};
  }
}

}  // namespace

void AnimationBinding::Bind(Ref<SceneObject> root, Ptr<AnimationChannels> channels) {
  _root = root;
  _channels = std::move(channels);
  const size_t count = _channels ? _channels->size() : 0;
  _targets.assign(count, {.applied = {kNever, kNever, kNever, kNever}});
  _fields.clear();
  _rest.assign(count, {});
  _id = ++bindingsMade == 0 ? ++bindingsMade : bindingsMade;
  for (size_t i = 0; i < count; ++i) {
    const AnimationChannel& channel = (*_channels)[i];
    _targets[i].kind = channel.kind;
    const Ref<SceneObject> object = channel.target.empty() ? root : root->FindDescendant(channel.target);
    if (!object) continue;
    _rest[i] = RestValue(channel.kind, *object);
    if (channel.kind == Kind::Field) {
      FieldTarget target;
      const ComponentType* type = ComponentType::Find(channel.component);
      if (type) target.component = object->GetComponent(*type);
      if (target.component) target.field = FindField(*target.component, channel.field);
      if (target.component && !target.field) target.field = FindField(*target.component, "_" + channel.field);
      if (!IsAnimatable(target.field.type)) {
        Log::Error("[Animation] " + root->Path() + " cannot animate " + channel.name);
        continue;
      }
      _rest[i] = ReadField(target.field);
      _fields.resize(count);
      _fields[i] = target;
    }
    _targets[i].object = object;
    _targets[i].place = object.Get();
    _targets[i].restPosition = object->LocalPosition();
  }
}

void AnimationBinding::Apply(const AnimationPose& pose) const {
  const uint32_t takeovers = SceneObject::PoseTakeovers();
  const bool posesHeld = std::exchange(_takeoversSeen, takeovers) == takeovers;
  const uint32_t id = _id;
  // Without a branch for each of the four, as nearly every channel is tested and found held.
  const auto isHeld = [&](const Target& target, Vector4 value) {
    const Vector4 applied = target.applied;
    return posesHeld & IsPose(target.kind) & (applied.x == value.x) & (applied.y == value.y) & (applied.z == value.z) &
           (applied.w == value.w);
  };
  // Most channels stand still, so those that move are found first, a block at a time, and only their objects are
  // asked for ahead of posing them.
  constexpr size_t kBlock = 64;
  uint32_t moving[kBlock];
  for (size_t start = 0; start < _targets.size() && start < pose.size(); start += kBlock) {
    const size_t end = std::min({start + kBlock, _targets.size(), pose.size()});
    size_t count = 0;
    for (size_t i = start; i < end; ++i) {
      if (!isHeld(_targets[i], pose[i])) moving[count++] = static_cast<uint32_t>(i);
    }
    for (size_t k = 0; k < count; ++k) {
      if (k + kFetchAhead < count) __builtin_prefetch(_targets[moving[k + kFetchAhead]].place, 1);
      const size_t i = moving[k];
      ApplyChannel(i, pose[i], id);
      // Activating or posing an object runs its hooks, which may bind this anew: the channels after are then those of
      // the new binding, and none of them has been applied.
      if (_id != id) return ApplyFrom(i + 1, pose, posesHeld, id);
    }
  }
}

bool AnimationBinding::IsHeld() const { return _takeoversSeen == SceneObject::PoseTakeovers(); }

// Applies, as the binding `id` that began posing, every channel from `first` on whose value differs from what it was
// last set to, reading the sizes on every pass as the hooks that posing runs may bind this anew.
void AnimationBinding::ApplyFrom(size_t first, const AnimationPose& pose, bool posesHeld, uint32_t id) const {
  for (size_t i = first; i < _targets.size() && i < pose.size(); ++i) {
    const Target& target = _targets[i];
    if (posesHeld && IsPose(target.kind) && target.applied == pose[i]) continue;
    ApplyChannel(i, pose[i], id);
  }
}

void AnimationBinding::ApplyChannel(size_t i, Vector4 value, uint32_t id) const {
  const Target& target = _targets[i];
  SceneObject* object = target.object.Get();
  if (!object) return;
  const auto setPose = [&](Vector3 position, Quaternion rotation, Vector3 scale) {
    object->SetLocalPoseFor(id, position, rotation, scale);
    if (_id == id) _targets[i].applied = value;
  };
  switch (target.kind) {
    case Kind::Rotation:
      setPose(object->LocalPosition(), std::bit_cast<Quaternion>(value), object->LocalScale());
      break;
    case Kind::Position: setPose(Narrow(value), object->LocalRotation(), object->LocalScale()); break;
    case Kind::Offset:
      setPose(target.restPosition + Narrow(value), object->LocalRotation(), object->LocalScale());
      break;
    case Kind::Scale: setPose(object->LocalPosition(), object->LocalRotation(), Narrow(value)); break;
    case Kind::Active: object->SetActive(value.x > kOnThreshold); break;
    case Kind::Motion: break;
    case Kind::Field: {
      const FieldTarget& field = _fields[i];
      if (!field.component || ReadField(field.field) == value) break;
      WriteField(field.field, value);
      field.component->OnFieldsAnimated();
      break;
    }
  }
}

void AnimationBinding::Raise(const AnimationEvent& event) const {
  std::any argument;
  if (!event.argument.empty()) argument = event.argument;
  Guarded(event.call, [&] {
    Ref<SceneObject> receiver = _root;
    while (receiver && !receiver->CallMethod(event.call, Arguments(&argument, 1))) receiver = receiver->Parent();
  });
}
