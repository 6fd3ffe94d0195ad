#pragma once

#include "base/Enum.h"
#include "ui/screens/ranking/UIPopup_PvPTopUser.h"

class UIFeature_RankTierInfo;
class UIList_TopRankUserInfoLeague;

/// The league's leader board, its rewards per place and per tier, the sheet of tiers, and the board of the season
/// before.
class UIPopup_PvPTopUserLeague : public UIPopup_PvPTopUser {
  COMPONENT(UIPopup_PvPTopUserLeague, UIPopup_PvPTopUser)

  PLAIN_ENUM(e, ShowRank, ShowReward, ShowTierSheet);

  using UIPopup_PvPTopUser::Init;
  /// Any other value leaves the screen as it is.
  void Init(e eShow);
  void OnValueChangedPrevRank(bool bIsOn);
  void OnValueChangedRankTierInfo(bool bIsOn);
  void UpdatePrevRank();
  void SetPrevRankInfo();
  /// The own line shows only for world places up to `_rankList_MyInfoReqRank`; the board takes its room otherwise.
  void RefreshRectTransformByMyRank();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnTextSetting() override;
  void Refresh() override;
  void OnRefreshRank() override;
  bool CheckRequireRefreshRank() override;
  void RefreshRankList(Callback<> pOnEnd) override;
  int GetRankListLength() override;
  void OnRefreshReward() override;

 private:
  Routine FetchPrevRank();

  Ref<UIList_TopRankUserInfoLeague> _myInfo;
  Ref<RectTransform> _rankList_Top;
  int _rankList_MyInfoReqRank = 100;
  float _rankList_AncherTop_MyInfoOn = -250;
  float _rankList_AncherTop_MyInfoOff = 0;
  /// The board's height while its top edge is at offset 0.
  float _rankList_FullHeight = 0;
  Ref<Toggle> _toggle_RankTierInfo, _toggle_PrevRank;
  Ref<SceneObject> _root_RankTierInfo, _root_PrevRank, _root_PrevRankList, _root_PrevRankEmpty;
  Ref<RecyclingScrollView> _prevRankscrollView;
  /// The ladder draws itself whenever the sheet is shown; this is for a change of language.
  Ref<UIFeature_RankTierInfo> _tierLadder;
  bool _showRankInfo = false;
  bool _showPrevRank = false;
  RoutineHandle _prevRankRoutine;
};
