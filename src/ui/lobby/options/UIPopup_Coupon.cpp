/*
 * Sends a coupon code to the server and reports the answer. Each change of the input goes through
 * IsComplete, which decides whether the send button can be pressed. A send raises m_waitResponse;
 * the answer shows its text and then runs Init, which readies the form for the next code, as
 * opening the popup does.
 */
#include "ui/lobby/options/UIPopup_Coupon.h"

#include "base/Text.h"
#include "engine/ui/UI.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/StartupDialogs.h"

DEFINE_COMPONENT(UIPopup_Coupon)

static std::string ResultKey(eServerResult::e eResult) {
  if (eResult == eServerResult::OK_Success) return "Coupon_Text_Suceess_Received";
  // The coupon's own codes are named after their texts.
  const bool isCouponCode = eResult >= eServerResult::Coupon_Text_Faild_Received_Invalid &&
                            eResult <= eServerResult::Coupon_Text_Faild_Received_Excessd_Coupon_Number;
  // The test goes by number, so the coupon codes must stay together between these two; other
  // failures share the general text.
  return isCouponCode ? std::string(Enums::Name(eResult)) : "Coupon_Text_Faild_Received";
}

void UIPopup_Coupon::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _btn_Send, _input_Coupon);
  METHODS(f, OnClickButtonSend);
}

void UIPopup_Coupon::OnAwake() { _input_Coupon->onValueChanged.Add(this, &UIPopup_Coupon::OnInputCoupon); }

void UIPopup_Coupon::Init() {
  _input_Coupon->SetText("");
  _btn_Send->SetInteractable(false);
  m_waitResponse = false;
}

bool UIPopup_Coupon::IsComplete(const std::string& szCoupon) const {
  // Counts UTF-16 units, not bytes, and wants the exact length: with a limit of 12, 11 units do
  // not pass.
  return Strings::Utf16Length(szCoupon) == _input_Coupon->CharacterLimit();
}

void UIPopup_Coupon::OnInputCoupon(const std::string& szCoupon) { _btn_Send->SetInteractable(IsComplete(szCoupon)); }

void UIPopup_Coupon::OnClickButtonSend() {
  // One request at a time: a second press before the answer does nothing.
  if (m_waitResponse) return;
  if (!IsComplete(_input_Coupon->GetText())) return Startup::Tell("Coupon_Text_Faild_Received_Invalid", nullptr);
  m_waitResponse = true;
  UserDataManager::MyUserData()->RequestCouponReward(_input_Coupon->GetText(),
                                                     {this, &UIPopup_Coupon::OnResponseCouponReward});
}

void UIPopup_Coupon::OnResponseCouponReward(eServerResult::e eResult) {
  Startup::Tell(ResultKey(eResult), nullptr);
  // Runs after a refusal too, since it is what lets the next send through.
  Init();
}
