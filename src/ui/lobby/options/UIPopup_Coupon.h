#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

/// Takes a coupon code, as long as its input's character limit, to the server. It stays open for the next code.
class UIPopup_Coupon : public Qv::UIPopup {
  COMPONENT(UIPopup_Coupon, Qv::UIPopup)

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override { Init(); }

 private:
  void Init();
  bool IsComplete(const std::string& szCoupon) const;
  void OnInputCoupon(const std::string& szCoupon);
  void OnClickButtonSend();
  void OnResponseCouponReward(eServerResult::e eResult);

  Ref<Button> _btn_Send;
  Ref<InputField> _input_Coupon;
  bool m_waitResponse = false;
};
