/*
 * Draws a jagged line between two objects and fades it out. Each start reuses one line renderer
 * and one copy of the material, made when first needed, and replaces the bolt that is still
 * running. The shape is worked out once per start, so the bolt does not follow its ends if they
 * move afterwards. Width, size, steps and space should be set before the start, because a running
 * bolt does not pick them up.
 */
#include "framework/presentation/effects/QvLightning.h"

#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/RandomUtils.h"

namespace Qv {

DEFINE_COMPONENT(QvLightning)
DEFINE_COMPONENT(QvLightning_Tester)

namespace {
/// As a share of the bolt's length.
constexpr float kShortestSegment = 0.01f;
}  // namespace

void QvLightning::Describe(Fields& f) {
  FIELDS(f, _lightingWidth, _lightingSize, _steps, _useWorldSpace);
  FIELDS(f, _instance_material, _instance_Material_ColorParam, _instance_LineRenderer);
}

void QvLightning::SetLightningInfo(float fWidth, float fSize, int nSteps, bool bUseWorldSpace) {
  _lightingWidth = fWidth;
  _lightingSize = fSize;
  _steps = nSteps;
  _useWorldSpace = bUseWorldSpace;
}

void QvLightning::Init(Ref<SceneObject> pA, Ref<SceneObject> pB, float fLifeTime, float fDelayTime) {
  if (!pA || !pB) return;
  _object_A = pA;
  _object_B = pB;
  if (!PrepareLine()) return;
  StopAllRoutines();
  StartRoutine(ShowBolt(fLifeTime, fDelayTime));
}

bool QvLightning::PrepareLine() {
  if (!_createdRenderer) {
    _createdRenderer = Utils::Instantiate(_instance_LineRenderer);
    if (!_createdRenderer) return false;
    const Ref<SceneObject> line = _createdRenderer->Object();
    line->SetParent(Object());
    line->SetLocalPose(Vector3::Zero(), Quaternion::Identity(), line->LocalScale());
  }
  // Applied on every start, unlike the set-up above, so a new width reaches a renderer that
  // already exists.
  _createdRenderer->startWidth = _createdRenderer->endWidth = _lightingWidth;

  if (!_createdMaterial && _instance_material) {
    _createdMaterial = _instance_material->Copy();
    _defaultAlpha = _instance_Material_ColorParam.empty() ? _createdMaterial->MainColor().a
                                                          : _createdMaterial->GetColor(_instance_Material_ColorParam).a;
  }
  return true;
}

std::vector<Vector3> QvLightning::MakeBolt(Vector3 from, Vector3 to) const {
  const float length = Vector3::Distance(from, to);
  // Written this way round so that a length that is not a number is turned away along with zero.
  if (!(length > 0)) return {};

  std::vector<Vector3> points{from};
  // With 10 steps, each advance covers between 0.01 and 0.1 of the way, so a bolt has at least
  // about ten segments. Fewer than 1 step counts as 1, which also avoids dividing by zero.
  const float longestSegment = 1 / std::max(_steps, 1.0f);
  // The advance sits in the condition, so a point at or past the end is dropped and the exact end
  // is added once, without any sideways offset.
  for (float along = 0; (along += RandomUtils::Range(kShortestSegment, longestSegment)) < 1;) {
    const Vector3 sideways = RandomUtils::GetVector3(false, false, false);
    points.push_back(Math::Lerp(from, to, along) + sideways * RandomUtils::Range(_lightingSize, true));
  }
  points.push_back(to);
  return points;
}

Routine QvLightning::ShowBolt(float lifeTime, float delayTime) {
  _createdRenderer->useWorldSpace = _useWorldSpace;
  _createdRenderer->material = _createdMaterial;
  _createdRenderer->points = _useWorldSpace ? MakeBolt(_object_A->Position(), _object_B->Position())
                                            : MakeBolt(_object_A->LocalPosition(), _object_B->LocalPosition());
  SetAlpha(1);
  // The delay holds back the fade and not the bolt, which is already set up at full alpha.
  if (delayTime > 0) co_await Seconds(delayTime);
  for (float remaining = lifeTime; remaining > 0;) {
    remaining -= TimeUtils::GameTime();
    // The fade is scaled by the material's own alpha: with 0.5 of 2 seconds left and an alpha of
    // 0.8, the line gets 0.2.
    SetAlpha(remaining / lifeTime * _defaultAlpha);
    co_await EndOfFrame();
  }
}

void QvLightning::SetAlpha(float alpha) {
  _createdRenderer->startColor = _createdRenderer->endColor = Color::White().WithAlpha(alpha);
}

void QvLightning::OnDestroy() { Utils::SafeDestroy(_createdRenderer); }

Routine QvLightning_Tester::Repeat() {
  for (;;) {
    // Waits before the first bolt too.
    co_await Seconds(_repeatTime);
    _lightning->Init(_a, _b, _lifeTime, _delayTime);
  }
}

}  // namespace Qv
