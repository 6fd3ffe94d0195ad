/*
 * Fills small list rows: odds of a box, coupons, choices and items. The overloads of each `Init`
 * lead to one basic version, which writes the shared parts. Click handlers are attached once in
 * `OnWake` and read the row's current data when they run, so a row can be filled again without
 * attaching them anew.
 */
#include "ui/widgets/rows/ItemRows.h"

#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/items/GameItemData.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/ActorTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_RandomboxProbability)

void UIList_RandomboxProbability::Describe(Fields& f) { OPTIONAL_FIELDS(f, _icon, _text, _probability); }

void UIList_RandomboxProbability::Init(std::string_view szName, float fProbability, const Ptr<Sprite>& pIcon) {
  ShowSprite(_icon, pIcon);
  SafeSetText(_text, Localised(szName));
  // The fraction is written as a percentage with four decimals: 0.0125 reads as 1.2500 percent.
  SafeSetText(_probability, Format("{0:P4}", fProbability));
}

void UIList_RandomboxProbability::Init(const Ptr<ActorTableData_PC>& pActor, float fProbability) {
  Init(pActor->nameLocale, fProbability, GameDefine::GetActorElementIcon(pActor->GetActorElement()));
}

void UIList_RandomboxProbability::Init(const Ptr<GameItemData>& pItem, float fProbability) {
  const auto equipment = pItem.As<GameItemData_Equipment>();
  // `Max` stands for equipment that any element may wear. Such pieces, and items that are not
  // equipment, get no element icon.
  const bool restricted = equipment && equipment->typeRestraint != eActorElementType::Max;
  Init(pItem->nameLocale, fProbability,
       restricted ? GameDefine::GetActorElementIcon(equipment->typeRestraint) : nullptr);
}

void UIList_RandomboxProbability::Init(const Ptr<RandomBoxTableData>& pRandomBox, float fProbability) {
  Init(pRandomBox->nameLocale, fProbability);
}

DEFINE_COMPONENT(UIList_CouponSlot)

void UIList_CouponSlot::Describe(Fields& f) {
  FIELDS(f, _sprite_Bg);
  OPTIONAL_FIELDS(f, _button, _toggle, _coupon_Bg, _coupon_Icon, _coupon_Name, _coupon_Count, _focused);
}

void UIList_CouponSlot::OnWake() {
  if (_button) _button->onClick.Add(this, [this] { onClicked(_coupon); });
  if (!_toggle) return;
  _toggle->onValueChanged.Add(this, [this](bool on) {
    // Going off is ignored, so moving from one coupon to another reports only the newly chosen
    // one.
    if (on) onClicked(_coupon);
  });
}

void UIList_CouponSlot::SetData(Ptr<GameItemData_Coupon> pCoupon) {
  _coupon = std::move(pCoupon);
  // A discount of 1 or more is free, while 0.3 is a plain discount. The enum value also picks the
  // background, so the template must list the discount sprite first and the free one second; `at`
  // throws if one is missing.
  const COUPONTYPE kind = _coupon->discount >= 1 ? COUPONTYPE::FREE : COUPONTYPE::DISCOUNT;
  const Ptr<ServerData_Item> held = UserDataManager::MyUserData()->GetCouponItem(_coupon->TId());
  SafeSetImage(_coupon_Bg, _sprite_Bg.at(static_cast<size_t>(kind)));
  SafeSetImage(_coupon_Icon, SpriteOf(_coupon->iconData));
  SafeSetText(_coupon_Name, Localised(_coupon->nameLocale));
  // A coupon that the player does not hold shows 0.
  SafeSetText(_coupon_Count, std::to_string(held ? held->stackCount : 0));
}

void UIList_CouponSlot::SetFocus(bool bFocus) { SafeActive(_focused, bFocus); }

DEFINE_COMPONENT(UIList_SelectBox)

void UIList_SelectBox::Describe(Fields& f) {
  FIELDS(f, _button, _desc);
  OPTIONAL_FIELDS(f, _current);
}

void UIList_SelectBox::OnWake() {
  _button->onClick.Add(this, [this] { onClicked(_returnTID); });
}

void UIList_SelectBox::SetData(std::string szReturnTID, std::string_view szOnText, bool bCurrent) {
  // Keeps a reused row from calling its former host. Hosts must therefore attach their callback
  // after this call, not before.
  onClicked = {};
  _returnTID = std::move(szReturnTID);
  _desc->SetText(szOnText);
  SafeActive(_current, bCurrent);
}

DEFINE_COMPONENT(UIList_Item)

void UIList_Item::Describe(Fields& f) { OPTIONAL_FIELDS(f, _iconImage, _count, _reqCounts); }

// Null leaves the row as it was. Otherwise both counts are hidden first, so the overloads below
// can light just the one they write.
void UIList_Item::Init(const Ptr<GameItemData>& pItem) {
  if (!pItem) return;
  _itemData = pItem;
  SafeSetImage(_iconImage, SpriteOf(pItem->iconData));
  SafeActive(std::array{_count, _reqCounts}, false);
}

void UIList_Item::Init(const Ptr<GameItemData>& pItem, int nCount) {
  Init(pItem);
  if (pItem) ShowText(_count, Amount(nCount));
}

void UIList_Item::Init(const Ptr<GameItemData>& pItem, int nReqCount, int nHaveCount) {
  Init(pItem);
  if (pItem) ShowText(_reqCounts, Format("{0} / {1}", nReqCount, nHaveCount));
}
