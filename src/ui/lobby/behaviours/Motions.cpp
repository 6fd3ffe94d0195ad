/*
 * Animates interface elements, either step by step in OnFrame() or in a routine that waits between
 * steps. The size pulse and the tab highlight share Approach(), which covers part of the remaining
 * way each frame. The routines have no end of their own while their object is in use: disabling it
 * stops them. Steps are scaled by the frame's time, and the figure eight takes the unscaled one.
 */
#include "ui/lobby/behaviours/Motions.h"

#include <numbers>

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "ui/lobby/system/LobbyMarkers.h"

DEFINE_COMPONENT(ScreenImageChange)
DEFINE_COMPONENT(UIRotate)
DEFINE_COMPONENT(UIFeature_EffectInfinite)
DEFINE_COMPONENT(UIFeature_InfiniCycle)
DEFINE_COMPONENT(UIElement_ToggleSlide)
DEFINE_COMPONENT(UIElement_LocalResponseObject)

/// One frame of easing towards a target.
static Vector2 Approach(Vector2 from, Vector2 to, float speed) {
  // The clamp keeps a long frame from overshooting: at speed 10, a frame of 0.02 s covers a fifth
  // of the way, and one of 0.2 s lands on the target instead of going twice as far.
  return from + (to - from) * std::clamp(Time::Delta() * speed, 0.f, 1.f);
}

void ScreenImageChange::Describe(Fields& f) { FIELDS(f, _changeSpeed, _robotImg, _run1, _run2); }

Routine ScreenImageChange::Alternate() {
  co_await EndOfFrame();
  // Endless, so it relies on OnDisable() to stop it; otherwise each OnEnable() would add another
  // routine changing the same image.
  for (bool first = true;; first = !first) {
    _robotImg->SetSprite(first ? _run1 : _run2);
    co_await Seconds(_changeSpeed);
  }
}

void UIRotate::Describe(Fields& f) {
  FIELDS(f, m_rotateX, m_isReverseX, m_rotateSpeedX, m_rotateY, m_isReverseY, m_rotateSpeedY, m_rotateZ, m_isReverseZ,
         m_rotateSpeedZ, m_childSize, m_sizeChange, m_maxSize, m_sizeChangeSpeed);
}

void UIRotate::OnStart() {
  m_rect = GetComponent<RectTransform>();
  // Needs m_rect from the line before, unless the scale is pulsed. Both ends of the pulse are
  // reckoned from this size.
  m_startSize = PulsedSize();
}

void UIRotate::OnFrame() {
  if (m_rotateX) Spin(Vector3::Right(), m_rotateSpeedX, m_isReverseX);
  if (m_rotateY) Spin(Vector3::Up(), m_rotateSpeedY, m_isReverseY);
  if (m_rotateZ) Spin(Vector3::Forward(), m_rotateSpeedZ, m_isReverseZ);
  if (m_sizeChange) Pulse();
}

void UIRotate::Spin(Vector3 axis, float speed, bool reverse) {
  // The new step goes on the left of the present rotation, so the axes stay fixed instead of
  // turning with the element. At 90 degrees a second, a frame of 0.02 s adds 1.8 degrees.
  Object()->SetRotation(Quaternion::AngleAxis(speed * Time::Delta(), reverse ? -axis : axis) * Object()->Rotation());
}

Vector2 UIRotate::PulsedSize() const { return m_childSize ? Object()->LocalScale().XY() : m_rect->SizeDelta(); }

void UIRotate::Pulse() {
  // Easing never arrives, so the pulse turns just short of each end.
  constexpr float kTurnWithin = 0.01f;
  const Vector2 endSize = m_startSize * m_maxSize;
  const Vector2 size = Approach(PulsedSize(), m_isSizeUp ? endSize : m_startSize, m_sizeChangeSpeed);
  if (m_childSize) {
    Object()->SetLocalScale(Vector3::From(size, 1));
  } else {
    m_rect->SetSizeDelta(size);
  }
  // Only the width is tested, as the height moves by the same fraction. From a width of 100 and a
  // maximum of 1.05, the pulse turns back at 103.95 and grows again at 101. m_maxSize has to stay
  // above about 1.02, where the two ranges would meet.
  if (size.x >= endSize.x * (1 - kTurnWithin)) m_isSizeUp = false;
  if (size.x <= m_startSize.x * (1 + kTurnWithin)) m_isSizeUp = true;
}

