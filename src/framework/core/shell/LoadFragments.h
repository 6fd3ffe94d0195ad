#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Routine.h"

namespace Qv {

/// One stretch of start-up. Its routine reports progress from 0 to 1 as it likes, and must call `onComplete`.
class ILoadFrag : public Tracked {
 public:
  /// Just before the fragment starts.
  virtual void OnRegistProgressess() = 0;
  virtual Routine Load_Internal(Callback<float> onProc, Callback<> onComplete) = 0;
};

/// A fragment of steps, run one a frame. A subclass registers them in `OnRegistProgressess`.
class ILoadFrag_Simple : public ILoadFrag {
 public:
  void OnRegistProgressess() override {}
  Routine Load_Internal(Callback<float> onProc, Callback<> onComplete) final;
  void RegistProgress(Callback<> pAction) { _progressList.push_back(std::move(pAction)); }

 private:
  std::vector<Callback<>> _progressList;
};

/// A fragment with a routine of its own.
class ILoadFrag_Custom : public ILoadFrag {
 public:
  void OnRegistProgressess() final {}
};

/// Initialises the shell and fades the first picture in.
class LoadFrag_QvFramework : public ILoadFrag_Custom {
 public:
  Routine Load_Internal(Callback<float> onProc, Callback<> onComplete) override;

 private:
  bool _complete = false;
};

/// Loads the next scene. It completes when that is ready, which is before it is entered.
class LoadFrag_SceneChange : public ILoadFrag_Custom {
 public:
  explicit LoadFrag_SceneChange(std::string szNextSceneName, bool bAutoSceneChange = true)
      : _nextSceneName(std::move(szNextSceneName)), _autoSceneChange(bAutoSceneChange) {}

  Routine Load_Internal(Callback<float> onProc, Callback<> onComplete) override;

 private:
  std::string _nextSceneName;
  bool _autoSceneChange;
  bool _complete = false;
};

}  // namespace Qv
