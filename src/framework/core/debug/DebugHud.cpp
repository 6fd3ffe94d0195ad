/*
 * Drives the on-screen debug meters: a switch for the panels, a short list of log lines, a frame
 * rate text with a graph, and two traffic bars. Log lines enter through Logs or PushLog and end in
 * ShowLine, which fills text slots that OnFrame later ages and empties. The frame debugger turns
 * each frame's real time into one sample, used for both text and graph. The network debugger adds
 * up packet sizes in static counters as both network ends report them, and OnFrame shows and
 * resets these.
 */
#include "framework/core/debug/DebugHud.h"

#include <numeric>

#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"
#include "framework/core/net/QvNetwork_Client.h"
#include "framework/core/net/QvNetwork_Server.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/SafeInvoke.h"

namespace Qv {

DEFINE_COMPONENT(QvDebugger)
DEFINE_COMPONENT(QvDebugLogCanvas)
DEFINE_COMPONENT(QvFrameDebugger)
DEFINE_COMPONENT(QvNetworkDebugger)

namespace {

constexpr float kFoldedHeight = 40;
constexpr float kUnfoldedHeight = 240;
// The rate at which a bar of the graph reaches full height; faster frames look the same.
constexpr float kGraphTopRate = 60;
constexpr float kBytesPerKilobyte = 1024;

}  // namespace

// QvDebugger

void QvDebugger::Describe(Fields& f) { OPTIONAL_FIELDS(f, _debugger_Network, _debugger_DebugLogView); }
void QvDebugger::OnHUDRender(int value) { Utils::SafeActive(_debugger_Network, value != 0); }
void QvDebugger::OnDebugLogView(int value) { Utils::SafeActive(_debugger_DebugLogView, value != 0); }
void QvDebugger::OnHUDEnable(int value) { Utils::SafeActive(this, value != 0); }

// QvDebugLogCanvas

void QvDebugLogCanvas::Describe(Fields& f) {
  FIELDS(f, _logs, _defaultLifeTimes, _foldRoot, _color_Normal, _color_Good, _color_Warnning, _color_Error);
  METHODS(f, OnClickFold);
}

// A line logged while no canvas is set is dropped, not kept for later.
void QvDebugLogCanvas::Logs(eMessageType eType, std::string szText) {
  if (_instance) _instance->PushLog(eType, std::move(szText));
}

// Callers may be on another thread, so the line goes through SafeInvoke instead of touching the
// text slots here. Without a shell it is dropped.
void QvDebugLogCanvas::PushLog(eMessageType eType, std::string szText) {
  if (ShellState::exists)
    Utils::SafeInvoke(Callback<eMessageType, std::string>(this, &QvDebugLogCanvas::ShowLine), eType, szText);
}

// Filled slots stay together at the top, so the first empty one is where the new line belongs and
// the one before it holds the newest line.
void QvDebugLogCanvas::ShowLine(eMessageType type, std::string text) {
  if (_logs.empty()) return;
  auto slot = std::ranges::find_if(_logs, [](Ref<Text> line) { return line->GetText().empty(); });
  // A repeat of the newest line is ignored, and does not renew its lifetime. The test for begin
  // keeps slot[-1] inside the list when no line is shown.
  if (slot != _logs.begin() && slot[-1]->GetText() == text) return;
  // With every slot taken, the oldest line goes and the last slot, now empty, takes the new one.
  if (slot == _logs.end()) {
    PopElement(0);
    --slot;
  }
  (*slot)->SetColor(ColorOf(type));
  (*slot)->SetText(text);
  // Relies on OnWake having given each slot a lifetime; at() throws if the two lists differ in
  // length.
  _logsLifeTime.at(slot - _logs.begin()) = _defaultLifeTimes;
}

Color QvDebugLogCanvas::ColorOf(eMessageType type) const {
  switch (type) {
    case eMessageType::Error: return _color_Error;
    case eMessageType::Warning: return _color_Warnning;
    case eMessageType::Good: return _color_Good;
    default: return _color_Normal;
  }
}

// Text, color and lifetime must move together, or a line would take over its neighbour's color or
// remaining time. With lines A, B, C, popping 1 leaves A, C and an empty slot.
void QvDebugLogCanvas::PopElement(int nStartIndex) {
  for (size_t i = nStartIndex; i < _logs.size(); ++i) {
    const bool isLast = i + 1 == _logs.size();
    _logs[i]->SetText(isLast ? "" : _logs[i + 1]->GetText());
    _logs[i]->SetColor(isLast ? Color::White() : _logs[i + 1]->GetColor());
    _logsLifeTime.at(i) = isLast ? 0 : _logsLifeTime.at(i + 1);
  }
}

void QvDebugLogCanvas::OnFrame() {
  for (int i = 0; i + 1 < std::ssize(_logs); ++i) {
    if (_logs[i]->GetText().empty()) continue;
    _logsLifeTime[i] -= TimeUtils::GameTime();
    // The line that moves up into slot i is not aged until the next frame, because the loop goes
    // on to i + 1.
    if (_logsLifeTime[i] <= 0) PopElement(i);
  }
}

void QvDebugLogCanvas::OnClickFold() {
  _isFold = !_isFold;
  _foldRoot->SetHeight(_isFold ? kFoldedHeight : kUnfoldedHeight);
  Utils::SafeActive(_logs, !_isFold);
}

// QvFrameDebugger

void QvFrameDebugger::Describe(Fields& f) { FIELDS(f, _framePerSec, _frameDrawGraph, _frameDrawGraph_Color); }

void QvFrameDebugger::OnWake() {
  const Vector2 size = _frameDrawGraph->Transform()->Size();
  // At least one pixel each way, so that a graph without a laid out size still gets a valid
  // texture.
  const PixelRect area{0, 0, std::max(Math::ToInt(size.x), 1), std::max(Math::ToInt(size.y), 1)};
  _frameDrawTex = New<Texture>(area.width, area.height);
  _frameDrawTex->filter = Texture::Filter::Point;
  _frameDrawGraph->SetSprite(New<Sprite>(_frameDrawTex, area));
}

void QvFrameDebugger::OnFrame() {
  const float delta = TimeUtils::RealTime();
  // A frame without elapsed time would divide by zero below, and a stored zero would read as an
  // unused slot in ShowRates.
  if (delta <= 0) return;
  _deltaTimes[_lastDeltaTimeLogedIndex] = delta;
  _lastDeltaTimeLogedIndex = (_lastDeltaTimeLogedIndex + 1) % FrameAverageSampleCount;
  ShowRates();

  // The graph moves one column for every five frames: the sixth frame draws the mean of the first
  // five, then starts the next group with its own rate.
  if (_frameDraw_Average.size() == _frameDraw_AverageCount) {
    ScrollGraph(std::reduce(_frameDraw_Average.begin(), _frameDraw_Average.end()) / _frameDraw_AverageCount);
    _frameDraw_Average.clear();
  }
  _frameDraw_Average.push_back(1 / delta);
}

void QvFrameDebugger::ShowRates() {
  // Until the ring has filled once, its unused tail is zero and is left out. OnFrame stores a
  // sample before calling, so the span is never empty.
  const std::span<const float> measured(_deltaTimes.begin(), std::ranges::find(_deltaTimes, 0.0f));
  const auto [shortest, longest] = std::ranges::minmax(measured);
  const float mean = std::reduce(measured.begin(), measured.end()) / static_cast<float>(measured.size());
  // The longest frame gives the lowest rate and the shortest the highest. Frames of 0.01 and 0.03
  // seconds average 0.02 and show 50, between 33.33 and 100.
  _framePerSec->SetText(Format(FramePerSecFormat, 1 / mean, 1 / longest, 1 / shortest));
}

void QvFrameDebugger::ScrollGraph(float rate) {
  Texture& graph = *_frameDrawTex;
  // A rate of 30 is half of the top rate, so on a graph 40 pixels high it fills 20.
  const int barHeight = Math::ToInt(Math::Clamp01(rate / kGraphTopRate) * static_cast<float>(graph.Height()));
  for (int y = 0; y < graph.Height(); ++y) {
    // Going from left to right reads each pixel before it is overwritten, which frees the last
    // column for the new bar.
    for (int x = 1; x < graph.Width(); ++x) graph.SetPixel(x - 1, y, graph.GetPixel(x, y));
    graph.SetPixel(graph.Width() - 1, y, y < barHeight ? _frameDrawGraph_Color : Color::Clear());
  }
}

// QvNetworkDebugger

void QvNetworkDebugger::Describe(Fields& f) { FIELDS(f, _graphKillobyte, _maxKillobyte, _graph_Send, _graph_Recv); }

void QvNetworkDebugger::OnWake() {
  _maxKillobyte->SetText(Format("{0}kb", _graphKillobyte));
  _graph_Send->SetValue(0);
  _graph_Recv->SetValue(0);
  QvNetworkEnd* const ends[] = {QvNetwork_Server::Instance().Get(), QvNetwork_Client::Instance().Get()};
  for (QvNetworkEnd* end : ends) {
    end->onEveryPacketSend.Add(this, &QvNetworkDebugger::OnPacketSend);
    end->onEveryPacketRecieved.Add(this, &QvNetworkDebugger::OnPacketRecieve);
  }
}

void QvNetworkDebugger::OnPacketSend(const QvPacket& packet) { IncreasePacketBytes_Send(packet.DataLength()); }

void QvNetworkDebugger::OnPacketRecieve(const QvPacket& packet) { IncreasePacketBytes_Recieve(packet.DataLength()); }

void QvNetworkDebugger::OnFrame() {
  // The full bar stands for _graphKillobyte in a single frame, not in a second. At 512 that is
  // 524288 bytes, so 131072 bytes give 0.25.
  const float scale = kBytesPerKilobyte * static_cast<float>(_graphKillobyte);
  // Reading and zeroing in one step starts the count for the next frame.
  _graph_Send->SetValue(static_cast<float>(std::exchange(_sendPacketBytes, 0)) / scale);
  _graph_Recv->SetValue(static_cast<float>(std::exchange(_recvPacketBytes, 0)) / scale);
}

}  // namespace Qv
