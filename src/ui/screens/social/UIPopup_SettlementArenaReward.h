#pragma once

#include "ui/screens/store/UIPopup_RandomBoxResult.h"

/// Tells the rank for which the arena has paid, over the rewards of that rank. The rewards shown are a roll of the
/// rank's box; the ones paid come by mail.
class UIPopup_SettlementArenaReward : public UIPopup_RandomBoxResult {
  COMPONENT(UIPopup_SettlementArenaReward, UIPopup_RandomBoxResult)

  void Init(int nRank);

  void Describe(Fields& f) override;

 private:
  Ref<Text> _rankDest;
};
