/*
 * Draws a ribbon between two moving points. The installer holds the settings, creates a separate
 * scene object for the trail, gives it a copy of them and passes on its own enabling, disabling
 * and destruction. In each frame the trail may add edges, ages the stored ones, drops those that
 * have run out and rebuilds the mesh. The ramp routines change _tailLifeTimeRatio, which scales
 * the life of new edges, so edges already made keep theirs.
 */
#include "framework/presentation/effects/QvLineTailEffect.h"

#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/MathUtils.h"
#include "framework/core/util/ObjectUtils.h"

namespace Qv {

DEFINE_COMPONENT(QvLineTailEffectInstaller)
DEFINE_COMPONENT(QvLineTailEffect)

void QvLineTailEffectInstaller::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _linePivot, _linePivot_Start, _linePivot_End);
  FIELDS(f, _material, _vertColor_StartPivot, _vertColor_EndPivot, _vertColor_useGradient, _vertColor_ByLifeTime);
  FIELDS(f, _decreaseWidth, _smoothnessCount, _useFirstTail, _firstTailTime, _useLastTail, _lastTailTime);
  FIELDS(f, _vertCreateTime, _lifeTime, _createEnabled, _isWorldTransform);
}

void QvLineTailEffectInstaller::OnWake() {
  const Ref<SceneObject> trail = SceneObject::Create(ObjectName() + "_LineTailEffect");
  if (!_isWorldTransform) trail->SetParent(Object());
  _targetLineTailEffect = trail->AddComponent<QvLineTailEffect>();
  _targetLineTailEffect->CopyInspectors(*this);
  _targetLineTailEffect->SetEnabled(true);
}

// The assignment copies just the shared settings, so the target keeps its own _isWorldTransform
// and trail reference. SetMaterial is virtual, and on a trail it also reaches the renderer.
void QvLineTailEffectInstaller::CopyInspectors(const QvLineTailEffectInstaller& pEventer) {
  LineTailSettings::operator=(pEventer);
  SetMaterial(_material);
}

void QvLineTailEffectInstaller::OnEnable() { Utils::SafeActive(_targetLineTailEffect, true); }

void QvLineTailEffectInstaller::OnDisable() { Utils::SafeActive(_targetLineTailEffect, false); }

void QvLineTailEffectInstaller::OnDestroy() { Utils::SafeDestroy(_targetLineTailEffect); }

// Leaves out the installer's OnWake, which would create yet another trail for this one.
void QvLineTailEffect::OnWake() {
  _renderer = Object()->GetOrAddComponent<MeshRenderer>();
  _renderer->mesh = New<Mesh>();
  SetMaterial(_material);
  SetEnabled(HasPivots());
}

void QvLineTailEffect::Init(Ref<SceneObject> pPivot, Ref<SceneObject> pStartPivot, Ref<SceneObject> pEndPivot) {
  _linePivot = pPivot;
  _linePivot_Start = pStartPivot;
  _linePivot_End = pEndPivot;
  SetEnabled(HasPivots());
}

void QvLineTailEffect::SetMaterial(Ptr<Material> pMat) {
  _material = std::move(pMat);
  if (_renderer) _renderer->material = _material;
}

void QvLineTailEffect::SetCreateEnable(bool bSet) {
  _tailLifeTimeRatio = 1;
  if (bSet == _createEnabled) return;
  const bool ramps = bSet ? _useFirstTail : _useLastTail;
  // Creation goes on while it ramps out.
  _createEnabled = bSet || ramps;
  if (!ramps) return;
  StopAllRoutines();
  StartRoutine(bSet ? RampIn() : RampOut(0));
}

void QvLineTailEffect::SetCreateEnable(float fTime) {
  _createEnabled = true;
  _tailLifeTimeRatio = 1;
  if (fTime <= 0) return;
  StopAllRoutines();
  if (_useFirstTail) StartRoutine(RampIn());
  // RampOut waits while RampIn runs. With the default times and fTime 2, the ratio grows for 0.1
  // seconds, stays at 1 until 2 and falls until 3, when creation ends.
  StartRoutine(RampOut(fTime));
}

