/*
 * Changes scenes in two ways, each as a routine of which one runs at a time. The direct way fades
 * out, loads and fades in; the background way loads first, holds the finished scene back until it
 * may enter, and then fades in. Both take a snapshot of the object pools at the start, clear the
 * pools against it at the end, and raise a flag in the preferences while the change is pending.
 */
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "framework/core/GameHooks.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/shell/SceneHelpers.h"
#include "framework/core/util/ObjectPool.h"
#include "framework/presentation/popup/QvGlobalUI.h"

namespace Qv {
namespace {

// Added to the wait so that the fade is over before the load: a fade of 0.5 seconds waits 0.6.
constexpr float kFadeOutMargin = 0.1f;
constexpr float kLoadedProgress = 0.9f;
constexpr float kBattleFadeOutTime = 1;
constexpr std::string_view kBattleScene = "D_InGame";

}  // namespace

void QvFramework::SceneChange(std::string szSceneName, float fFadeOutTime, float fFadeInTime) {
  BeginSceneChange(ChangeScene(std::move(szSceneName), fFadeOutTime, fFadeInTime));
}

void QvFramework::SceneChangeAsync(std::string szSceneName, Callback<float> onChangeProgress, Callback<> pOnSceneChange,
                                   Callback<Callback<>> pOnLoadCompleteAndChange, float fFadeInTime) {
  BeginSceneChange(ChangeSceneInBackground(std::move(szSceneName), std::move(onChangeProgress),
                                           std::move(pOnSceneChange), std::move(pOnLoadCompleteAndChange),
                                           fFadeInTime));
}

// The first scene's name must be recorded here, while that scene is still the active one. Stopping
// the old routine before starting the new one keeps two changes from interleaving.
void QvFramework::BeginSceneChange(Routine change) {
  QvStartSceneHelper::RecordFirstSceneName();
  _proc_SceneChange.Stop();
  _proc_SceneChange = StartRoutine(std::move(change));
}

Routine QvFramework::ChangeScene(std::string name, float fadeOutTime, float fadeInTime) {
  ObjectPool::TakeSnapshot();
  GameHooks::Get().StopMusic();
  QvAfxPref::SetWaitingForSceneChange(true);
  QvGlobalUI::Instance()->MaskFade(false, fadeOutTime, true);
  co_await RealSeconds(fadeOutTime + kFadeOutMargin);

  // Listeners run before the load here, whereas the background change calls them once the new
  // scene is in.
  onSceneChange();
  QvAfxPref::SetWaitingForSceneChange(false);
  Scene::Load(name);
  QvGlobalUI::Instance()->MaskFade(true, fadeInTime, true);
  co_await NextFrame();
  ObjectPool::ClearObjectPoolsUsingSnapshot(name);
}

Routine QvFramework::ChangeSceneInBackground(std::string name, Callback<float> onProgress, Callback<> onChanged,
                                             Callback<Callback<>> onLoaded, float fadeInTime) {
  ObjectPool::TakeSnapshot();
  QvAfxPref::SetWaitingForSceneChange(true);

  const Ptr<SceneLoad> load = Scene::LoadInBackground(name);
  // Holds the loaded scene back, so the loop below leaves at `kLoadedProgress` instead of waiting
  // for `IsDone`, and then reports 1.
  load->SetAllowActivation(false);
  while (!load->IsDone()) {
    onProgress(load->Progress());
    if (load->Progress() >= kLoadedProgress) break;
    co_await EndOfFrame();
  }
  onProgress(1);

  if (onLoaded) {
    // Shared, since the caller may answer after this routine has been replaced.
    const Ptr<bool> released = New<bool>(false);
    onLoaded([released] { *released = true; });
    while (!*released) co_await EndOfFrame();
  }
  // A partial match: every scene whose name contains `kBattleScene` gets a fade-out before it
  // enters. Others enter without one.
  if (Strings::Contains(name, kBattleScene)) {
    QvGlobalUI::Instance()->MaskFade(false, kBattleFadeOutTime, false);
    co_await RealSeconds(kBattleFadeOutTime);
  }
  load->SetAllowActivation(true);
  while (!load->IsDone()) co_await EndOfFrame();

  onChanged();
  onSceneChange();
  // The flag falls one frame end after the listeners ran, and the fade-in starts another one
  // later.
  co_await EndOfFrame();
  QvAfxPref::SetWaitingForSceneChange(false);
  co_await EndOfFrame();
  QvGlobalUI::Instance()->MaskFade(true, fadeInTime, true);
  ObjectPool::ClearObjectPoolsUsingSnapshot(name);
}

}  // namespace Qv
