#pragma once

#include <algorithm>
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

  void FinishStep() {
    std::erase_if(_before, [](const Contact& contact) { return contact.forgotten; });
    std::ranges::sort(_now, {}, &Contact::order);
    for (const Contact& contact : _before) {
      if (!Lists(_now, contact)) Report(contact, contact.exit);
    }
    for (const Contact& contact : _now) {
      if (!Lists(_before, contact)) Report(contact, contact.enter);
    }
    _before.swap(_now);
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

  static bool Lists(const std::vector<Contact>& contacts, const Contact& contact) {
    const auto found = std::ranges::lower_bound(contacts, contact.order, {}, &Contact::order);
    return found != contacts.end() && found->order == contact.order && found->enter == contact.enter;
  }

  static void Report(const Contact& contact, Hook hook) {
    if (contact.forgotten) return;
    Tell(contact.first, hook, contact.second);
    Tell(contact.second, hook, contact.first);
  }

  static void Tell(Ref<Shape> shape, Hook hook, Ref<Shape> other) {
    for (int i = 0; shape && other && i < shape->Object()->ComponentCount(); ++i) {
      auto* listener = dynamic_cast<ContactListener*>(shape->Object()->ComponentAt(i).Get());
      if (listener) Guarded("a contact", [&] { (listener->*hook)(other); });
    }
  }

  std::vector<Contact> _before;
  std::vector<Contact> _now;
};
