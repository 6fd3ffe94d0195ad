/*
 * Implements the stretches of start-up as coroutines that report progress and call `onComplete`
 * last. The simple fragment does its work itself, one registered step a frame. The other two start
 * work in `QvFramework` and then look once a frame at `_complete`, which a callback sets.
 */
#include "framework/core/shell/LoadFragments.h"

#include "framework/core/config/GEnv.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/shell/QvInitializer.h"
#include "framework/presentation/popup/QvGlobalUI.h"

namespace Qv {

Routine ILoadFrag_Simple::Load_Internal(Callback<float> onProc, Callback<> onComplete) {
  for (size_t i = 0; i < _progressList.size(); ++i) {
    _progressList[i]();
    // Four steps report 0, 0.25, 0.5 and 0.75. The value never reaches 1, so only `onComplete`
    // marks the end; an empty list gets there at once.
    onProc(static_cast<float>(i) / static_cast<float>(_progressList.size()));
    co_await EndOfFrame();
  }
  onComplete();
}

Routine LoadFrag_QvFramework::Load_Internal(Callback<float> onProc, Callback<> onComplete) {
  QvFramework::Instance()->Initialize(true, QvInitializer_Async::Settings(), onProc,
                                      {this, [this] { _complete = true; }});
  QvGlobalUI::Instance()->MaskFade(true, GEnv::GLOBALUI_DEFAULT_FADEINTIME, true);
  while (!_complete) co_await EndOfFrame();
  onComplete();
}

static void HoldSceneForCaller(Callback<> release) {
  QvInitializer_Async::onSceneLoadComplete();
  QvInitializer_Async::onSceneChangeCaller = [release] {
    release();
    // Clears the hook last, since that can destroy this very lambda and the `release` it holds.
    QvInitializer_Async::onSceneChangeCaller = nullptr;
  };
}

Routine LoadFrag_SceneChange::Load_Internal(Callback<float> onProc, Callback<> onComplete) {
  const Callback<float> onProgress{this, [this, onProc](float progress) {
                                     onProc(progress);
                                     // Once set, the flag stays set, even if a lower progress
                                     // follows.
                                     _complete |= progress >= 1;
                                   }};
  // With automatic change the hook is empty, and nothing holds the scene back.
  const auto onLoaded = _autoSceneChange ? Callback<Callback<>>() : HoldSceneForCaller;
  QvFramework::Instance()->SceneChangeAsync(_nextSceneName, onProgress, nullptr, onLoaded,
                                            GEnv::GLOBALUI_DEFAULT_FADEINTIME);
  while (!_complete) co_await EndOfFrame();
  onComplete();
}

}  // namespace Qv
