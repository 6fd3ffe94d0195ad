#pragma once

#include "ui/lobby/system/DownloadProgressPopup.h"

class VideoPlayer;

/// The intro movie over the whole screen. Until skipping is allowed, only its owner can close it.
class UIPopup_IntroMoviePlayer : public DownloadProgressPopup {
  COMPONENT(UIPopup_IntroMoviePlayer, DownloadProgressPopup)

  /// The template's player has its own movie, so the address is not used.
  void Set(const std::string& szUrl, bool bSkippableAtStart, Callback<> pOnClose);
  /// Allowing it closes the popup at once when the movie cannot be played.
  void SetSkippable(bool bEnable);

  void OnEnd();
  void CannotPlayIntro();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  Routine CheckSkippableAtStart(bool bSkippableAtStart);
  void OnSkipButtonClicked() { OnEnd(); }

  Ref<VideoPlayer> _player;
  Ref<SceneObject> _skipButton, _codecNotSupportedImage;
  Callback<> _onClose;
  bool _bSkippable = false, videoIsNotSupported = false;
};
