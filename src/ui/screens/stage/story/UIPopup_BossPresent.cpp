/*
 * Fills the banner from the boss's table row and an optional presentation record, starts its two
 * sounds, and books the completion callback for the moment the longest tween is over.
 */
#include "ui/screens/stage/story/UIPopup_BossPresent.h"

#include "battle/actors/GameActor_ENPC.h"
#include "engine/ui/UI.h"
#include "framework/core/util/SafeInvoke.h"
#include "framework/presentation/tween/TweenBase.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_BossPresent)

void UIPopup_BossPresent::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _talkBalloon, _bossName, _bossNickname, _illust, _tweenBases);
}

void UIPopup_BossPresent::Init(Ptr<ActorTableData> pBoss, Ptr<BossENPCPresentInfo> pInfo, Callback<> pOnComplete) {
  // A null pInfo falls back to a default record, while pBoss has to be valid because it is read
  // unchecked.
  const BossENPCPresentInfo info = pInfo ? *pInfo : BossENPCPresentInfo();
  _illust->SetSprite(SpriteOf(pBoss->illustData));
  ShowText(_talkBalloon, Localised(info.talkTid), !info.talkTid.empty());
  _bossName->SetText(Localised(pBoss->nameLocale));
  _bossNickname->SetText(Localised(pBoss->nickNameLocale));
  GameTable_SFX::PlaySound(info.soundSFX1);
  GameTable_SFX::PlaySound(info.soundSFX2);

  // The longest tween counts, not the sum: 0.4, 1.5 and 1 seconds give a wait of 1.5.
  float seconds = 0;
  for (const Ref<Qv::TweenBase>& tween : _tweenBases) seconds = std::max(seconds, tween->GetTotalTweenTime());
  Qv::Utils::SafeInvokeDelayRealtime(seconds, std::move(pOnComplete));
}
