#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "engine/scene/Component.h"

/// Null-safe access to scene objects. Each takes an object or any of its components, and a missing one is no error.
namespace Qv::Utils {

/// An argument that is a scene object, or a component standing for its object.
class AnyObject {
 public:
  AnyObject() = default;
  AnyObject(std::nullptr_t) {}
  AnyObject(Ref<SceneObject> object) : _object(object) {}
  AnyObject(SceneObject* object) : _object(object) {}
  AnyObject(const Component* component)
      : _object(component && !component->IsDestroyed() ? component->Object() : nullptr) {}
  template <class T>
  AnyObject(Ref<T> component) : AnyObject(static_cast<const Component*>(component.Get())) {}

  Ref<SceneObject> Get() const { return _object; }

 private:
  Ref<SceneObject> _object;
};

void SafeActive(AnyObject pObject, bool bActive);
template <std::ranges::random_access_range List>
void SafeActive(const List& vObject, bool bActive) {
  for (size_t i = 0; i < std::size(vObject); ++i) SafeActive(vObject[i], bActive);
}

void SafeEnable(Ref<Component> pObject, bool bActive);
template <std::ranges::random_access_range List>
void SafeEnable(const List& vObject, bool bActive) {
  for (size_t i = 0; i < std::size(vObject); ++i) SafeEnable(vObject[i], bActive);
}

/// A pooled clone goes back to its pool; anything else is destroyed when the frame ends. False for a missing object.
bool SafeDestroy(AnyObject pObject);
/// `bRealTime` counts for pooled clones only. A clone that went back to its pool meanwhile is left alone.
bool SafeDestroy(AnyObject pObject, float fDelay, bool bRealTime = false);

/// Stops the routine if its owner still exists, and clears the handle in any case.
void SafeStopCorutine(Ref<Component> pParent, RoutineHandle& pCorutine);

// Every instantiation gives nothing once the game has closed.

/// A plain clone with its navigation agent enabled; `addNetworkSync` registers it with the live room.
Ref<SceneObject> Instantiate(Ref<SceneObject> pOriginal, bool addNetworkSync,
                             std::optional<bool> isMine = std::nullopt);
Ref<SceneObject> Instantiate(std::string_view szResourceAddress, bool addNetworkSync);
Ref<SceneObject> Instantiate();
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> pOriginal) {
  const Ref<SceneObject> clone = Instantiate(AnyObject(pOriginal).Get(), true);
  return clone ? clone->GetComponent<T>() : nullptr;
}

/// An active root object from the pools, placed like `pInheritTransform` where the flags say so.
Ref<SceneObject> InstantiateFromPool(std::string_view szResourceAddress, AnyObject pInheritTransform = nullptr,
                                     bool bInheritPos = false, bool bInheritRot = false);
Ref<SceneObject> InstantiateFromPool(Ref<SceneObject> pOriginal, AnyObject pInheritTransform = nullptr,
                                     bool bInheritPos = false, bool bInheritRot = false);
template <std::derived_from<Component> T>
Ref<T> InstantiateFromPool(Ref<T> pOriginal, AnyObject pInheritTransform = nullptr, bool bInheritPos = false,
                           bool bInheritRot = false) {
  const Ref<SceneObject> clone =
      InstantiateFromPool(AnyObject(pOriginal).Get(), pInheritTransform, bInheritPos, bInheritRot);
  return clone ? clone->GetComponent<T>() : nullptr;
}

/// In network play the room makes the object for everyone, and by default only its master may ask.
Ref<SceneObject> InstantiateForNetwork(std::string_view szResourceAddress, bool instantiateOnSlave);

void InheritTransform(AnyObject pObject, AnyObject pTransform, bool bInheritPos, bool bInheritRot, bool bInheritScale,
                      bool bInheritParent);

template <std::ranges::range List>
std::string ArrayToString(const List& array, std::string_view separator) {
  std::string text;
  std::string_view between;
  for (const auto& element : array) {
    text += std::exchange(between, separator);
    if constexpr (requires { element->ToString(); }) {
      text += element ? element->ToString() : "null";
    } else {
      text += ToText(element);
    }
  }
  return text;
}

/// No character is refused.
constexpr bool CheckSpecialChar(std::string_view szCheckStr) { return false; }

/// A rank below 1 gives the text for "no ranking".
std::string GetRankText(int rank);
std::string GetRankTextOnlyNumber(int rank);

}  // namespace Qv::Utils
