#pragma once

#include "engine/ui/Forward.h"
#include "framework/core/shell/SingletonBehaviour.h"

class GameLevelGVar;

/// The sentence in which a level's script states the mission, with live values and the level's stop watch.
/// Calls within half a second of each other add up; a later one starts afresh.
class UIFeature_InGameMissionDest : public Qv::LocalBehaviour<UIFeature_InGameMissionDest> {
  COMPONENT(UIFeature_InGameMissionDest, Qv::LocalBehaviour<UIFeature_InGameMissionDest>)

  void SetInGameMissionDesc(std::string szLocalstring, Ptr<GameLevelGVar> pVarA, Ptr<GameLevelGVar> pVarB);
  void SetInGameMissionStopWatch();
  void ClearInGameMissionDesc();

  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  void OnAwake() override { ClearInGameMissionDesc(); }

 private:
  void BeginCall();
  void Release();
  void Refresh();
  /// Whole seconds, while it is to be shown.
  std::optional<int> StopWatchSeconds() const;

  Ref<Text> _dest;
  Ref<Image> m_mark;

  std::string _localstring;
  Ptr<GameLevelGVar> _levelGVarA, _levelGVarB;
  bool _showStopWatch = false;
  std::optional<int> _shownSeconds;
  int64_t _lastSetTime = 0;
};
