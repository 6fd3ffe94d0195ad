#pragma once

#include <vector>

/// The enabled components of one class, oldest first. They add and remove themselves in `OnEnable` and `OnDisable`.
template <class T>
struct RunningList {
  static void Add(T* component) { All().push_back(component); }
  static void Remove(T* component) { std::erase(All(), component); }
  static std::vector<T*>& All() {
    static std::vector<T*> running;
    return running;
  }
};
