/*
 * Creates, places, switches and destroys scene objects while tolerating missing ones, and words
 * ranks for display. Plain instantiation clones directly, whereas InstantiateFromPool goes through
 * ObjectPool. SafeDestroy accepts objects from either source, because it offers them to the pool
 * first and destroys what the pool does not take. ShellState::gameClosed stops every instantiation
 * here and, through ReturnToPool, also makes an immediate SafeDestroy leave an existing object
 * alone and report success.
 */
#include "framework/core/util/ObjectUtils.h"

#include "base/Text.h"
#include "framework/core/GameHooks.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/shell/ShellState.h"
#include "framework/core/util/ObjectPool.h"

#include "engine/navigation/NavAgent.h"

namespace Qv::Utils {

void SafeActive(AnyObject pObject, bool bActive) {
  if (pObject.Get()) pObject.Get()->SetActive(bActive);
}

void SafeEnable(Ref<Component> pObject, bool bActive) {
  if (pObject) pObject->SetEnabled(bActive);
}

bool SafeDestroy(AnyObject pObject) {
  const Ref<SceneObject> object = pObject.Get();
  if (!object) return false;
  if (!ObjectPool::ReturnToPool(object)) object->Destroy();
  return true;
}

bool SafeDestroy(AnyObject pObject, float fDelay, bool bRealTime) {
  const Ref<SceneObject> object = pObject.Get();
  if (!object) return false;
  // The choice between pool and destruction is made now, while the clone's current use can still
  // be recorded.
  if (ObjectPool::IsPoolObject(object)) {
    ObjectPool::ReturnToPoolLater(object, fDelay, bRealTime);
  } else {
    object->Destroy(fDelay);
  }
  return true;
}

void SafeStopCorutine(Ref<Component> pParent, RoutineHandle& pCorutine) {
  // The caller's handle is cleared before the routine stops, so code that runs during the stop
  // already sees it empty.
  const RoutineHandle routine = std::exchange(pCorutine, nullptr);
  if (pParent) routine.Stop();
}

Ref<SceneObject> Instantiate(Ref<SceneObject> pOriginal, bool addNetworkSync, std::optional<bool> isMine) {
  if (ShellState::gameClosed || !pOriginal) return nullptr;
  const Ref<SceneObject> clone = pOriginal->Clone();
  SafeEnable(clone->GetComponent<NavAgent>(), true);
  if (addNetworkSync) GameHooks::Get().AddNetworkObject(clone, pOriginal->Name(), isMine);
  return clone;
}

Ref<SceneObject> Instantiate(std::string_view szResourceAddress, bool addNetworkSync) {
  if (ShellState::gameClosed) return nullptr;
  // A failed load passes an empty original on, which comes back as null and is reported below.
  const Ref<SceneObject> clone = Instantiate(ResourceUtils::Load(szResourceAddress), addNetworkSync);
  if (!clone) QvDebug::PrintLog(eMessageType::Error, Format("Failed to create gameobject={0}", szResourceAddress));
  return clone;
}

Ref<SceneObject> Instantiate() { return ShellState::gameClosed ? nullptr : SceneObject::Create("Object"); }

Ref<SceneObject> InstantiateFromPool(std::string_view szResourceAddress, AnyObject pInheritTransform, bool bInheritPos,
                                     bool bInheritRot) {
  if (ShellState::gameClosed) return nullptr;
  return ObjectPool::InstantiateObject(szResourceAddress, pInheritTransform.Get(), bInheritPos, bInheritRot);
}

Ref<SceneObject> InstantiateFromPool(Ref<SceneObject> pOriginal, AnyObject pInheritTransform, bool bInheritPos,
                                     bool bInheritRot) {
  // An empty original is turned away quietly here, because ObjectPool would log an error for it.
  if (ShellState::gameClosed || !pOriginal) return nullptr;
  return ObjectPool::InstantiateObject(pOriginal, pInheritTransform.Get(), bInheritPos, bInheritRot);
}

Ref<SceneObject> InstantiateForNetwork(std::string_view szResourceAddress, bool instantiateOnSlave) {
  if (ShellState::gameClosed) return nullptr;
  // Backslashes go first, so that doubled ones collapse too: a\\b becomes a//b and then a/b. In
  // the other order the double slash would stay.
  const std::string address = Strings::Replace(Strings::Replace(szResourceAddress, "\\", "/"), "//", "/");
  GameHooks& game = GameHooks::Get();
  // Outside network play there is no master to ask, so instantiateOnSlave has no effect.
  if (!game.IsNetworkPlay()) return Instantiate(address, true);

  if (!instantiateOnSlave && !game.IsRoomMaster()) {
    QvDebug::PrintLog(eMessageType::Warning,
                      "Only master instantiates objects on network play mode. gameobject=" + address);
    return nullptr;
  }
  const Ref<SceneObject> clone = game.InstantiateInRoom(address);
  if (!clone) {
    QvDebug::PrintLog(eMessageType::Error, "Failed to create network gameobject=" + address);
    return nullptr;
  }
  SafeEnable(clone->GetComponent<NavAgent>(), true);
  return clone;
}

void InheritTransform(AnyObject pObject, AnyObject pTransform, bool bInheritPos, bool bInheritRot, bool bInheritScale,
                      bool bInheritParent) {
  const Ref<SceneObject> object = pObject.Get();
  const Ref<SceneObject> source = pTransform.Get();
  if (!object || !source) return;
  if (bInheritPos) object->SetPosition(source->Position());
  if (bInheritRot) object->SetRotation(source->Rotation());
  if (bInheritParent) object->SetParent(source);
  // Set after the parent, so that the change of parent cannot alter the scale afterwards.
  if (bInheritScale) object->SetLocalScale(source->LocalScale());
}

std::string GetRankText(int rank) {
  // Ranks below 1 must not reach the localized format, which expects a real rank. Rank 0 gives the
  // no-ranking text; rank 3 gives the format filled with 3, or a plain 3 from
  // GetRankTextOnlyNumber.
  if (rank < 1) return GetRankTextOnlyNumber(rank);
  return Format(QvLocaleTable::GetLocalstring("GameContents_Challenge_Text_Current_Rank"), rank);
}

std::string GetRankTextOnlyNumber(int rank) {
  return rank < 1 ? QvLocaleTable::GetLocalstring("PVP_Text_No_Ranking") : std::to_string(rank);
}

}  // namespace Qv::Utils
