#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class ParticleSystem;
class Sprite;
class UIFeature_EffectInfinite;

/// The backdrop behind a character that matches its rarity, with the scrolling strips of the two highest rarities.
class BackgroundRarity : public Component {
  COMPONENT(BackgroundRarity, Component)

  /// Hides every backdrop.
  void Init();
  /// Leaves only the backdrop of that rarity shown.
  void SetBG(int nRarity);
  void SetBG_Effect(int nRarity);
  /// Null for a rarity without a backdrop.
  Ptr<Sprite> GetBG(int nRarity) const;
  /// Hides every backdrop and stops the strips.
  void BackgroundOFF();

  void Describe(Fields& f) override;
  void OnDestroy() override { m_rarityBgList.clear(); }

 private:
  Ref<UIFeature_EffectInfinite> m_rarityEffectRoot;
  /// By rarity.
  std::vector<Ref<Image>> m_rarityBgList;
};

/// Plays the sparkles of an icon: all at once, none, or one after another. The template or its animation sets the
/// flags; the strongest of them wins.
class IconParticlePlayer : public Component {
  COMPONENT(IconParticlePlayer, Component)

  struct eIconParticleState {
    PLAIN_ENUM(e, ALL_STOP, ALL_PLAY, INORDER_PLAY, MAX);
  };

  void CheckPlayState();
  void Refresh();
  void AllPlayParticle();
  void AllStopParticle();
  void InOrderPlayParticle();

  eIconParticleState::e CurPlayState() const { return m_curPlayState; }
  void SetFlags(bool bAllStop, bool bAllPlay, bool bInOrderPlay) {
    m_allStop = bAllStop;
    m_allPlay = bAllPlay;
    m_inOrderPlay = bInOrderPlay;
  }
  bool AllStopFlag() const { return m_allStop; }
  bool AllPlayFlag() const { return m_allPlay; }
  bool InOrderPlayFlag() const { return m_inOrderPlay; }

  void Describe(Fields& f) override;
  void OnEnable() override { Refresh(); }
  void OnFrame() override;

 private:
  Routine PlayInOrder();
  void StopSequence();

  bool m_allStop = false, m_allPlay = false, m_inOrderPlay = false;
  /// Kept for the templates; the sequence holds each sparkle for a fixed time.
  float m_inOrderTime = 3;
  std::vector<Ref<ParticleSystem>> m_iconParticle;
  eIconParticleState::e m_curPlayState = eIconParticleState::MAX;
  eIconParticleState::e m_prevPlayState = eIconParticleState::MAX;
  RoutineHandle m_inOrderRoutine;
};

/// What the layout editor keeps beside a canvas; nothing while the game runs.
class EditorCanvas : public Component {
  COMPONENT(EditorCanvas, Component)

  void Describe(Fields& f) override;

 private:
  /// The canvas whose scaling the editor previews.
  Ref<Canvas> _canvasScaler;
  float _match = 0;
};
