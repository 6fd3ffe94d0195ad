#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/util/LocalObjectPool.h"

class RankTierData;

/// One tier of the league's ladder: its name and the scores that it spans, marked while a score lies in it.
class UIElement_LeagueRangeInfo : public Component {
  COMPONENT(UIElement_LeagueRangeInfo, Component)

  /// Above this a tier has no upper bound worth showing.
  static constexpr int kOpenTopScore = 32767;

  void Describe(Fields& f) override;

  void Init(const RankTierData& pTierData, int nMyELO);

  /// The lower bound alone for an open top tier, else both bounds.
  static std::string RangeText(const RankTierData& pTierData);
  /// Both bounds included.
  static bool Holds(const RankTierData& pTierData, int nScore);

 private:
  Ref<Text> _leagueName, _rangeInfo;
  std::vector<Ref<SceneObject>> _myLeagueFocuses;
};

/// A league of the ladder: the emblem of its first tier and its tiers in table order, marked while a score lies in it.
class UIElement_LeagueInfo : public Component {
  COMPONENT(UIElement_LeagueInfo, Component)

  void Describe(Fields& f) override;

  /// Shows the tiers from `nStartPos` on, as many as the league has places for.
  void Init(const std::vector<Ptr<RankTierData>>& vList, int nStartPos, int nMyScore);
  /// Its length is the number of tiers in a league.
  const std::vector<Ref<UIElement_LeagueRangeInfo>>& LeagueRanges() const { return _leagueRanges; }

 private:
  Ref<Image> _leagueIcon;
  std::vector<Ref<UIElement_LeagueRangeInfo>> _leagueRanges;
  std::vector<Ref<SceneObject>> _myLeagueFocuses;
};

/// The league's tier ladder, the highest league first, drawn afresh each time it is shown.
class UIFeature_RankTierInfo : public Component {
  COMPONENT(UIFeature_RankTierInfo, Component)

  void Describe(Fields& f) override;

  /// Draws the ladder for the player's current score, as on every enable; for a change of language.
  void Refresh();

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  Ref<RectTransform> _leagueRoot;
  Ref<UIElement_LeagueInfo> _leagueInfo;
  Qv::LocalObjectPool<UIElement_LeagueInfo> _objectPool;
};
