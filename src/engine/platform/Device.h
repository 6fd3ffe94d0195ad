#pragma once

#include <string>
#include <vector>

/// What the game tells its servers about the machine and about itself.
namespace Device {

std::string Model();
std::string OperatingSystem();
/// The same on every run with this save folder. Nothing about the machine can be read from it.
std::string UniqueId();
std::string ApplicationVersion();

/// Loopback counts, so this is true unless a test says otherwise.
inline bool isInternetReachable = true;
/// The store that installed the application; a desktop has none.
inline std::string installerName;

int SystemMemoryMegabytes();
/// How many threads a software renderer rasterises with, set by the window once it has a graphics device: none while
/// there is none, or while the device draws in hardware.
inline int softwareRasterThreads = 0;

struct NetworkAddress {
  std::string address;
  std::string interfaceName;
  bool isIPv6 = false;
  bool isLoopback = false;
};
std::vector<NetworkAddress> NetworkAddresses();

}  // namespace Device
