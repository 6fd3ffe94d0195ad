#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class LimitListData;
struct ServerData_Actor;

/// One step of a character's limit break: its number, what it unlocks, whether it is reached, and a cover that opens
/// once the step comes within reach. The step after the reached one blinks.
class UIList_LimitStep : public Component {
  COMPONENT(UIList_LimitStep, Component)

  /// Steps count from 1.
  void Init(Ptr<ServerData_Actor> pActor, Ptr<LimitListData> pData, int nStep);
  void Refresh();
  /// Shows the glow of the step just reached.
  void LevelUpEffect();
  /// Opens the cover of the step that has come within reach.
  Routine NextLevelEffect();
  void SelectEffect();
  static void AlphaChange(Ref<Image> pImage, float fAmount);

  int Step() const { return _step; }

  void Describe(Fields& f) override;
  void OnFrame() override { SelectEffect(); }

 private:
  int PiecesOwned() const;

  Ref<Text> m_limitName, m_limitDesc;
  /// Shown while the step is not applied.
  Ref<SceneObject> m_apply;
  Ref<Image> m_cover;
  Ref<Image> m_levelImg;
  Ref<SceneObject> m_levelUpPossibleEffect, m_levelUpEffect;
  /// Seconds that the cover takes to open.
  float _duration = 0.5f;
  Ref<Image> _selectImg;
  /// The change of the blink's alpha in each frame.
  float _selectEffSpeed = 0.03f;
  bool isalphaUp = false;
  float _smoothness = 0;
  Ptr<ServerData_Actor> _pActor;
  int _step = 0;
};
