#include "ui/widgets/rewards/UIElement_SweepRewards.h"

#include "game/content/events/GameTable_Event.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"

namespace {

constexpr int kRowHeight = 200;

/// Gives each record a slot, and answers how many that makes.
template <class Slot, class List>
int Fill(Qv::LocalObjectPool<Slot>& pool, const List& records) {
  const int count = static_cast<int>(records.size());
  pool.ChangeObjectCount(count);
  for (int i = 0; i < count; ++i) pool.Item(i)->Init(records[i]);
  return count;
}

std::vector<Ptr<ServerData_Actor_Client>> AsOwned(const Records<ServerData_Actor>& records) {
  std::vector<Ptr<ServerData_Actor_Client>> characters;
  for (const auto& record : records) {
    characters.push_back(New<ServerData_Actor_Client>());
    characters.back()->RefreshAllData(&*UserDataManager::MyUserData(), record);
  }
  return characters;
}

}  // namespace

DEFINE_COMPONENT(UIElement_SweepRewards)

void UIElement_SweepRewards::Describe(Fields& f) {
  FIELDS(f, _round, _contentRoot, _contentInstance, _contentInstance_Actor, _contentInstance_Mat,
         _contentInstance_Equip, _contentInstance_Rune);
}

void UIElement_SweepRewards::OnWake() {
  _objectPool.Init(_contentInstance, _contentRoot);
  _objectPool_Actor.Init(_contentInstance_Actor, _contentRoot);
  _objectPool_Mat.Init(_contentInstance_Mat, _contentRoot);
  _objectPool_Equip.Init(_contentInstance_Equip, _contentRoot);
  _objectPool_Rune.Init(_contentInstance_Rune, _contentRoot);
}

void UIElement_SweepRewards::Set(int nRound, const ServerData_CoreData& pRewards) {
  _round->SetText(Drawing::Localised("GameContents_Sweep_Text_Count", nRound));
  // Each pool puts its slots last, so this is also the order in which they stand.
  ShowAmounts(pRewards);
  int slots = _objectPool.ActivatedCount();
  slots += Fill(_objectPool_Actor, AsOwned(pRewards.charData));
  slots += Fill(_objectPool_Mat, pRewards.itemData);
  slots += Fill(_objectPool_Equip, pRewards.itemDataEquip);
  slots += Fill(_objectPool_Rune, pRewards.itemDataRune);
  const int rows = (slots + GRID_CONSTRAINT_COUNT - 1) / GRID_CONSTRAINT_COUNT;
  GetComponent<RectTransform>()->SetHeight(static_cast<float>(rows * kRowHeight));
}

void UIElement_SweepRewards::ShowAmounts(const ServerData_CoreData& rewards) {
  _objectPool.ChangeObjectCount(0);
  const auto nextSlot = [this] {
    const int index = _objectPool.ActivatedCount();
    _objectPool.ChangeObjectCount(index + 1);
    return _objectPool.Item(index);
  };
  for (int type = 0; rewards.moneyData && type <= eMoneyType::RAIDPOINT; ++type) {
    const int64_t amount = rewards.moneyData->GetState(eMoneyType::e(type));
    if (amount > 0) nextSlot()->SetData(eMoneyType::e(type), amount);
  }
  if (!rewards.eventGoods) return;
  for (const auto& goods : rewards.eventGoods->goods) {
    nextSlot()->SetData(GameTable_Event::Instance()->GetTicketListData(goods->key), goods->value);
  }
}
