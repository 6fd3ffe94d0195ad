/*
 * Plays the intro movie in a popup that closes itself only once skipping is allowed. Set keeps the
 * close callback and starts a routine that waits, then may allow skipping. The player's events
 * lead to OnEnd or CannotPlayIntro, and SetSkippable combines the permission with the playback
 * error to show the button or close the popup.
 */
#include "ui/lobby/system/UIPopup_IntroMoviePlayer.h"

#include "services/video/VideoPlayer.h"

DEFINE_COMPONENT(UIPopup_IntroMoviePlayer)

static constexpr float kSecondsBeforeSkip = 1;

void UIPopup_IntroMoviePlayer::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _player, _skipButton, _codecNotSupportedImage);
  METHODS(f, OnSkipButtonClicked);
}

void UIPopup_IntroMoviePlayer::OnAwake() {
  _player->onEnd.Add(this, &UIPopup_IntroMoviePlayer::OnEnd);
  _player->onError.Add(this, &UIPopup_IntroMoviePlayer::CannotPlayIntro);
}

void UIPopup_IntroMoviePlayer::OnOpen() {
  SetSkippable(false);
  ShowBgProgressInfo(false);
}

void UIPopup_IntroMoviePlayer::OnClose() {
  SetSkippable(false);
  ShowBgProgressInfo(false);
  // Runs the owner's callback for whichever path closed the popup.
  _onClose.CallOnce();
}

void UIPopup_IntroMoviePlayer::Set(const std::string&, bool bSkippableAtStart, Callback<> pOnClose) {
  _onClose = std::move(pOnClose);
  StartRoutine(CheckSkippableAtStart(bSkippableAtStart));
}

Routine UIPopup_IntroMoviePlayer::CheckSkippableAtStart(bool bSkippableAtStart) {
  if (!videoIsNotSupported) co_await RealSeconds(kSecondsBeforeSkip);
  // A popup that is still opening ignores a close.
  while (PopupState() == ePopupState::eOpening) co_await NextFrame();
  if (bSkippableAtStart) SetSkippable(true);
}

void UIPopup_IntroMoviePlayer::SetSkippable(bool bEnable) {
  _bSkippable = bEnable;
  _skipButton->SetActive(bEnable && !videoIsNotSupported);
  if (bEnable && videoIsNotSupported) ClosePopup();
}

void UIPopup_IntroMoviePlayer::OnEnd() {
  // A movie that ends before skipping is allowed leaves the popup open; the button shown later
  // closes it through this same method.
  if (_bSkippable) ClosePopup();
}

void UIPopup_IntroMoviePlayer::CannotPlayIntro() {
  videoIsNotSupported = true;
  _codecNotSupportedImage->SetActive(true);
}
