#pragma once

#include "base/Curve.h"
#include "engine/scene/Component.h"
#include "game/definitions/enums/SystemEnums.h"

class DecalProjector;
class SpriteRenderer;

/// Makes the sprite beside it flicker.
class SpriteAlphaRandom : public Component {
  COMPONENT(SpriteAlphaRandom, Component)

  void Describe(Fields& f) override { FIELDS(f, alphaMin, alphaMax); }
  void OnStart() override;
  void OnFrame() override;

 private:
  float alphaMin = 0, alphaMax = 1;
  Ref<SpriteRenderer> spriteRenderer;
};

/// Fades the decal beside it, and then takes its object away.
class DecalAnimator : public Component {
  COMPONENT(DecalAnimator, Component)

  void Describe(Fields& f) override { FIELDS(f, fade, fadeLength); }
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { _animCoroutine.Stop(); }

 private:
  Routine FadeAway();

  /// How much has faded, against the share of the time that is left.
  Curve fade{{{0, 1}, {1, 0}}, true};
  float fadeLength = 1;
  Ref<DecalProjector> _decal;
  RoutineHandle _animCoroutine;
};

/// Leaves some objects out at low quality.
class ChangesViaQuality : public Component {
  COMPONENT(ChangesViaQuality, Component)

  void Describe(Fields& f) override { FIELDS(f, m_changesObjectList); }
  void OnStart() override;
  void OnFrame() override;

 private:
  std::vector<Ref<SceneObject>> m_changesObjectList;
  eQualityType::e m_prevQualityType = eQualityType::Max;
};
