#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/platform/IQvPlatform.h"

namespace Qv {

/// Keeps its object active only on certain platforms; `None` stands for having no backend.
class QvPlatform_Object : public Component {
  COMPONENT(QvPlatform_Object, Component)

  void Describe(Fields& f) override { FIELDS(f, _requireType); }
  void OnWake() override;

 private:
  std::vector<ePlatformType> _requireType;
};

/// A button that signs in to the platform's game service, or out of it after asking.
class QvPlatform_AccountConnector : public Component {
  COMPONENT(QvPlatform_AccountConnector, Component)

  void OnClickButton();
  void UpdateState();

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  /// Shows the busy indicator, and answers the callback that ends the wait.
  Callback<bool> BeginWaiting();

  Ref<Button> _button;
  Color _color_Connected = Color::White();
  Color _color_Disconnected = Color::White();
  bool _connected = false;
};

/// A button that opens the leaderboard which all such buttons share.
class QvPlatform_LeaderBoardViewer : public Component {
  COMPONENT(QvPlatform_LeaderBoardViewer, Component)

  static const std::string& LeaderboardID() { return _leaderboardID; }
  static void SetLeaderboardID(std::string szID);
  void OnClickButton();

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  static inline std::string _leaderboardID;
  Ref<Button> _targetButton;
};

}  // namespace Qv
