/*
 * Builds a carousel from the event banners that run now and turns its pages by timer or by swipe.
 * Refresh filters the table, sizes the two pools and gives each banner an evenly spaced scroll
 * position. OnFrame then drives everything: it detects drags, rewinds once after a refresh,
 * rebuilds when a banner expires and counts down to the next page. Timer and swipe both end in the
 * same way, by setting m_targetPos and starting MoveBanner, which eases the scroll view there. A
 * dungeon banner stays out of the list and fills its own slot.
 */
#include "ui/lobby/home/UIPopup_EventBannerManager.h"

#include <cmath>
#include <limits>

#include "engine/ui/UI.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/time/TimeUtils.h"
#include "game/content/events/GameTable_Event.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "net/NetworkManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/events/UIElement_EventBanner.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_EventBannerManager)

namespace {

/// The share of the way left that a move covers each frame.
constexpr float kMoveRatio = 0.2f;
constexpr float kNearZero = 0.0001f;

// For scroll positions between 0 and 1 the tolerance is about one millionth; the epsilon term
// keeps it from shrinking to nothing when both values are near 0.
bool Approximately(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::epsilon() * 8);
  return std::abs(b - a) < tolerance;
}

bool Shows(eGameEventType::e type) {
  switch (type) {
    case eGameEventType::NOTICE:
    case eGameEventType::STORE_ACTOR:
    case eGameEventType::STORE_EQUIP:
    case eGameEventType::DUNGEON:
    case eGameEventType::URL:
    case eGameEventType::BATTLEPASS: return true;
    default: return false;
  }
}

Ptr<Sprite> PictureOf(const EventBanner& banner) {
  const std::string code = Qv::QvLocaleTable::GetContryCodeAlpha3(Qv::QvLocaleTable::CurrentLanguage());
  // The icon's key is the banner's image name, an underscore and the country code of the current
  // language, so each language needs an icon of its own; without one the banner is blank.
  const auto icon = GameTable_Icon::Instance()->FindIconData(Format("{0}_{1}", banner.lobbyBannerImage, code));
  const Ptr<Sprite> sprite = SpriteOf(icon);
  return sprite ? sprite : GameDefine::GetBlankSprite();
}

DateTime Local(DateTime date) { return NetworkManager::DateTimeFromCurrentTimeRegardingKoreaTime(date); }

}  // namespace

void UIPopup_EventBannerManager::Describe(Fields& f) {
  FIELDS(f, m_scrollAutoTerm, m_scrollSensitivity, m_interval, m_scrollRect, m_indexLayoutGroup, m_content,
         m_banerIndexObj, m_nowBannerImdexColor, m_eventBanner, m_bannerIndexImg, m_bannerDungeonBanner);
  OPTIONAL_FIELDS(f, m_bannerIndexColor, m_background);
}

bool UIPopup_EventBannerManager::CheckBannerShow(const EventBanner& banner) {
  if (banner.TId().empty() || !Shows(banner.eventType)) return false;
  const DateTime now = NetworkManager::GetCurrentTime();
  // Both ends are inclusive: a banner still shows at the very moment of its end date.
  return Local(banner.validStartDate) <= now && now <= Local(banner.validEndDate);
}

void UIPopup_EventBannerManager::OnWake() {
  m_eventBannerPool.Init(m_eventBanner, m_content);
  m_bannerIndexPool.Init(m_bannerIndexImg, m_banerIndexObj);
}

void UIPopup_EventBannerManager::OnEnable() { Refresh(); }

