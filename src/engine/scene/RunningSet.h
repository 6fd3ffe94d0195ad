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
    ForEach(visit, [](const T&) {});
  }
  /// As above, and hands `fetch` the member after the one visited, to ask for the memory that its visit will read.
  /// The member's own memory is asked for a turn before that, so that `fetch` can read where the rest lies.
  template <class Visit, class Fetch>
  void ForEach(Visit&& visit, Fetch&& fetch) {
    if (_walks == 0) std::erase_if(_members, [](Ref<T> member) { return !member; });
    const Walk walk(_walks);
    for (size_t i = 0; i < _members.size(); ++i) {
      if (i + 2 < _members.size()) {
        if (const T* later = _members[i + 2].Get()) __builtin_prefetch(later);
      }
      if (i + 1 < _members.size()) {
        if (const T* next = _members[i + 1].Get()) fetch(*next);
      }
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
