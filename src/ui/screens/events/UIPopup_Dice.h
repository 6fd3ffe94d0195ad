#pragma once

#include <string>
#include <vector>

#include "ui/screens/events/EventActivityTrack.h"
#include "ui/screens/events/UIPopup_EventGame.h"

class DiceEventData;
class UIList_EntitySlot;
struct ServerResponse_Dice;
struct ServerResponse_RandomBox;

/// The dice board: a ring of reward cells round which the player's token moves by the server's rolls, one event ticket
/// a roll. Laps of the ring earn rewards of their own.
class UIPopup_Dice : public UIPopup_EventGame {
  COMPONENT(UIPopup_Dice, UIPopup_EventGame)

 public:
  void Init(const std::string& szTid);
  void OnClickButtonDice() { ButtonDiceInternal(1); }
  void OnClickButtonDice10() { ButtonDiceInternal(kTenRolls); }
  void OnClickButtonReward();
  void OnClickButtonEffectFinish();
  void ResetState();
  void ResetDice(int nFace);
  /// Cell 0 means the token's own cell.
  void ResetPlayer(int nCell);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnFixedStep() override;
  void OnTextSetting() override;

 private:
  static constexpr int kTenRolls = 10;

  void ButtonDiceInternal(int nPlayCount);
  void OnResponseDiceOne(Ptr<ServerResponse_Dice> pReply) { OnResponseDiceInternal(pReply, true); }
  void OnResponseDiceTen(Ptr<ServerResponse_Dice> pReply) { OnResponseDiceInternal(pReply, false); }
  void OnResponseDiceInternal(Ptr<ServerResponse_Dice> pReply, bool bAnimate);
  void OnResponseDiceReward(Ptr<ServerResponse_RandomBox> pReply);
  void OnClickCell(Ref<UIList_EntitySlot> pSlot);
  Routine PlayDice(Ptr<ServerData_CoreData> pRewards);
  /// Frame by frame, until the time has passed or the player skips.
  Routine WaitUnlessSkipped(float fSeconds);
  /// Cells count from 1; the one after N is 1.
  int Ring() const { return static_cast<int>(_items.size()); }
  Ref<RectTransform> CellAt(int nCell) const;
  void PlaceAt(Ref<SceneObject> pObject, int nCell) const;

  Ref<Button> _btn_Dice, _btn_Dice_10times, _btn_Dice_Reward, _btn_effect_finish;
  Ref<SceneObject> _btn_Dice_Reward_Glow;
  Ref<Text> _img_Roll_Dice, _text_Ticket;
  std::vector<Ref<UIList_EntitySlot>> _items;
  Ref<Image> _player;
  Ref<SceneObject> _playerShineEffect, diceRoot, _targetPos, _diceEffect;
  std::vector<Ref<SceneObject>> _dice;
  Ref<RectTransform> _listRoot;
  Ref<UIList_EventRewardSlot> _listInstance;
  Ref<Image> _slider_Reward;
  Ref<Text> _text_Reward;

  Ptr<DiceEventData> _diceData;
  std::vector<std::string> diceEventRewardTids;
  EventActivityTrack _track;
  int _playerPos = 0;
  int _moveCount = 0;
  int _originPos = 0;
  bool _playingEffect = false;
};
