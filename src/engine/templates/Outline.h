#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/templates/Templates.h"

/// A template with its inheritance, includes, repeats, parameters and styles worked out, before any object exists.
namespace Outline {

struct Place {
  std::shared_ptr<const std::string> file;
  int line = 0;

  std::string Describe(std::string_view cause) const {
    return *file + ":" + std::to_string(line) + ": " + std::string(cause);
  }
  [[noreturn]] void Fail(std::string_view cause) const { throw TemplateError(Describe(cause)); }
};

struct Object;

/// One use of a template, together with the templates that it extends. Names and bindings look here first.
using Scope = const Object*;

struct Attribute {
  static constexpr int kAnyComponent = -1;

  std::string name;
  std::string value;
  Place place;
  Scope scope = nullptr;
  int component = kAnyComponent;
  /// Written as an element: `members` fill a nested record, or one more entry of a list or map.
  bool isElement = false;
  std::vector<Attribute> members;
};

struct ComponentEntry {
  const ComponentType* type = nullptr;
  Place place;
  std::vector<Scope> scopes;
};

struct Object {
  std::string name;
  Place place;
  std::vector<ComponentEntry> components;
  /// In the order they are applied.
  std::vector<Attribute> attributes;
  Object* parent = nullptr;
  /// The descendant that receives further children, if not the object itself.
  Object* content = nullptr;
  std::vector<std::unique_ptr<Object>> children;
};

/// Whether the resource is a scene or a complete template, rather than an abstract one or other XML. Throws
/// `TemplateError`.
bool StandsAlone(std::string_view address);
/// Throws `TemplateError`.
std::unique_ptr<Object> Expand(std::string_view address);
void ForgetDocuments();

}  // namespace Outline
