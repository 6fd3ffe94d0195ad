#include "engine/templates/TemplateBuilder.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

using Kind = ValueType::Kind;

namespace {

constexpr std::string_view kTemplatePrefix = "template:";
constexpr size_t kLongestList = 10000;

Field WholeOf(Component& component) { return {&component, &kValueType<Component>}; }

/// The record behind an optional or a pointer, made if need be.
Field Content(Field field) {
  if (!field || (field.type->kind != Kind::Optional && field.type->kind != Kind::Pointer)) return field;
  void* content = field.type->get(field.value);
  return {content ? content : field.type->create(field.value), field.type->element};
}

Field Member(Field record, std::string_view name) {
  record = Content(record);
  if (!record || record.type->kind != Kind::Record) return {};
  const Field exact = FindField(record.value, *record.type, name);
  return exact ? exact : FindField(record.value, *record.type, "_" + std::string(name));
}

Field ElementAt(Field list, size_t index) {
  if (index >= list.type->count(list.value)) {
    if (!list.type->resize || index >= kLongestList) return {};
    list.type->resize(list.value, index + 1);
  }
  return {list.type->at(list.value, index), list.type->element};
}

Field Element(Field collection, std::string_view key) {
  collection = Content(collection);
  if (!collection) return {};
  if (collection.type->kind == Kind::Map)
    return {collection.type->insert(collection.value, key), collection.type->element};
  const std::optional<int> index = Strings::ParseInt(key);
  return collection.type->kind == Kind::List && index ? ElementAt(collection, *index) : Field{};
}

/// The place for one more entry: the end of a vector, or the first empty reference of an array.
Field Append(Field list) {
  const size_t count = list.type->count(list.value);
  if (list.type->resize) return ElementAt(list, count);
  for (size_t i = 0; i < count && list.type->element->kind == Kind::Reference; ++i) {
    if (static_cast<Handle*>(list.type->at(list.value, i))->IsEmpty()) return ElementAt(list, i);
  }
  return {};
}

/// Follows a path such as "_rows[2].icon". Empty when a step does not exist.
Field Resolve(Field field, std::string_view path) {
  for (const std::string& step : Strings::Split(path, '.')) {
    const std::vector<std::string> words = Strings::SplitAny(step, "[]", Strings::Empties::Drop);
    field = words.empty() ? Field{} : Member(field, words.front());
    for (size_t i = 1; i < words.size(); ++i) field = Element(field, words[i]);
  }
  return field;
}

bool HasField(const SceneObject& object, std::string_view name) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    if (Member(WholeOf(*object.ComponentAt(i)), name)) return true;
  }
  return false;
}

bool HoldsReferences(const ValueType& type) {
  return type.kind == Kind::Reference || (type.kind == Kind::List && type.element->kind == Kind::Reference);
}

/// Stores the object, or the first of its components that the reference takes.
bool Refer(Field reference, SceneObject& object) {
  const Tracked* target = reference.type->accepts(object) ? &object : nullptr;
  for (int i = 0; !target && i < object.ComponentCount(); ++i) {
    if (reference.type->accepts(*object.ComponentAt(i))) target = object.ComponentAt(i).Get();
  }
  if (target) *static_cast<Handle*>(reference.value) = target->GetHandle();
  return target != nullptr;
}

template <class T>
T Read(const Outline::Attribute& attribute) {
  T value{};
  if (!kValueType<T>.Parse(attribute.value, &value)) {
    attribute.place.Fail(fmt::format("{} cannot be \"{}\"", attribute.name, attribute.value));
  }
  return value;
}

bool SetObjectProperty(SceneObject& object, const Outline::Attribute& attribute) {
  if (attribute.name == "active") {
    object.SetActive(Read<bool>(attribute));
  } else if (attribute.name == "layer") {
    object.SetLayer(Layers::Of(attribute.value));
  } else if (attribute.name == "tag") {
    object.SetTag(attribute.value);
  } else if (attribute.name == "position") {
    object.SetLocalPosition(Read<Vector3>(attribute));
  } else if (attribute.name == "rotation") {
    object.SetLocalRotation(Read<Quaternion>(attribute));
  } else if (attribute.name == "scale") {
    object.SetLocalScale(Read<Vector3>(attribute));
  } else {
    return false;
  }
  return true;
}

