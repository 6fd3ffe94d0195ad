/*
 * Copies an object tree in two passes and then hands the copy to `Enter`. The first pass builds
 * the new objects and components and notes which copy belongs to which source. The second copies
 * the component fields and redirects handles that point into the source tree to the matching
 * copies. It has to come second because a field may refer to an object that is built later.
 * Handles to anything outside the tree stay as they are.
 */
#include "engine/scene/Component.h"

/// Copies one tree of objects. No hook runs meanwhile, so one instance and its buffers serve every clone.
class Cloner {
 public:
  SceneObject::Owned CloneTree(const SceneObject& source) {
    _twins.clear();
    _components.clear();
    SceneObject::Owned copy = CopyObject(source);
    // `Remap` does a binary search in this list, so the sort belongs after the last twin is added
    // and before the first field is copied.
    std::ranges::sort(_twins, {}, &Twin::SourceIndex);
    for (const auto& [from, to] : _components) CopyFields(*from, *to);
    return copy;
  }

 private:
  using Kind = ValueType::Kind;

  struct Twin {
    Handle source;
    Handle copy;
    uint32_t SourceIndex() const { return source.index; }
  };

  /// Hands the fields to a function without spending time on their names.
  template <class Function>
  struct EachField final : Fields {
    explicit EachField(Function function) : visit(function) {}
    void VisitAll(std::string_view, std::initializer_list<Field> fields, bool) override {
      for (const Field& field : fields) visit(field);
    }
    Function visit;
  };

  SceneObject::Owned CopyObject(const SceneObject& source) {
    SceneObject::Owned copy = SceneObject::NewDetached();
    copy->_name = source._name;
    copy->_tag = source._tag;
    copy->_layer = source._layer;
    copy->_activeSelf = source._activeSelf;
    copy->SetLocalPose(source._localPosition, source._localRotation, source._localScale);
    _twins.push_back({source.GetHandle(), copy->GetHandle()});

    copy->_components.reserve(source._components.size());
    for (const auto& component : source._components) {
      Component& twin = copy->Attach(component->Type());
      twin.SetEnabled(component->IsEnabled());
      _twins.push_back({component->GetHandle(), twin.GetHandle()});
      _components.emplace_back(component.get(), &twin);
    }
    copy->_children.reserve(source._children.size());
    for (const auto& child : source._children) copy->Adopt(CopyObject(*child));
    return copy;
  }

  // Pairs the fields of both components by position, so `Describe` must visit the same fields in
  // the same order on each. If the twin visits more than the source did, `at` throws.
  void CopyFields(Component& from, Component& to) {
    _sourceFields.clear();
    EachField collect([&](const Field& field) { _sourceFields.push_back(field.value); });
    from.Describe(collect);

    size_t next = 0;
    EachField copy([&](const Field& field) {
      const void* source = _sourceFields.at(next++);
      // `next` has already moved on, so a field without `assign` keeps the twin's own value and
      // the later pairs still line up.
      if (!field.type->assign) return;
      field.type->assign(field.value, source);
      Remap(field.value, *field.type);
    });
    to.Describe(copy);
  }

  void Remap(void* value, const ValueType& type) {
    switch (type.kind) {
      case Kind::Reference: return Remap(*static_cast<Handle*>(value));
      case Kind::Record: {
        EachField remap([&](const Field& field) { Remap(field.value, *field.type); });
        return type.describe(value, remap);
      }
      case Kind::List:
        // Depends on the order of `Kind`: a list whose elements are of a kind before `Record` is
        // skipped without a look at its elements.
        if (type.element->kind < Kind::Record) return;
        for (size_t i = 0, count = type.count(value); i < count; ++i) Remap(type.at(value, i), *type.element);
        return;
      case Kind::Map: return type.forEach(value, [&](const void*, void* element) { Remap(element, *type.element); });
      case Kind::Optional:
        if (void* content = type.get(value)) Remap(content, *type.element);
        return;
      default: return;  // What a `Ptr` points to is shared with the source.
    }
  }

  void Remap(Handle& reference) const {
    // The index only finds a candidate. The whole handle must match too, otherwise the reference
    // is left alone.
    const auto twin = std::ranges::lower_bound(_twins, reference.index, {}, &Twin::SourceIndex);
    if (twin != _twins.end() && twin->source == reference) reference = twin->copy;
  }

  std::vector<Twin> _twins;
  std::vector<std::pair<Component*, Component*>> _components;
  std::vector<const void*> _sourceFields;
};

static Cloner cloner;

Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> parent) const { return Enter(cloner.CloneTree(*this), parent); }

Ref<SceneObject> SceneObject::Clone(Vector3 position, Quaternion rotation, Ref<SceneObject> parent) const {
  Owned copy = cloner.CloneTree(*this);
  // With a parent, position and rotation count as world values and are converted to its space. The
  // scale stays that of the source.
  copy->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
  copy->SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
  return Enter(std::move(copy), parent);
}
