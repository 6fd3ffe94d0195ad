#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// The shared message and confirmation dialog. Texts are keys or ready-made.
class UIPopup_Notice : public Qv::UIPopup {
  COMPONENT(UIPopup_Notice, Qv::UIPopup)

 public:
  void Set(const std::string& szLocale, Callback<> pOnClose) { NOT_YET_BUILT(); }
  /// Any way of closing but the left button runs `pOnClickR`.
  void Set(const std::string& szLocale, const std::string& szLBtn, const std::string& szRBtn, Callback<> pOnClickL,
           Callback<> pOnClickR) {
    NOT_YET_BUILT();
  }
};
