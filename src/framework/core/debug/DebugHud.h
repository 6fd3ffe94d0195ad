#pragma once

#include <array>

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/debug/QvDebug.h"

class Texture;

namespace Qv {

class QvPacket;

/// Groups the meters and the log view, and switches them.
class QvDebugger : public Component {
  COMPONENT(QvDebugger, Component)

  void OnHUDRender(int value);
  void OnDebugLogView(int value);
  void OnHUDEnable(int value);

  void Describe(Fields& f) override;

 private:
  Ref<SceneObject> _debugger_Network;
  Ref<SceneObject> _debugger_DebugLogView;
};

/// The last few log lines, each shown for a while. It is switched off: no canvas registers itself for `Logs`.
class QvDebugLogCanvas : public Component {
  COMPONENT(QvDebugLogCanvas, Component)

  static void Logs(eMessageType eType, std::string szText);
  /// May be called from any thread.
  void PushLog(eMessageType eType, std::string szText);
  /// Drops a line and moves those below it up.
  void PopElement(int nStartIndex);
  void OnClickFold();

  void Describe(Fields& f) override;
  void OnWake() override { _logsLifeTime.resize(_logs.size()); }
  void OnFrame() override;

 private:
  void ShowLine(eMessageType type, std::string text);
  Color ColorOf(eMessageType type) const;

  static inline Ref<QvDebugLogCanvas> _instance;

  std::vector<Ref<Text>> _logs;
  float _defaultLifeTimes = 5;
  Ref<RectTransform> _foldRoot;
  Color _color_Normal = Color::White();
  Color _color_Good = Color::Green();
  Color _color_Warnning{1, 0.92156863f, 0.015686275f};
  Color _color_Error = Color::Red();

  std::vector<float> _logsLifeTime;
  bool _isFold = false;
};

/// The frame rate as a text and as a scrolling graph.
class QvFrameDebugger : public Component {
  COMPONENT(QvFrameDebugger, Component)

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFrame() override;

 private:
  static constexpr int FrameAverageSampleCount = 30;
  static constexpr int _frameDraw_AverageCount = 5;
  static constexpr const char* FramePerSecFormat = "FPS : {0:F2} [{1:F2} ... {2:F2}]";

  void ShowRates();
  void ScrollGraph(float rate);

  Ref<Text> _framePerSec;
  Ref<Image> _frameDrawGraph;
  Color _frameDrawGraph_Color = Color::White();

  std::array<float, FrameAverageSampleCount> _deltaTimes{};
  int _lastDeltaTimeLogedIndex = 0;
  Ptr<Texture> _frameDrawTex;
  std::vector<float> _frameDraw_Average;
};

/// The framework socket layer's traffic in each frame, as two bars.
class QvNetworkDebugger : public Component {
  COMPONENT(QvNetworkDebugger, Component)

  static void IncreasePacketBytes_Send(int64_t bytes) { _sendPacketBytes += bytes; }
  static void IncreasePacketBytes_Recieve(int64_t bytes) { _recvPacketBytes += bytes; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFrame() override;

 private:
  void OnPacketSend(const QvPacket& packet);
  void OnPacketRecieve(const QvPacket& packet);

  static inline int64_t _sendPacketBytes = 0;
  static inline int64_t _recvPacketBytes = 0;

  int _graphKillobyte = 512;
  Ref<Text> _maxKillobyte;
  Ref<Slider> _graph_Send;
  Ref<Slider> _graph_Recv;
};

}  // namespace Qv
