/*
 * Keeps two lists of the entities in play, one of all and one of those that are networked, and
 * looks up the second by unique id. Adding and removing go through one pair of methods, so the
 * lists stay in step.
 */
#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/entity/QvNetworkEntity.h"
#include "framework/core/shell/QvFramework.h"

namespace Qv {

void QvFramework::AddInstantiatedQvEntities(Ref<QvEntity> pEntity) {
  _qvEntities.push_back(pEntity);
  if (const Ref<QvNetworkEntity> networked = pEntity.As<QvNetworkEntity>()) _qvNetEntities.push_back(networked);
}

void QvFramework::RemoveInstantiatedQvEntities(Ref<QvEntity> pEntity) {
  std::erase(_qvEntities, pEntity);
  // The element types differ, so the match is by handle; for an entity that is not networked
  // nothing is erased.
  std::erase_if(_qvNetEntities, [&](Ref<QvNetworkEntity> entity) { return entity.GetHandle() == pEntity.GetHandle(); });
}

Ref<QvNetworkEntity> QvFramework::GetQvNetEntity(uint32_t nUniqueID) {
  for (const Ref<QvNetworkEntity> entity : _qvNetEntities) {
    if (entity && entity->EntityUniqueID() == nUniqueID) return entity;
  }
  QvDebug::PrintLog(eMessageType::Warning,
                    Format("[QvFramework] Failed to found network entity of id {0}.", nUniqueID));
  return nullptr;
}

// An unknown id removes nothing but still logs the lookup's warning.
void QvFramework::RemoveInstantiatedQvNetEntities(uint32_t nUniqueID) {
  if (const Ref<QvNetworkEntity> entity = GetQvNetEntity(nUniqueID)) RemoveInstantiatedQvEntities(entity);
}

}  // namespace Qv
