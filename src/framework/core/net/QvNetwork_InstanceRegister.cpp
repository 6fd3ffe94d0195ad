/*
 * Keeps scene objects under ids and finds the `QvNetworkEntity` on them, so that a client can turn
 * an id in a packet into its own object.
 */
#include "framework/core/net/QvNetwork_InstanceRegister.h"

#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/entity/QvNetworkEntity.h"

namespace Qv {

void QvNetwork_InstanceRegister::RegistNetworkInstance(std::string szID, Ref<SceneObject> object) {
  if (!object || !object->GetComponent<QvNetworkEntity>()) {
    return QvDebug::PrintLog(eMessageType::Error,
                             Format("[QvNetInstRegister] {0} has not QvNetworkEntity component!", szID));
  }
  // When the id is taken, emplace leaves the first object in place. `szID` is copied, as the
  // message still needs it.
  if (!_regists.emplace(szID, object).second) throw std::invalid_argument(Format("{0} is already registered", szID));
}

Ref<QvNetworkEntity> QvNetwork_InstanceRegister::GetNetworkInstance(std::string_view szID) const {
  const auto entry = _regists.find(szID);
  if (entry != _regists.end() && entry->second) return entry->second->GetComponent<QvNetworkEntity>();
  QvDebug::PrintLog(eMessageType::Error, Format("[QvNetEntity] There's no object of ID - {0}", szID));
  return nullptr;
}

}  // namespace Qv
