#pragma once

#include "base/DateTime.h"
#include "player/records/IServerData.h"

class StoreTableData_Product;

struct ServerData_PurchaseData : IServerData<ServerData_PurchaseData> {
  std::string id;
  int day = 0;
  /// When each purchase was made.
  NullableList<UtcMillis> lastTimeStamp;
  void Describe(Fields& f);
};

/// The purchase history of limited products, or the rewarded days of subscriptions.
/// With a `serverUTCOffset` of 0 the server clock is asked, and the time that is passed is not used.
struct ServerData_Purchase : IServerData<ServerData_Purchase> {
  Records<ServerData_PurchaseData> list;
  void Describe(Fields& f);

  /// The purchases that still count against the product's limit.
  int GetPurchasedCount(const StoreTableData_Product& pProduct, UtcMillis syncronizedTimeMillis = 0,
                        int serverUTCOffset = 0) const;
  /// When the limit lifts, in server-local time; the smallest date when there is no such moment.
  DateTime GetConvertedRebuyDateTime(const StoreTableData_Product& pProduct, UtcMillis syncronizedTimeMillis = 0,
                                     int serverUTCOffset = 0) const;
};

struct ServerData_PurchaseDataGacha : IServerData<ServerData_PurchaseDataGacha> {
  std::string id;
  UtcMillis lastTimeStamp = 0;
  void Describe(Fields& f);
};

/// Today's free summons and those paid by watching an advert.
struct ServerData_PurchaseGacha : IServerData<ServerData_PurchaseGacha> {
  Records<ServerData_PurchaseDataGacha> list;
  int adViewCountCharacter = 0;
  int adViewCountEquip = 0;
  void Describe(Fields& f);

  /// Whether a product that is free at intervals has a free pull left and its interval has passed.
  bool IsFreeNow(const StoreTableData_Product& pProduct) const;
};

struct ServerData_GachaMileageData : IServerData<ServerData_GachaMileageData> {
  int dropped = 0;
  int rewarded = 0;
  void Describe(Fields& f);

  void AddDropped(int nCount) { dropped += nCount; }
  void AddRewarded(int nCount) { rewarded += nCount; }
  void SetRewarded(int nCount) { rewarded = nCount; }
  int GetMileageForReward() const { return dropped - rewarded; }
};

struct ServerData_GachaMileage : IServerData<ServerData_GachaMileage> {
  Ptr<ServerData_GachaMileageData> character = New<ServerData_GachaMileageData>();
  Ptr<ServerData_GachaMileageData> equipment = New<ServerData_GachaMileageData>();
  void Describe(Fields& f);
};

/// Summons counted towards a guaranteed reward, and the count at which it was last given.
struct ServerData_GatchaLimitData : IServerData<ServerData_GatchaLimitData> {
  std::string tid;
  int dropped = 0;
  int rewarded = 0;
  UtcMillis timestamp = 0;
  void Describe(Fields& f);
};

struct ServerData_StoreDynamicItemData : IServerData<ServerData_StoreDynamicItemData> {
  std::string tid;
  bool purchased = false;
  void Describe(Fields& f);
};

/// What a rotating store offers at present.
struct ServerData_StoreDynamicItem : IServerData<ServerData_StoreDynamicItem> {
  std::string storeId;
  UtcMillis updateTime = 0;
  Records<ServerData_StoreDynamicItemData> items;
  void Describe(Fields& f);
};
