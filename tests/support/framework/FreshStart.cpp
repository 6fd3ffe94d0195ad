#include <gtest/gtest.h>

#include "engine/render/Quality.h"

#include "framework/core/config/QvAfxPref.h"
#include "framework/core/data/CryptUtils.h"
#include "framework/core/debug/QvConsoleOrder.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableSettings.h"
#include "framework/core/util/MathUtils.h"
#include "framework/core/util/RandomUtils.h"

namespace {

/// Lets each test begin with the shell's state as a program starts, as it does when each test runs in a process of its
/// own: a test before in the same process may have left its singletons, closed the game, set other keys or sheets,
/// loaded other texts, preferences and quality, taken the console's words, drawn the table of random values or filled
/// the windows of the accelerations.
class FreshStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Qv::SingletonContainer::Release();
    Qv::QvFramework::SetGameClosed(false);
    Qv::CryptUtils::ForgetKeys();
    Qv::QvTableSettings::Forget();
    Qv::QvLocaleTable::Forget();
    Qv::QvAfxPref::Forget();
    Quality::SetLevel(Quality::kHigh);
    Qv::QvConsoleOrderContainer::Forget();
    Qv::QvDebugFeatureContainer::Forget();
    Qv::RandomUtils::ForgetPreGeneratedRandoms();
    Qv::MathUtils::ForgetAccelerationSamples();
  }
};

[[maybe_unused]] const bool kRegistered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  return true;
}();

}  // namespace
