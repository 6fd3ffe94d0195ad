#pragma once

#include <vector>

#include "framework/core/util/ObjectUtils.h"

namespace Qv {

/// The items of one widget: clones of one template under one parent, of which the first few are shown.
/// It never destroys a clone, so a list that grows again reuses them.
template <class T>
class LocalObjectPool {
 public:
  /// `active` is the state that the template itself is left in.
  void Init(Ref<T> pInstance, Utils::AnyObject pParent, bool active = false) {
    _instance = pInstance;
    _parent = pParent.Get();
    Utils::SafeActive(_instance, active);
  }

  /// Shows exactly the first `nCount` clones, in order, after the parent's other children.
  void ChangeObjectCount(int nCount) {
    while (Size() < nCount && AddClone()) {
    }
    for (int i = Size() - 1; i >= std::max(nCount, 0); --i) Utils::SafeActive(_objectPoolList[i], false);
    for (int i = 0; i < std::min(nCount, Size()); ++i) {
      const Ref<SceneObject> object = _objectPoolList[i]->Object();
      object->SetActive(true);
      object->SetAsLastSibling();
    }
    _count = nCount;
  }

  /// Shown or not.
  Ref<T> Item(int ind) const { return _objectPoolList.at(ind); }
  int ActivatedCount() const { return _count; }
  const std::vector<Ref<T>>& ObjectPoolList() const { return _objectPoolList; }

 private:
  int Size() const { return static_cast<int>(_objectPoolList.size()); }

  bool AddClone() {
    const Ref<T> clone = Utils::Instantiate(_instance);
    if (!clone) return false;
    const Ref<SceneObject> original = _instance->Object();
    clone->Object()->SetParent(_parent);
    clone->Object()->SetLocalScale(original->LocalScale());
    clone->Object()->SetLocalRotation(original->LocalRotation());
    _objectPoolList.push_back(clone);
    return true;
  }

  Ref<T> _instance;
  Ref<SceneObject> _parent;
  int _count = 0;
  std::vector<Ref<T>> _objectPoolList;
};

}  // namespace Qv
