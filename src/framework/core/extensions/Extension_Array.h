#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/Ptr.h"

namespace Qv {

/// Small operations on vectors and arrays. A missing list and an empty one are the same here.
namespace Extension_Array {

template <class List>
bool IsNullOrEmpty(const List& list) {
  return std::size(list) == 0;
}

template <class List>
bool IsInRange(const List& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < std::size(list);
}

/// -1 when no element equals the value.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
  const auto found = std::find(std::begin(list), std::end(list), value);
  return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Value>
bool Contain(const List& list, const Value& value) {
  return IndexOf(list, value) >= 0;
}

// The ends of a list; the type's default when it is empty.
template <class T>
T First(const std::vector<T>& list) {
  return list.empty() ? T{} : list.front();
}
template <class T>
T Last(const std::vector<T>& list) {
  return list.empty() ? T{} : list.back();
}

// The same for a row of slots, passing over those that are null or zero.
template <class T>
T FirstFilled(const std::vector<T>& slots) {
  const auto found = std::find_if(slots.begin(), slots.end(), [](const T& slot) { return static_cast<bool>(slot); });
  return found == slots.end() ? T{} : *found;
}
template <class T>
T LastFilled(const std::vector<T>& slots) {
  const auto found = std::find_if(slots.rbegin(), slots.rend(), [](const T& slot) { return static_cast<bool>(slot); });
  return found == slots.rend() ? T{} : *found;
}

// These three answer a new array and leave their argument as it is.
template <class T>
[[nodiscard]] std::vector<T> Add(std::vector<T> list, std::type_identity_t<T> value) {
  list.push_back(std::move(value));
  return list;
}
template <class T>
[[nodiscard]] std::vector<T> AddRange(std::vector<T> list, const std::vector<T>& values) {
  list.insert(list.end(), values.begin(), values.end());
  return list;
}
/// One shorter when the value is there. Further copies of it go too, and leave default elements at the end.
template <class T>
[[nodiscard]] std::vector<T> Remove(std::vector<T> list, const std::type_identity_t<T>& value) {
  const size_t size = list.size();
  if (std::erase(list, value) > 0) list.resize(size - 1);
  return list;
}

/// An element of another class becomes null.
template <class Target, class T>
std::vector<Ptr<Target>> CastTo(const std::vector<Ptr<T>>& vArray) {
  std::vector<Ptr<Target>> cast;
  for (const Ptr<T>& element : vArray) cast.push_back(element.template As<Target>());
  return cast;
}

/// Copies over the start of `dest`, which grows if need be and never shrinks.
template <class T>
void CopySafeLength(const std::vector<T>& source, std::vector<T>& dest) {
  dest.resize(std::max(dest.size(), source.size()));
  std::copy(source.begin(), source.end(), dest.begin());
}

template <class List, class Value>
void Memset(List& array, const Value& defVal) {
  std::fill(std::begin(array), std::end(array), defVal);
}

}  // namespace Extension_Array

namespace Extension_List {

/// Appends in place. The collection may be the list itself.
template <class T>
void AddRange(std::vector<T>& list, std::type_identity_t<std::vector<T>> collection) {
  std::move(collection.begin(), collection.end(), std::back_inserter(list));
}

}  // namespace Extension_List

/// A record whose `Copy` makes an independent one.
template <class T>
concept ICopyable = requires(const T& record) {
  { record.Copy() } -> std::convertible_to<Ptr<T>>;
};

namespace Extension_Copyable {

/// Null elements stay null.
template <ICopyable T>
std::vector<Ptr<T>> CopyDeep(const std::vector<Ptr<T>>& records) {
  std::vector<Ptr<T>> copies;
  for (const Ptr<T>& record : records) copies.push_back(record ? Ptr<T>(record->Copy()) : nullptr);
  return copies;
}

}  // namespace Extension_Copyable
}  // namespace Qv