void CollectUnbound(Field field, const std::string& path, std::vector<std::string>& paths) {
  if (field.optional) return;
  switch (field.type->kind) {
    case Kind::Reference:
      if (static_cast<Handle*>(field.value)->IsEmpty()) paths.push_back(path);
      return;
    case Kind::Record:
      return ForEachField(field.value, *field.type, [&](const Field& member) {
        CollectUnbound(member, path + "." + std::string(member.name), paths);
      });
    case Kind::List:
      for (size_t i = 0; i < field.type->count(field.value); ++i)
        CollectUnbound(ElementAt(field, i), fmt::format("{}[{}]", path, i), paths);
      return;
    default: return;
  }
}

}  // namespace

SceneObject::Owned TemplateBuilder::Build(std::string_view address, std::vector<std::string>* faults) {
  const std::unique_ptr<Outline::Object> outline = Outline::Expand(address);
  TemplateBuilder builder;
  builder._faults = faults;
  SceneObject::Owned tree = builder.CreateTree(*outline);
  builder.ApplyAttributes(*outline);
  builder.ApplyBindings(*outline);
  if (faults) builder.FindUnbound(*outline, *faults);
  return tree;
}

SceneObject::Owned TemplateBuilder::CreateTree(const Outline::Object& outline) {
  SceneObject::Owned object = SceneObject::NewDetached();
  _built[&outline] = object.get();
  object->SetName(outline.name);
  for (const Outline::ComponentEntry& entry : outline.components) {
    if (!entry.type->GetTraits().create) entry.place.Fail(fmt::format("{} is abstract", entry.type->Name()));
    object->Attach(*entry.type);
  }
  for (const Attribute& attribute : outline.attributes) {
    const ComponentType* implied = ImpliedComponent::Find(attribute.name);
    if (implied && attribute.component == Attribute::kAnyComponent && !HasField(*object, attribute.name)) {
      object->Attach(*implied);
    }
  }
  for (const auto& child : outline.children) object->Adopt(CreateTree(*child));
  return object;
}

void TemplateBuilder::ApplyAttributes(const Outline::Object& outline) {
  // A child lies on its parent's layer unless it names another.
  if (outline.parent) _built.at(&outline)->SetLayer(_built.at(outline.parent)->Layer());
  for (const Attribute& attribute : outline.attributes) {
    try {
      if (attribute.name != "bind") Apply(outline, attribute);
    } catch (const TemplateError&) {
      throw;
    } catch (const std::exception& error) {
      attribute.place.Fail(fmt::format("{}=\"{}\": {}", attribute.name, attribute.value, error.what()));
    }
  }
  for (const auto& child : outline.children) ApplyAttributes(*child);
}

void TemplateBuilder::Apply(const Outline::Object& outline, const Attribute& attribute) {
  SceneObject& object = *_built.at(&outline);
  if (attribute.component != Attribute::kAnyComponent) {
    Component& component = *object.ComponentAt(attribute.component);
    if (ApplyToComponent(component, outline, attribute)) return;
    attribute.place.Fail(fmt::format("{} has no field \"{}\"", component.Type().Name(), attribute.name));
  }
  if (SetObjectProperty(object, attribute)) return;
  for (int i = object.ComponentCount() - 1; i >= 0; --i) {
    if (ApplyToComponent(*object.ComponentAt(i), outline, attribute)) return;
  }
  attribute.place.Fail(fmt::format("nothing on \"{}\" takes the attribute \"{}\"", outline.name, attribute.name));
}

bool TemplateBuilder::ApplyToComponent(Component& component, const Outline::Object& outline,
                                       const Attribute& attribute) {
  if (attribute.name == "enabled") {
    component.SetEnabled(Read<bool>(attribute));
    return true;
  }
  if (!attribute.isElement && component.SetAttribute(attribute.name, attribute.value)) return true;
  const Field field = Resolve(WholeOf(component), attribute.name);
  if (field) SetField(field, outline, attribute);
  return static_cast<bool>(field);
}

