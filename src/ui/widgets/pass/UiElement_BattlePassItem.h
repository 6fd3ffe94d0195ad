#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class BattlePassRewardData;
class RandomBoxTableData;
class UIList_EntitySlot;
struct ServerResponse_RandomBox;

/// One reward of a battle pass's free or paid track, with its claim state and its stretch of the progress bar. A
/// track's rewards are claimed in their order, so only the one whose number equals the track's claimed count goes.
class UiElement_BattlePassItem : public Component {
  COMPONENT(UiElement_BattlePassItem, Component)

  ENUM(State, clear, close, open, none);

  /// Keeps the first reply handler that it is given.
  void Init(Ptr<BattlePassRewardData> rewardData, int num, bool cash,
            Callback<Ptr<ServerResponse_RandomBox>> onResponeReward);
  void Refresh(int myClearPoint, int myClearNum, bool isPurchaseCash);
  void RecieveItem();
  /// For a run that claims every open reward: no order test, and the cell counts as received at once.
  void RecieveItemAll();

  State GetState() const { return state; }
  Ref<Button> _Button() const { return _btn; }
  /// The track's next reward to claim.
  bool isPresent() const;
  bool IsCash() const { return _isCashItme; }
  int ItemNum() const { return _itemNum; }

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void SetSlot();
  void StateSet(bool receivable);
  void ProgressSet(int myClearPoint);
  void SendClaim();

  Ref<SceneObject> _clear, _lock, _open, _glow, _frameNormal, _frameOpen;
  Ref<UIList_EntitySlot> _slot;
  Ref<Button> _btn;
  Ref<SceneObject> _glitterEff;
  Ref<Image> _progressBottom, _progressTop;
  Ref<Text> _progressTxt;
  int _itemClearPoint = 0;
  int _itemNum = 0;
  bool _isCashItme = false;
  Callback<Ptr<ServerResponse_RandomBox>> _onResponeReward;
  Ptr<BattlePassRewardData> _rewardData;
  Ptr<RandomBoxTableData> _randomBoxData;
  State state = State::none;
};
