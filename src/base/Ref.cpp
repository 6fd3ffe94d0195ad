#include "base/Ref.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The table never moves, so reading a slot needs no lock, and pages that were never used cost no memory.
constexpr uint32_t kSlotCount = 1u << 22;

constinit std::mutex slotMutex;
constinit uint32_t slotsUsed = 1;  // Slot 0 stands for "empty".
constinit uint32_t firstFreeSlot = 0;

}  // namespace

Handle::Slot Handle::slots[kSlotCount];

Tracked::Tracked() {
  const std::scoped_lock lock(slotMutex);
  if (firstFreeSlot != 0) {
    _handle.index = firstFreeSlot;
    firstFreeSlot = Handle::slots[firstFreeSlot].nextFree;
  } else {
    if (slotsUsed == kSlotCount) throw std::length_error("too many tracked objects");
    _handle.index = slotsUsed++;
  }
  Handle::Slot& slot = Handle::slots[_handle.index];
  slot.object = this;
  slot.alive = true;
  _handle.generation = slot.generation;
}

Tracked::~Tracked() {
  const std::scoped_lock lock(slotMutex);
  Handle::slots[_handle.index] = {.generation = _handle.generation + 1, .nextFree = firstFreeSlot};
  firstFreeSlot = _handle.index;
}

void Tracked::MarkDestroyed() { Handle::slots[_handle.index].alive = false; }

void ThrowNullAccess(const char* what) {
  // The caller's signature ends in "[T = Name]".
  std::string_view type = what;
  if (const size_t start = type.rfind("= "); start != std::string_view::npos) {
    type = type.substr(start + 2, type.size() - start - 3);
  }
  throw std::logic_error("access to a missing " + std::string(type));
}
