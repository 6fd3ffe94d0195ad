#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

/// The banner that warns of a boss. The boss's own entrance cuts it short.
class UIFeature_Warning : public Component {
  COMPONENT(UIFeature_Warning, Component)

  void Init();
  void Release();
  void Play();
  void Stop();

  void Describe(Fields& f) override;
  void OnEnable() override { Stop(); }

 private:
  Routine Flash();

  Ref<CanvasGroup> _canvasGroup;
  Ref<SceneObject> _root;
  /// Including both fades.
  float _playTime = 2;
  float _fadeTime = 0.5f;
  std::string _effectSound;
};
