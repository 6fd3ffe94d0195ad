#pragma once

#include <string_view>
#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "game/definitions/growth/UpgradeMaterial.h"

class ActorTableData_PC;
class UIList_EntitySlot;

namespace MaterialSlots {

/// One slot for each material of a step: the item that it resolves to for the character, how many the player holds
/// and how many the step needs. A tap shows the item.
void Show(Qv::LocalObjectPool<UIList_EntitySlot>& pool, const IGameTableData_UpgradeMaterial::List& materials,
          std::string_view szCharTid);

/// The fixed slots of a step's materials for the character of `pDefinition`: each slot shows its material, with how
/// many of it the player holds and how many the step needs; the slots past the last material are hidden. Without a
/// definition the slots are shown empty.
void Show(const std::vector<Ref<UIList_EntitySlot>>& slots, const IGameTableData_UpgradeMaterial::List& materials,
          const ActorTableData_PC* pDefinition);

/// How many of the item the player holds, 0 when none.
int64_t Owned(std::string_view szItemTid);

}  // namespace MaterialSlots
