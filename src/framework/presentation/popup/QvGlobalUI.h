#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/util/ObjectPool.h"

namespace Qv {

/// The overlay above every screen, alive for the whole run: the scene fade, the busy indicator and the panel that waits
/// for a key. All three run in real time.
class QvGlobalUI : public Component, public IPooledAcrossScenes {
  COMPONENT(QvGlobalUI, Component)

  /// Made on first use; empty once the game has closed.
  static Ref<QvGlobalUI> Instance();

  Ref<Canvas> MainCanvas() const;
  /// Screen pixels for each canvas unit.
  Vector3 CanvasScaled() const;
  Ref<SceneObject> Root() const { return m_root; }

  /// After a fade-out the screen stays covered and deaf to touches until the next fade-in.
  void MaskFade(bool bFadeIn, float fTime, bool bShowEmblem);
  /// Sets the mask's alpha, and starts a fade unless one is running.
  void StartOrSetMaskFade(float fRatio, bool bFadeIn, float fTime, bool bShowEmblem);
  void SetMaskFadeRatio(float fRatio);
  /// The scene fade covers the screen, wholly or in part: a scene is still to come into view, or is on its way out.
  /// Never makes the overlay.
  static bool IsMaskShown();

  /// Blocks touches and the back key until it is hidden.
  void ShowIndicator(bool bStopGame);
  void HideIndicator(bool bInstantly);

  /// Reports the next key other than Escape.
  void DoWaitForAnyKey(std::string_view szDescription, Callback<KeyCode> pOnKeyDown);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Routine FadeMask(bool fadeIn, float seconds, bool showEmblem);
  Routine FadeIndicator(bool show);
  Routine WaitForKey(Callback<KeyCode> onKeyDown);

  static inline Ref<QvGlobalUI> _instanced;

  Ref<SceneObject> _developmentRoot;
  Ref<SceneObject> m_root;
  Ref<CanvasGroup> _globalMask;
  Ref<Image> _maskComponent;
  Ref<CanvasGroup> _indicator;
  Ref<Image> _indicator_RayCastPreventer;
  Ref<SceneObject> _sceneChangeImage;
  std::vector<Ref<Image>> _loadingMarkList;
  Ref<RectTransform> _keyDownWaiter;
  Ref<Text> _keyDownWaiter_Desc;

  RoutineHandle _proc_MaskFade, _proc_Indicator, _proc_AnyKeyDown;
};

}  // namespace Qv
