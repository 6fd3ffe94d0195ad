#pragma once

#include "framework/presentation/popup/UIPopup.h"

class UIElement_Drama;

/// Plays a story scene over everything, while game time stands still. Its template needs a show effect, since the
/// scene starts when that ends.
class UIPopup_DramaViewer : public Qv::UIPopup {
  COMPONENT(UIPopup_DramaViewer, Qv::UIPopup)

  /// The callback runs once: at the end, on a skip, or at once when there is no such scene.
  void Init(const std::string& szDrama, Callback<> pOnComplete);
  void Init(Ref<UIElement_Drama> pDrama, Callback<> pOnComplete);
  void OnEndDrama();

  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  void OnOpen() override;
  void OnOpenComplete() override;
  void OnClose() override;
  void OnCloseComplete() override;
  void OnShowEffect(float f) override;
  void OnHideEffect(float f) override;

 private:
  Ref<Button> _btn_Skip;
  Ref<CanvasGroup> _canvasGroup;
  Ref<RectTransform> _dramaRoot;
  std::string _dramaBgm;
  Ref<UIElement_Drama> _currentDarama;
  Callback<> _onComplete;
};
