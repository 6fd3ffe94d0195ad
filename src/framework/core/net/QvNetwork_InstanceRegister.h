#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/shell/Singleton.h"

class SceneObject;

namespace Qv {

class QvNetworkEntity;

/// The scene objects that can become shared entities, under ids that all clients agree on.
class QvNetwork_InstanceRegister : public Singleton<QvNetwork_InstanceRegister> {
 public:
  /// An object without a `QvNetworkEntity` is refused with an error line; an id that is taken throws.
  void RegistNetworkInstance(std::string szID, Ref<SceneObject> object);
  /// Empty, with an error line, for an unknown id.
  Ref<QvNetworkEntity> GetNetworkInstance(std::string_view szID) const;

 private:
  std::map<std::string, Ref<SceneObject>, std::less<>> _regists;
};

}  // namespace Qv
