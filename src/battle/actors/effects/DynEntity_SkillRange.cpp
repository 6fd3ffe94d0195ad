/*
 * Runs the life of a ground marker: fade in, count down, release. OnFrame lets OnUpdate draw the
 * gauge, then takes the frame off _lifeTime and colours the timing parts until only the fade time
 * is left. _color.a is the one alpha shared by the fades and the main decal and sprite. The two
 * derived markers differ from the base in their gauge and in ignoring an unforced ReadyToRelease.
 */
#include "battle/actors/effects/DynEntity_SkillRange.h"

#include "battle/world/system/GameSystem_ScreenProtector.h"
#include "engine/render/renderers/Projectors.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"

DEFINE_COMPONENT(DynEntity_SkillRange)
DEFINE_COMPONENT(DynEntity_SkillRange_Scale)
DEFINE_COMPONENT(DynEntity_SkillRange_Transform)

namespace {

constexpr Color kEarlyColor = Color::FromBytes(255, 235, 4);
/// A marker that shows for no longer than this is red from the start.
constexpr float kShortNotice = 0.4f;
constexpr float kLongestLookAhead = 0.024f;

}  // namespace

void DynEntity_SkillRange::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _decalRenderer, _spriteRenderer, _timingDecalRederer, _timingSpriteRederer);
  FIELDS(f, _fadeTime, _uvFlow, _color);
}

float DynEntity_SkillRange::UiGaugeRatio() const {
  // Avoids a division by zero. With a negative, unlimited time both values stay equal, and the
  // gauge stays at 0.
  if (_totalLifeTime == 0) return 1;
  // OnUpdate runs before the frame is taken off _lifeTime, so it is taken off here. The cap keeps
  // one long frame from making the gauge leap.
  const float nextFrame = Math::Clamp(Qv::TimeUtils::GameTime(), 0, kLongestLookAhead);
  return Math::Clamp01(1 - (_lifeTime - nextFrame) / _totalLifeTime);
}

void DynEntity_SkillRange::OnWake() {
  if (GameSystem_ScreenProtector::Hides(ProtectType::effect)) Object()->SetActive(false);
}

void DynEntity_SkillRange::OnEnable() {
  // Set and written out at once, so that the marker is not drawn opaque before the fade's first
  // step.
  _color.a = 0;
  UpdateDecalAlpha();
  StartFadeMaterial(true);
}

void DynEntity_SkillRange::OnFrame() {
  OnUpdate();
  if (_lifeTime < 0) return;
  _lifeTime -= Qv::TimeUtils::GameTime();
  if (_lifeTime <= _fadeTime) return Release(true);

  const Color color = TimingColor();
  for (const Ref<DecalProjector> decal : _timingDecalRederer) decal->color = color;
  for (const Ref<SpriteRenderer> sprite : _timingSpriteRederer) sprite->color = color;
}

void DynEntity_SkillRange::OnUpdate() {
  // OnFrame releases a marker as soon as it gets this low, so this reports a lifetime that was no
  // longer than the fade time when it was set.
  if (_lifeTime >= 0 && _lifeTime <= _fadeTime)
    Qv::QvDebug::PrintLog(Qv::eMessageType::Error, Format("lifetime={0}", _lifeTime));
}

// Stays yellow for long, and is fully red shortly before the end.
Color DynEntity_SkillRange::TimingColor() const {
  const float shownTime = _totalLifeTime - _fadeTime;
  if (shownTime <= kShortNotice) return Color::Red();
  // For a life of 2.5 and a fade of 0.5, 1.5 left gives 0.55, whose cube is only 0.17. The factor
  // 1.1 makes it reach 1 after about 91% of the shown time.
  const float urgency = (1 - (_lifeTime - _fadeTime) / shownTime) * 1.1f;
  return Math::Lerp(kEarlyColor, Color::Red(), urgency * urgency * urgency);
}

void DynEntity_SkillRange::OnFixedStep() {
  if (_uvFlow.SqrMagnitude() <= 0) return;
  const Vector2 step = _uvFlow * Qv::TimeUtils::FixedTime();
  if (_decalRenderer) _decalRenderer->textureOffset += step;
  if (_spriteRenderer) _spriteRenderer->OwnMaterial()->textureOffset += step;
}

void DynEntity_SkillRange::Release(bool bInstantly) {
  // Told when the release begins; a slow release still fades out after this.
  onRelease.CallOnce();
  // A hidden marker has nothing to fade, and could not run the routine.
  if (bInstantly || !Object()->IsActiveInHierarchy()) {
    Qv::Utils::SafeDestroy(this);
  } else {
    StartFadeMaterial(false);
  }
}

void DynEntity_SkillRange::StartFadeMaterial(bool bShow) {
  if (!Object()->IsActiveInHierarchy()) return;
  // Two fades at once would pull the alpha both ways. The new one goes on from the alpha reached
  // so far.
  _fadeProc.Stop();
  _fadeProc = StartRoutine(Fade(bShow));
}

Routine DynEntity_SkillRange::Fade(bool show) {
  const float goal = show ? 1 : 0;
  // The exact comparison relies on MoveTowards landing on the goal without passing it. A fade time
  // of zero jumps there.
  while (_color.a != goal) {
    _color.a = _fadeTime > 0 ? Math::MoveTowards(_color.a, goal, Qv::TimeUtils::GameTime() / _fadeTime) : goal;
    UpdateDecalAlpha();
    co_await EndOfFrame();
  }
  if (!show) Qv::Utils::SafeDestroy(this);
}

void DynEntity_SkillRange::UpdateDecalAlpha() {
  if (_decalRenderer) _decalRenderer->color = _color;
  if (_spriteRenderer) _spriteRenderer->color = _color;
}

void DynEntity_SkillRange_Scale::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _timingIndicator);
}

void DynEntity_SkillRange_Scale::ReadyToRelease(bool bForced, bool bInstantly) {
  // An unforced call leaves the marker to its lifetime.
  if (bForced) Release(bInstantly);
}

void DynEntity_SkillRange_Scale::OnUpdate() {
  if (_timingIndicator) _timingIndicator->SetLocalScale(Vector3::One() * UiGaugeRatio());
}

void DynEntity_SkillRange_Transform::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _timingIndicator_R);
}

void DynEntity_SkillRange_Transform::ReadyToRelease(bool bForced, bool bInstantly) {
  // A marker without a time limit therefore stays until it is forced away or released directly.
  if (bForced) Release(bInstantly);
}

void DynEntity_SkillRange_Transform::OnUpdate() {
  if (_timingIndicator_R) _timingIndicator_R->SetLocalScale({UiGaugeRatio(), 1, 1});
}
