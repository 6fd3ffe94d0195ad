#pragma once

#include <map>
#include <string>

#include "base/NotYetBuilt.h"

/// The service that counts installs, logins and purchases for the publisher.
namespace Attribution {

inline void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) { NOT_YET_BUILT(); }

}  // namespace Attribution
