#pragma once

#include <string>

#include "framework/presentation/popup/UIPopup.h"

class EventData;
struct ServerData_CoreData;

/// What the games under an event share: the event's name, the countdown to its end, and the result grid.
class UIPopup_EventGame : public Qv::UIPopup {
  COMPONENT(UIPopup_EventGame, Qv::UIPopup)

 public:
  void Describe(Fields& f) override;

 protected:
  /// Looks up the event and its list and starts the countdown; false, after telling the player and closing at once,
  /// when the game is not in the tables.
  bool OpenEvent(const std::string& szTid, bool bFound, const char* szGameKey);
  /// Counts down; true once the event has ended and the popup has gone.
  bool CountDown();
  /// The end waits while this is true (a wheel still turning), and comes with `EndHeldEvent`.
  virtual bool HoldsEnd() const { return false; }
  void EndHeldEvent();
  /// The countdown's label for that many whole seconds left.
  virtual std::string RemainText(int64_t seconds) const;

  void ShowRewards(Ptr<ServerData_CoreData> pRewards);
  /// The owned count of the event goods under that key, "0" when none.
  static std::string TicketText(const std::string& szTicket, bool bGrouped);
  static int64_t Tickets(const std::string& szTicket);

  Ref<Text> _text_RemainTime;
  Ref<Text> _curEventName;
  bool _prevEvent = false;
  double _remainTime = 0;

 private:
  void End();

  std::string _gameKey;
  bool _endHeld = false;
};
