#include "player/records/StoreRecords.h"

void ServerData_PurchaseData::Describe(Fields& f) { FIELDS(f, id, day, lastTimeStamp); }

void ServerData_Purchase::Describe(Fields& f) { FIELDS(f, list); }

void ServerData_PurchaseDataGacha::Describe(Fields& f) { FIELDS(f, id, lastTimeStamp); }

void ServerData_PurchaseGacha::Describe(Fields& f) { FIELDS(f, list, adViewCountCharacter, adViewCountEquip); }

void ServerData_GachaMileageData::Describe(Fields& f) { FIELDS(f, dropped, rewarded); }

void ServerData_GachaMileage::Describe(Fields& f) { FIELDS(f, character, equipment); }

void ServerData_GatchaLimitData::Describe(Fields& f) { FIELDS(f, tid, dropped, rewarded, timestamp); }

void ServerData_StoreDynamicItemData::Describe(Fields& f) { FIELDS(f, tid, purchased); }

void ServerData_StoreDynamicItem::Describe(Fields& f) { FIELDS(f, storeId, updateTime, items); }