Routine QvLineTailEffect::RampIn() {
  for (float elapsed = 0; elapsed < _firstTailTime;) {
    elapsed += TimeUtils::GameTime();
    _tailLifeTimeRatio = Math::Clamp01(elapsed / _firstTailTime);
    co_await NextFrame();
  }
  _tailLifeTimeRatio = 1;
}

Routine QvLineTailEffect::RampOut(float wait) {
  if (wait > 0) co_await Seconds(wait);
  for (float remaining = _lastTailTime; _useLastTail && remaining >= 0;) {
    remaining -= TimeUtils::GameTime();
    _tailLifeTimeRatio = Math::InverseLerp(0, _lastTailTime, remaining);
    co_await NextFrame();
  }
  _tailLifeTimeRatio = 1;
  _createEnabled = false;
}

void QvLineTailEffect::OnFrame() {
  if (!HasPivots()) return;
  const float seconds = TimeUtils::GameTime();
  if (_createEnabled) {
    _leastTime_createTail -= seconds;
    // Nothing ages while the game is paused, so edges made then would only pile up.
    if (_leastTime_createTail <= 0 && _tailLifeTimeRatio > 0 && seconds > 0) CreateEdges();
  }
  for (Edge& edge : _edges) edge.life -= seconds;
  // A newer edge can run out before an older one. With _lifeTime 1 and _lastTailTime 0.5, an edge
  // made 0.25 seconds into the ramp lives for 0.5 and is gone at 0.75, while one made at its start
  // lasts until 1.
  std::erase_if(_edges, [](const Edge& edge) { return edge.life <= 0; });
  BuildMesh(*_renderer->mesh);
}

void QvLineTailEffect::CreateEdges() {
  _leastTime_createTail = _vertCreateTime;
  const Edge newest{_linePivot_Start->Position(), _linePivot_End->Position(), _lifeTime * _tailLifeTimeRatio};
  if (_edges.empty()) return _edges.push_back(newest);

  // A copy, since push_back may move the vector's storage.
  const Edge last = _edges.back();
  const Vector3 pivot = _linePivot->Position();
  // The last share is 1, which lands on the newest edge; with a count of 4 the others are 0.25,
  // 0.5 and 0.75.
  for (int i = 1; i <= _smoothnessCount; ++i) {
    const float share = float(i) / _smoothnessCount;
    _edges.push_back({MathUtils::SlerpPivot(pivot, last.start, newest.start, share),
                      MathUtils::SlerpPivot(pivot, last.end, newest.end, share),
                      Math::Lerp(last.life, newest.life, share)});
  }
}

void QvLineTailEffect::BuildMesh(Mesh& mesh) const {
  mesh.Clear();
  if (_edges.size() < 2) return;
  for (const Edge& edge : _edges) {
    // Age is measured against the full _lifeTime, so an edge made during a ramp starts partly
    // aged. With _lifeTime 1 and a life of 0.25, age is 0.75, and a narrowing end has moved three
    // quarters of the way to the start.
    const float age = 1 - edge.life / _lifeTime;
    const Color tint = _vertColor_useGradient ? _vertColor_ByLifeTime.Evaluate(age) : Color::White();
    const Vector3 end = _decreaseWidth ? Math::Lerp(edge.end, edge.start, age) : edge.end;
    const uint32_t first = mesh.vertices.size();
    mesh.vertices.push_back(
        {.position = edge.start, .uv = {0.5f, 0}, .color = ChannelBytes(tint * _vertColor_StartPivot)});
    mesh.vertices.push_back({.position = end, .uv = {0.5f, 1}, .color = ChannelBytes(tint * _vertColor_EndPivot)});
    // Edge n owns vertices 2n and 2n + 1. For the second edge first is 2, and the triangles 0, 2,
    // 1 and 2, 3, 1 join it to the edge before.
    if (first > 0) mesh.indices.insert(mesh.indices.end(), {first - 2, first, first - 1, first, first + 1, first - 1});
  }
  mesh.Changed();
}

}  // namespace Qv
