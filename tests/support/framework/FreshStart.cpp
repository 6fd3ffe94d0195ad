#include <gtest/gtest.h>

#include "engine/render/Quality.h"

#include "framework/core/config/QvAfxPref.h"
#include "framework/core/data/CryptUtils.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableSettings.h"

namespace {

/// Lets each test begin with the shell's state as a program starts, as it does when each test runs in a process of its
/// own: a test before in the same process may have left its singletons, closed the game, set other keys or sheets, or
/// loaded other texts, preferences and quality.
class FreshStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Qv::SingletonContainer::Release();
    Qv::QvFramework::SetGameClosed(false);
    Qv::CryptUtils::ForgetKeys();
    Qv::QvTableSettings::Forget();
    Qv::QvLocaleTable::Forget();
    Qv::QvAfxPref::Forget();
    Quality::SetLevel(Quality::kHigh);
  }
};

[[maybe_unused]] const bool kRegistered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  return true;
}();

}  // namespace
