/*
 * Presents speakers on two sides that share one text balloon, plus a separate narration text.
 * SetTalk and SetNarrationText each put up a line and rewind the same timer. In auto mode OnFrame
 * asks for the next line when that timer runs out, otherwise the next button does, both through
 * the callback given to SetCallback. CloseTalkUI sends everything off screen and then closes the
 * popup.
 */
#include "ui/screens/stage/story/UIPopup_Talk.h"

#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/tween/TweenBase.h"
#include "framework/presentation/tween/TweenComponents.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Talk)

namespace {

/// How long a line stays when the dialogue advances by itself.
constexpr float WAIT_TIME = 3;
constexpr float kCloseSeconds = 0.5f;
constexpr Color kAutoOffColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void TalkBoxParam::Describe(Fields& f) { FIELDS(f, root, illust, tween_Enable, tween_Disable, inversed); }

void UIPopup_Talk::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _nextTalkBtn, _skipBtn, _autoTalkBtn, _uiCloseTween, _imageLeft, _imageRight);
  FIELDS(f, _talkRoot, _talkBox, _talkText, _charName, _talk_Tween_Enable, _talk_Tween_Disable);
  FIELDS(f, _narrationRoot, _narrationTextDest, _autoImgObj, _effectObjOnOff, _autoText, _autoPlay, _autoStop);
  FIELDS(f, _onTween, _onTween_ScaleOn, _onTween_ScaleOff, _onTween_ColorOn, _onTween_ColorOff, _onTween_PosOn,
         _onTween_PosOff, _talkSfxTid);
  OPTIONAL_FIELDS(f, _emptyIllust);
}

void UIPopup_Talk::OnAwake() {
  _nextTalkBtn->onClick.Add(this, &UIPopup_Talk::OnClickNextTalk);
  _skipBtn->onClick.Add(this, &UIPopup_Talk::OnClickSkipAll);
  _autoTalkBtn->onClick.Add(this, &UIPopup_Talk::OnClickAutoTalkAll);
  _uiCloseTween->OnEndCallback.Add(this, &UIPopup_Talk::ClosePopup);
}

void UIPopup_Talk::OnOpen() {
  for (TalkBoxParam* box : {&_imageLeft, &_imageRight}) {
    box->tween_Disable->SetRunning(false);
    box->tween_Enable->Stop(true);
    box->hasEntered = false;
    box->illust->SetSprite(_emptyIllust);
    SetTalkOnOff(*box, 1);
  }
  _uiCloseTween->SetRunning(false);
  _uiCloseTween->Stop(true);
  _talkRoot->SetActive(false);
  _narrationRoot->SetActive(false);
  _balloonProc.Stop();
  // Zero keeps OnFrame idle until the first line starts the timer.
  _waitLeastTime = 0;
  Qv::TimeUtils::SetTimeScale(0, GameConstants::TIMELAYER_TALK);
}

void UIPopup_Talk::OnClose() { Qv::TimeUtils::SetTimeScale(1, GameConstants::TIMELAYER_TALK); }

void UIPopup_Talk::OnCloseComplete() {
  // An instant close skips OnClose.
  Qv::TimeUtils::SetTimeScale(1, GameConstants::TIMELAYER_TALK);
  StopAllRoutines();
}

void UIPopup_Talk::OnFrame() {
  // Switching auto mode off freezes the countdown instead of resetting it: a line switched off
  // after 1 of its 3 seconds still has 2 left when auto mode returns.
  if (_waitLeastTime <= 0 || !_autoSkip) return;
  _waitLeastTime -= Qv::TimeUtils::RealTime();
  // This stays last, because the callback may show a new line and so rewind the timer.
  if (_waitLeastTime <= 0) _onNextCallback();
}

void UIPopup_Talk::SetCallback(Callback<> onNext, Callback<> onSkipAll) {
  _onNextCallback = std::move(onNext);
  _onSkipAll = std::move(onSkipAll);
}

void UIPopup_Talk::SetTalk(bool bLeft, std::string szTextKey, std::string szNameKey, Ptr<Sprite> pIllust) {
  _waitLeastTime = WAIT_TIME;
  _narrationRoot->SetActive(false);
  TalkBoxParam& box = Side(bLeft);
  box.illust->SetSprite(std::move(pIllust));
  GameTable_SFX::PlaySound(_talkSfxTid);

  StartTalkOnOff(bLeft, true);
  // The entrance plays only for a side's first line; hasEntered then stays set until the boxes are
  // hidden or the popup is opened again.
  if (!std::exchange(box.hasEntered, true)) box.tween_Enable->Play();
  // A side that has not entered yet has nothing to dim.
  if (Side(!bLeft).hasEntered) StartTalkOnOff(!bLeft, false);
  SetTalkBoxRefresh(box.inversed, std::move(szTextKey), std::move(szNameKey));
}