void UIPopup_EventBannerManager::Refresh() {
  m_refreshDone = m_scrollRefreshDone = false;
  m_time = 0;
  for (const Ref<Image>& mark : m_bannerIndexPool.ObjectPoolList()) mark->SetColor(m_bannerIndexColor);
  m_bannerInfoListWithoutDungeon.clear();

  Ptr<EventBanner> dungeon;
  for (const Ptr<EventBanner>& banner : GameTable_Event::Instance()->EventBanners()) {
    if (!CheckBannerShow(*banner) || banner->lobbyBannerImage.empty()) continue;
    if (banner->eventType == eGameEventType::DUNGEON) {
      // A later dungeon banner replaces an earlier one, so the last in table order gets the slot.
      dungeon = banner;
      continue;
    }
    // The index equals the banner's place in the list, which lets the rest of the class use it for
    // the list and for both pools. The scroll position has to wait until the count is known.
    const int index = static_cast<int>(m_bannerInfoListWithoutDungeon.size());
    m_bannerInfoListWithoutDungeon.push_back({banner, 0, index});
  }
  m_bannerDungeonBanner->SetActive(dungeon != nullptr);
  if (dungeon) m_bannerDungeonBanner->GetComponent<UIElement_EventBanner>()->Init(dungeon, PictureOf(*dungeon));

  const int count = static_cast<int>(m_bannerInfoListWithoutDungeon.size());
  m_eventBannerPool.ChangeObjectCount(count);
  m_bannerIndexPool.ChangeObjectCount(count);
  for (const Ref<Image>& mark : m_bannerIndexPool.ObjectPoolList()) mark->SetColor(m_bannerIndexColor);
  SafeEnable(m_background, count > 0);
  if (count == 0) return;

  // The first banner stands at 0 and the last at 1: five banners are 0.25 apart. A single banner
  // gets 0, which avoids dividing by zero.
  m_distance = count > 1 ? 1.0f / static_cast<float>(count - 1) : 0;
  for (BannerInfo& info : m_bannerInfoListWithoutDungeon) {
    info.m_bannerHScrollValue = static_cast<float>(info.m_bannerIndex) * m_distance;
  }
  m_indexLayoutGroup->SetGap(m_interval);
  const float width = m_scrollRect->Transform()->Width();
  for (int i = 0; i < count; ++i) {
    const Ref<UIElement_EventBanner> item = m_eventBannerPool.Item(i);
    const auto& banner = m_bannerInfoListWithoutDungeon[i].m_eventBanner;
    item->Init(banner, PictureOf(*banner));
    item->Object()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    const Ref<Image> mark = m_bannerIndexPool.Item(i);
    mark->Transform()->SetAnchoredPosition({0, 0});
    // The marks share the width left over by the gaps: at a width of 600 with a gap of 12, four
    // marks get (600 - 36) / 4 = 141 each.
    mark->Transform()->SetWidth((width - m_interval * static_cast<float>(count - 1)) / static_cast<float>(count));
  }
  if (count == 1) m_bannerIndexPool.Item(0)->Object()->SetActive(false);
  // Set last, and not reached when the list is empty. OnFrame takes it as the sign to rewind and
  // to start the timer.
  m_refreshDone = true;
}

// Turns the scroll view's state into begin and end events by comparing it with the previous frame.
// The delta is updated only when both frames were dragging, so on release it still holds the last
// movement of the finger.
void UIPopup_EventBannerManager::WatchDrag() {
  const bool dragging = m_scrollRect->IsDragging();
  const float scroll = m_scrollRect->HorizontalPosition();
  // The content moves against the finger: a finger to the right lowers the position.
  const float travel = m_content->Width() - m_scrollRect->Transform()->Width();
  // Scales the position, a share of the hidden width, to canvas units: with 2400 units hidden,
  // going from 0.50 to 0.49 is a movement of 24 to the right.
  if (dragging && m_wasDragging) m_lastDelta = (m_lastScroll - scroll) * travel;
  if (dragging && !m_wasDragging) {
    m_lastDelta = 0;
    OnBeginDrag();
  }
  if (!dragging && m_wasDragging) OnEndDrag(m_lastDelta);
  m_wasDragging = dragging;
  m_lastScroll = scroll;
}

bool UIPopup_EventBannerManager::AnyExpired() const {
  const DateTime now = NetworkManager::GetCurrentTime();
  return std::ranges::any_of(m_bannerInfoListWithoutDungeon,
                             [&now](const BannerInfo& info) { return Local(info.m_eventBanner->validEndDate) < now; });
}

void UIPopup_EventBannerManager::OnFrame() {
  if (m_bannerInfoListWithoutDungeon.empty()) return;
  WatchDrag();
  if (m_refreshDone && !m_scrollRefreshDone) {
    m_scrollRefreshDone = true;
    m_scrollRect->SetHorizontalPosition(0);
    m_prevBannerIndex = m_nowBannerIndex = 0;
    MarkCurrent();
  }
  // Leaves at once, because Refresh has rebuilt the list and the code below would go on with the
  // old index.
  if (m_refreshDone && AnyExpired()) return Refresh();
  // The wait counts only time at rest: neither a move nor a drag adds to it.
  if (m_isAutoMove || m_isDrag || !m_refreshDone) return;

  m_time += Qv::TimeUtils::GameTime();
  if (m_time <= m_scrollAutoTerm) return;
  m_prevBannerIndex = m_nowBannerIndex;
  // Wraps from the last banner to the first. With a single banner the index stays 0 and the move
  // ends at once, as it is already there.
  m_nowBannerIndex = (m_nowBannerIndex + 1) % static_cast<int>(m_bannerInfoListWithoutDungeon.size());
  m_targetPos = m_bannerInfoListWithoutDungeon[m_nowBannerIndex].m_bannerHScrollValue;
  StartMove();
  MarkCurrent();
  m_time = 0;
}

