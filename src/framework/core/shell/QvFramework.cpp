/*
 * Runs the shell from creation to teardown. `Initialize` records the settings and starts a routine
 * that creates the components and sets them up in list order. Until that routine ends, frames and
 * fixed steps tick nothing; afterwards each frame updates components, singletons, auto-updaters,
 * queued calls and stopwatches, in that order. `OnDestroy` takes it all down and resets the shared
 * state, so that another shell can start.
 */
#include "framework/core/shell/QvFramework.h"

#include "engine/assets/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/core/audio/QvSoundManager.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/input/QvInputManager.h"
#include "framework/core/shell/QvInitializer.h"
#include "framework/core/shell/Singleton.h"
#include "framework/core/time/IQvAutoUpdater.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/MathUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/SafeInvoke.h"
#include "framework/presentation/popup/QvUIManager.h"

namespace Qv {

DEFINE_COMPONENT(QvFramework)

static constexpr float kCentimetresPerInch = 2.54f;

void QvFramework::Describe(Fields& f) { FIELDS(f, _defaultCanvas); }

Ref<QvFramework> QvFramework::Instance() {
  // The result is not needed, because `OnWake` of the new object sets `_instance`. That must have
  // happened by the time this call returns.
  if (!_instance) Utils::Instantiate(GEnv::PrefabAddress(GEnv::Prefab_QvFramework), false);
  return _instance;
}

Ref<Camera> QvFramework::LastCamera() {
  if (!_lastCamera) _lastCamera = Camera::Main();
  return _lastCamera;
}

void QvFramework::OnWake() {
  _instance = this;
  ShellState::exists = true;
  Scene::KeepAcrossScenes(Object());
}

void QvFramework::OnStart() {
  // The settings arrive through `Initialize`, so they affect the screen only if it was called
  // before this.
  if (!_registGEnv) return;
  const GEnv& settings = *_registGEnv;
  Screen::SetKeepAwake(settings._mobileIsNeverSleep);
  const bool mobile = QvAfxPref::IsMobilePlatform();
  if ((mobile ? settings._resolutionFix_Mobile : settings._resolutionFix_PC) != eScreenResolution::Fixed) return;
  const Vector2 size = mobile ? settings._resolutionMobile : settings._resolutionPC;
  Screen::SetResolution(Math::ToInt(size.x), Math::ToInt(size.y));
}

void QvFramework::Initialize(bool bAsync, Ref<GEnv> pProjDfn, Callback<float> pProcCallback, Callback<> pEndCallback) {
  // The flag is set on entry, not on completion. A second call therefore runs its end callback at
  // once, even while the first is still setting up, and its other arguments are ignored.
  if (std::exchange(_initialized, true)) {
    Utils::SafeInvoke(pEndCallback);
    return;
  }
  // Whichever thread calls first is recorded as the main thread.
  ShellState::mainThread = std::this_thread::get_id();
  _registGEnv = pProjDfn;
  if (pProjDfn) {
    QvDebug::logFileSettings = {SaveFolder::Path(), "Nightwarden", pProjDfn->_printLogFileVerbosity};
  } else {
    QvDebug::PrintLog(eMessageType::Error, "[QvAfx] UserDefine has not registed!");
  }
  StartRoutine(InitializeComponents(bAsync, std::move(pProcCallback), std::move(pEndCallback)));
}

Routine QvFramework::InitializeComponents(bool async, Callback<float> onProgress, Callback<> onEnd) {
  MathUtils::Init();
  QvSoundManager::Init();
  _registedComponentList.push_back(New<QvInputManager>());
  _registedComponentList.push_back(New<QvUIManager>());
  onProgress(0);
  // This wait also happens when `async` is false, so the components are never ready when
  // `Initialize` returns.
  co_await EndOfFrame();

  const size_t count = _registedComponentList.size();
  for (size_t i = 0; i < count; ++i) {
    _registedComponentList[i]->Initialize();
    if (!async) continue;
    // Two components report 0 and then 0.5. The end is told by `onEnd`, not by a progress of 1.
    onProgress(static_cast<float>(i) / static_cast<float>(count));
    co_await EndOfFrame();
  }
  // Lets `OnFrame` and `OnFixedStep` through, and is set before `onEnd` so that its listener finds
  // the shell ready.
  _initializedComplete = true;
  onEnd();
}

void QvFramework::OnFrame() {
  if (++_afxCycleFrame == std::numeric_limits<uint64_t>::max()) {
    QvDebug::PrintLog(eMessageType::None, "[QvAfx] Cycle frame index reset to 0");
    _afxCycleFrame = 0;
  }
  if (!_initializedComplete) return;
  // Happens once, on the first frame after set-up and before any component has ticked.
  if (!std::exchange(_firstUpdateInitialized, true)) {
    onFirstUpdateInitialize();
    QvAfxPref::RefreshQualityLevel();
  }

  // Read once, so that everything updated in this frame gets the same step.
  const float delta = TimeUtils::GameTime();
  for (size_t i = 0; i < _registedComponentList.size(); ++i) _registedComponentList[i]->Tick(delta);
  SingletonContainer::Update(delta);
  IQvAutoUpdater::UpdateAll(delta);
  Utils::InvokeAll();
  StopWatch::UpdateAllStopWatch();
  TimeUtils::Update();
}

void QvFramework::OnFixedStep() {
  if (!_initializedComplete) return;
  const float delta = TimeUtils::GameTime();
  for (size_t i = 0; i < _registedComponentList.size(); ++i) _registedComponentList[i]->FixedTick(delta);
  // Turns centimetres into pixels: 0.5 cm at 254 dpi is 0.5 * 254 / 2.54 = 50 pixels. Working it
  // out at each fixed step follows a change of screen or setting.
  if (_registGEnv)
    PointerEvents::dragThreshold = _registGEnv->_ui_dragThresholdDist * Screen::Dpi() / kCentimetresPerInch;
  SingletonContainer::FixedUpdate(delta);
}

void QvFramework::OnPause(bool paused) {
  SingletonContainer::OnApplicationPause(paused);
  // Saves on resuming as well as on pausing, since `paused` is not tested.
  QvAfxPref::SaveAfxPref();
  QvDebug::OnApplicationPause(paused);
}

void QvFramework::GameShutdown() {
  // Set before the request, so that code running during the shutdown already sees the game as
  // closed.
  SetGameClosed(true);
  FrameLoop::RequestQuit();
}

void QvFramework::OnQuit() {
  QvDebug::Release();
  QvAfxPref::SaveAfxPref();
  // Covers a quit that did not come through `GameShutdown`.
  SetGameClosed(true);
}

void QvFramework::OnDestroy() {
  // Each component is told and let go before the next one. The singletons are released only after
  // the loop, so a component's `OnDestroy` runs before that release.
  for (Ptr<QvComponent>& component : _registedComponentList) {
    component->OnDestroy();
    component = nullptr;
  }
  _registedComponentList.clear();
  SingletonContainer::Release();
  // A pause that a lesson or a popup left would otherwise stop the clock of the next shell, which is also started
  // afresh.
  TimeUtils::ResetTimeScales();
  QvInitializer::OnShellEnded();
  // Cleared after the teardown above, because `Instance` builds a new shell when it finds this
  // empty.
  _instance = nullptr;
  ShellState::exists = false;
}

}  // namespace Qv
