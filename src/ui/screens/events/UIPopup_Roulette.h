/*
 * Declares the wheel popup: the handlers for its buttons and server replies, the tuning of its
 * motion, and the state of one spin, which lives from the reply until the wheel arrives.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/screens/events/EventActivityTrack.h"
#include "ui/screens/events/UIPopup_EventGame.h"

class RouletteEventData;
class UIList_EntitySlot;
struct ServerResponse_Roulette;
struct ServerResponse_RandomBox;

/// The roulette: a wheel of rewards spun once or ten times for event tickets. The server picks the sector; the wheel
/// only turns to it. Beside it, rewards for so many spins.
class UIPopup_Roulette : public UIPopup_EventGame {
  COMPONENT(UIPopup_Roulette, UIPopup_EventGame)

 public:
  void Init(const std::string& szTid);
  void OnClickButtonRoulette();
  void OnClickButtonRoulette10Times();
  void OnClickButtonRouletteFinish();
  void OnClickButtonActivityReward();
  void ResetState();
  /// Refuses while the wheel turns.
  void ClosePopup() override;

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnFixedStep() override;
  void OnTextSetting() override;
  void OnClose() override;
  void OnCloseComplete() override;
  // Lets a spin in progress finish before the event's end closes the popup.
  bool HoldsEnd() const override { return _run; }

 private:
  void Spin(int nCount);
  void OnResponseRoulette(Ptr<ServerResponse_Roulette> pReply);
  void OnResponseRoulette10times(Ptr<ServerResponse_Roulette> pReply);
  void OnResponseRouletteReward(Ptr<ServerResponse_RandomBox> pReply);
  void OnClickSector(Ref<UIList_EntitySlot> pSlot);
  void Turn();
  void SetWheel(float fDegrees);
  void BlockTopBar(bool bBlock);

  Ref<Button> _btn_Roulette, _btn_Roulette_10times, _btn_Roulette_Finish, _btn_Activity_Reward;
  Ref<SceneObject> _btn_effect, _btn_10times_effect, _twinkle_effect, _rouletteEff, _btn_Activity_Reward_Glow;
  Ref<Image> _img_Roulette;
  // In sector order: the server's reward index counts along this list.
  std::vector<Ref<UIList_EntitySlot>> _items;
  Ref<Text> _text_Ticket, _start_text;
  Ref<RectTransform> _listRoot;
  Ref<UIList_EventRewardSlot> _listInstance;
  Ref<Image> _slider_Reward;
  Ref<Text> _text_Reward;
  // Whole turns added to the way to the winning sector.
  int _rotationCount = 8;
  // Degrees in one fixed step, not in a second.
  float _maxSpeed = 35;
  // Share of the remaining way covered per second, before the cap.
  float _decreaseRatio = 3;
  // True turns towards growing angles.
  bool _left = false;

  Ptr<RouletteEventData> _rouletteData;
  bool _run = false;
  // Whether this popup itself has set the shared block.
  bool _blocksTopBar = false;
  // Degrees still to turn; it falls to zero whichever way the wheel goes.
  float _total = 0;
  EventActivityTrack _track;
  // Held back from the reply until the wheel has stopped.
  Ptr<ServerData_CoreData> _rewardData;
  // Degrees. The start is wrapped to one turn, while the current angle runs on past it during a
  // spin.
  float nStartPosZ = 0, nEndPosZ = 0, nCurPosZ = 0;
};
