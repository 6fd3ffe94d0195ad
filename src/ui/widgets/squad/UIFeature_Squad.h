#pragma once

#include <vector>

#include "engine/scene/Component.h"

class UIFeature_ActorInfo;
struct UserSquadState;

/// The illustrations of a squad's three members.
class UIFeature_Squad : public Component {
  COMPONENT(UIFeature_Squad, Component)

  void Init(Ptr<UserSquadState> pSquad);
  void Refresh();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Ref<UIFeature_ActorInfo>> _quardInfo;
  /// Follows the player's current squad instead of the one given to `Init`.
  bool _showCurrentSquad = false;
  Ptr<UserSquadState> _currentSquad;
};
