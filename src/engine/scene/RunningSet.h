#pragma once

#include <algorithm>
#include <vector>

#include "base/Ref.h"

/// The enabled components of one system, in the order they were enabled. Members may come and go during a walk; those
/// that come are visited by it.
template <class T>
class RunningSet {
 public:
  void Add(Ref<T> member) { _members.push_back(member); }
  void Remove(Ref<T> member) {
    const auto found = std::ranges::find(_members, member);
    if (found != _members.end()) *found = nullptr;
  }

  template <class Visit>
  void ForEach(Visit&& visit) {
    if (_walks == 0) std::erase_if(_members, [](Ref<T> member) { return !member; });
    const Walk walk(_walks);
    for (size_t i = 0; i < _members.size(); ++i) {
      if (T* member = _members[i].Get()) visit(*member);
    }
  }

 private:
  struct Walk {
    explicit Walk(int& count) : count(++count) {}
    ~Walk() { --count; }
    int& count;
  };

  std::vector<Ref<T>> _members;
  int _walks = 0;
};
