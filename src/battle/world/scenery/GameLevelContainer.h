#pragma once

#include "base/Color.h"
#include "framework/core/shell/SingletonBehaviour.h"

class Light;
class Material;

/// Marks two opposite corners of the ground that the minimap shows.
class MinimapCameraHelper : public Component {
  COMPONENT(MinimapCameraHelper, Component)

  Ref<SceneObject> Boundary_Min() const { return _boundary_Min; }
  Ref<SceneObject> Boundary_Max() const { return _boundary_Max; }

  void Describe(Fields& f) override { FIELDS(f, _boundary_Min, _boundary_Max); }
  void OnWake() override;

 private:
  Ref<SceneObject> _boundary_Min;
  Ref<SceneObject> _boundary_Max;
};

/// The root of a level scene's scenery, which tells the battle of its bounds, light and sky.
class GameLevelContainer : public Qv::LocalBehaviour<GameLevelContainer> {
  COMPONENT(GameLevelContainer, Qv::LocalBehaviour<GameLevelContainer>)

  Ref<MinimapCameraHelper> MinimapCamera() const { return _minimapCamera; }
  Ref<Light> DirectionalLight() const { return _directionalLight; }
  const Ptr<Material>& LevelSkybox() const { return _levelSkybox; }
  /// Stands in for the sky at low quality.
  Color SkySolidColor() const { return m_skySolidColor; }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  Ref<MinimapCameraHelper> _minimapCamera;
  Ref<Light> _directionalLight;
  Ptr<Material> _levelSkybox;
  Color m_skySolidColor = Color::White();
};
