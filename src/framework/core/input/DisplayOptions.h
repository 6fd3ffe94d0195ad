#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace Qv {

/// Fills the drop-down on its object with the engine's quality levels, and applies the choice.
class QualityDropdown : public Component {
  COMPONENT(QualityDropdown, Component)

 public:
  void OnWake() override;

  void UpdateDropDownMenu();
  void SetOption(int nIndex);

 private:
  Ref<Dropdown> _dropDown;
};

struct QvResolution {
  int width = 0, height = 0;
  bool wide = false;

  std::string ToString() const;
  void Describe(Fields& f) { FIELDS(f, width, height, wide); }
};

/// Fills the drop-down on its object with a list of resolutions, and applies the choice.
class ResolutionDropdown : public Component {
  COMPONENT(ResolutionDropdown, Component)

 public:
  void Describe(Fields& f) override;
  void OnWake() override;

  void SetOption(int nIndex);

 private:
  std::vector<QvResolution> _resolutions;
  Ref<Dropdown> _dropDown;
};

}  // namespace Qv
