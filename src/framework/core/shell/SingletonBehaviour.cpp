/*
 * Holds the parts of the singleton component templates that do not depend on their type.
 * `SingletonBehaviour` first looks for an existing component and creates one only if none is
 * found.
 */
#include "framework/core/shell/SingletonBehaviour.h"

#include "base/Format.h"
#include "engine/scene/Scene.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/shell/ShellState.h"

namespace Qv::Detail {

Ref<Component> FindAndKeep(const ComponentType& type) {
  const Ref<Component> found = Scene::FindComponent(type);
  if (found) Scene::KeepAcrossScenes(found->Object());
  return found;
}

Ref<Component> CreateKeptAsleep(const ComponentType& type) {
  if (ShellState::gameClosed) {
    QvDebug::PrintLog(eMessageType::Warning, "Failed to create instance!!!");
    return nullptr;
  }
  const Ref<SceneObject> object = SceneObject::Create(std::string(type.Name()));
  // The object must be inactive before the component is added, so that the caller can store the
  // instance first and wake it afterwards.
  object->SetActive(false);
  Scene::KeepAcrossScenes(object);
  return object->AddComponent(type);
}

// Only reports; the calling `OnWake` then registers the newcomer in place of the earlier instance.
void ReportSecondInstance(const ComponentType& type) {
  QvDebug::PrintLog(eMessageType::Error, Format("[LocalBehaviour] {0}'s instance is alreay activated!", type.Name()));
}

}  // namespace Qv::Detail
