#include "engine/animation/AnimationBinding.h"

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
  // Activating or posing an object runs its hooks, which may bind this anew, so the sizes are read on every pass.
  const auto isHeld = [&](const Target& target, Vector4 value) {
    return posesHeld && IsPose(target.kind) && target.applied == value;
  };
  for (size_t i = 0; i < _targets.size() && i < pose.size(); ++i) {
    if (const size_t ahead = i + kFetchAhead; ahead < _targets.size() && ahead < pose.size()) {
      if (!isHeld(_targets[ahead], pose[ahead])) __builtin_prefetch(_targets[ahead].place, 1);
    }
    const Target& target = _targets[i];
    const Kind kind = target.kind;
    const Vector4 value = pose[i];
    if (isHeld(target, value)) continue;
    SceneObject* object = target.object.Get();
    if (!object) continue;
    const auto setPose = [&](Vector3 position, Quaternion rotation, Vector3 scale) {
      object->SetLocalPoseFor(id, position, rotation, scale);
      if (_id == id) _targets[i].applied = value;
    };
    switch (kind) {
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
}

void AnimationBinding::Raise(const AnimationEvent& event) const {
  std::any argument;
  if (!event.argument.empty()) argument = event.argument;
  Guarded(event.call, [&] {
    Ref<SceneObject> receiver = _root;
    while (receiver && !receiver->CallMethod(event.call, Arguments(&argument, 1))) receiver = receiver->Parent();
  });
}
