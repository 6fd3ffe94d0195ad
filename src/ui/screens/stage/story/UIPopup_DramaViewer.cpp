/*
 * Clones a drama element under its own root and plays it once the popup has finished opening. Init
 * by name loads the prefab and passes its element to the other Init, which stores the clone and
 * the callback. The drama's own end and the skip button both lead to OnEndDrama, which reports
 * completion and then closes.
 */
#include "ui/screens/stage/story/UIPopup_DramaViewer.h"

#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/presentation/GameTable_BGM.h"
#include "ui/screens/stage/story/UIElement_Drama.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(UIPopup_DramaViewer)

void UIPopup_DramaViewer::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _btn_Skip, _canvasGroup, _dramaRoot, _dramaBgm);
}

void UIPopup_DramaViewer::OnWake() {
  Base::OnWake();
  _btn_Skip->onClick.Add(this, &UIPopup_DramaViewer::OnEndDrama);
}

void UIPopup_DramaViewer::Init(const std::string& szDrama, Callback<> pOnComplete) {
  const Ref<SceneObject> page = Qv::ResourceUtils::Load(Format("Prefabs/UI/Drama/{0}", szDrama));
  const Ref<UIElement_Drama> drama = page ? page->GetComponent<UIElement_Drama>() : nullptr;
  // The callback is moved away only on this returning path, so it is still intact for the failure
  // path below.
  if (drama) return Init(drama, std::move(pOnComplete));

  Qv::QvDebug::PrintLog(Qv::eMessageType::Error, Format(page ? "[DramaViewer] {0} is not drama element!"
                                                             : "[DramaViewer] Failed to found a file at {0}!",
                                                        szDrama));
  // _onComplete is not set on this path, so the callback is called directly, after the popup is
  // gone.
  DoCloseInstant();
  pOnComplete();
}

void UIPopup_DramaViewer::Init(Ref<UIElement_Drama> pDrama, Callback<> pOnComplete) {
  _currentDarama = pDrama->Object()->Clone(_dramaRoot->Object())->GetComponent<UIElement_Drama>();
  _currentDarama->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
  _onComplete = std::move(pOnComplete);
}

void UIPopup_DramaViewer::OnOpen() {
  GameTable_BGM::Instance()->PlayMusic(_dramaBgm);
  Qv::TimeUtils::SetTimeScale(0, GameConstants::TIMELAYER_DRAMAVIEWER);
}

void UIPopup_DramaViewer::OnOpenComplete() {
  // Its black screen hides the battle that is made ready behind it.
  Camera::CoverScreen(*this, true);
  // The clone is null when no drama was found.
  if (_currentDarama) _currentDarama->PlayElement({this, &UIPopup_DramaViewer::OnEndDrama});
}

void UIPopup_DramaViewer::OnEndDrama() {
  // While it is still fading in it could not close, and the battle would begin behind it.
  if (PopupState() != ePopupState::eOpen) return;
  _onComplete.CallOnce();
  ClosePopup();
}

void UIPopup_DramaViewer::OnClose() {
  Camera::CoverScreen(*this, false);
  Qv::TimeUtils::SetTimeScale(1, GameConstants::TIMELAYER_DRAMAVIEWER);
}

void UIPopup_DramaViewer::OnCloseComplete() {
  // An instant close skips OnClose.
  Camera::CoverScreen(*this, false);
  Qv::TimeUtils::SetTimeScale(1, GameConstants::TIMELAYER_DRAMAVIEWER);
  // Clearing the field first keeps a later opening from playing a scene that was already
  // destroyed.
  Qv::Utils::SafeDestroy(std::exchange(_currentDarama, nullptr));
}

void UIPopup_DramaViewer::OnShowEffect(float f) { _canvasGroup->SetAlpha(f); }

// Here f counts the progress of hiding, so 0.25 gives an alpha of 0.75.
void UIPopup_DramaViewer::OnHideEffect(float f) { _canvasGroup->SetAlpha(1 - f); }
