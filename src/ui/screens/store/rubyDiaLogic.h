#pragma once

#include "base/Callback.h"
#include "base/NotYetBuilt.h"

/// The dialogs that sell stamina and tickets when the player runs short.
struct rubyDiaLogic {
  static void RechageFood(const std::string& szDesc, Callback<> pOnClose, Callback<> pOnSuccess) {
    NOT_YET_BUILT();
    pOnClose();
  }
  static void RechageSweep(const std::string& szDesc, Callback<> pOnClose, Callback<> pOnSuccess) {
    NOT_YET_BUILT();
    pOnClose();
  }
};
