/*
 * Looks keys up by walking a tree of nodes, one slot for each step that SlotPath derives from the
 * key. A key sits only as deep as it took to part it from the others, so reaching it proves a
 * common start and Find still compares the whole text. Insert calls Find first and hands only new
 * keys to Place. Slots hold positions in _keys, which is why Erase has to renumber them.
 */
#include "framework/core/tables/QvTableKeyFastHash.h"

#include <algorithm>

#include "base/Text.h"
#include "framework/core/debug/QvDebug.h"

namespace Qv {
namespace {

constexpr uint8_t kEndOfKey = 0;
constexpr uint8_t kOtherCharacter = QvKeyTrie::CHAR_LEN - 1;

constexpr std::array<uint8_t, 256> kCharacterClasses = [] {
  constexpr std::string_view InOrder = "0123456789abcdefghijklmnopqrstuvwxyz_- /.()=|+@,";
  static_assert(InOrder.size() + 1 == kOtherCharacter);
  std::array<uint8_t, 256> classes{};
  classes.fill(kOtherCharacter);
  for (size_t i = 0; i < InOrder.size(); ++i) {
    classes[InOrder[i]] = classes[Strings::ToUpper(InOrder[i])] = static_cast<uint8_t>(i + 1);
  }
  return classes;
}();

uint8_t charInt(char c) { return kCharacterClasses[static_cast<uint8_t>(c)]; }

/// The slots that a key leads through. A byte outside the class table takes three steps, its class and its two
/// halves, so that keys in Korean stay apart.
class SlotPath {
 public:
  explicit SlotPath(std::string_view key) : _rest(key) {}

  int Next() {
    // The high half comes first: byte 0xEC gives slots 49, 14 and 12. A half may be 0 like the end
    // of a key, but it only ever follows slot 49, so the two can't be confused.
    if (_halvesLeft > 0) return (_byte >> (4 * --_halvesLeft)) & 15;
    if (_rest.empty()) return kEndOfKey;
    _byte = static_cast<uint8_t>(_rest[0]);
    _rest.remove_prefix(1);
    const uint8_t slot = kCharacterClasses[_byte];
    if (slot == kOtherCharacter) _halvesLeft = 2;
    return slot;
  }

 private:
  std::string_view _rest;
  uint8_t _byte = 0;
  int _halvesLeft = 0;
};

}  // namespace

int QvKeyTrie::Find(std::string_view key) const {
  if (_nodes.empty()) return kAbsent;
  SlotPath path(key);
  int32_t slot = 0;
  do {
    // Position 0 is the root, which is never a child, so 0 is free to mean an empty slot.
    slot = _nodes[slot][path.Next()];
  } while (slot > 0);
  return slot < 0 && Strings::EqualsIgnoreCase(_keys[~slot], key) ? ~slot : kAbsent;
}

std::pair<int, bool> QvKeyTrie::Insert(std::string_view key) {
  if (const int known = Find(key); known != kAbsent) return {known, false};
  if (std::any_of(key.begin(), key.end(), [](char c) { return charInt(c) == kOtherCharacter; })) {
    QvDebug::PrintLog(eMessageType::Warning,
                      "Used not allowed character for fasthash key. MUST FIX THIS !!  key=" + std::string(key));
  }
  const int number = static_cast<int>(_keys.size());
  _keys.emplace_back(key);
  Place(number);
  return {number, true};
}

void QvKeyTrie::Place(int number) {
  if (_nodes.empty()) _nodes.emplace_back();
  SlotPath path(_keys[number]);
  int node = 0, depth = 1, step = path.Next();
  for (; _nodes[node][step] > 0; step = path.Next(), ++depth) node = _nodes[node][step];

  // With "item" stored as key 0, adding "icon" finds -1 in the root's slot for 'i'. Both move to a
  // new node, where 't' keeps -1 and 'c' gets -2.
  if (const int32_t occupant = _nodes[node][step]; occupant != 0) {
    // Both keys move down until their paths part.
    SlotPath otherPath(_keys[~occupant]);
    int otherStep = 0;
    while (depth-- > 0) otherStep = otherPath.Next();
    // Ends only because the keys differ; equal paths would yield the end slot forever.
    while (otherStep == step) {
      const int child = static_cast<int>(_nodes.size());
      _nodes.emplace_back();
      _nodes[node][step] = child;
      node = child;
      step = path.Next();
      otherStep = otherPath.Next();
    }
    _nodes[node][otherStep] = occupant;
  }
  _nodes[node][step] = ~number;
}

void QvKeyTrie::Erase(int number) {
  _keys.erase(_keys.begin() + number);
  for (Node& node : _nodes) {
    for (int32_t& slot : node) {
      // Adding 1 to a complement lowers its key number by one: after key 1 goes, -3 (key 2)
      // becomes -2 (key 1). Emptied nodes stay in place.
      if (slot < 0 && ~slot >= number) slot = ~slot == number ? 0 : slot + 1;
    }
  }
}

}  // namespace Qv