void TemplateBuilder::SetField(Field field, const Outline::Object& outline, const Attribute& attribute) {
  if (attribute.isElement) return SetFromElement(field, outline, attribute);
  SetFromText(field, attribute.value, outline, attribute);
}

void TemplateBuilder::SetFromElement(Field field, const Outline::Object& outline, const Attribute& element) {
  field = Content(field);
  const bool isMap = field.type->kind == Kind::Map;
  if (isMap) {
    const auto key = std::ranges::find(element.members, "key", &Attribute::name);
    field = key == element.members.end() ? Field{} : Element(field, key->value);
  } else if (field.type->kind == Kind::List) {
    field = Append(field);
  }
  if (!field) element.place.Fail(fmt::format("<{}> needs a valid key, or an index in its name", element.name));

  for (const Attribute& member : element.members) {
    if (isMap && member.name == "key") continue;
    Field target = Resolve(field, member.name);
    if (!target && member.name == "value") target = field;
    if (!target) member.place.Fail(fmt::format("<{}> has no field \"{}\"", element.name, member.name));
    SetField(target, outline, member);
  }
}

void TemplateBuilder::SetFromText(Field field, std::string_view text, const Outline::Object& outline,
                                  const Attribute& attribute) {
  const auto items = [&] { return Strings::Split(text, ';', Strings::Empties::Drop); };
  if (field.type == &kValueType<MethodCalls>) {
    std::vector<MethodCalls::Call>& calls = static_cast<MethodCalls*>(field.value)->calls;
    calls.clear();
    for (const std::string& item : items()) calls.push_back(ReadCall(Strings::Trimmed(item), outline, attribute));
  } else if (field.type->kind == Kind::Reference) {
    *static_cast<Handle*>(field.value) = {};
    if (!text.empty() && !Refer(field, FindObject(text, outline, attribute))) {
      attribute.place.Fail(fmt::format("\"{}\" lacks the component that {} refers to", text, attribute.name));
    }
  } else if (HoldsReferences(*field.type)) {
    if (field.type->resize) field.type->resize(field.value, 0);
    size_t index = 0;
    for (const std::string& item : items()) {
      const Field element = ElementAt(field, index++);
      if (!element) attribute.place.Fail(fmt::format("{} has too many entries", attribute.name));
      SetFromText(element, Strings::Trimmed(item), outline, attribute);
    }
  } else {
    // A missing picture or sound only logs and leaves a placeholder, but the check must say where it is named.
    std::optional<Log::Listener> blame;
    if (_faults) {
      blame.emplace([&](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Error) _faults->push_back(attribute.place.Describe(line));
      });
    }
    if (!field.type->Parse(text, field.value))
      attribute.place.Fail(fmt::format("{} cannot be \"{}\"", attribute.name, text));
  }
}

SceneObject& TemplateBuilder::FindObject(std::string_view path, const Outline::Object& outline,
                                         const Attribute& attribute) {
  if (path.starts_with(kTemplatePrefix)) {
    if (const Ref<SceneObject> loaded = Templates::Load(path.substr(kTemplatePrefix.size()))) return *loaded;
    attribute.place.Fail(fmt::format("cannot load \"{}\"", path));
  }
  if (path == ".") return *_built.at(&outline);
  if (path == ".." && outline.parent) return *_built.at(outline.parent);
  // The nearest wins, so that repeated rows each find their own.
  for (const Outline::Object* start = &outline; start; start = start->parent) {
    if (const Ref<SceneObject> found = _built.at(start)->FindDescendant(path)) return *found;
    if (!start->parent && start->name == path) return *_built.at(start);
  }
  attribute.place.Fail(fmt::format("there is no object \"{}\"", path));
}

