#pragma once

#include <vector>

#include "base/DateTime.h"
#include "engine/scene/Component.h"

/// Hides the lobby behind full-screen popups, and asks the server for its clock around the daily reset.
class Scene_Lobby : public Component {
  COMPONENT(Scene_Lobby, Component)

  /// The hour of the server's clock at which the day turns, from 0 to 23. Both zones are in minutes.
  static int ResetHour(int tableHour, int serverZone, int tableZone);

  void Describe(Fields& f) override { FIELDS(f, _popupHideObject); }
  void OnWake() override;
  void OnFrame() override;

 private:
  static constexpr float INIT_CHECK_TERM = 3;

  void Check();
  bool IsClockRequestDue() const;

  std::vector<Ref<SceneObject>> _popupHideObject;
  float m_time = 0;
  int m_initTime = 0;
  DateTime m_lastCheckDateTime, m_nowTime;
  bool m_isNoitceOpen = false;
};
