#pragma once

#include <memory>
#include <string_view>
#include <vector>

class Component;

/// A component class as templates and searches know it.
class ComponentType {
 public:
  enum Tick { kFixedStep, kFrame, kLateFrame, kTickCount };

  struct Traits {
    const ComponentType* base = nullptr;
    bool ticks[kTickCount] = {};
    bool starts = false;
    bool watchesPose = false;
    bool wakesFirst = false;
    /// Null for an abstract class.
    Component* (*create)() = nullptr;
  };

  ComponentType(std::string_view name, const Traits& traits);

  /// Null when no class has that name.
  static const ComponentType* Find(std::string_view name);
  static std::vector<const ComponentType*> All();

  std::string_view Name() const { return _name; }
  const Traits& GetTraits() const { return _traits; }
  bool IsA(const ComponentType& other) const {
    for (const ComponentType* type = this; type; type = type->_traits.base) {
      if (type == &other) return true;
    }
    return false;
  }

 private:
  std::string_view _name;
  Traits _traits;
};
