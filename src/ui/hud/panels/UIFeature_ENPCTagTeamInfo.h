#pragma once

#include "engine/scene/Component.h"

class GameActor;
class UIElement_TagButton;

/// The opposing team in the arena: who is on the field, and who waits or has fallen.
class UIFeature_ENPCTagTeamInfo : public Component {
  COMPONENT(UIFeature_ENPCTagTeamInfo, Component)

  void Describe(Fields& f) override;
  void OnFixedStep() override;

 private:
  using Opponents = std::vector<Ref<GameActor>>;

  void Bind(const Opponents& opponents);
  void FollowTags(const Opponents& opponents);

  Ref<UIElement_TagButton> _currentActorInfo;
  std::vector<Ref<UIElement_TagButton>> _tagTeamInfo;

  bool _initialized = false;
  Ref<GameActor> _lastActivatedActor;
};
