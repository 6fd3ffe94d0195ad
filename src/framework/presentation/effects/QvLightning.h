#pragma once

#include "engine/render/renderers/LineRenderer.h"

namespace Qv {

/// Draws a jagged bolt between two objects, and fades it out.
class QvLightning : public Component {
  COMPONENT(QvLightning, Component)

  void SetLightningInfo(float fWidth, float fSize, int nSteps, bool bUseWorldSpace);
  /// Replaces the bolt with one that stays for `fDelayTime` and then fades over `fLifeTime`.
  void Init(Ref<SceneObject> pA, Ref<SceneObject> pB, float fLifeTime, float fDelayTime);

  void Describe(Fields& f) override;
  void OnDestroy() override;

 private:
  bool PrepareLine();
  std::vector<Vector3> MakeBolt(Vector3 from, Vector3 to) const;
  Routine ShowBolt(float lifeTime, float delayTime);
  void SetAlpha(float alpha);

  float _lightingWidth = 1;
  /// The furthest that a point strays from the straight line.
  float _lightingSize = 1;
  /// The fewest segments.
  float _steps = 10;
  bool _useWorldSpace = true;
  Ptr<Material> _instance_material = Material::Load("Unlit Additive");
  /// Empty for the main colour.
  std::string _instance_Material_ColorParam;
  Ref<LineRenderer> _instance_LineRenderer;

  float _defaultAlpha = 1;
  Ref<SceneObject> _object_A, _object_B;
  Ptr<Material> _createdMaterial;
  Ref<LineRenderer> _createdRenderer;
};

/// Fires a lightning again and again, for trying out its settings.
class QvLightning_Tester : public Component {
  COMPONENT(QvLightning_Tester, Component)

  void Describe(Fields& f) override { FIELDS(f, _lightning, _a, _b, _lifeTime, _delayTime, _repeatTime); }
  void OnStart() override { StartRoutine(Repeat()); }

 private:
  Routine Repeat();

  Ref<QvLightning> _lightning;
  Ref<SceneObject> _a, _b;
  float _lifeTime = 0.1f, _delayTime = 0.2f, _repeatTime = 2;
};

}  // namespace Qv
