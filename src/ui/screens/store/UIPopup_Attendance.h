#pragma once

#include <string>
#include <vector>

#include "framework/presentation/popup/UIPopup.h"

class AttendanceTableData;
class RandomBoxTableData;
struct ServerData_Attendance;
class UIList_AttendanceSlot;

/// The check-in boards: one attendance event at a time, on a sheet of 7, 14 or 28 days, walking on to the next running
/// event each time the player closes it.
class UIPopup_Attendance : public Qv::UIPopup {
  COMPONENT(UIPopup_Attendance, Qv::UIPopup)

 public:
  /// The board in use; Max before any.
  struct ATTENDANCECOUNT {
    PLAIN_ENUM(e, D28, D14, D7, Max);
  };

  /// Every live attendance, from the first.
  void Init(bool bEffect);
  /// That attendance alone, when today's check-in is new.
  void Init(const std::string& szAttendanceTid);
  /// The lobby's start: new check-ins only, from that index, each stamped.
  void OpenPopupOnGain(int nIndex);
  void RefreshByTag(const std::string& szAttendanceTid, bool bGainEffect);
  void SetItemData(const std::vector<Ref<UIList_AttendanceSlot>>& slots, const ServerData_Attendance& record,
                   bool bGainEffect);
  void ClickItem(Ptr<RandomBoxTableData> pBox);

  void ClosePopup() override;
  void OnClickClose();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnFixedStep() override;
  void OnOpenComplete() override;

 private:
  void ShowBoard(ATTENDANCECOUNT::e eCount);
  void MoveOnAsIfClosed();
  const std::vector<Ref<UIList_AttendanceSlot>>& SlotsOf(ATTENDANCECOUNT::e eCount) const;

  std::vector<Ref<SceneObject>> _root_Headlines;
  std::vector<Ref<Text>> _text_Headlines;
  std::vector<Ref<SceneObject>> _root_Datas;
  std::vector<Ref<Button>> _button_Close;
  std::vector<Ref<Text>> _text_Remains;
  Ref<Text> _text_ResetTime;
  std::vector<Ref<UIList_AttendanceSlot>> _slot_28D, _slot_14D, _slot_7D;

  Ptr<AttendanceTableData> _curData;
  ATTENDANCECOUNT::e _curCount = ATTENDANCECOUNT::Max;
  int _curIndex = -1;
  bool _bEffect = false;
  bool _clearPass = false;
  bool _showAttendanceListAll = false;
  bool _checkNextBeforeClose = false;
  bool _closeWhenOpened = false;
};
