#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/shell/LoadFragments.h"

namespace Qv {

class GEnv;

/// Runs start-up's fragments one after another, each with an equal share of one progress value.
class QvInitializer_Async : public Component {
  COMPONENT(QvInitializer_Async, Component)

  static Ref<GEnv> Settings() { return _gEnv; }

  /// Fragments may be added until the last one has completed.
  void RegistLoadFragments(Ptr<ILoadFrag> pFrag) { _loadFrags.push_back(std::move(pFrag)); }
  void InitializeStart();

  /// Without `_autoSceneChange`: the next scene is ready, and calling `onSceneChangeCaller` will enter it.
  static inline Event<> onSceneLoadComplete;
  static inline Callback<> onSceneChangeCaller;

  void Describe(Fields& f) override;
  /// Adds the framework's fragments after those registered so far.
  void OnWake() override;

 protected:
  virtual void OnAwake() {}
  virtual void OnChangeLoadProgress(float fProc) {}
  virtual void OnLoadComplete() {}

 private:
  Routine RunFragments();

  static inline Ref<GEnv> _gEnv;

  Ref<GEnv> initGEnv;
  std::string _nextScene;
  bool _autoStart = true;
  bool _autoSceneChange = true;

  std::vector<Ptr<ILoadFrag>> _loadFrags;
  bool _initializeStarted = false;
  size_t _fragmentsCompleted = 0;
  float _progress = 0;
};

/// Starts the framework at once, for a scene without fragments.
class QvInitializer : public Component {
  COMPONENT(QvInitializer, Component)

  void Describe(Fields& f) override;
  void OnWake() override;
  /// The next one starts the framework that comes after the one that has ended.
  static void OnShellEnded() { _initialized = false; }

 private:
  static inline bool _initialized = false;

  Ref<GEnv> _gEnv;
};

}  // namespace Qv
