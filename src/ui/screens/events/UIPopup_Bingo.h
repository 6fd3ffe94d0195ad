#pragma once

#include <set>
#include <string>
#include <vector>

#include "ui/screens/events/EventActivityTrack.h"
#include "ui/screens/events/UIPopup_EventGame.h"

class BingoEventData;
class UIList_EntitySlot;
struct ServerResponse_Bingo;
struct ServerResponse_RandomBox;

/// The bingo board: each play draws numbered cells; finished lines pay rewards claimed one by one or all at once, and
/// finished boards count towards rewards of their own.
class UIPopup_Bingo : public UIPopup_EventGame {
  COMPONENT(UIPopup_Bingo, UIPopup_EventGame)

 public:
  void Init(const std::string& szTid);
  void OnClickButtonBingo() { OnClickButtonBingoInternal(1); }
  void OnClickButtonBingo10Times() { OnClickButtonBingoInternal(kTenPlays); }
  void OnClickButtonReward(Ref<UIList_EntitySlot> pLine);
  void OnClickButtonRewardAll();
  void OnClickButtonAllComplete();
  void OnClickButtonEffectFinish();
  void ResetState();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnFixedStep() override;
  void OnTextSetting() override;
  std::string RemainText(int64_t seconds) const override;

 private:
  static constexpr int kTenPlays = 10;

  void OnClickButtonBingoInternal(int nPlayCount);
  void OnResponseBingo(Ptr<ServerResponse_Bingo> pReply);
  void OnResponseBingoReward(Ptr<ServerResponse_RandomBox> pReply);
  void OnClickInfo(Ref<UIList_EntitySlot> pSlot);
  Routine PlayBingo(std::vector<int> vDrawn);
  std::string TicketKey() const;
  /// The comma-separated numbers under that key of the player's record.
  std::set<int64_t> Numbers(const char* szKey) const;
  int Counter(const char* szKey) const;
  /// The cell's number and whether it was drawn.
  void MarkCell(int nCell);

  Ref<Button> _btn_Bingo, _btn_Bingo_10times, _btn_Bingo_Reward, _btn_Bingo_RewardReceiveAll, _btn_effect_finish;
  Ref<SceneObject> _btn_Bingo_Reward_Glow;
  Ref<UIList_EntitySlot> _ticket;
  std::vector<Ref<UIList_EntitySlot>> _items;
  /// Over each cell: its number, and a mark once it is drawn.
  std::vector<Ref<SceneObject>> _drawnMarks;
  std::vector<Ref<Text>> _cellNumbers;
  Ref<Text> _text_Ticket;
  std::vector<Ref<UIList_EntitySlot>> _rewards;
  Ref<SceneObject> _panel_Slot;
  Ref<Text> _text_Slot;
  Ref<RectTransform> _listRoot;
  Ref<UIList_EventRewardSlot> _listInstance;
  Ref<Image> _slider_Reward;
  Ref<Text> _text_Reward;

  Ptr<BingoEventData> _bingoData;
  std::vector<std::string> bingoEventRewardTids;
  EventActivityTrack _track;
  Ptr<ServerData_CoreData> _rewardData;
  std::vector<std::string> allReceveableRewardsTid;
  std::vector<int64_t> allReceiveableRewardsSlotIndex;
  std::set<int64_t> _drawn;
  bool _playingEffect = false;
};
