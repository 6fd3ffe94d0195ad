#pragma once

#include <cstddef>
#include <vector>

/// A list that may also be absent, for formats in which null and [] mean different things. An absent list reads as an
/// empty one, so only code that cares about the difference has to ask, and adding an element makes it present.
template <class T>
class NullableList : public std::vector<T> {
 public:
  NullableList() = default;
  NullableList(std::nullptr_t) {}
  NullableList(std::vector<T> items) : std::vector<T>(std::move(items)), _present(true) {}
  NullableList(std::initializer_list<T> items) : std::vector<T>(items), _present(true) {}
  NullableList(size_t count, const T& item) : std::vector<T>(count, item), _present(true) {}

  /// Present, with no elements.
  /// Absent for no items.
  static NullableList OrAbsent(std::vector<T> items) {
    return items.empty() ? NullableList() : NullableList(std::move(items));
  }
  static NullableList Empty() { return std::vector<T>(); }

  bool IsNull() const { return !_present && this->empty(); }

 private:
  bool _present = false;
};
