#pragma once

#include "engine/scene/Component.h"
#include "game/definitions/enums/EconomyEnums.h"

class GameItemData;
class RandomBoxTableData;
struct DropActorInfo;

/// The list in which a box is shown.
ENUM(eSlotDetailType, NONE, MISSION, DAILY, WEEKLY, EXPECTED_REWARD, CLEAR_REWARD);

/// Draws any one thing that the player can own, receive or pay.
class UIList_EntitySlot : public Component {
  COMPONENT(UIList_EntitySlot, Component)

  void SetData(eMoneyType::e eMoney, int64_t nValue);
  void SetData(eCashType::e eType, int64_t nValue);
  void SetDataFood(int64_t nValue);
  void SetDataSweep(int64_t nValue);
  void SetData(Ptr<DropActorInfo> pActorInfo);
  void SetData(Ptr<GameItemData> pItemData, int64_t nItemCount, Ptr<RandomBoxTableData> boxData = nullptr);
  void SetData(Ptr<RandomBoxTableData> pRandomBoxData, int randomBoxCount, bool doNotShowCountForRandomBox = false,
               int dropRatio = 0, eSlotDetailType detailType = eSlotDetailType::NONE);
  void SetData(const std::string& szIconTid, int64_t nCount);
};
