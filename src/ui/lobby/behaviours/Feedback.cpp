#include "ui/lobby/behaviours/Feedback.h"

#include "battle/actors/EventManager.h"
#include "battle/world/control/GameController.h"
#include "engine/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/extensions/SceneExtensions.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "ui/screens/store/UIPopup_CharGatchaResult.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(UIFeature_ToggleGroupSFX)
DEFINE_COMPONENT(UIFeature_TouchEffect)
DEFINE_COMPONENT(Prototype_TutorialDescriptionText)

using namespace Drawing;

void UIFeature_ToggleGroupSFX::Describe(Fields& f) {
  FIELDS(f, _sfxTid, _moveSpeed);
  OPTIONAL_FIELDS(f, _toggleGroup, _onImg, _desText);
  METHODS(f, Play, OnToggle, ToggleReset);
}

void UIFeature_ToggleGroupSFX::OnWake() {
  if (_onImg) _startSize = _onImg->SizeDelta();
}

void UIFeature_ToggleGroupSFX::OnEnable() {
  _prevActivateToggle = nullptr;
  if (_onImg) _endVec = _onImg->AnchoredPosition();
  OnToggle();
}

void UIFeature_ToggleGroupSFX::OnToggle() {
  for (const Ref<Toggle> toggle : Object()->GetComponentsInChildren<Toggle>()) {
    SafeSetColor(toggle->GetComponentInChildren<Text>(), toggle->IsOn() ? Color::Black() : Color::White());
  }
}

void UIFeature_ToggleGroupSFX::ToggleReset() {
  for (const Ref<Toggle> toggle : Object()->GetComponentsInChildren<Toggle>())
    SafeSetColor(toggle->GetComponentInChildren<Text>(), Color::White());
}

void UIFeature_ToggleGroupSFX::Play() {
  const Ref<Toggle> chosen = _toggleGroup ? _toggleGroup->ActiveToggle() : nullptr;
  if (!chosen) return;
  _endVec = chosen->Transform()->AnchoredPosition();
  if (const Ref<Text> label = chosen->GetComponentInChildren<Text>()) SafeSetText(_desText, label->GetText());
  if (std::exchange(_prevActivateToggle, chosen) == chosen) return;
  OnToggle();
  if (Object()->GetComponentsInChildren<Toggle>().size() > 1 && !_sfxTid.empty()) GameTable_SFX::PlaySound(_sfxTid);
}

void UIFeature_ToggleGroupSFX::StartSet(Vector2 endVec, Ref<Text> text, int cnt) {
  _endVec = endVec;
  _onImg->SetAnchoredPosition(endVec);
  _onImg->SetSizeDelta({_startSize.x / cnt, _startSize.y});
  if (_desText) _desText->SetText(text->GetText());
}

void UIFeature_ToggleGroupSFX::OnFrame() {
  if (!_onImg) return;
  _onImg->SetAnchoredPosition(
      Math::Lerp(_onImg->AnchoredPosition(), _endVec, std::min(Time::Delta() * _moveSpeed, 1.f)));
}

void UIFeature_TouchEffect::Describe(Fields& f) { FIELDS(f, _effect, _root, _sfxTid); }

void UIFeature_TouchEffect::OnFrame() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) CreateEffect(touch.position);
  }
}

void UIFeature_TouchEffect::CreateEffect(Vector2 screenPosition) {
  if (GameController::Instanced() || Qv::QvUIManager::IsOpened<UIPopup_CharGatchaResult>()) return;
  const Ref<ParticleSystem> sparkle =
      Qv::Extension_ParticleSystem::CreateInstanceFromPool(_effect, nullptr, false, false, false, false);
  const Ref<RectTransform> place = sparkle ? sparkle->GetComponent<RectTransform>() : nullptr;
  if (!place) return;
  sparkle->Object()->SetParent(_root->Object(), false);
  const Vector3 scale = Object()->WorldScale();
  place->SetAnchoredPosition({screenPosition.x / scale.x, screenPosition.y / scale.y});
  PlaySFX();
}

void UIFeature_TouchEffect::PlaySFX() {
  if (!_sfxTid.empty()) GameTable_SFX::PlaySound(_sfxTid);
}

void Prototype_TutorialDescriptionText::Describe(Fields& f) { FIELDS(f, _rootCanvas, _description); }

void Prototype_TutorialDescriptionText::OnWake() { _rootCanvas->SetAlpha(0); }

void Prototype_TutorialDescriptionText::OnEnable() {
  EventManager::TutorialTrigger.onTutorialTextChanged.Add(this,
                                                          &Prototype_TutorialDescriptionText::OnTutorialTextChanged);
}

void Prototype_TutorialDescriptionText::OnDisable() {
  _textChangedProc.Stop();
  EventManager::TutorialTrigger.onTutorialTextChanged.RemoveAll(this);
}

void Prototype_TutorialDescriptionText::OnTutorialTextChanged(std::optional<std::string> szLocale) {
  const bool show = szLocale && !szLocale->empty();
  if (show) _description->SetText(Localised(*szLocale));
  _textChangedProc.Stop();
  _textChangedProc = StartRoutine(Fade(show));
}

Routine Prototype_TutorialDescriptionText::Fade(bool show) {
  while (_rootCanvas->Alpha() != (show ? 1 : 0)) {
    co_await EndOfFrame();
    _rootCanvas->SetAlpha(_rootCanvas->Alpha() + (show ? 1 : -1) * Time::UnscaledDelta());
  }
  if (!show) _description->SetText("");
}