void UIPopup_Talk::SetNarrationText(std::string szTextKey, bool bHideTalkBoxes) {
  if (bHideTalkBoxes) HideAllTalkElement();
  _narrationRoot->SetActive(true);
  _narrationTextDest->SetText(Localised(szTextKey));
  _waitLeastTime = WAIT_TIME;
}

void UIPopup_Talk::HideAllTalkElement() {
  // Taking the flag while clearing it means a side that is not on screen plays no exit, so hiding
  // twice is harmless.
  for (TalkBoxParam* box : {&_imageLeft, &_imageRight})
    if (std::exchange(box->hasEntered, false)) box->tween_Disable->Play();
  SetTalkBoxRefresh(false, "", "");
}

void UIPopup_Talk::StartTalkOnOff(bool left, bool show) {
  TalkBoxParam& box = Side(left);
  // A change that is under way already leads to the right look.
  if (std::exchange(box.isFocused, show) != show) {
    // One tween serves both directions: at t = 0.25 the new speaker is at ratio 0.25 and the new
    // listener at 0.75.
    const auto step = [this, left, show](float t) { SetTalkOnOff(Side(left), show ? t : 1 - t); };
    box.focusProc.Stop();
    box.focusProc = StartRoutine(_onTween.YieldProcessRealTime({this, step}, {}));
  }
  if (show) box.root->Object()->SetAsLastSibling();
}

void UIPopup_Talk::SetTalkOnOff(const TalkBoxParam& box, float ratio) {
  // The hop is 0 at ratio 0, 1 at 0.5 and 0 again at 1, so the picture rests at _onTween_PosOn in
  // both roles and touches _onTween_PosOff only halfway through a change.
  const float hop = 1 - std::abs(2 * ratio - 1);
  box.illust->Transform()->SetAnchoredPosition(Math::LerpUnclamped(_onTween_PosOn, _onTween_PosOff, hop).XY());
  box.illust->SetColor(Math::LerpUnclamped(_onTween_ColorOff, _onTween_ColorOn, ratio));
  Vector3 scale = Math::LerpUnclamped(_onTween_ScaleOff, _onTween_ScaleOn, ratio);
  if (box.inversed) scale.x = -scale.x;
  box.root->Object()->SetLocalScale(scale);
}

void UIPopup_Talk::SetTalkBoxRefresh(bool inversed, std::string line, std::string name) {
  // The earlier change may still be waiting for its exit tween, and would later put its old line
  // over the new one.
  _balloonProc.Stop();
  _balloonProc = StartRoutine(ChangeBalloon(inversed, std::move(line), std::move(name)));
}

// A visible balloon first plays its exit to the end, and only then is the text swapped. An empty
// line stops after the exit and leaves the balloon hidden.
Routine UIPopup_Talk::ChangeBalloon(bool inversed, std::string line, std::string name) {
  if (_talkRoot->IsActiveInHierarchy()) {
    _talk_Tween_Enable->SetRunning(false);
    _talk_Tween_Disable->Play();
    while (_talk_Tween_Disable->Enabled()) co_await NextFrame();
    _talkRoot->SetActive(false);
  }
  if (!line.empty()) {
    _talkRoot->SetActive(true);
    _talkText->SetText(Localised(line));
    _talkBox->Object()->SetLocalScale({inversed ? -1.f : 1.f, 1, 1});
    _talk_Tween_Enable->Play();
  }
  // An empty name clears the label without a lookup in the text table.
  _charName->SetText(name.empty() ? name : Localised(name));
}

void UIPopup_Talk::OnClickNextTalk() {
  // Clicks are ignored in auto mode, where the timer alone advances the dialogue.
  if (!_autoSkip) _onNextCallback();
}

void UIPopup_Talk::OnClickAutoTalkAll() {
  _autoSkip = !_autoSkip;
  _autoText->SetColor(_autoSkip ? Color::White() : kAutoOffColor);
  _autoImgObj->SetSprite(_autoSkip ? _autoPlay : _autoStop);
  _effectObjOnOff->SetActive(_autoSkip);
}

void UIPopup_Talk::CloseTalkUI() {
  if (PopupState() == ePopupState::eClosed) return;
  HideAllTalkElement();
  _uiCloseTween->Play();
  // The popup closes on whichever comes first, the end of the close tween or this delay.
  // OnCloseComplete stops the routine if the tween wins.
  StartRoutine(CloseSoon());
}

Routine UIPopup_Talk::CloseSoon() {
  // The delay has to run on real time, since this popup holds its game time layer at 0.
  co_await RealSeconds(kCloseSeconds);
  ClosePopup();
}
