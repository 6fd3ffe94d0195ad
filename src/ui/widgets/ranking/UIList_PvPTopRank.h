#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class RecyclingScrollView;
class UIList_TopRankUserInfoArena;
class UIList_TopRankUserInfoLeague;
class UIList_TopRankUserInfoTimeAttack;

namespace UIPvPRank {
PLAIN_ENUM(PvPRankType, Arena, League, TimeAttack, Max);
}

/// One leader board of the combined ranking screen, with its own line: it says whether its board must be fetched,
/// how long it is, and fetches it.
class UIList_PvPTopRank : public Component {
  COMPONENT(UIList_PvPTopRank, Component)

  Ref<RecyclingScrollView> Scrollview() const { return _scrollview; }
  void SetScrollview(Ref<RecyclingScrollView> pScrollview) { _scrollview = pScrollview; }
  Ref<SceneObject> TopRankObj() const { return _topRankObj; }
  /// The name of the global variable that holds the account level at which this board opens.
  const std::string& LevellocalKey() const { return _levellocalKey; }
  const std::string& DescriptionKey() const { return _descriptionKey; }
  UIPvPRank::PvPRankType NowRankType() const { return _nowRanktype; }

  virtual bool CheckRequireRefreshRank() = 0;
  virtual int GetRankListLength() = 0;
  virtual void OnRefreshRank() = 0;
  virtual void RefreshRankList(Callback<> pOnEnd) = 0;

  void Describe(Fields& f) override;

 protected:
  /// Each kind opens at its content's level unless the template names another variable.
  explicit UIList_PvPTopRank(std::string levelVariable = {}) : _levellocalKey(std::move(levelVariable)) {}

 private:
  Ref<RecyclingScrollView> _scrollview;
  Ref<SceneObject> _topRankObj;
  std::string _levellocalKey;
  std::string _descriptionKey;
  UIPvPRank::PvPRankType _nowRanktype = UIPvPRank::Arena;
};

class UIList_PvPTopRankArena : public UIList_PvPTopRank {
  COMPONENT(UIList_PvPTopRankArena, UIList_PvPTopRank)

  UIList_PvPTopRankArena() : UIList_PvPTopRank("OPEN_ACCOUNT_LEVEL_PVP") {}

  bool CheckRequireRefreshRank() override { return GetRankListLength() == 0; }
  int GetRankListLength() override;
  void OnRefreshRank() override;
  void RefreshRankList(Callback<> pOnEnd) override;
  void Describe(Fields& f) override;

 private:
  Ref<UIList_TopRankUserInfoArena> _myArenaInfo;
};

class UIList_PvPTopRankLeague : public UIList_PvPTopRank {
  COMPONENT(UIList_PvPTopRankLeague, UIList_PvPTopRank)

  UIList_PvPTopRankLeague() : UIList_PvPTopRank("OPEN_ACCOUNT_LEVEL_AIPVP") {}

  bool CheckRequireRefreshRank() override { return GetRankListLength() == 0; }
  int GetRankListLength() override;
  void OnRefreshRank() override;
  void RefreshRankList(Callback<> pOnEnd) override;
  /// The own line shows only for world places up to `_rankList_MyInfoReqRank`; the board takes its room otherwise.
  void RefreshRectTransformByMyRank();
  void Describe(Fields& f) override;

 private:
  Ref<UIList_TopRankUserInfoLeague> _myLeagueInfo;
  Ref<RectTransform> _rankList_Top;
  int _rankList_MyInfoReqRank = 100;
  float _rankList_AncherTop_MyInfoOn = -250;
  float _rankList_AncherTop_MyInfoOff = 0;
  /// The board's height while its top edge is at offset 0.
  float _rankList_FullHeight = 0;
};

/// Without a time-attack record of the player's own there is no season to ask for: nothing is fetched, and the end
/// is never called.
class UIList_PvPTopRankTimeAttack : public UIList_PvPTopRank {
  COMPONENT(UIList_PvPTopRankTimeAttack, UIList_PvPTopRank)

  UIList_PvPTopRankTimeAttack() : UIList_PvPTopRank("OPEN_ACCOUNT_LEVEL_TIMEATTACK") {}

  bool CheckRequireRefreshRank() override { return GetRankListLength() == 0; }
  int GetRankListLength() override;
  void OnRefreshRank() override;
  void RefreshRankList(Callback<> pOnEnd) override;
  void Describe(Fields& f) override;

 private:
  Ref<UIList_TopRankUserInfoTimeAttack> _myTimeAttackInfo;
};
