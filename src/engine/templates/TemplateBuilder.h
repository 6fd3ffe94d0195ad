#pragma once

#include <unordered_map>

#include "engine/scene/MethodCalls.h"
#include "engine/templates/Outline.h"

/// Turns an outline into a tree of objects that is in no scene yet.
class TemplateBuilder {
 public:
  /// Throws `TemplateError`. Empty required references and missing assets are added to `faults`, if it is given.
  static SceneObject::Owned Build(std::string_view address, std::vector<std::string>* faults = nullptr);

 private:
  using Attribute = Outline::Attribute;

  SceneObject::Owned CreateTree(const Outline::Object& outline);
  void ApplyAttributes(const Outline::Object& outline);
  void ApplyBindings(const Outline::Object& outline);
  void FindUnbound(const Outline::Object& outline, std::vector<std::string>& unbound);

  void Apply(const Outline::Object& outline, const Attribute& attribute);
  bool ApplyToComponent(Component& component, const Outline::Object& outline, const Attribute& attribute);
  void SetField(Field field, const Outline::Object& outline, const Attribute& attribute);
  void SetFromElement(Field field, const Outline::Object& outline, const Attribute& element);
  void SetFromText(Field field, std::string_view text, const Outline::Object& outline, const Attribute& attribute);
  void Bind(const Outline::Object& outline, const Attribute& attribute, std::string_view binding);
  MethodCalls::Call ReadCall(std::string_view text, const Outline::Object& outline, const Attribute& attribute);
  SceneObject& FindObject(std::string_view path, const Outline::Object& outline, const Attribute& attribute);
  /// The components of an object and its ancestors, nearest first; those written in `scope` before the rest.
  std::vector<Component*> Enclosing(const Outline::Object& outline, Outline::Scope scope);

  std::unordered_map<const Outline::Object*, SceneObject*> _built;
  std::vector<std::string>* _faults = nullptr;
};
