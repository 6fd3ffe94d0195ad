/*
 * Shows a mission's localised subject and plays one tween, whose end closes the popup through the
 * callback hooked up in OnAwake.
 */
#include "ui/screens/stage/story/UIPopup_MissionPresent.h"

#include "engine/ui/UI.h"
#include "framework/presentation/tween/TweenBase.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(UIPopup_MissionPresent)

void UIPopup_MissionPresent::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _subjectDest, _tweenBase);
}

void UIPopup_MissionPresent::OnAwake() { _tweenBase->OnEndCallback.Add(this, &UIPopup_MissionPresent::OnTweenEnd); }

void UIPopup_MissionPresent::Init(const std::string& szSubjectKey) {
  const auto tutorial = TutorialManager::Instanced();
  // The tutorial condition is added only while a tutorial manager exists and its Main3 sequence is
  // still incomplete.
  if (tutorial && !tutorial->IsCompleteSequence(eTutorialSequence::Main3))
    TutorialManager::AddCondition(eTutorialCondition::InGame_Auto, TutorialManager::eTutorialConditionCategory::InGame);
  _subjectDest->SetText(Drawing::Localised(szSubjectKey));
  // A banner that was closed early comes back from the pool in the middle of its run.
  _tweenBase->SetRunning(false);
  _tweenBase->Play();
}
