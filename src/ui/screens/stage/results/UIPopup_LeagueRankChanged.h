#pragma once

#include "framework/presentation/popup/UIPopup.h"

class Image;
class RankTierData;
class Text;

/// Announces a promotion or a demotion in the league.
class UIPopup_LeagueRankChanged : public Qv::UIPopup {
  COMPONENT(UIPopup_LeagueRankChanged, Qv::UIPopup)

  void Set(bool bUp, Ptr<RankTierData> pTier);

  void Describe(Fields& f) override;

 private:
  Ref<Text> _subject, _description, _leagueName;
  Ref<Image> _leagueIcon;
};
