#pragma once

#include <vector>

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/util/LocalObjectPool.h"

class EventBanner;
class UIElement_EventBanner;

/// Where a banner stands in the lobby's carousel.
struct BannerInfo {
  Ptr<EventBanner> m_eventBanner;
  /// The carousel's scroll position, 0 to 1, at which it is centred.
  float m_bannerHScrollValue = 0;
  int m_bannerIndex = 0;
};

/// The lobby's carousel of the banners that run now: one mark per banner, a turn of the page every few seconds, swipes
/// that snap to a banner, and a slot of its own for the event dungeon's banner. The scroll view follows the finger;
/// this watches it begin and end a drag.
class UIPopup_EventBannerManager : public Component {
  COMPONENT(UIPopup_EventBannerManager, Component)

 public:
  /// Whether the lobby shows that banner now.
  static bool CheckBannerShow(const EventBanner& banner);

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;

  void OnBeginDrag();
  /// `deltaX` is the finger's last movement, in canvas units.
  void OnEndDrag(float deltaX);

 private:
  void Refresh();
  /// The first banner within half a step of the position becomes the current one; 0 when none is.
  float SetPos(float value);
  void MarkCurrent();
  void StartMove();
  Routine MoveBanner();
  bool AnyExpired() const;
  void WatchDrag();

  float m_scrollAutoTerm = 4;
  float m_scrollSensitivity = 12;
  float m_interval = 12;
  Ref<ScrollView> m_scrollRect;
  Ref<LinearLayout> m_indexLayoutGroup;
  Ref<RectTransform> m_content, m_banerIndexObj;
  Color m_nowBannerImdexColor = Color::White();
  Color m_bannerIndexColor = Color::White().WithAlpha(0.35f);
  Ref<UIElement_EventBanner> m_eventBanner;
  Ref<Image> m_bannerIndexImg;
  Ref<SceneObject> m_bannerDungeonBanner;
  Ref<Image> m_background;

  std::vector<BannerInfo> m_bannerInfoListWithoutDungeon;
  Qv::LocalObjectPool<UIElement_EventBanner> m_eventBannerPool;
  Qv::LocalObjectPool<Image> m_bannerIndexPool;
  RoutineHandle m_moveBannerCor;
  float m_distance = 0;
  float m_targetPos = 0, m_prevTargetPos = 0, m_nowScrollVal = 0;
  int m_nowBannerIndex = 0, m_prevBannerIndex = 0;
  bool m_isDrag = false, m_refreshDone = false, m_scrollRefreshDone = false, m_isAutoMove = false;
  float m_time = 0;
  bool m_wasDragging = false;
  float m_lastScroll = 0, m_lastDelta = 0;
};
