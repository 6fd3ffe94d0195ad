#pragma once

#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/content/store/StoreTableData.h"

class UIElement_MoneyViewer;
class UIElement_RedDot_StoreItem;

/// One product of a store menu and its price button: free, to buy, or on sale, in game money or in real money, with its
/// mark, its limit and what is left of it, the wait for its next free draw and a sold-out cover. The host sets
/// `onClicked` and calls `SetData` on every redraw. The summon store and the item store each use their own form.
class UIList_StoreSlot : public Component {
  COMPONENT(UIList_StoreSlot, Component)

  ENUM(BUTTONTYPE, FREE, BUY, SALE);
  ENUM(MARKTYPE, NEW, EVENT, FREE, SALE, NONE);

  Callback<Ref<UIList_StoreSlot>> onClicked;

  virtual void SetData(Ptr<StoreTableData_Product> pProduct, Ptr<StoreTableData_Menu> pMenu);

  const Ptr<StoreTableData_Product>& Product() const { return _product; }
  const std::vector<Ref<SceneObject>>& AdObj() const { return _adObj; }
  Ref<SceneObject> TicketObj() const { return ticketObj; }
  Ref<Image> TicketImg() const { return ticketImg; }
  Ref<SceneObject> ButtonElements() const { return buttonElements; }
  bool GetBtnTypeFreeCheck() const { return btnType == BUTTONTYPE::FREE; }

  void OnClickButton();
  void OnClickShowProbability();

  void SetMark(eStoreMarkType::e eMark);
  void SetButton(BUTTONTYPE eButton, bool bHaveCheck, eCostType::e eCost, int64_t nOrigin, int64_t nDiscount);
  void SetButtonCash(BUTTONTYPE eButton, bool bHaveCheck, eCostType::e eCost, float nOrigin, float nDiscount,
                     const std::string& symbol);

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFixedStep() override;

 protected:
  /// Keeps the product and its menu, and draws what every form shows alike: the background, the icon, and the name,
  /// the description and the mark, which show only with the product's information. False without a product.
  bool TakeProduct(Ptr<StoreTableData_Product> pProduct, Ptr<StoreTableData_Menu> pMenu);
  static bool IsOnSale(const StoreTableData_Product& product);
  /// The price less the discount, the discount rounded down.
  static int64_t DiscountedPrice(int64_t price, float rate);
  /// Shows the advert badges of the two summons that can be drawn by watching one.
  virtual void ShowAdBadges(bool bShown);
  /// The period of a product with a term, while its information is shown.
  virtual std::string PeriodText(const StoreTableData_Term& term) const;
  /// Each returns whether the product counts as sold out, and the guide to show on the cover.
  bool DrawLimit(std::string& guide);
  /// `purchasesLeft`: the limit text counts down what may still be bought, rather than up what was.
  bool DrawLimit(std::string& guide, bool purchasesLeft);
  bool DrawMonthlyDays(std::string& guide) const;
  void DrawSoldOut(bool bSoldOut, const std::string& guide);
  void DrawPickUp();
  /// Real-money price and symbol from the app store; false when it does not list the product.
  bool CashPrice(float& price, std::string& symbol) const;
  bool IsLimited() const;

  Ref<RectTransform> _root;
  Ref<Image> _background, _icon;
  Ref<Text> _subject, _description;
  Ref<Button> _showProbability;
  Ref<Button> _button, _buttonDesc;
  /// One look a button type, in their order.
  std::vector<Ref<SceneObject>> _buttonRoot;
  /// The prices of the priced looks, BUY then SALE.
  std::vector<Ref<UIElement_MoneyViewer>> _moneyViewer_Origin;
  /// The full price on the SALE look.
  Ref<Text> _moneyViewer_Discount;
  std::vector<Ref<SceneObject>> _adObj;
  Ref<SceneObject> ticketObj;
  Ref<Image> ticketImg;
  Ref<SceneObject> buttonElements;
  Ref<RectTransform> _buttonRecttransform;
  Ref<Text> _gatchaGetCountDest;
  float _gatchaGetCountOnSize = 420;
  float _gatchaGetCountOffSize = 310;
  Ref<SceneObject> _markRoot;
  /// One mark a mark type but NONE, in their order.
  std::vector<Ref<Image>> _mark;
  Ref<SceneObject> _root_Mark_Refresh, _root_Mark_Fixed;
  Ref<Text> _description_Sale, _description_CountLimit, _description_Count;
  Ref<SceneObject> _root_Bonus;
  Ref<Text> _description_Bonus;
  Ref<SceneObject> _root_FreeTime;
  Ref<Text> _description_FreeTime;
  Ref<SceneObject> _complete;
  Ref<Text> _completeDesc;
  Ref<Text> m_gachaLimitText, m_gachaLimitTimesText;
  Ref<Image> m_gachaLimitBG;

  Ptr<StoreTableData_Product> _product;
  Ptr<StoreTableData_Menu> _menu;
  int64_t _lastGachaTime = 0;
  bool _useTimer = false;
  float m_lastLimitTextPosY = 0;
  BUTTONTYPE btnType = BUTTONTYPE::SALE;
};

/// The summon store's product: the plain slot, whose advert badges say whether the draw is free by the pass, and whose
/// sale shows the time left rather than its dates.
class UIList_StoreSlot_Actor : public UIList_StoreSlot {
  COMPONENT(UIList_StoreSlot_Actor, UIList_StoreSlot)

  /// The picture so much taller than its template makes it, and its drawing with it: for a menu of one row.
  void GrowPicture(float extra);

  void Describe(Fields& f) override;

 protected:
  void ShowAdBadges(bool bShown) override;
  std::string PeriodText(const StoreTableData_Term& term) const override;

 private:
  Ref<RectTransform> _picture;
  /// The template's heights of the picture and its drawing, taken before the first growth.
  float _pictureHeight = -1, _iconSide = -1;
};

/// The item store's product: goods, packages and currencies. A real-money product that the app store does not list
/// stays hidden; one bought by watching an advert shows only that button.
class UIList_StoreSlot_Item : public UIList_StoreSlot {
  COMPONENT(UIList_StoreSlot_Item, UIList_StoreSlot)

  void SetData(Ptr<StoreTableData_Product> pProduct, Ptr<StoreTableData_Menu> pMenu) override;
  void Describe(Fields& f) override;

 private:
  void SetButton(bool bOnSale);
  void SetTermTime();

  Ref<Text> _getCount, _adText;
  Ref<SceneObject> _ad_Button;
  Ref<UIElement_RedDot_StoreItem> _ad_redDot;
};
