/*
 * Runs the loading screen's two animations, in and out, and answers the caller when the screen is
 * up. Init must come before SetFadeIn, which reads the flag it stores; SetProgress may follow, and
 * SetComplete ends the run. Fading in raises the whole screen's alpha and then slides the panel
 * in; fading out does the reverse and closes the popup. Both routines share one handle, so
 * starting either stops the other. The callback is fired from several places, each through
 * CallOnce.
 */
#include "ui/lobby/loading/UIPopup_LoadingScreen.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/RandomUtils.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "player/UserDataManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/quests/UIFeature_MyQusetState.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_LoadingScreen)

namespace {

constexpr const char* LOADING_BACKGROUND = "loading1_bg";
constexpr const char* LOADING_IMAGE = "GameUI_Loading";

void LoadPicture(Ref<Image> image, const std::string& name) {
  // Loads only into an empty image; OnDisable empties both, so the next opening loads them again.
  if (!image->GetSprite()) image->SetSprite(Sprite::Load("Texture/UI/" + name));
}

}  // namespace

void UIPopup_LoadingScreen::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _fadeMask, _canvasGroup, _blackMask, _tweenTime, _hideTime, m_ingameLoadingObj, m_loadingBG,
         m_loadingTextImg);
  FIELDS(f, _tweenTarget, _tweenCanvasGroup, _tweenFadeInPos, _tweenEndPos, _tweenFadeOutPos);
  FIELDS(f, _gameplayTipText, _playTipTids);
  OPTIONAL_FIELDS(f, _loadingSlider, _loadingBarImage, m_myQusetState);
}

void UIPopup_LoadingScreen::OnWake() {
  Base::OnWake();
  _fadeMask->Stretch();
}

void UIPopup_LoadingScreen::OnDisable() {
  Base::OnDisable();
  Camera::CoverScreen(*this, false);
  m_loadingBG->SetSprite(nullptr);
  m_loadingTextImg->SetSprite(nullptr);
}

void UIPopup_LoadingScreen::OnOpen() {
  _canvasGroup->SetAlpha(0);
  SetProgress(0);
  const std::string tip = Qv::RandomUtils::Array(_playTipTids);
  _gameplayTipText->SetText(tip.empty() ? tip : Qv::QvLocaleTable::GetLocalstring(tip));
  LoadPicture(m_loadingBG, LOADING_BACKGROUND);
  LoadPicture(m_loadingTextImg, LOADING_IMAGE);
}

void UIPopup_LoadingScreen::OnClose() {
  Camera::CoverScreen(*this, false);
  // Closing in the middle of a fade would otherwise leave the caller waiting for good.
  _onOpenComplete.CallOnce();
  _fadeProc.Stop();
}

void UIPopup_LoadingScreen::Init(bool bIsInGameLoading, Callback<> pOnOpenComplete) {
  m_isLoadingImgUse = bIsInGameLoading;
  m_ingameLoadingObj->SetActive(bIsInGameLoading);
  // The callback of an earlier Init is answered before the new one overwrites it.
  _onOpenComplete.CallOnce();
  _onOpenComplete = std::move(pOnOpenComplete);
}

void UIPopup_LoadingScreen::SetFadeIn(bool bShowBlackMask) {
  _blackMask->SetActive(bShowBlackMask);
  _fadeProc.Stop();
  ShowQuest();
  _fadeProc = StartRoutine(FadeIn());
}

void UIPopup_LoadingScreen::ShowQuest() {
  if (!m_myQusetState) return;
  const bool shown = m_isLoadingImgUse && UserDataManager::MyUserData() && TutorialManager::IsCompleteInGame();
  m_myQusetState->SetIsLoading(true);
  SafeActive(m_myQusetState, shown);
  if (shown) m_myQusetState->InitMyQuest();
}

void UIPopup_LoadingScreen::SetProgress(float fRatio) {
  if (_loadingSlider) _loadingSlider->SetValue(fRatio);
  SafeSetImageFill(_loadingBarImage, fRatio);
}

void UIPopup_LoadingScreen::SetComplete(bool bInstant) {
  // The scene must be uncovered before the screen starts to turn transparent.
  Camera::CoverScreen(*this, false);
  // An instant end starts at alpha 0, so FadeScreen has nothing left to do, though the panel's
  // slide still runs before the popup closes. Otherwise an unfinished fade-in jumps to full first.
  _canvasGroup->SetAlpha(bInstant ? 0 : 1);
  _fadeProc.Stop();
  // An inactive object closes directly, without the animation.
  if (!Object()->IsActiveInHierarchy()) return ClosePopup();
  _fadeProc = StartRoutine(FadeOut());
}

Routine UIPopup_LoadingScreen::FadeIn() {
  // The panel stays hidden while the screen itself fades in.
  _tweenCanvasGroup->SetAlpha(0);
  co_await EndOfFrame();
  co_await FadeScreen(+1);
  // Its mask hides what lies behind from here until it fades out.
  Camera::CoverScreen(*this, true);
  co_await SlidePanel(_tweenFadeInPos, _tweenEndPos, true);
  _onOpenComplete.CallOnce();
}

Routine UIPopup_LoadingScreen::FadeOut() {
  _tweenCanvasGroup->SetAlpha(1);
  co_await EndOfFrame();
  co_await SlidePanel(_tweenEndPos, _tweenFadeOutPos, false);
  co_await FadeScreen(-1);
  // Does something only when SetComplete cut FadeIn short before it made the call.
  _onOpenComplete.CallOnce();
  ClosePopup();
}

Routine UIPopup_LoadingScreen::FadeScreen(float direction) {
  const float goal = direction > 0 ? 1 : 0;
  // The exact comparison relies on the canvas group holding its alpha within 0 to 1: a step to
  // 1.02 must read back as 1, or the loop would not end.
  while (_canvasGroup->Alpha() != goal) {
    _canvasGroup->SetAlpha(_canvasGroup->Alpha() + direction * Qv::TimeUtils::RealTime() / _hideTime);
    co_await EndOfFrame();
  }
}

Routine UIPopup_LoadingScreen::SlidePanel(Vector3 from, Vector3 to, bool appearing) {
  _blackMask->SetActive(false);
  // With a duration of 0.25 and 0.1 seconds gone, t is 0.4; the last frame usually overshoots and
  // is capped at 1. A duration of 0 skips the loop, and the division with it, and leaves the panel
  // where it was.
  for (float remaining = _tweenTime; remaining > 0;) {
    remaining -= Qv::TimeUtils::RealTime();
    const float t = std::min(1 - remaining / _tweenTime, 1.f);
    _tweenTarget->SetAnchoredPosition(Math::LerpUnclamped(from, to, t).XY());
    _tweenCanvasGroup->SetAlpha(appearing ? t : 1 - t);
    co_await EndOfFrame();
  }
}
