#include "ui/widgets/rewards/UIElement_SweepRewards.h"

#include "framework/core/locale/QvLocaleTable.h"
#include "game/content/events/GameTable_Event.h"
#include "ui/widgets/Drawing.h"

namespace {

constexpr int kRowHeight = 200;

}  // namespace

DEFINE_COMPONENT(UIElement_SweepRewards)

void UIElement_SweepRewards::Describe(Fields& f) {
  FIELDS(f, _round);
  _slots.Describe(f);
}

void UIElement_SweepRewards::OnWake() {
  _slots.Init();
  // The round's label is a text made here, which a change of language does not reach by itself.
  Qv::QvLocaleTable::onLanguageChanged.Add(this, &UIElement_SweepRewards::ShowRound);
}

void UIElement_SweepRewards::ShowRound() {
  _round->SetText(Drawing::Localised("GameContents_Sweep_Text_Count", _roundNumber));
}

void UIElement_SweepRewards::Set(int nRound, const ServerData_CoreData& pRewards) {
  _roundNumber = nRound;
  ShowRound();
  // Each pool puts its slots last, so this is also the order in which they stand. A sweep's slots are only looked at.
  _slots.Clear();
  ShowAmounts(pRewards);
  _slots.ShowActors(pRewards.charData, RewardSlotGrid::Tap::Nothing);
  _slots.ShowItems(pRewards.itemData, {});
  _slots.ShowEquipment(pRewards.itemDataEquip, RewardSlotGrid::Tap::Nothing);
  _slots.ShowRunes(pRewards.itemDataRune, RewardSlotGrid::Tap::Nothing);
  const int rows = (_slots.Count() + GRID_CONSTRAINT_COUNT - 1) / GRID_CONSTRAINT_COUNT;
  GetComponent<RectTransform>()->SetHeight(static_cast<float>(rows * kRowHeight));
}

void UIElement_SweepRewards::ShowAmounts(const ServerData_CoreData& rewards) {
  for (int type = 0; rewards.moneyData && type <= eMoneyType::RAIDPOINT; ++type) {
    const int64_t amount = rewards.moneyData->GetState(eMoneyType::e(type));
    if (amount > 0) _slots.Add(false)->SetData(eMoneyType::e(type), amount);
  }
  if (!rewards.eventGoods) return;
  for (const auto& goods : rewards.eventGoods->goods) {
    _slots.Add(false)->SetData(GameTable_Event::Instance()->GetTicketListData(goods->key), goods->value);
  }
}
