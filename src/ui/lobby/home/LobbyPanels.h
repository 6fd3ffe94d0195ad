#pragma once

#include "base/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/content/store/GameTable_Store.h"

/// The names of the arena's best players, and a button that fetches them again after a cooldown.
class GameUI_Lobby_ArenaLeaderboard : public Component {
  COMPONENT(GameUI_Lobby_ArenaLeaderboard, Component)

  void Refresh();

  void Describe(Fields& f) override;
  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  static constexpr float REFRESH_DELAY = 7;

  void UpdateArenaRankBoard();
  void ShowNames();

  Ref<Button> m_refreshBtn;
  std::vector<Ref<Text>> m_userNameTop;
  Ref<Image> m_refreshImg;
  DateTime _lastUpdatedTimeUserPvP;
  float m_refreshFillTime = 0;
  bool m_canRefresh = true, m_clickRefreshBtn = false;
};

/// The notices on the subscription, friends and store buttons, worked out once a second.
class GameUI_Lobby_SideMenu : public Component {
  COMPONENT(GameUI_Lobby_SideMenu, Component)

  /// The mark that advertises the products which the player has not seen, if any does.
  static std::optional<eStoreMarkType::e> MarkOfUnseen(const ProductList& products,
                                                       const std::vector<std::string>& seen);

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFixedStep() override;

 private:
  static constexpr float _notifyInitTime = 1;

  void NotifyInit();

  Ref<SceneObject> _subscribe, _friend, _store;
  Ref<Text> _storeDesc;
  /// Where the store's notice stands while it says that a summon is free: on the way to the summons.
  Ref<SceneObject> _storeFree;
  float _time = _notifyInitTime;
};
