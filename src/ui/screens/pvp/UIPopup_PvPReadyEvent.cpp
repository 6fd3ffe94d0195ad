#include "ui/screens/pvp/UIPopup_PvPReadyEvent.h"

#include "battle/world/control/GameController.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/tween/TweenBase.h"
#include "ui/lobby/loading/UIPopup_LoadingScreen.h"
#include "ui/widgets/Drawing.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_PvPReadyEvent)

namespace {

constexpr float kSecondsPerBanner = 1;

}  // namespace

void UIPopup_PvPReadyEvent::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _events, _endTweenRoot, _endTween);
}

void UIPopup_PvPReadyEvent::OnOpen() {
  Base::OnOpen();
  _endTween->Stop(true);
  StartRoutine(PlaySequence());
}

void UIPopup_PvPReadyEvent::HideEvents() {
  for (const Ref<SceneObject> banner : _events) SafeActive(banner, false);
}

Routine UIPopup_PvPReadyEvent::PlaySequence() {
  // Real time: a paused or slowed battle does not hold the count-in.
  GameController::Sets().SetAIEnabled(false);
  HideEvents();
  // The count-in is opened while the battle loads; it starts once the player can see it.
  while (QvUIManager::IsOpened<UIPopup_LoadingScreen>()) co_await NextFrame();
  for (const Ref<SceneObject> banner : _events) {
    SafeActive(banner, true);
    co_await RealSeconds(kSecondsPerBanner);
    if (banner != _endTweenRoot) SafeActive(banner, false);
  }
  _endTween->Play();
  co_await RealSeconds(_endTween->During());

  GameController::Sets().SetAIEnabled(true);
  _endTween->Stop(true);
  HideEvents();
  ClosePopup();
}