std::vector<Component*> TemplateBuilder::Enclosing(const Outline::Object& outline, Outline::Scope scope) {
  std::vector<Component*> components;
  for (const bool inScope : {true, false}) {
    for (const Outline::Object* at = &outline; at; at = at->parent) {
      for (int i = static_cast<int>(at->components.size()) - 1; i >= 0; --i) {
        const std::vector<Outline::Scope>& scopes = at->components[i].scopes;
        if ((std::ranges::find(scopes, scope) != scopes.end()) == inScope)
          components.push_back(_built.at(at)->ComponentAt(i).Get());
      }
    }
  }
  return components;
}

MethodCalls::Call TemplateBuilder::ReadCall(std::string_view text, const Outline::Object& outline,
                                            const Attribute& attribute) {
  MethodCalls::Call call;
  if (const size_t open = text.find('('); open != text.npos) {
    if (!text.ends_with(')')) attribute.place.Fail(fmt::format("\"{}\" lacks its closing bracket", text));
    for (const std::string& argument :
         Strings::Split(text.substr(open + 1, text.size() - open - 2), ',', Strings::Empties::Drop)) {
      call.arguments.push_back(Strings::Trim(argument));
    }
    text = text.substr(0, open);
  }
  const size_t dot = text.rfind('.');
  call.method = text.substr(dot + 1);

  std::vector<Component*> receivers;
  if (dot == text.npos) {
    receivers = Enclosing(outline, attribute.scope);
  } else {
    for (const Ref<Component> component :
         FindObject(text.substr(0, dot), outline, attribute).GetComponents<Component>()) {
      receivers.push_back(component.Get());
    }
  }
  const auto receiver =
      std::ranges::find_if(receivers, [&](Component* c) { return static_cast<bool>(FindMethod(*c, call.method)); });
  if (receiver == receivers.end())
    attribute.place.Fail(fmt::format("no component here lists the method \"{}\"", call.method));
  call.target = *receiver;
  return call;
}

void TemplateBuilder::ApplyBindings(const Outline::Object& outline) {
  for (const Attribute& attribute : outline.attributes) {
    if (attribute.name != "bind") continue;
    for (const std::string& binding : Strings::Split(attribute.value, ' ', Strings::Empties::Drop))
      Bind(outline, attribute, binding);
  }
  for (const auto& child : outline.children) ApplyBindings(*child);
}

void TemplateBuilder::Bind(const Outline::Object& outline, const Attribute& attribute, std::string_view binding) {
  const bool mayBeAbsent = binding.ends_with('?');
  if (mayBeAbsent) binding.remove_suffix(1);
  const ComponentType* ownerType = ComponentType::Find(binding.substr(0, binding.find('.')));
  const std::string_view path = ownerType ? binding.substr(binding.find('.') + 1) : binding;

  for (Component* owner : Enclosing(outline, attribute.scope)) {
    if (ownerType && !owner->Type().IsA(*ownerType)) continue;
    Field field = Resolve(WholeOf(*owner), path);
    if (!field || !HoldsReferences(*field.type)) continue;
    if (field.type->kind == Kind::List) field = Append(field);
    if (field && Refer(field, *_built.at(&outline))) return;
    attribute.place.Fail(
        fmt::format("{}.{} is full, or wants a component that \"{}\" lacks", owner->Type().Name(), path, outline.name));
  }
  if (!mayBeAbsent) attribute.place.Fail(fmt::format("no enclosing component has the reference \"{}\"", binding));
}

void TemplateBuilder::FindUnbound(const Outline::Object& outline, std::vector<std::string>& unbound) {
  for (size_t i = 0; i < outline.components.size(); ++i) {
    const Outline::ComponentEntry& entry = outline.components[i];
    std::vector<std::string> paths;
    CollectUnbound(WholeOf(*_built.at(&outline)->ComponentAt(static_cast<int>(i))), std::string(entry.type->Name()),
                   paths);
    for (const std::string& path : paths) unbound.push_back(entry.place.Describe(path + " is not bound"));
  }
  for (const auto& child : outline.children) FindUnbound(*child, unbound);
}
