#pragma once

#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "framework/presentation/popup/UIPopup.h"

class EventData;

/// The lobby's menu of challenges. Each tab opens its content's lobby, and the hub shows what is live: the seasons of
/// the arena and the league, their tickets, the player's standing, and the event dungeons that are running.
class UIPopup_Challenge : public Qv::UIPopup {
  COMPONENT(UIPopup_Challenge, Qv::UIPopup)

  /// Opens the popup of that template.
  void OnClickTab(const std::string& address);
  void OnClickEvent() {}
  /// The event dungeons that run now.
  static std::vector<Ptr<EventData>> GetCurEventData();
  /// Whether the league is about to be settled: the last half hour before its reset.
  static bool CheckLeagueSettlement();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnTextSetting() override;
  void OnOpenComplete() override;
  void OnCloseComplete() override;
  void OnFixedStep() override;

 private:
  void Refresh();
  void ShowSeasonTimes();
  Routine ShowLeagueTier();

  Ref<Text> _text_PvP_Rank, _text_PvP_Count;
  Ref<Text> _text_Arena_Rank, _text_Arena_Count, _text_Arena_NextTicketTime;
  Ref<Text> _text_Arena_Remain, _text_PVP_Remain;
  std::string _text_PVP_Remain_Dece;
  Ref<SceneObject> m_leagueSettlement;
  Ref<SceneObject> _text_Daily_Ticket;
  Ref<Text> _text_Daily_TicketCount;
  Ref<Button> _btn_Event;
  Ref<Text> _text_Event_Count;
  bool _rankInfoInitialized = false;
  /// The language that the hub's sentences were last drawn in.
  SystemLanguage _drawnLanguage = SystemLanguage::Unknown;
  RoutineHandle _tierRoutine;
};

/// The same hub, as the missions' shortcuts open it.
class UIPopup_Operation : public UIPopup_Challenge {
  COMPONENT(UIPopup_Operation, UIPopup_Challenge)
};
