#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/store/UIPopup_Purchase_goods.h"
#include "ui/widgets/Drawing.h"

namespace {

constexpr int kPassLevelPrice = 300;

/// What the battle pass asks before it buys a level with gems.
void OpenPurchaseGoods() {
  UIPopup_Purchase_goods::Popup_NonAd_Purchase(
      Drawing::Localised("Store_Product_Confirm", Drawing::Localised("Package_Monthly_Gems_Name")), eCostType::CASH,
      kPassLevelPrice, nullptr);
}

/// The same with a video offered in place of the price.
void OpenPurchaseGoodsAdvert() {
  UIPopup_Purchase_goods::Popup_Ad_Purchase(
      Drawing::Localised("Store_Product_Confirm", Drawing::Localised("Package_Monthly_Gems_Name")), eCostType::CASH,
      kPassLevelPrice, nullptr, nullptr);
}

const ScreenSampleTable kSamples{{"PurchaseGoods", OpenPurchaseGoods},
                                 {"PurchaseGoodsAdvert", OpenPurchaseGoodsAdvert}};

}  // namespace
