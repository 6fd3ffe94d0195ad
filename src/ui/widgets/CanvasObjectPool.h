#pragma once

#include <deque>
#include <vector>

#include "framework/core/util/ObjectUtils.h"

/// A queue of hidden clones of one component, kept under one parent. It grows by a batch whenever it runs empty.
/// Whoever takes a clone shows it, and hides it again.
template <class T>
class CanvasObjectPool {
 public:
  void Init(Qv::Utils::AnyObject root, Ref<T> original, int count) {
    m_root = root.Get();
    m_objectPool = original;
    m_count = count;
    m_objectPoolQueue.clear();
    original->Object()->SetActive(false);
    Allocate();
  }

  int Count() const { return m_count; }

  void Allocate() {
    const Ref<SceneObject> original = m_objectPool->Object();
    for (int i = 0; i < m_count; ++i) {
      const Ref<T> clone = Qv::Utils::Instantiate(m_objectPool);
      clone->Object()->SetParent(m_root);
      clone->Object()->SetName(original->Name());
      clone->Object()->SetLocalScale(original->LocalScale());
      clone->Object()->SetLocalRotation(original->LocalRotation());
      _clones.push_back(clone);
      m_objectPoolQueue.push_back(clone);
    }
  }

  /// Empty when the pool makes no clones.
  Ref<T> Dequeue() {
    if (m_objectPoolQueue.empty()) Allocate();
    if (m_objectPoolQueue.empty()) return nullptr;
    const Ref<T> clone = m_objectPoolQueue.at(0);
    m_objectPoolQueue.pop_front();
    return clone;
  }

  void Enqueue(Ref<T> clone) { m_objectPoolQueue.push_back(clone); }

  /// Hides everything under the parent and empties the queue.
  void Clear() {
    if (!m_root) return;
    Qv::Utils::SafeActive(m_root->Children(), false);
    m_objectPoolQueue.clear();
  }

  /// After `Clear`: queues every clone made so far again.
  void Refill() { m_objectPoolQueue.assign(_clones.begin(), _clones.end()); }

 private:
  Ref<SceneObject> m_root;
  std::deque<Ref<T>> m_objectPoolQueue;
  Ref<T> m_objectPool;
  int m_count = 0;
  std::vector<Ref<T>> _clones;
};
