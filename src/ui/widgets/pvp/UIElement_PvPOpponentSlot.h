#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"

class Button;
class Text;
class UIList_Slot_Actor;
struct PvPHistoryDetail;
struct ServerData_AIPvPUserState;
struct ServerData_PvPTeamState;
struct ServerData_PvPUserState;

/// One suggested opponent of the arena or the league: the name, the standing and what a fight is worth.
class UIElement_PvPOpponentSlot : public Component {
  COMPONENT(UIElement_PvPOpponentSlot, Component)

  void Describe(Fields& f) override;

  /// Without an opponent the slot forgets the last one and its callback, and hides.
  void Set(Ptr<ServerData_PvPUserState> pUserState, Callback<Ref<UIElement_PvPOpponentSlot>> pOnClick);
  void Set(Ptr<ServerData_AIPvPUserState> pUserState, Callback<Ref<UIElement_PvPOpponentSlot>> pOnClick);
  /// The attacker of a past fight, for a rematch: the slot chooses itself at once.
  void SetRematch(Ptr<ServerData_PvPUserState> pUserState, const PvPHistoryDetail& historyDetail,
                  Callback<Ref<UIElement_PvPOpponentSlot>> pOnClick);
  void SetFocused(bool bFocused);
  const Ptr<ServerData_PvPTeamState>& CurUserState() const { return _curUserState; }
  /// Null unless the slot shows an opponent of that content.
  const Ptr<ServerData_PvPUserState>& ArenaOpponent() const { return _arenaOpponent; }
  const Ptr<ServerData_AIPvPUserState>& LeagueOpponent() const { return _leagueOpponent; }

 protected:
  void OnWake() override;

 private:
  void OnClick();
  /// False, with the slot cleared and hidden, when there is nobody to show.
  bool Shows(const Ptr<ServerData_PvPTeamState>& pUserState);
  void Show(Callback<Ref<UIElement_PvPOpponentSlot>> pOnClick, const std::string& standing, const std::string& stakes);
  /// The squad's characters in the slots, and their summed power.
  void ShowSquad();

  Ref<SceneObject> _root;
  Ref<Button> _button;
  Ref<Text> _userName, _pointSubject, _points, _attackPower;
  std::vector<Ref<UIList_Slot_Actor>> _actorSlot;
  Ref<SceneObject> _focused;
  Ptr<ServerData_PvPTeamState> _curUserState;
  Ptr<ServerData_PvPUserState> _arenaOpponent;
  Ptr<ServerData_AIPvPUserState> _leagueOpponent;
  Callback<Ref<UIElement_PvPOpponentSlot>> _onClick;
};
