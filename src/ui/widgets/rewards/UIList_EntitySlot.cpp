#include "ui/widgets/rewards/UIList_EntitySlot.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIList_EntitySlot)

void UIList_EntitySlot::SetData(eMoneyType::e, int64_t) { NOT_YET_BUILT(); }
void UIList_EntitySlot::SetData(eCashType::e, int64_t) { NOT_YET_BUILT(); }
void UIList_EntitySlot::SetDataFood(int64_t) { NOT_YET_BUILT(); }
void UIList_EntitySlot::SetDataSweep(int64_t) { NOT_YET_BUILT(); }
void UIList_EntitySlot::SetData(Ptr<DropActorInfo>) { NOT_YET_BUILT(); }
void UIList_EntitySlot::SetData(Ptr<GameItemData>, int64_t, Ptr<RandomBoxTableData>) { NOT_YET_BUILT(); }
void UIList_EntitySlot::SetData(Ptr<RandomBoxTableData>, int, bool, int, eSlotDetailType) { NOT_YET_BUILT(); }
void UIList_EntitySlot::SetData(const std::string&, int64_t) { NOT_YET_BUILT(); }
