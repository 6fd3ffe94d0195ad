#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
class UIList_Slot_Actor;
struct PvPHistoryDetail;
struct ServerData_PVPGetHistory;
struct ServerData_PvPSquad;

/// One past arena fight: the player's rank after it and its change, how long ago, the opponent and the result. A tap
/// opens its detail.
class UIElement_PvPHistorySlot : public Component {
  COMPONENT(UIElement_PvPHistorySlot, Component)

  /// Ranks above this are not shown.
  static constexpr int kMaxShownRank = 10000;

  void Describe(Fields& f) override;

  void Init(Ptr<ServerData_PVPGetHistory> pHistoryData, int myRank, Callback<Ref<UIElement_PvPHistorySlot>> pOnclick);
  void Refresh();
  void OnFocused(bool isClick);
  void OnClick_HistorySlot();

  /// The change of rank, coloured: a lost fight in red, anything else in blue.
  static std::string RankChangeText(int myRank, int prevRank, const std::string& didWin);
  /// How long ago, in the largest whole unit of the calendar.
  static std::string AgeText(DateTime then, DateTime now);
  /// The attack power of the squad's characters.
  static int SquadPower(const Ptr<ServerData_PvPSquad>& squad);

 protected:
  void OnWake() override;

 private:
  Ref<Text> m_myRankNum, m_myRankChange, m_myRankChangeTime, m_opponentName, m_opponentCP;
  Ref<Image> m_vitcoryImg, m_loseImg;
  std::vector<Ref<UIList_Slot_Actor>> m_opponentActorList;
  Ref<Button> m_button;
  Ref<Image> m_focused;
  Callback<Ref<UIElement_PvPHistorySlot>> m_onclick;
  Ptr<PvPHistoryDetail> m_pvpHistoryDetail;
  std::string m_didWin, m_challenged;
  int m_opponentCPNum = 0;
  int m_userCPNum = 0;
};
