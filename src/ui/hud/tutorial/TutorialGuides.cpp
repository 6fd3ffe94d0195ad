/*
 * Animates the finger that demonstrates a gesture, and sets up a caption and an element's size.
 * The base finger records its resting pose when enabled, then passes the elapsed time to Pose on
 * each late frame. Subclasses turn that time into shares for Move and Resize, and return false to
 * have the base restore the pose and start over.
 */
#include "ui/hud/tutorial/TutorialGuides.h"

#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/time/TimeUtils.h"

DEFINE_COMPONENT(UITutorial_FingerGuide)
DEFINE_COMPONENT(UITutorial_InGameGuideDash)
DEFINE_COMPONENT(UITutorial_InGameGuideSkill)
DEFINE_COMPONENT(UITutorial_InGameTouchInfo)
DEFINE_COMPONENT(UITutorial_ElementInfo)

void UITutorial_FingerGuide::Describe(Fields& f) { FIELDS(f, _targetRelativePosition, _targetScale); }

void UITutorial_FingerGuide::OnEnable() {
  _origPosition = Finger()->AnchoredPosition();
  _origSizeDelta = Finger()->SizeDelta();
  _curTime = 0;
}

// The resting pose is put back because OnEnable reads it from the finger itself; a finger left
// halfway would make that its new rest.
void UITutorial_FingerGuide::OnDisable() {
  if (!Finger()) return;
  Move(0);
  Resize(0);
}

void UITutorial_FingerGuide::OnLateFrame() {
  _curTime += Qv::TimeUtils::RealTime();
  if (Pose(_curTime)) return;
  Move(0);
  Resize(0);
  _curTime = 0;
}

void UITutorial_FingerGuide::Move(float share) const {
  Finger()->SetAnchoredPosition(_origPosition + _targetRelativePosition * share);
}

void UITutorial_FingerGuide::Resize(float share) const {
  // With a target scale of 0.8, a share of 0.5 gives 0.9 of the resting size.
  Finger()->SetSizeDelta(_origSizeDelta * Math::Lerp(1.0f, _targetScale, share));
}

void UITutorial_InGameGuideDash::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _fingerTransform, _fingerImage, _durationScaleIn, _durationMove, _durationScaleOut, _durationReturn);
}

// The phase ends are running sums: durations of 0.2, 0.5, 0.2 and 0.6 end at 0.2, 0.7, 0.9 and
// 1.5, so time 0.45 is halfway through the move. A phase of zero length is never entered, so
// nothing is divided by zero.
bool UITutorial_InGameGuideDash::Pose(float time) {
  const float pressed = _durationScaleIn;
  const float moved = pressed + _durationMove;
  const float lifted = moved + _durationScaleOut;
  const bool isOver = time >= lifted + _durationReturn;
  if (time < pressed) {
    Resize(time / _durationScaleIn);
  } else if (time < moved) {
    Move((time - pressed) / _durationMove);
  } else if (time < lifted) {
    Resize(1 - (time - moved) / _durationScaleOut);
  } else {
    // The finger is hidden while it still stands at the target. The last call shows it again, and
    // the base moves it back to rest in the same frame.
    _fingerImage->SetColor(Color{1, 1, 1, isOver ? 1.0f : 0.0f});
  }
  return !isOver;
}

void UITutorial_InGameGuideSkill::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _fingerImage, _duration);
}

bool UITutorial_InGameGuideSkill::Pose(float time) {
  // Checked first, so that a duration of zero never reaches the divisions.
  if (time >= _duration) return false;
  Move(time / _duration);
  Resize(time / _duration);
  return true;
}

void UITutorial_InGameTouchInfo::Describe(Fields& f) { FIELDS(f, _touchText); }

void UITutorial_InGameTouchInfo::OnStart() {
  _touchText->SetText(Qv::QvLocaleTable::GetLocalstring("Game_Tutorial_Text_Touch_Screen"));
}

void UITutorial_ElementInfo::OnStart() {
  Object()->SetLocalScale(Vector3::One());
  const auto rectangle = Object()->GetComponent<RectTransform>();
  // A negative width or height loses its sign: -120 becomes 120.
  rectangle->SetSize({std::abs(rectangle->Width()), std::abs(rectangle->Height())});
}
