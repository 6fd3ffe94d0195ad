#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "player/records/ClientRecords.h"

class Button;
class Text;
class UIList_CharCard;
class UIList_Slot_Skill;
struct NetworkPlayer;
struct ServerData_Actor_Client;

/// The party strip of the raid waiting room: the local player's card and two places for the other members, with their
/// ready and connecting marks. Dummies fill free places while the room is not full. It remembers who sits where, and
/// gathers the party's characters for the deck buff and the party's power.
class UIElement_SquadView_Raid : public Component {
  COMPONENT(UIElement_SquadView_Raid, Component)

  static constexpr int kOtherPlaces = 2;
  /// In the party order: a place that holds a dummy, and one that is empty. Real members are positive.
  static constexpr int kDummy = 0;
  static constexpr int kEmpty = -1;

  /// Places one room player; `playerCount` is the number of room players.
  void Refresh(const NetworkPlayer& player, int playerCount);
  /// Empties both other places and the power line.
  void ClearOtherPlayerUI();
  /// Clears the places of those who are no longer there, as a new player list arrives.
  void ClearOtherPlayerUI(const std::vector<NetworkPlayer>& players);
  void ClearMainPlayerUI();
  void ResetRaidSquad() { m_raidSquadState = UserSquadState(); }
  const UserSquadState& GetRaidSquadState() const { return m_raidSquadState; }
  virtual Ptr<ServerData_Actor_Client> GetSquadActor(int nIndex) const { return m_raidSquadState.actors.at(nIndex); }
  void RefreshDeckBuff();
  /// Slides the power line to the value; a slide under way turns toward it from where it stands.
  void SetPartyCP(int myPartyCP);
  /// The power line and the dummies' names in the current language.
  void RefreshTexts();
  /// Both other places hold real members.
  bool CheckRealPlayerFull() const;

  int GetEmptyPartyOrder(const NetworkPlayer* player) const;
  int GetOtherPlayerOrder(const NetworkPlayer* player) const;
  void ClearDummyOrder();
  void RefreshRaidSquadState(Ptr<ServerData_Actor_Client> character);
  void ShilhouetteInit();

  int prevPartyCount() const { return m_prevPartyCount; }
  void prevPartyCount(int count) { m_prevPartyCount = count; }
  const std::array<int, kOtherPlaces>& PartyOrder() const { return m_nowPartyOrder; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void OnClickTriggerAction();
  void OnClickDeckBuff();
  std::vector<std::string> PartyTids() const;
  void ShowPower(float value);
  static std::string DummyName(int number);
  void ShowPlace(int place, const std::string& nickname, Ptr<ServerData_Actor_Client> character, bool ready,
                 bool isDummy);
  void StopSlide();
  Routine SlidePower();

  Ref<UIList_CharCard> m_mainPlayer;
  Ref<SceneObject> m_mainPlayerReady, m_mainPlayerConnecting;
  Ref<Text> m_mainPlayerNickName;
  std::vector<Ref<SceneObject>> m_playerSilhouette;
  std::vector<Ref<UIList_CharCard>> m_otherPlayer;
  std::vector<Ref<SceneObject>> m_otherPlayerReady, m_otherPlayerConnecting;
  std::vector<Ref<Text>> m_otherPlayerNickName;
  Ref<Button> m_triggerActionBtn, m_deckBuffBtn;
  Ref<Text> m_nowPartyCPNum;
  float m_slidingAnimTime = 1.5f;
  Ref<UIList_Slot_Skill> m_deckBuffSkill;
  Ref<SceneObject> m_deckBuffActivated;

  int m_prevPartyCount = 0;
  std::array<int, kOtherPlaces> m_nowPartyOrder{kEmpty, kEmpty};
  float m_prevPartyCP = 0;
  std::array<bool, kOtherPlaces> m_dummySet{};
  /// The number of the dummy shown at each place, from 1; 0 for none.
  std::array<int, kOtherPlaces> _dummyNumbers{};
  int m_prevDummyCount = 0;
  UserSquadState m_raidSquadState;
  // The power slide under way: it runs from `_slideStart` toward `_slideTarget` and now stands at `_slideCurrent`.
  RoutineHandle _slide;
  bool _sliding = false;
  float _slideStart = 0, _slideTarget = 0, _slideCurrent = 0;
};
