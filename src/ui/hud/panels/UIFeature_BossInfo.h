#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class GameActor_ENPC;
namespace Qv {
class QvEntity;
}

/// How a boss's hit points fill a stack of bars, while a trailing value catches up with them.
struct BossGauge {
  static BossGauge Of(float target, float trailing, float perBar);

  /// The bar whose colour is on top, counted from 1.
  int topBar = 0;
  bool isLastBar = false;
  float fill = 0;
  /// The trailing value within this bar, and within the one above.
  float trailFill = 0, overflowFill = 0;
};

/// The boss's name, element and hit points at the top of the screen. Any boss's death hides it.
class UIFeature_BossInfo : public Component {
  COMPONENT(UIFeature_BossInfo, Component)

  void Init();
  void Release();
  Ref<GameActor_ENPC> BossENPC() const { return _bossENPC; }

  void Describe(Fields& f) override;
  void OnEnable() override;

 private:
  void ActivateBossInfo(Ref<GameActor_ENPC> pActor);
  void DeactivateBossInfo(Ref<Qv::QvEntity> pEntity);
  void RefreshElement();
  Routine BossHPSlider_Internal();
  void Draw(const BossGauge& gauge);
  Color ColorOfBar(int bar) const;

  Ref<Text> _nameDesc, _sliderMultiplyDesc;
  Ref<Image> _elementIcon;
  Ref<Image> _hpSlider, _hpSlider_Image, _backSlider, _fowardSlider, _sliderBackground;
  /// Under the last bar.
  Color _sliderColor_Zero = Color::White();
  std::vector<Color> _sliderColor_List;
  float _sliderLerpTime = 1;

  Ref<GameActor_ENPC> _bossENPC;
  int _shownBar = 0;
};
