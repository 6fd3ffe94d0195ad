#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

/// One invitation to a raid room: the raid stage and who invites, for ten seconds. Accepting joins the room by its
/// code; the stack hears when the toast closes, by any way.
class UIElement_RaidInvite : public Component {
  COMPONENT(UIElement_RaidInvite, Component)

  static constexpr float TIMER = 10.0f;
  using CloseCallback = Callback<Ref<UIElement_RaidInvite>>;

  void Init(const std::string& szRaidTid, const std::string& szStageTid, const std::string& szInviter,
            const std::string& szRoomCode, bool bIsRandomMatching, CloseCallback closeCallback);
  /// Slides the toast up by the interval; calls back with whether it moved.
  void Rearrange(float pIntervalPosY, Callback<bool> onDone);
  float RemainTime() const { return m_remainTime; }
  bool CheckTimeOut() const { return m_timeOut; }
  void OnClick_Accept();
  void OnClick_Close() { TimeOut(); }
  void TimeOut();

  const std::string& RoomCode() const { return m_roodCode; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFrame() override;

 private:
  Routine ShowTween();
  Routine RearrangeTween(float pIntervalPosY, Callback<bool> onDone);
  float PosX() const;
  float PosY() const;
  void SetPos(float x, float y);

  Ref<Text> m_raidName, m_inviter;
  Ref<Image> m_remainTimeImg;
  Ref<Button> m_accept, m_close;
  float m_startPosX = 0, m_endPosX = 0;
  float m_speed = 1;
  CloseCallback m_closeCallback;
  RoutineHandle m_tweenCor, m_rearrangeCor;
  float m_remainTime = 0;
  bool m_timeOut = true;
  bool m_isRandomMatching = false;
  std::string m_roodCode;
  std::string m_raidTid, m_stageTid;
  bool _joining = false;
};
