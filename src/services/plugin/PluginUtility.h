#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Ptr.h"

/// A class of the application's native package, which the game calls by name. The desktop has none, so this stand-in
/// only keeps the last argument of each method.
class PluginUtility {
 public:
  static Ptr<PluginUtility> Create(std::string_view className) { return New<PluginUtility>(); }

  void Call(std::string_view method, std::string_view argument) {
    const auto known = _lastArguments.find(method);
    if (known == _lastArguments.end()) {
      _lastArguments.emplace(method, argument);
    } else {
      known->second = argument;
    }
  }
  static std::string LastArgumentOf(const std::string& method) { return _lastArguments[method]; }

 private:
  static inline std::map<std::string, std::string, std::less<>> _lastArguments;
};
