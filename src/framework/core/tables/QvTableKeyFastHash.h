#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Ptr.h"

namespace Qv {

/// Numbers text keys in the order they are added and finds them again, letter case ignored, without hashing or
/// allocating: one step a character, and only as far as the key shares its start with another.
class QvKeyTrie {
 public:
  static constexpr int CHAR_LEN = 50;
  static constexpr int kAbsent = -1;

  int Find(std::string_view key) const;
  /// The key's number and whether it is new.
  std::pair<int, bool> Insert(std::string_view key);
  /// Changes the letter case that a key is remembered in.
  void Respell(int number, std::string_view key) { _keys.at(number) = key; }
  /// Later keys move up by one.
  void Erase(int number);
  const std::vector<std::string>& Keys() const { return _keys; }

 private:
  /// A slot is 0 when empty, a node's position when positive, and the complement of a key's number when negative.
  using Node = std::array<int32_t, CHAR_LEN>;

  void Place(int number);

  std::vector<Node> _nodes;
  std::vector<std::string> _keys;
};

/// The map from text ids to shared objects that the design tables use. Letter case never tells keys apart, and walking
/// it follows the order of first addition. A stored null reads as absent.
template <class T>
class QvTableKeyFastHash {
 public:
  /// False, with nothing changed, when the key exists and `overwrite` is not set.
  bool Add(std::string_view key, Ptr<T> value, bool overwrite = true) {
    const auto [number, isNew] = _trie.Insert(key);
    if (isNew) {
      _values.push_back(std::move(value));
    } else if (overwrite) {
      _trie.Respell(number, key);
      _values[number] = std::move(value);
    }
    return isNew || overwrite;
  }

  Ptr<T> Retrieve(std::string_view key) const {
    const int number = _trie.Find(key);
    return number == QvKeyTrie::kAbsent ? nullptr : _values[number];
  }
  /// Reads only; `Add` stores.
  const Ptr<T> operator[](std::string_view key) const { return Retrieve(key); }
  bool ContainsKey(std::string_view key) const { return Retrieve(key) != nullptr; }
  bool TryGetValue(std::string_view key, Ptr<T>& value) const {
    value = Retrieve(key);
    return value != nullptr;
  }

  Ptr<T> Remove(std::string_view key) {
    const int number = _trie.Find(key);
    if (number == QvKeyTrie::kAbsent) return nullptr;
    Ptr<T> value = std::move(_values[number]);
    _values.erase(_values.begin() + number);
    _trie.Erase(number);
    return value;
  }
  void Clear() { *this = {}; }

  int Count() const { return static_cast<int>(_values.size()); }
  const std::vector<std::string>& Keys() const { return _trie.Keys(); }
  const std::vector<Ptr<T>>& Values() const { return _values; }

  /// Walks by position, so `for (const auto& [key, value] : map)` survives additions.
  struct Iterator {
    const QvTableKeyFastHash* map;
    size_t number;

    std::pair<const std::string&, const Ptr<T>&> operator*() const {
      return {map->Keys().at(number), map->_values.at(number)};
    }
    void operator++() { ++number; }
    bool operator==(const Iterator&) const = default;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, _values.size()}; }

 private:
  QvKeyTrie _trie;
  std::vector<Ptr<T>> _values;
};

struct QvTableKeyHashInt {
  explicit QvTableKeyHashInt(int value) : val(value) {}
  int val;
};

struct QvTableKeyHashLong {
  explicit QvTableKeyHashLong(int64_t value) : val(value) {}
  int64_t val;
};

}  // namespace Qv
