#pragma once

#include "base/Event.h"
#include "framework/presentation/popup/UIPopup.h"

class ActorTableData;
class Image;
class Text;
struct BossENPCPresentInfo;
namespace Qv {
class TweenBase;
}

/// The banner with which a boss makes its entrance.
class UIPopup_BossPresent : public Qv::UIPopup {
  COMPONENT(UIPopup_BossPresent, Qv::UIPopup)

  static inline Event<> onBossPresentPopup, onBossPresentEnd;

  /// Calls back when its animations are over. Whoever opened the banner closes it.
  void Init(Ptr<ActorTableData> pBoss, Ptr<BossENPCPresentInfo> pInfo, Callback<> pOnComplete);

  void Describe(Fields& f) override;

 protected:
  void OnOpen() override { onBossPresentPopup(); }
  void OnClose() override { onBossPresentEnd(); }

 private:
  Ref<Text> _talkBalloon, _bossName, _bossNickname;
  Ref<Image> _illust;
  std::vector<Ref<Qv::TweenBase>> _tweenBases;
};
