#include <gtest/gtest.h>

#include "ui/widgets/social/UIList_PostboxSlot.h"

namespace {

using Values = std::vector<std::pair<bool, std::string>>;

Values Parse(const std::string& message) {
  Values values;
  for (const auto& value : UIList_PostboxSlot::PostMessageParse(message))
    values.emplace_back(value.useLocale, value.value);
  return values;
}

TEST(MailRow, ArgumentsAreReadAfterTheirMarkers) {
  const std::pair<const char*, Values> kCases[] = {
      {"", {}},
      {",[]{}", {}},
      {"{S:,500,T:,Box_Post_Gift}", {{false, "500"}, {true, "Box_Post_Gift"}}},
      // A value that is a marker itself announces one more, shifting those after it.
      {"S:,T:,K,S:,9", {{false, "T:"}, {true, "K"}, {false, "9"}}},
      // The token after a marker is its value even when empty.
      {"S:,,T:,K", {{false, ""}, {true, "K"}}},
      // A marker at the end has nothing to read and is dropped.
      {"S:,1,T:", {{false, "1"}}},
  };
  for (const auto& [message, expected] : kCases) EXPECT_EQ(Parse(message), expected) << message;
}

TEST(MailRow, TheTitleTakesTheArgumentsAndFreeTextStaysApart) {
  std::string freeText = "left over";
  EXPECT_EQ(UIList_PostboxSlot::FillTitle("{0} gold, {1} and {2}", "ARG={S:,500,S:,ARG=tokens}", freeText),
            "500 gold, tokens and {2}");
  EXPECT_EQ(freeText, "");

  EXPECT_EQ(UIList_PostboxSlot::FillTitle("Gift {0}", "See you at the harbour", freeText), "Gift {0}");
  EXPECT_EQ(freeText, "See you at the harbour");

  EXPECT_EQ(UIList_PostboxSlot::FillTitle("Gift", "ARG=,,,", freeText), "Gift");
  EXPECT_EQ(freeText, "");
}

}  // namespace

#include "net/NetworkManager.h"
#include "net/ServerClock.h"
#include "player/records/ServiceRecords.h"
#include "support/game/WidgetTest.h"

namespace {

class MailRowWidgetTest : public WidgetTest {
 protected:
  static constexpr int64_t kFar = 100'000;

  static Ptr<ServerData_MessageFullData> Mail(double secondsLeft) {
    const auto mail = New<ServerData_MessageFullData>();
    mail->postID = 5;
    mail->rboxid = "Reward_Cash_x30";
    // The client's clock may stand apart from the server's own by the synchronised offset.
    const int64_t now = ServerClock::Current().NowUtcMillis();
    const double offset = NetworkManager::EndTimeToClient(now + kFar * 1000) - kFar;
    mail->validTimeStamp = now + static_cast<int64_t>((secondsLeft - offset) * 1000);
    return mail;
  }

  static void Steps(Ref<UIList_PostboxSlot> row, int count) {
    for (int i = 0; i < count; ++i) row->OnFixedStep();
  }
};

// Rows are recycled, so one that hid itself for an expired piece must show the next piece bound to it.
TEST_F(MailRowWidgetTest, AnExpiredRowHidesAndARecycledOneShowsAgain) {
  const auto row = Make<UIList_PostboxSlot>("Rows/Mail");
  row->SetData(Mail(0.5));
  EXPECT_EQ(Shown(row, "Title"), "A gift has arrived");
  Steps(row, 120);
  EXPECT_FALSE(row->Object()->IsActiveSelf());

  row->SetData(Mail(7326));
  EXPECT_TRUE(row->Object()->IsActiveSelf());
  Steps(row, 1);
  EXPECT_EQ(Shown(row, "TimeLeft"), "2h 2m 5s");

  row->SetData(Mail(3600));
  Steps(row, 1);
  EXPECT_EQ(Shown(row, "TimeLeft"), "Less than an hour");
}

}  // namespace
