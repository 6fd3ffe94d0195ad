/*
 * Init calls pOnComplete itself, so the opener is answered before Init returns.
 */
#include "ui/screens/stage/UIPopup_BossPresent.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_BossPresent)

void UIPopup_BossPresent::Init(Ptr<ActorTableData> pBoss, Ptr<BossENPCPresentInfo> pInfo, Callback<> pOnComplete) {
  NOT_YET_BUILT();
  pOnComplete();
}
