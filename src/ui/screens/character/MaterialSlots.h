#pragma once

#include <string_view>

#include "framework/core/util/LocalObjectPool.h"
#include "game/definitions/growth/UpgradeMaterial.h"

class UIList_EntitySlot;

namespace MaterialSlots {

/// One slot for each material of a step: the item that it resolves to for the character, how many the player holds
/// and how many the step needs. A tap shows the item.
void Show(Qv::LocalObjectPool<UIList_EntitySlot>& pool, const IGameTableData_UpgradeMaterial::List& materials,
          std::string_view szCharTid);

/// How many of the item the player holds, 0 when none.
int64_t Owned(std::string_view szItemTid);

}  // namespace MaterialSlots
