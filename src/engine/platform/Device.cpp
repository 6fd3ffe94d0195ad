/*
 * Asks the system for details of the machine whenever they are wanted: uname for the names,
 * sysconf for memory and getifaddrs for the network.
 */
#include "engine/platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/utsname.h>
#include <unistd.h>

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
  // The host name and save path are hashed together, so a change to either gives a different id.
  return Crypto::ToHex(Crypto::Sha256(AsBytes(SystemNames().nodename + SaveFolder::Path().string())));
}

std::string ApplicationVersion() { return NIGHTWARDEN_VERSION; }

}  // namespace Device

// The product in bytes is formed before the shift: 4194304 pages of 4096 bytes give 16384.
int Device::SystemMemoryMegabytes() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

std::vector<Device::NetworkAddress> Device::NetworkAddresses() {
  std::vector<NetworkAddress> addresses;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return addresses;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface may have no address at all; AF_UNSPEC then makes the loop skip it.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    if (family != AF_INET && family != AF_INET6) continue;
    char host[NI_MAXHOST];
    const socklen_t size = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    if (getnameinfo(entry->ifa_addr, size, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0) continue;
    addresses.push_back({host, entry->ifa_name, family == AF_INET6, (entry->ifa_flags & IFF_LOOPBACK) != 0});
  }
  // The strings were copied into `addresses`, so the list can go.
  freeifaddrs(first);
  return addresses;
}
