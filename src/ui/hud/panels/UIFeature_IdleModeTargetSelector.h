#pragma once

#include <vector>

#include "engine/scene/Component.h"

class GameActor;
class GameActor_PC;
class UIElement_TagButton;

/// Where the whole squad fights at once on its own (the patrols and the clan battle), lets the player pick the member
/// to steer and follow: a panel for each member who is not steered now.
class UIFeature_IdleModeTargetSelector : public Component {
  COMPONENT(UIFeature_IdleModeTargetSelector, Component)

  struct eCameraTarget {
    PLAIN_ENUM(e, CHARACTRE1, CHARACTRE2, CHARACTRE3, MAX);
  };

  void Describe(Fields& f) override;

  void OnClickActor(Ref<GameActor_PC> pActor);
  void ChangeToActor(Ref<GameActor> pActor);
  eCameraTarget::e NowCameraTarget() const { return m_nowCameraTaget; }

 protected:
  void OnFrame() override;

 private:
  std::vector<Ref<UIElement_TagButton>> _buttons;
  std::vector<Ref<GameActor>> m_MyActors;
  eCameraTarget::e m_nowCameraTaget = eCameraTarget::CHARACTRE1;
};
