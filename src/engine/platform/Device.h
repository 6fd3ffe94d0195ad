#pragma once

#include <string>

/// What the game tells its servers about the machine and about itself.
namespace Device {

std::string Model();
std::string OperatingSystem();
/// The same on every run with this save folder. Nothing about the machine can be read from it.
std::string UniqueId();
std::string ApplicationVersion();

}  // namespace Device
