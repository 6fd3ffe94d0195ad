#pragma once

#include "player/records/ActorRecords.h"

/// How every gene screen reads a character's slots.
namespace Genes {

/// Null for a slot that the character has no record of.
inline Ptr<ServerData_DNA> SlotOf(const ServerData_Actor& character, int slot) {
  return slot >= 0 && slot < std::ssize(character.dnaState) ? character.dnaState[slot] : nullptr;
}

/// A slot holds a gene when its record exists and names one.
inline bool Holds(const Ptr<ServerData_DNA>& slot) { return slot && !slot->tId.empty(); }

inline bool Holds(const ServerData_Actor& character, int slot) { return Holds(SlotOf(character, slot)); }

}  // namespace Genes
