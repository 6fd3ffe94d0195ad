#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/util/LocalObjectPool.h"
#include "game/definitions/enums/MissionEnums.h"

class BattlePassData;
class UIList_Quest;

/// The missions page of a battle pass: its daily, weekly and season missions, those still to claim first and the
/// nearest to done at the top. It fills itself whenever it is shown.
class UIElement_BattlePassMission : public Component {
  COMPONENT(UIElement_BattlePassMission, Component)

  struct MissionStruct {
    std::string tid;
    int64_t progress = 0;
    float percentage = 0;
    bool recieve = false;
  };

  void Init(Ptr<BattlePassData> pPass);
  void SetTab(eBattlePassMissiontype::e eTab);
  void RefreshByTab(eBattlePassMissiontype::e eTab);
  eBattlePassMissiontype::e ShownTab() const { return _missionTabState; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;

 private:
  void OnClickDaily() { SetTab(eBattlePassMissiontype::DAILY); }
  void OnClickWeekly() { SetTab(eBattlePassMissiontype::WEEKLY); }
  void OnClickSeason() { SetTab(eBattlePassMissiontype::SEASON); }
  void OnClickListItem(int nRow);

  std::vector<Ref<Button>> _button_Tag;
  Ref<RectTransform> _contentRoot_DAW;
  Ref<UIList_Quest> _contentInstance_DAW;
  Qv::LocalObjectPool<UIList_Quest> _objectPool_DAW;
  eBattlePassMissiontype::e _missionTabState = eBattlePassMissiontype::DAILY;
  Ptr<BattlePassData> _battlePassData;
};
