#pragma once

#include "base/Event.h"
#include "framework/presentation/popup/UIPopup.h"

class ActorTableData;
struct BossENPCPresentInfo;

/// The banner with which a boss makes its entrance.
class UIPopup_BossPresent : public Qv::UIPopup {
  COMPONENT(UIPopup_BossPresent, Qv::UIPopup)

  static inline Event<> onBossPresentPopup;

  /// Whoever opened the banner closes it, once it has called back.
  void Init(Ptr<ActorTableData> pBoss, Ptr<BossENPCPresentInfo> pInfo, Callback<> pOnComplete);
};
