#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <array>

/// Stands the current squad in the lobby's square. A tap makes a character strike their victory pose.
class LobbyCharacterView : public Component {
  COMPONENT(LobbyCharacterView, Component)

  void Refresh();
  /// The index counts the characters that stand there, not the squad's slots.
  void OnSquadInteraction(int nIndex);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Routine SquadInteraction_Internal(int nIndex);

  std::vector<Ref<SceneObject>> _squadPointPivot;
  std::vector<Ref<Button>> _btn_SquadInteraction;
  std::vector<Ref<SceneObject>> _createdObjects;
  std::array<RoutineHandle, 3> _coroutines;
};
