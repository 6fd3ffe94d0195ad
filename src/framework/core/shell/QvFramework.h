#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/shell/QvComponent.h"
#include "framework/core/shell/ShellState.h"

class Camera;
class Canvas;

namespace Qv {

class GEnv;
class QvEntity;
class QvNetworkEntity;

/// The application shell: it outlives every scene, drives the framework's work in each frame, and changes scenes.
class QvFramework : public Component {
  COMPONENT(QvFramework, Component)

  /// Made on first use; empty once the game has closed.
  static Ref<QvFramework> Instance();
  static Ref<QvFramework> Instanced() { return _instance; }

  static bool GameClosed() { return ShellState::gameClosed; }
  static void SetGameClosed(bool closed) { ShellState::gameClosed = closed; }
  /// Counts every frame, also those before initialisation has completed.
  static uint64_t AfxCycleFrame() { return _afxCycleFrame; }
  static std::thread::id MainThreadID() { return ShellState::mainThread; }
  static bool IsMainThead() { return ShellState::IsMainThread(); }
  /// The main camera, remembered until it is destroyed.
  static Ref<Camera> LastCamera();

  static uint32_t LastEntityUniqueID() { return _lastEntityUniqueID; }
  static uint32_t CreateEntityUniqueID() { return _lastEntityUniqueID++; }
  static void ResetEntityUniqueIDPool(uint32_t nID) { _lastEntityUniqueID = nID; }
  static void AddInstantiatedQvEntities(Ref<QvEntity> pEntity);
  static void RemoveInstantiatedQvEntities(Ref<QvEntity> pEntity);
  static Ref<QvNetworkEntity> GetQvNetEntity(uint32_t nUniqueID);
  static void RemoveInstantiatedQvNetEntities(uint32_t nUniqueID);

  /// Starts the framework's components, with `bAsync` one a frame. A second call only reports completion.
  void Initialize(bool bAsync, Ref<GEnv> pProjDfn, Callback<float> pProcCallback, Callback<> pEndCallback);
  bool IsInitializeComplete() const { return _initializedComplete; }
  Ref<GEnv> RegistGEnv() const { return _registGEnv; }
  /// The template that every full-screen canvas is cloned from.
  Ref<Canvas> DefaultCanvas() const { return _defaultCanvas; }

  template <class T>
  Ref<T> GetRegistedComponent() const {
    for (const Ptr<QvComponent>& component : _registedComponentList) {
      if (auto* match = dynamic_cast<T*>(component.Get())) return match;
    }
    return nullptr;
  }

  void GameShutdown();

  /// Fades out, loads and fades in; the times are real seconds. It replaces a scene change that is under way.
  void SceneChange(std::string szSceneName, float fFadeOutTime, float fFadeInTime);
  /// Loads in the background. When `pOnLoadCompleteAndChange` is given, the new scene waits until the callback that it
  /// receives is called.
  void SceneChangeAsync(std::string szSceneName, Callback<float> onChangeProgress, Callback<> pOnSceneChange,
                        Callback<Callback<>> pOnLoadCompleteAndChange, float fFadeInTime);

  static inline Event<> onSceneChange;
  static inline Event<> onFirstUpdateInitialize;

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnDestroy() override;

 private:
  Routine InitializeComponents(bool async, Callback<float> onProgress, Callback<> onEnd);
  void BeginSceneChange(Routine change);
  Routine ChangeScene(std::string name, float fadeOutTime, float fadeInTime);
  Routine ChangeSceneInBackground(std::string name, Callback<float> onProgress, Callback<> onChanged,
                                  Callback<Callback<>> onLoaded, float fadeInTime);

  static inline Ref<QvFramework> _instance;
  static inline uint64_t _afxCycleFrame = 0;
  static inline Ref<Camera> _lastCamera;
  static inline uint32_t _lastEntityUniqueID = 0;
  static inline std::vector<Ref<QvEntity>> _qvEntities;
  static inline std::vector<Ref<QvNetworkEntity>> _qvNetEntities;

  Ref<Canvas> _defaultCanvas;
  Ref<GEnv> _registGEnv;
  std::vector<Ptr<QvComponent>> _registedComponentList;
  RoutineHandle _proc_SceneChange;
  bool _initialized = false;
  bool _initializedComplete = false;
  bool _firstUpdateInitialized = false;
};

}  // namespace Qv
