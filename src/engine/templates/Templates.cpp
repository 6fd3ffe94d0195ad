#include "engine/templates/Templates.h"

#include <map>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "engine/templates/TemplateBuilder.h"

namespace {

// By lower-case address; null while a template is being built, and when it is malformed.
// Never destroyed: components may refer to statics that are gone by then.
std::map<std::string, std::unique_ptr<SceneObject>>& Loaded() {
  static auto& loaded = *new std::map<std::string, std::unique_ptr<SceneObject>>;
  return loaded;
}

std::map<std::string_view, const TemplateElement*>& Elements() {
  static std::map<std::string_view, const TemplateElement*> elements;
  return elements;
}

}  // namespace

Ref<SceneObject> Templates::Load(std::string_view address) {
  std::string key = Strings::ToLower(address);
  if (const auto known = Loaded().find(key); known != Loaded().end()) return known->second.get();
  if (!Resources::Exists(address, ".xml")) return nullptr;

  std::unique_ptr<SceneObject>& slot = Loaded()[std::move(key)];
  try {
    slot = TemplateBuilder::Build(address);
  } catch (const TemplateError& error) {
    Log::Error(error.what());
  }
  return slot.get();
}

Ref<SceneObject> Templates::Instantiate(std::string_view address, Ref<SceneObject> parent) {
  if (const Ref<SceneObject> loaded = Load(address)) return loaded->Clone(parent);
  Log::Error("cannot load the template \"" + std::string(address) + "\"");
  return nullptr;
}

std::vector<std::string> Templates::Check(std::string_view address) {
  std::vector<std::string> faults;
  try {
    if (Outline::StandsAlone(address)) TemplateBuilder::Build(address, &faults);
  } catch (const TemplateError& error) {
    faults.emplace_back(error.what());
  }
  return faults;
}

void Templates::Forget() {
  Loaded().clear();
  Outline::ForgetDocuments();
}

TemplateElement::TemplateElement(std::string_view name, std::vector<std::string_view> components, Attributes defaults)
    : components(std::move(components)), defaults(std::move(defaults)) {
  Elements()[name] = this;
}

const TemplateElement* TemplateElement::Find(std::string_view name) {
  const auto found = Elements().find(name);
  return found == Elements().end() ? nullptr : found->second;
}

static std::map<std::string_view, std::string_view>& ImpliedComponents() {
  static std::map<std::string_view, std::string_view> components;
  return components;
}

ImpliedComponent::ImpliedComponent(std::string_view attribute, std::string_view component) {
  ImpliedComponents()[attribute] = component;
}

const ComponentType* ImpliedComponent::Find(std::string_view attribute) {
  const auto found = ImpliedComponents().find(attribute);
  return found == ImpliedComponents().end() ? nullptr : ComponentType::Find(found->second);
}