void UIPopup_EventBannerManager::MarkCurrent() {
  const auto& marks = m_bannerIndexPool.ObjectPoolList();
  // The old mark is reset before the new one is lit. When both are the same, as after a swipe that
  // snaps back, the mark therefore ends up lit.
  if (m_prevBannerIndex < std::ssize(marks)) marks[m_prevBannerIndex]->SetColor(m_bannerIndexColor);
  if (m_nowBannerIndex < std::ssize(marks)) marks[m_nowBannerIndex]->SetColor(m_nowBannerImdexColor);
}

float UIPopup_EventBannerManager::SetPos(float value) {
  for (const BannerInfo& info : m_bannerInfoListWithoutDungeon) {
    // With five banners the half step is 0.125, so 0.30 picks the banner at 0.25 and makes it
    // current. With a single banner the step is 0 and nothing matches, which leaves the index
    // alone.
    if (std::abs(info.m_bannerHScrollValue - value) < m_distance / 2) {
      m_nowBannerIndex = info.m_bannerIndex;
      return info.m_bannerHScrollValue;
    }
  }
  return 0;
}

void UIPopup_EventBannerManager::StartMove() {
  // Two moves running together would pull the scroll view towards different targets.
  m_moveBannerCor.Stop();
  m_moveBannerCor = StartRoutine(MoveBanner());
}

Routine UIPopup_EventBannerManager::MoveBanner() {
  m_isAutoMove = true;
  m_nowScrollVal = m_scrollRect->HorizontalPosition();
  while (!Approximately(m_nowScrollVal, m_targetPos)) {
    co_await EndOfFrame();
    if (m_isDrag) continue;
    float value = m_scrollRect->HorizontalPosition();
    if (m_targetPos > 0 && value > 1) value = 1;
    // Snapping a tiny or negative position to 0 ends the approach to the first banner instead of
    // creeping ever closer to it.
    if (m_targetPos <= 0 && value < kNearZero) value = 0;
    m_nowScrollVal = value;
    m_scrollRect->SetHorizontalPosition(value + (m_targetPos - value) * kMoveRatio);
    co_await NextFrame();
  }
  m_isAutoMove = false;
}

void UIPopup_EventBannerManager::OnBeginDrag() {
  // Saved before SetPos can change the current index, so that MarkCurrent later resets the mark
  // that is actually lit.
  m_prevBannerIndex = m_nowBannerIndex;
  m_prevTargetPos = SetPos(m_scrollRect->HorizontalPosition());
  m_time = 0;
  m_isDrag = true;
}

void UIPopup_EventBannerManager::OnEndDrag(float deltaX) {
  if (m_bannerInfoListWithoutDungeon.empty()) return;
  m_isDrag = false;
  m_targetPos = SetPos(m_scrollRect->HorizontalPosition());
  // Still the banner where the drag began, so the speed of the finger decides. With a sensitivity
  // of 12, a last movement of -20 at 0.30 goes from the banner at 0.25 to the one at 0.50. Unlike
  // the timer, a flick does not wrap at either end.
  if (Approximately(m_targetPos, m_prevTargetPos)) {
    // A quick flick turns one page even when it does not carry the banner past half way.
    const int count = static_cast<int>(m_bannerInfoListWithoutDungeon.size());
    if (deltaX > m_scrollSensitivity && m_nowBannerIndex > 0) {
      m_targetPos = m_bannerInfoListWithoutDungeon[--m_nowBannerIndex].m_bannerHScrollValue;
    } else if (deltaX < -m_scrollSensitivity && m_nowBannerIndex + 1 < count) {
      m_targetPos = m_bannerInfoListWithoutDungeon[++m_nowBannerIndex].m_bannerHScrollValue;
    }
  }
  MarkCurrent();
  // Needed even when the page stays the same, to bring the half-dragged content back into place.
  StartMove();
}
