/*
 * Keeps the table of component classes by name, which each `ComponentType` joins as it is
 * constructed.
 */
#include "engine/scene/ComponentType.h"

#include <map>
#include <stdexcept>
#include <string>

// A local static, so the map exists as soon as any source file's static initialisation registers a
// type. The keys are views, so a name must outlive the table; `DEFINE_COMPONENT` passes literals.
static std::map<std::string_view, const ComponentType*>& Registry() {
  static std::map<std::string_view, const ComponentType*> registry;
  return registry;
}

ComponentType::ComponentType(std::string_view name, const Traits& traits) : _name(name), _traits(traits) {
  if (!Registry().emplace(name, this).second) throw std::logic_error("two components are named " + std::string(name));
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

std::vector<const ComponentType*> ComponentType::All() {
  std::vector<const ComponentType*> types;
  for (const auto& [name, type] : Registry()) types.push_back(type);
  return types;
}
