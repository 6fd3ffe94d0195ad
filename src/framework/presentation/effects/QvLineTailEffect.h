#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace Qv {

class QvLineTailEffect;

/// What an installer hands to its trail.
struct LineTailSettings {
  /// Each edge runs from the start to the end; edges in between two frames are swept about the pivot.
  Ref<SceneObject> _linePivot, _linePivot_Start, _linePivot_End;
  Ptr<Material> _material = Material::Load("Unlit Additive");
  Color _vertColor_StartPivot = Color::White(), _vertColor_EndPivot = Color::White();
  bool _vertColor_useGradient = true;
  Gradient _vertColor_ByLifeTime;
  bool _decreaseWidth = true;
  /// Edges for each creation step.
  int _smoothnessCount = 1;
  // The life times of new edges grow when creation starts, and shrink when it stops.
  bool _useFirstTail = true, _useLastTail = true;
  float _firstTailTime = 0.1f, _lastTailTime = 1;
  /// Seconds between creation steps.
  float _vertCreateTime = 0;
  float _lifeTime = 1;
  bool _createEnabled = true;
};

/// Carries the settings of a ribbon trail, such as a blade's, and makes the trail an object of its own.
class QvLineTailEffectInstaller : public Component, protected LineTailSettings {
  COMPONENT(QvLineTailEffectInstaller, Component)

  Ref<QvLineTailEffect> Trail() const { return _targetLineTailEffect; }
  void CopyInspectors(const QvLineTailEffectInstaller& pEventer);
  virtual void SetMaterial(Ptr<Material> pMat) { _material = std::move(pMat); }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// The trail stays at the root of the scene.
  bool _isWorldTransform = true;
  Ref<QvLineTailEffect> _targetLineTailEffect;
};

/// A strip of edges that fade, narrow and vanish as they age.
class QvLineTailEffect : public QvLineTailEffectInstaller {
  COMPONENT(QvLineTailEffect, QvLineTailEffectInstaller)

  /// Enables the trail exactly when all three are given.
  void Init(Ref<SceneObject> pPivot, Ref<SceneObject> pStartPivot, Ref<SceneObject> pEndPivot);
  void SetCreateEnable(bool bSet);
  /// Creates edges for that long, or with 0 or less until further notice.
  void SetCreateEnable(float fTime);
  /// At once, without the ramp.
  void CreateDisable() { _createEnabled = false; }
  void SetMaterial(Ptr<Material> pMat) override;

  void OnWake() override;
  void OnFrame() override;

 private:
  struct Edge {
    Vector3 start, end;
    float life = 0;
  };

  bool HasPivots() const { return _linePivot && _linePivot_Start && _linePivot_End; }
  Routine RampIn();
  Routine RampOut(float wait);
  void CreateEdges();
  void BuildMesh(Mesh& mesh) const;

  Ref<MeshRenderer> _renderer;
  float _tailLifeTimeRatio = 1;
  float _leastTime_createTail = 0;
  std::vector<Edge> _edges;
};

}  // namespace Qv
