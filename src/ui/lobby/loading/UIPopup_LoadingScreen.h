#pragma once

#include "framework/presentation/popup/UIPopup.h"

class Image;
class Slider;
class Text;
class UIFeature_MyQusetState;

/// Covers the screen with a picture, a tip and a progress bar while a battle is prepared. It runs in real time.
class UIPopup_LoadingScreen : public Qv::UIPopup {
  COMPONENT(UIPopup_LoadingScreen, Qv::UIPopup)

  /// The callback runs exactly once: when the screen has faded in, or sooner if it is closed or set up again.
  void Init(bool bIsInGameLoading, Callback<> pOnOpenComplete);
  void SetFadeIn(bool bShowBlackMask);
  void SetProgress(float fRatio);
  /// Fades out and closes.
  void SetComplete(bool bInstant);

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnDisable() override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void ShowQuest();
  Routine FadeIn();
  Routine FadeOut();
  Routine FadeScreen(float direction);
  Routine SlidePanel(Vector3 from, Vector3 to, bool appearing);

  Ref<Slider> _loadingSlider;
  Ref<Image> _loadingBarImage;
  Ref<RectTransform> _fadeMask;
  Ref<CanvasGroup> _canvasGroup;
  Ref<SceneObject> _blackMask;
  float _tweenTime = 0.25f;
  float _hideTime = 1;
  Ref<SceneObject> m_ingameLoadingObj;
  Ref<Image> m_loadingBG, m_loadingTextImg;
  Ref<RectTransform> _tweenTarget;
  Ref<CanvasGroup> _tweenCanvasGroup;
  Vector3 _tweenFadeInPos, _tweenEndPos, _tweenFadeOutPos;
  Ref<Text> _gameplayTipText;
  std::vector<std::string> _playTipTids;
  Ref<UIFeature_MyQusetState> m_myQusetState;

  RoutineHandle _fadeProc;
  Callback<> _onOpenComplete;
  bool m_isLoadingImgUse = false;
};