void UIFeature_EffectInfinite::Describe(Fields& f) {
  FIELDS(f, m_effectRoot, m_effectTextureList, m_effectPosList, m_speed);
}

void UIFeature_EffectInfinite::Refresh() {
  m_effectPlayCor.Stop();
  for (size_t i = 0; i < m_effectPosList.size(); ++i) {
    // The first strip's width spaces them all, so they should be equally wide: at 200 they stand
    // at 0, 200 and 400.
    m_effectPosList[i]->Object()->SetLocalPosition({m_effectPosList.front()->Width() * i, 0, 0});
  }
}

void UIFeature_EffectInfinite::Setting(int rarity) {
  constexpr int kLowestRarity = 2;
  // Stops an earlier Scroll() first, so that two never move the same strips.
  Refresh();
  m_isInfinite = rarity >= kLowestRarity;
  m_effectRoot->SetActive(m_isInfinite);
  if (!m_isInfinite) return;
  // The list's length is taken off the rarity: with two sprites, rarity 2 gives index 0 and 3
  // gives 1. An index outside the list makes at() throw.
  const Ptr<Sprite> look = m_effectTextureList.at(rarity - std::ssize(m_effectTextureList));
  for (const Ref<RectTransform> strip : m_effectPosList) strip->GetComponent<Image>()->SetSprite(look);
  m_effectPlayCor = StartRoutine(Scroll());
}

Routine UIFeature_EffectInfinite::Scroll() {
  while (m_isInfinite) {
    co_await EndOfFrame();
    for (const Ref<RectTransform> strip : m_effectPosList) {
      const float length = m_effectPosList.front()->Width();
      Vector3 place = strip->Object()->LocalPosition();
      place.x -= m_speed * Time::Delta();
      // Adding the length of the whole row keeps the overshoot, so no gap opens: with three strips
      // of 200, one at -201 goes to 399, right behind the one at 199.
      if (place.x < -length) place.x += length * m_effectPosList.size();
      strip->Object()->SetLocalPosition(place);
    }
  }
}

void UIFeature_InfiniCycle::Describe(Fields& f) { FIELDS(f, _btnImage, _speed); }

void UIFeature_InfiniCycle::OnFrame() {
  constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
  constexpr float kFaintest = 0.6f;
  _angle = std::fmod(_angle + Time::UnscaledDelta() * _speed, 2 * kFullTurn);
  _imagAlpha += Time::UnscaledDelta();
  // Fainter values are skipped, so the image holds its last alpha until the cosine rises again.
  if (const float alpha = std::abs(std::cos(_imagAlpha)); alpha > kFaintest)
    _btnImage->SetColor(Color::White().WithAlpha(alpha));

  // The first turn goes round the left circle, the second round its mirror image.
  const float side = _angle > kFullTurn ? 1 : -1;
  // Each circle is half the image wide. At a width of 400 the radius is 100, and x runs from 0 to
  // -200 and back, then to 200 and back, so the turns join at the centre.
  const float radius = _btnImage->Transform()->Width() / 4;
  GetComponent<RectTransform>()->SetAnchoredPosition(Vector2{side * (1 - std::cos(_angle)), std::sin(_angle)} * radius);
}

void UIElement_ToggleSlide::Describe(Fields& f) { FIELDS(f, _moveRect, _slideText, _speed); }

void UIElement_ToggleSlide::TextSet(std::string_view str) { _slideText->SetText(str); }

void UIElement_ToggleSlide::OnFrame() {
  const Ref<UIElement_Onbutton> marker = Scene::FindComponent<UIElement_Onbutton>();
  if (!marker) return;
  const Ref<RectTransform> tab = marker->Object()->Parent()->GetComponent<RectTransform>();
  _moveRect->SetSizeDelta(tab->SizeDelta());
  // Only the position eases, while size and text change at once. The tab's anchored position is
  // used as it is, so both need matching anchors and parents to line up.
  _moveRect->SetAnchoredPosition(Approach(_moveRect->AnchoredPosition(), tab->AnchoredPosition(), _speed));
  TextSet(marker->GetText());
}
