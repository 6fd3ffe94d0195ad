/*
 * Shows the backdrop for a rarity and plays the sparkles of an icon. BackgroundRarity hides all
 * its backdrops before it shows one, and passes the rarity on to an optional effect object.
 * IconParticlePlayer turns its three flags into one state each frame and acts only when that state
 * changes; playing in order is a routine that the other two actions stop first.
 */
#include "ui/screens/character/BackgroundRarity.h"

#include "base/Format.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "ui/lobby/behaviours/Motions.h"

DEFINE_COMPONENT(BackgroundRarity)
DEFINE_COMPONENT(IconParticlePlayer)
DEFINE_COMPONENT(EditorCanvas)

void BackgroundRarity::Describe(Fields& f) {
  FIELDS(f, m_rarityBgList);
  OPTIONAL_FIELDS(f, m_rarityEffectRoot);
}

void BackgroundRarity::Init() {
  for (const Ref<Image> backdrop : m_rarityBgList) {
    // An entry may be null, for a rarity that has no backdrop.
    if (backdrop) backdrop->Object()->SetActive(false);
  }
}

void BackgroundRarity::SetBG(int nRarity) {
  Init();
  if (m_rarityBgList.empty()) return;
  // The rarity must be an index into the list: at throws for one that is too high or negative.
  // GetBG returns null for these instead.
  const Ref<Image> backdrop = m_rarityBgList.at(nRarity);
  if (backdrop) backdrop->Object()->SetActive(true);
}

void BackgroundRarity::SetBG_Effect(int nRarity) {
  // A negative rarity leaves the effect as it was; it does not turn it off.
  if (nRarity < 0 || !m_rarityEffectRoot) return;
  m_rarityEffectRoot->Setting(nRarity);
}

Ptr<Sprite> BackgroundRarity::GetBG(int nRarity) const {
  if (nRarity < 0 || nRarity >= std::ssize(m_rarityBgList) || !m_rarityBgList[nRarity]) return nullptr;
  return m_rarityBgList[nRarity]->GetSprite();
}

void BackgroundRarity::BackgroundOFF() {
  Init();
  if (m_rarityEffectRoot) m_rarityEffectRoot->Refresh();
}

// Sparkles

void IconParticlePlayer::Describe(Fields& f) {
  FIELDS(f, m_allStop, m_allPlay, m_inOrderPlay, m_inOrderTime, m_iconParticle);
}

void IconParticlePlayer::CheckPlayState() {
  if (m_allStop) {
    // The weaker flags are cleared, not just outranked, so playing does not resume when the stop
    // flag is dropped. Something has to set them again.
    m_allPlay = m_inOrderPlay = false;
    m_curPlayState = eIconParticleState::ALL_STOP;
  } else if (m_allPlay) {
    m_inOrderPlay = false;
    m_curPlayState = eIconParticleState::ALL_PLAY;
  } else if (m_inOrderPlay) {
    m_curPlayState = eIconParticleState::INORDER_PLAY;
  } else {
    // MAX stands for no flag set, and OnFrame then does nothing.
    m_curPlayState = eIconParticleState::MAX;
  }
}

void IconParticlePlayer::Refresh() {
  for (const Ref<ParticleSystem> sparkle : m_iconParticle) {
    if (sparkle && sparkle->IsPlaying()) sparkle->Stop();
  }
  // Forgetting the previous state makes the next frame treat a flag that is still set as a change,
  // so enabling the object starts its sparkles again.
  m_curPlayState = m_prevPlayState = eIconParticleState::MAX;
  CheckPlayState();
}

void IconParticlePlayer::OnFrame() {
  CheckPlayState();
  if (m_curPlayState == eIconParticleState::MAX || m_curPlayState == m_prevPlayState) return;
  switch (m_curPlayState) {
    case eIconParticleState::INORDER_PLAY: InOrderPlayParticle(); break;
    case eIconParticleState::ALL_PLAY: AllPlayParticle(); break;
    case eIconParticleState::ALL_STOP: AllStopParticle(); break;
    default: break;
  }
  m_prevPlayState = m_curPlayState;
}

void IconParticlePlayer::StopSequence() { m_inOrderRoutine.Stop(); }

void IconParticlePlayer::AllPlayParticle() {
  // A sequence left running would go on stopping and starting single sparkles among those played
  // here.
  StopSequence();
  for (const Ref<ParticleSystem> sparkle : m_iconParticle) {
    if (sparkle) sparkle->Play();
  }
}

void IconParticlePlayer::AllStopParticle() {
  StopSequence();
  for (const Ref<ParticleSystem> sparkle : m_iconParticle) {
    if (sparkle) sparkle->Stop();
  }
}

void IconParticlePlayer::InOrderPlayParticle() {
  StopSequence();
  m_inOrderRoutine = StartRoutine(PlayInOrder());
}

Routine IconParticlePlayer::PlayInOrder() {
  constexpr float kSecondsEach = 3;
  for (const Ref<ParticleSystem> sparkle : m_iconParticle) {
    if (sparkle) sparkle->Stop();
  }
  co_await EndOfFrame();
  size_t index = 0;
  // The state is tested again after each sparkle's turn. The test for an empty list protects both
  // the lookup and the remainder below, which would divide by zero.
  while (m_curPlayState == eIconParticleState::INORDER_PLAY && !m_iconParticle.empty()) {
    const Ref<ParticleSystem> sparkle = m_iconParticle.at(index);
    if (sparkle) {
      if (sparkle->IsPlaying()) sparkle->Stop();
      sparkle->Play();
    }
    Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, Format("Now Particle = {0}", index));
    // A null entry also takes its three seconds, so a list of four has a round of twelve.
    co_await Seconds(kSecondsEach);
    if (sparkle) sparkle->Stop();
    // Wraps to the start: with three sparkles the order is 0, 1, 2, 0.
    index = (index + 1) % m_iconParticle.size();
  }
}

void EditorCanvas::Describe(Fields& f) { OPTIONAL_FIELDS(f, _canvasScaler, _match); }
