#pragma once

#include <vector>

#include "ui/screens/ranking/UIPopup_PvPTopUser.h"
#include "ui/widgets/ranking/UIList_PvPTopRank.h"

class UIElement_PopupHelp;
namespace Qv {
class QvLocalChangerBehaviour;
}

namespace UIPvPRank {

/// The leader boards of the arena, the league and the time attack in one screen, one category at a time, with a
/// highlight that slides under the chosen tab, a lock line below a category's opening level, and the arena's
/// standing top-reward record.
class UIPopup_PVPRank : public UIPopup_PvPTopUser {
  COMPONENT(UIPopup_PVPRank, UIPopup_PvPTopUser)

  void InitPvPRank(PvPRankType eType);
  void OnRankInitialized();
  void OnClick_ButtonCategory(PvPRankType eType);
  void SetRewardTop();
  /// Whether the account has reached the current category's opening level.
  bool LimitValueLevel() const;
  void TextColorChange(PvPRankType eType);
  PvPRankType NowRankType() const { return _nowRankType; }

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnFrame() override;

 protected:
  void OnAwake() override;
  void Refresh() override;
  void OnRefreshRank() override;
  bool CheckRequireRefreshRank() override;
  void RefreshRankList(Callback<> pOnEnd) override;
  int GetRankListLength() override;
  void OnRefreshReward() override;

 private:
  Routine MoveCategoryOn(Vector2 start, Vector2 target);
  float TabX(PvPRankType eType) const;

  Ref<UIElement_PopupHelp> _hellpbtn;
  Ref<Qv::QvLocalChangerBehaviour> _headLineText;
  Ref<Text> _openAccountTxt;
  Ref<UIList_PvPTopRank> _pvpTopRank;
  std::vector<Ref<UIList_PvPTopRank>> _PvPTopRankOrder;
  Ref<RectTransform> _catergoryRect;
  Ref<Image> _categoryOn;
  std::vector<Ref<Button>> _categoryButton;
  std::vector<Ref<Text>> _categoryText;
  float _speed = 4;
  std::string _sfxTid;
  Ref<Text> m_rewardCountText, m_nickname;
  Ref<SceneObject> m_noneData;
  Ref<Image> m_effect;
  float m_effectTerm = 0.5f;

  RoutineHandle _moveCategoryOnCor;
  PvPRankType _nowRankType = Max;
  PvPRankType _prevRankType = Max;
  std::string _levelDescriptionDest = "Account_Text_Content_Open_User";
  int _pvpCount = 3;
  float m_time = 0;
};

}  // namespace UIPvPRank
