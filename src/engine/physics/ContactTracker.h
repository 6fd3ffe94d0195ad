#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <typeinfo>
#include <vector>

#include "base/Log.h"
#include "engine/physics/Collider.h"

/// Turns the pairs that touch in each step into enter and exit calls on both objects.
template <class Shape>
class ContactTracker {
 public:
  using Hook = void (ContactListener::*)(Ref<Shape>);

  /// `order` tells pairs apart and decides which is reported first, so that a run repeats.
  void Touch(uint64_t order, Ref<Shape> first, Ref<Shape> second, Hook enter, Hook exit) {
    _now.push_back({order, first, second, enter, exit});
  }

  /// The shape's contacts end silently, and begin anew if it comes back.
  void Forget(Ref<Shape> shape) {
    for (auto* contacts : {&_now, &_before}) {
      for (Contact& contact : *contacts) contact.forgotten |= contact.first == shape || contact.second == shape;
    }
  }

  /// Makes room for so many contacts in a step without allocating for them.
  void KeepRoomFor(size_t contacts) {
    for (auto* list : {&_now, &_before}) list->reserve(contacts);
    _changes.reserve(contacts);
    for (auto* index : {&_nowIndex, &_beforeIndex}) index->reserve(IndexSize(contacts));
  }

  void FinishStep() {
    // The last step's index serves again unless contacts that were forgotten leave gaps in its list.
    if (std::erase_if(_before, [](const Contact& contact) { return contact.forgotten; }) > 0) _beforeIndexed = false;
    // Nearly all contacts go on from one step to the next, so what ended and what began are found through an index of
    // each step's, and only they are sorted.
    _changes.clear();
    Index(_now, _nowIndex);
    for (uint32_t i = 0; i < _before.size(); ++i) {
      if (!Lists(_now, _nowIndex, _before[i])) _changes.push_back(i);
    }
    const size_t ended = _changes.size();
    if (!_beforeIndexed) Index(_before, _beforeIndex);
    for (uint32_t i = 0; i < _now.size(); ++i) {
      if (!Lists(_before, _beforeIndex, _now[i])) _changes.push_back(i);
    }
    const std::span<uint32_t> exits = std::span(_changes).first(ended), entries = std::span(_changes).subspan(ended);
    std::ranges::sort(exits, {}, [&](uint32_t i) { return _before[i].order; });
    std::ranges::sort(entries, {}, [&](uint32_t i) { return _now[i].order; });
    // Hooks may forget contacts meanwhile, which only marks them.
    for (const uint32_t i : exits) Report(_before[i], _before[i].exit);
    for (const uint32_t i : entries) Report(_now[i], _now[i].enter);
    _before.swap(_now);
    _beforeIndex.swap(_nowIndex);
    _beforeIndexed = true;
    _now.clear();
  }

 private:
  struct Contact {
    uint64_t order;
    Ref<Shape> first;
    Ref<Shape> second;
    Hook enter;
    Hook exit;
    bool forgotten = false;
  };

  static size_t IndexSize(size_t contacts) { return std::bit_ceil(2 * contacts + 1); }

  /// An open table from the orders of the contacts to their places in the list, each one more than it; a step touches
  /// each pair once.
  static void Index(const std::vector<Contact>& contacts, std::vector<uint32_t>& index) {
    index.assign(IndexSize(contacts.size()), 0);
    for (uint32_t i = 0; i < contacts.size(); ++i) {
      size_t slot = Slot(contacts[i].order, index);
      while (index[slot] != 0) slot = (slot + 1) & (index.size() - 1);
      index[slot] = i + 1;
    }
  }

  /// Whether the list, through its index, holds the contact.
  static bool Lists(const std::vector<Contact>& contacts, const std::vector<uint32_t>& index, const Contact& contact) {
    for (size_t slot = Slot(contact.order, index); index[slot] != 0; slot = (slot + 1) & (index.size() - 1)) {
      const Contact& listed = contacts[index[slot] - 1];
      if (listed.order == contact.order) return listed.enter == contact.enter;
    }
    return false;
  }

  static size_t Slot(uint64_t order, const std::vector<uint32_t>& index) {
    return (order * 0x9E3779B97F4A7C15ull >> 32) & (index.size() - 1);
  }

  static void Report(const Contact& contact, Hook hook) {
    if (contact.forgotten) return;
    Tell(contact.first, hook, contact.second);
    Tell(contact.second, hook, contact.first);
  }

  static void Tell(Ref<Shape> shape, Hook hook, Ref<Shape> other) {
    if (!shape) return;
    // A shape keeps its object, which lives while the shape does.
    const SceneObject* object = shape->Object().Get();
    for (int i = 0; shape && other && i < object->ComponentCount(); ++i) {
      Component* component = object->ComponentAt(i).Get();
      if (!component || !MayListen(*component)) continue;
      auto* listener = dynamic_cast<ContactListener*>(component);
      if (listener) Guarded("a contact", [&] { (listener->*hook)(other); });
    }
  }

  /// Whether components of this one's class hear of contacts. A cast costs more than the rest of a report, and most of
  /// a figure's components are of a few classes that never listen, so the answer is kept for each class.
  static bool MayListen(const Component& component) {
    struct Known {
      const std::type_info* type = nullptr;
      bool listens = false;
    };
    static std::array<Known, 256> known;
    const std::type_info* type = &typeid(component);
    const size_t start = (reinterpret_cast<uintptr_t>(type) >> 3) % known.size();
    for (size_t probe = 0; probe < known.size(); ++probe) {
      Known& slot = known[(start + probe) % known.size()];
      if (slot.type == type) return slot.listens;
      if (slot.type) continue;
      slot = {type, dynamic_cast<const ContactListener*>(&component) != nullptr};
      return slot.listens;
    }
    return true;
  }

  std::vector<Contact> _before;
  std::vector<Contact> _now;
  /// The indexes of this step's list and of the last one's, which is the one kept from the last step while true.
  std::vector<uint32_t> _nowIndex;
  std::vector<uint32_t> _beforeIndex;
  bool _beforeIndexed = false;
  /// The contacts that ended, by their places in `_before`, and then those that began, by theirs in `_now`.
  std::vector<uint32_t> _changes;
};
