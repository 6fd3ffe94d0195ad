#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "engine/ui/controls/RecyclingScrollView.h"
#include "game/definitions/GameDefine.h"

class UIList_Slot_Actor;
struct ServerData_AIPvPUserRank;
struct ServerData_Actor;
struct ServerData_ContentAIArena_Client;
struct ServerData_PvPSquad;
struct ServerData_PvPUserRank;

/// A line of a leader board: rank, name, power and squad. The kinds read their board from the player state.
class UIList_TopRankUserInfo : public Component, public RecycledRow {
  COMPONENT(UIList_TopRankUserInfo, Component)

  /// Rows from this index on never draw a squad.
  static constexpr int kLastSquadIndex = 19;

  void SetName(const std::string& szName);
  void SetFocused(bool bFocused);
  void SetHideUserSquad(bool bHide) { _hideUserSquad = bHide; }
  void SetAttackPower(int nPower, bool isAiPvp);
  void SetSquad(const std::vector<Ptr<ServerData_Actor>>* pSquad);
  virtual void SetRank(int nRank);
  virtual void Refresh() {}

  void onUpdateItem(int index) override;
  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  virtual void OnClickUserInfo() {}
  virtual void Bind(int index) {}
  /// The medal and its background of a board that draws its own, and the rank in figures.
  void SetRankSprites(int nRank, const std::optional<GameDefine::RankSprites>& sprites);
  /// A line of nobody: no name, rank, power or squad.
  void Clear(bool isAiPvp);
  /// The squad of a board entry, none when it has no characters.
  void SetEntrySquad(const Ptr<ServerData_PvPSquad>& squad);

  Ref<Button> _btn_UserInfo;
  Ref<Text> _nameDest, _rankDest, _combatPower;
  Ref<Image> _rankIcon, _RankBg;
  Ref<SceneObject> _focused, _showSquad;
  std::vector<Ref<UIList_Slot_Actor>> _squadSlots;
  bool _hideUserSquad = false;
};

/// An arena line. Another player's squad is fetched the first time the line is tapped.
class UIList_TopRankUserInfoArena : public UIList_TopRankUserInfo {
  COMPONENT(UIList_TopRankUserInfoArena, UIList_TopRankUserInfo)

  /// The player's own line.
  void SetMyInfo();
  void SetRank(int nRank) override;
  void Refresh() override;

 protected:
  void OnClickUserInfo() override;
  void Bind(int index) override;

 private:
  void OpenUserInfo();
  Ptr<ServerData_PvPUserRank> _entry;
};

/// A league line: score and tier. Set `_usePrevSeasonData` in the template for a line of the season before.
class UIList_TopRankUserInfoLeague : public UIList_TopRankUserInfo {
  COMPONENT(UIList_TopRankUserInfoLeague, UIList_TopRankUserInfo)

  /// The player's own line.
  void SetMyInfo();
  void SetRank(int nRank) override;
  void Refresh() override;
  void Describe(Fields& f) override;

 protected:
  void OnClickUserInfo() override;
  void Bind(int index) override;

 private:
  void OpenUserInfo();
  Ref<Text> _leagueDest;
  bool _usePrevSeasonData = false;
  Ptr<ServerData_AIPvPUserRank> _entry;
};

/// A time-attack line: rank and best score, without a squad.
class UIList_TopRankUserInfoTimeAttack : public UIList_TopRankUserInfo {
  COMPONENT(UIList_TopRankUserInfoTimeAttack, UIList_TopRankUserInfo)

  /// The player's own line.
  void SetMyInfo();
  void SetRank(int nRank) override;
  void Refresh() override;
  void Describe(Fields& f) override;

 protected:
  void Bind(int index) override;

 private:
  Ref<Text> m_bestScore;
  Ptr<ServerData_AIPvPUserRank> _entry;
};
