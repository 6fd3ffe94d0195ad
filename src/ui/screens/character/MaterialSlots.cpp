/*
 * Fills item slots with the materials of an upgrade step, each with the count held and the count
 * needed. The pool version drops materials that give no item and sizes the pool to the rest; the
 * fixed version pairs slot and material by index and hides the slots left over. Both read the held
 * count from the player's records at the moment of the call, so a later change shows after another
 * call.
 */
#include "ui/screens/character/MaterialSlots.h"

#include "battle/world/GameManager.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/content/items/GameItemData.h"
#include "game/definitions/actors/ActorTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ItemRecords.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

namespace MaterialSlots {

int64_t Owned(std::string_view szItemTid) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Missing user data and a missing stack both end as 0.
  const Ptr<ServerData_Item> stack = me ? me->GetItemStateWithoutEquipments(std::string(szItemTid)) : nullptr;
  return stack ? stack->stackCount : 0;
}

void Show(Qv::LocalObjectPool<UIList_EntitySlot>& pool, const IGameTableData_UpgradeMaterial::List& materials,
          std::string_view szCharTid) {
  // Collected first so that the pool is sized once and without gaps: of three materials whose
  // second gives no item, two slots remain.
  std::vector<std::pair<Ptr<GameItemData>, int>> shown;
  for (const auto& material : materials) {
    const Ptr<GameItemData> item = material ? material->GetItem(szCharTid) : nullptr;
    if (item) shown.emplace_back(item, material->reqCount);
  }
  pool.ChangeObjectCount(static_cast<int>(shown.size()));
  for (int i = 0; i < std::ssize(shown); ++i) {
    const auto& [item, required] = shown[i];
    const Ref<UIList_EntitySlot> slot = pool.Item(i);
    slot->SetData(item, Owned(item->TId()), int64_t{required});
    slot->onClicked = [](Ref<UIList_EntitySlot> tapped) { GameManager::OnShowCommonInfo(tapped); };
  }
}

void Show(const std::vector<Ref<UIList_EntitySlot>>& slots, const IGameTableData_UpgradeMaterial::List& materials,
          const ActorTableData_PC* pDefinition) {
  for (size_t i = 0; i < slots.size(); ++i) {
    Qv::Utils::SafeActive(slots[i], i < materials.size());
    // The range test has to stand before `materials[i]` is read, as there may be more slots than
    // materials.
    if (i >= materials.size() || !materials[i]) continue;
    const auto item = pDefinition ? materials[i]->GetItem(*pDefinition) : nullptr;
    const auto stack = item ? UserDataManager::MyUserData()->GetMaterialItemState(item->TId()) : nullptr;
    slots[i]->SetData(item, stack ? stack->stackCount : 0, materials[i]->reqCount);
  }
}

}  // namespace MaterialSlots
