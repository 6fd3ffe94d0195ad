#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

/// Shows the one background that belongs to a grade.
class UI_FeatureBackground : public Component {
  COMPONENT(UI_FeatureBackground, Component)

  /// A grade without a background shows none.
  void SetBackgroundImg(int nGrade);

  void Describe(Fields& f) override;

 private:
  std::vector<Ref<Image>> m_backgroundList;
};
