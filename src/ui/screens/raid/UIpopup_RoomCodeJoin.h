#pragma once

#include "framework/presentation/popup/UIPopup.h"

class Button;
class InputField;
class UIPopup_Challenge_Raid;

/// Takes a raid room's code and joins that room.
class UIpopup_RoomCodeJoin : public Qv::UIPopup {
  COMPONENT(UIpopup_RoomCodeJoin, Qv::UIPopup)

  /// Six digits for a created room; otherwise a random room's name, a number and a millisecond time joined by "_".
  static bool CheckRoomCodeFormat(const std::string& code);

  void Init();
  void OnClick_Close() { ClosePopup(); }
  void OnClick_RoomEnter();
  bool CheckFormat() const;
  /// Whether the bags have room for what a raid brings; the check shows its own notice.
  static bool CheckRaidCan();

  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  void OnAwake() override;
  void OnOpen() override;

 private:
  Ref<Button> m_cancelBtn, m_enterBtn;
  Ref<InputField> m_roomCodeInput;
  Ref<UIPopup_Challenge_Raid> m_challengeRaid;
};
