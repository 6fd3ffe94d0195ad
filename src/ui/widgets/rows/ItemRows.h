#pragma once

#include <string>
#include <vector>

#include "base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class ActorTableData_PC;
class GameItemData;
class GameItemData_Coupon;
class RandomBoxTableData;

/// One line of a box's odds. The probability is a fraction.
class UIList_RandomboxProbability : public Component {
  COMPONENT(UIList_RandomboxProbability, Component)

  void Init(std::string_view szName, float fProbability, const Ptr<Sprite>& pIcon = nullptr);
  void Init(const Ptr<ActorTableData_PC>& pActor, float fProbability);
  void Init(const Ptr<GameItemData>& pItem, float fProbability);
  void Init(const Ptr<RandomBoxTableData>& pRandomBox, float fProbability);

  void Describe(Fields& f) override;

 private:
  Ref<Image> _icon;
  Ref<Text> _text, _probability;
};

/// A coupon that the player may use on a purchase.
class UIList_CouponSlot : public Component {
  COMPONENT(UIList_CouponSlot, Component)

  ENUM(COUPONTYPE, DISCOUNT, FREE);

  /// At a click, or when its toggle goes on.
  Callback<Ptr<GameItemData_Coupon>> onClicked;

  void SetData(Ptr<GameItemData_Coupon> pCoupon);
  void SetFocus(bool bFocus);
  const Ptr<GameItemData_Coupon>& Coupon() const { return _coupon; }

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<Button> _button;
  Ref<Toggle> _toggle;
  std::vector<Ptr<Sprite>> _sprite_Bg;
  Ref<Image> _coupon_Bg, _coupon_Icon;
  Ref<Text> _coupon_Name, _coupon_Count;
  Ref<Image> _focused;
  Ptr<GameItemData_Coupon> _coupon;
};

/// One choice of the select box.
class UIList_SelectBox : public Component {
  COMPONENT(UIList_SelectBox, Component)

  /// Gets the id. `SetData` clears it.
  Callback<std::string> onClicked;

  /// `bCurrent` marks the choice that holds now.
  void SetData(std::string szReturnTID, std::string_view szOnText, bool bCurrent = false);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<Button> _button;
  Ref<Text> _desc;
  Ref<SceneObject> _current;
  std::string _returnTID;
};

/// An item's icon: alone, with a count, or with the required count against the held one.
class UIList_Item : public Component {
  COMPONENT(UIList_Item, Component)

  void Init(const Ptr<GameItemData>& pItem);
  void Init(const Ptr<GameItemData>& pItem, int nCount);
  void Init(const Ptr<GameItemData>& pItem, int nReqCount, int nHaveCount);

  void Describe(Fields& f) override;

 private:
  Ref<Image> _iconImage;
  Ref<Text> _count, _reqCounts;
  Ptr<GameItemData> _itemData;
};
