#include "player/records/ItemRecords.h"

void ServerData_Item::Describe(Fields& f) { FIELDS(f, itemTid, stackCount); }

void ServerData_Item_Equip::Describe(Fields& f) {
  FIELDS(f, uniqueID, ownerUniqueID, exp, limit, rune);
  OPTIONAL_FIELDS(f, tId);
}

void ServerData_Item_Rune::Describe(Fields& f) {
  FIELDS(f, uniqueID, ownerUniqueID, valueRatio, runeUpgradeCnt);
  OPTIONAL_FIELDS(f, tId);
}

void ServerData_FieldGuideBuffChar::Describe(Fields& f) {
  FIELDS(f, lv);
  OPTIONAL_FIELDS(f, tid);
}

void ServerData_FieldGuideBuff::Describe(Fields& f) { FIELDS(f, chars, selected); }
