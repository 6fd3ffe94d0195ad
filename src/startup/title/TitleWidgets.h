#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

/// One logo of the first scene.
struct LogoData {
  ENUM(eDisplayType, Image, Movie);
  ENUM(eTargetPlatform, All, Android_Only, iOS_Only, Unknown);

  eDisplayType displayType = eDisplayType::Image;
  eTargetPlatform targetPlatform = eTargetPlatform::All;
  bool m_isDisplay = true;
  Ref<SceneObject> image;
  /// Seconds at full strength.
  float time = 0;

  bool IsShown() const;
  void Describe(Fields& f) { FIELDS(f, displayType, targetPlatform, m_isDisplay, image, time); }
};

/// Fades each logo in and out, then loads the title.
class Scene_CompanyLogo : public Component {
  COMPONENT(Scene_CompanyLogo, Component)

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Routine ShowLogos();
  Routine FadeTo(float alpha);

  Ref<CanvasGroup> _canvasGroup;
  std::vector<LogoData> _logos;
  float _fadeTime = 0.5f;
  /// The group is a cover over the logos rather than the logos themselves.
  bool _fadeInverse = false;
  std::string _nextSceneName;
};

/// The title's credit line, which is empty and hidden until the player has logged in.
class UIText_OriginalWebtoon : public Component {
  COMPONENT(UIText_OriginalWebtoon, Component)

  void Show() { Object()->SetActive(true); }
  void OnWake() override;
};
