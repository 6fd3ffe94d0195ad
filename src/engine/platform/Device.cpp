#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include "base/Crypto.h"
#include "engine/assets/Preferences.h"

namespace Device {
namespace {

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string Model() { return std::string("Desktop ") + SystemNames().machine; }

std::string OperatingSystem() { return std::string(SystemNames().sysname) + " " + SystemNames().release; }

std::string UniqueId() {
  return Crypto::ToHex(Crypto::Sha256(AsBytes(SystemNames().nodename + SaveFolder::Path().string())));
}

std::string ApplicationVersion() { return NIGHTWARDEN_VERSION; }

}  // namespace Device
