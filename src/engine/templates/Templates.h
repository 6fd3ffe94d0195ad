#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

/// A fault in a template or scene. Its text is "file:line: cause".
struct TemplateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Object templates, written in XML as docs/templates.md describes. content/templates/A/B.xml has the address "A/B".
namespace Templates {

/// The template's object, to be cloned; it is built once and kept. Empty when there is no such resource, and empty
/// with an error line when it is malformed.
Ref<SceneObject> Load(std::string_view address);
/// Loads and clones. A missing template is an error here.
Ref<SceneObject> Instantiate(std::string_view address, Ref<SceneObject> parent = nullptr);

/// Builds a template or scene from scratch and gives its faults, each as "file:line: cause". Besides what `Load`
/// refuses, it reports required references left unbound. Other kinds of XML file have no faults here.
std::vector<std::string> Check(std::string_view address);

/// Drops everything that was loaded.
void Forget();

}  // namespace Templates

/// Lets templates write `<Name .../>` for a child object with these components. Define one as a static:
///
///     static const TemplateElement row("Row", {"RectTransform", "RowLayout"}, {{"gap", "24"}});
///
/// The element's attributes go to the first of the components, last one first, that takes it in `SetAttribute` or has
/// such a field. `<Template as="Row">` gives a template's root the same.
struct TemplateElement {
  using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

  TemplateElement(std::string_view name, std::vector<std::string_view> components, Attributes defaults = {});
  static const TemplateElement* Find(std::string_view name);

  std::vector<std::string_view> components;
  Attributes defaults;
};

/// Lets an attribute bring a component along when nothing on its object has such a field. Define one as a static.
struct ImpliedComponent {
  ImpliedComponent(std::string_view attribute, std::string_view component);
  /// Null for an attribute that implies none.
  static const ComponentType* Find(std::string_view attribute);
};
