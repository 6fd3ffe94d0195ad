#pragma once

#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class UIList_SubStage_Daily;

/// The daily dungeons: one group of levels for each dungeon, of which a level opens its squad screen. The daily rule
/// opens it again after a battle.
class UIPopup_Challenge_Daily : public Qv::UIPopup {
  COMPONENT(UIPopup_Challenge_Daily, Qv::UIPopup)

  void Refresh();
  void PanelDetailOnOff(bool bOn);
  static eWeekType::e GetCurrentWeekType();
  static bool IsWeekendMode();
  /// For tabs that refresh the list as they turn on.
  void OnToggleChanged(bool bOn);
  /// With the rules open, the back key only closes them.
  void ClosePopup() override;

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnOpen() override;
  void OnOpenComplete() override;
  void OnTextSetting() override { Refresh(); }
  void OnCloseComplete() override;

 private:
  Ref<RectTransform> _listRoot;
  Ref<UIList_SubStage_Daily> _listInstance;
  Qv::LocalObjectPool<UIList_SubStage_Daily> _objectPool;
  Ref<SceneObject> _panel_Detail;
  Ref<Button> _button_Detail_Open, _button_Detail_Close;
  std::vector<Ref<Toggle>> _dayToggles;
  Ref<Text> _curMissionName, _leastTime, _subject, _text_Detail_Subject, _text_Detail_Desc;
  Ptr<Sprite> _img_toggle_tap_selectable, _img_toggle_tap_unselectable;
  bool bCheckTime = false;
  bool bIsWeekend = false;
};
