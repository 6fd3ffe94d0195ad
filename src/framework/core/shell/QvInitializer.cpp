/*
 * Starts the framework from a scene, either in steps or at once. The stepwise component queues
 * load fragments and runs them in order from one routine, which polls each frame for the current
 * fragment's completion and passes on the combined progress. The direct one initialises the
 * framework as it wakes.
 */
#include "framework/core/shell/QvInitializer.h"

#include "framework/core/config/GEnv.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/presentation/popup/QvGlobalUI.h"

namespace Qv {

DEFINE_COMPONENT(QvInitializer_Async)
DEFINE_COMPONENT(QvInitializer)

void QvInitializer_Async::Describe(Fields& f) { FIELDS(f, initGEnv, _nextScene, _autoStart, _autoSceneChange); }

void QvInitializer_Async::OnWake() {
  _gEnv = initGEnv;
  RegistLoadFragments(New<LoadFrag_QvFramework>());
  // Fragments that a subclass adds here run after the framework's and before the scene change.
  OnAwake();
  if (!_nextScene.empty()) RegistLoadFragments(New<LoadFrag_SceneChange>(_nextScene, _autoSceneChange));
  if (_autoStart) InitializeStart();
}

void QvInitializer_Async::InitializeStart() {
  if (!std::exchange(_initializeStarted, true)) StartRoutine(RunFragments());
}

Routine QvInitializer_Async::RunFragments() {
  OnChangeLoadProgress(0);
  co_await EndOfFrame();

  // The size is read anew each time, so a fragment may add others behind it.
  for (size_t i = 0; i < _loadFrags.size(); ++i) {
    const auto onProgress = [this, i](float progress) {
      const float share = 1 / static_cast<float>(_loadFrags.size());
      // With four fragments, the third at half its work gives 0.25 * 2 + 0.25 * 0.5 = 0.625.
      _progress = share * static_cast<float>(i) + share * progress;
    };
    // The maximum keeps a late or repeated completion of an earlier fragment from lowering the
    // count.
    const auto onComplete = [this, i] { _fragmentsCompleted = std::max(_fragmentsCompleted, i + 1); };
    _loadFrags[i]->OnRegistProgressess();
    StartRoutine(_loadFrags[i]->Load_Internal({this, onProgress}, {this, onComplete}));
    while (_fragmentsCompleted <= i) {
      OnChangeLoadProgress(_progress);
      co_await EndOfFrame();
    }
  }
  OnChangeLoadProgress(1);
  OnLoadComplete();
}

void QvInitializer::Describe(Fields& f) { FIELDS(f, _gEnv); }

void QvInitializer::OnWake() {
  if (!std::exchange(_initialized, true)) {
    QvFramework::Instance()->Initialize(false, _gEnv, nullptr, nullptr);
    QvGlobalUI::Instance()->MaskFade(true, GEnv::GLOBALUI_DEFAULT_FADEINTIME, true);
  }
  Object()->SetActive(false);
}

}  // namespace Qv
