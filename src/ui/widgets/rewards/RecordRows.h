#pragma once

#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class RandomBoxTableData;
class UIList_EntitySlot;
class UIList_Slot_Actor;
class UIList_Slot_ItemEquip;
struct ServerData_Actor;
struct ServerData_Item_Equip;
namespace Qv {
class TweenBase;
}

/// One day of the attendance board.
class UIList_AttendanceSlot : public Component {
  COMPONENT(UIList_AttendanceSlot, Component)

  /// Days count from 1.
  void Set(int nDay, Ptr<RandomBoxTableData> pReward, Callback<Ptr<RandomBoxTableData>> pOnClick);
  /// A new attendance is stamped before the player's eyes.
  void SetFocus(bool bAttended, bool bNew, bool bToday);
  void OnClickSlot(Ref<UIList_EntitySlot>) { _onClick(_curData); }

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void OnStamped();

  Ref<UIList_EntitySlot> _slot;
  Ref<Text> _slotDayIndex;
  Ref<SceneObject> _checkRoot, _stampRoot, _todayFrame;
  std::string _stampSfxTid = "SFX_Mix_Attendance_Stamp";
  Ref<Qv::TweenBase> _tweenBase;
  Ref<Image> _focus;
  Ptr<RandomBoxTableData> _curData;
  Callback<Ptr<RandomBoxTableData>> _onClick;
};

/// An item or a character that was sent to the record archive, or taken back from it.
class UIElement_History : public Component {
  COMPONENT(UIElement_History, Component)

  void Init(Ptr<ServerData_Item_Equip> pEquip, Ptr<ServerData_Actor> pActor, bool bRecorded, int64_t nUtcMillis,
            const std::string& szAddress);
  /// The instant as the device's clock shows it.
  static std::string ConvertToUTC(int64_t nUtcMillis);
  void OnClick_History();

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<UIList_Slot_ItemEquip> m_slotEquip;
  Ref<UIList_Slot_Actor> m_slotActor;
  /// Recorded, and taken back.
  std::vector<Ref<Image>> m_arrowImgList;
  Ref<Text> m_historyState, m_historyTime, m_historyAddrState, m_historydAddr;
  Ptr<ServerData_Item_Equip> m_nowEquip;
  Ptr<ServerData_Actor> m_nowActor;
};
