#pragma once

#include "ui/widgets/rewards/RewardSlotGrid.h"

/// What one repetition of a sweep gave, as tall as its rows of slots.
class UIElement_SweepRewards : public Component {
  COMPONENT(UIElement_SweepRewards, Component)

  static constexpr int GRID_CONSTRAINT_COUNT = 5;

  /// Repetitions count from 1.
  void Set(int nRound, const ServerData_CoreData& pRewards);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void ShowAmounts(const ServerData_CoreData& rewards);
  void ShowRound();

  Ref<Text> _round;
  int _roundNumber = 0;
  RewardSlotGrid _slots;
};
