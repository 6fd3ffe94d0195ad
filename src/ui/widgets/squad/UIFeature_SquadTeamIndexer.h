#pragma once

#include "base/Color.h"
#include "engine/ui/Forward.h"
#include "framework/core/util/LocalObjectPool.h"

struct ServerData_Actor_Client;

/// The number of one squad, lit for a member.
class UIElement_SquadTeamIndex : public Component {
  COMPONENT(UIElement_SquadTeamIndex, Component)

  void Set(int nIndex, bool bIsEnable);

  void Describe(Fields& f) override;

 private:
  Ref<Text> _text, _textOutline;
  Color _enableColor = Color::White(), _disableColor{0.5f, 0.5f, 0.5f};
};

/// Shows in which of the player's squads a character stands.
class UIFeature_SquadTeamIndexer : public Component {
  COMPONENT(UIFeature_SquadTeamIndexer, Component)

  void Set(Ptr<ServerData_Actor_Client> pActor);
  void Refresh();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<UIElement_SquadTeamIndex> _instance;
  Ref<RectTransform> _instanceRoot;
  Qv::LocalObjectPool<UIElement_SquadTeamIndex> _objectPool;
  Ptr<ServerData_Actor_Client> _curActor;
};
