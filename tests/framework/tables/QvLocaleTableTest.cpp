/*
 * Checks how a key becomes a text: lookup in the current language, references to other keys, color
 * tags, Korean particles and fallbacks. A helper provides a small sheet and initializes the table
 * from it. The last test also adds texts in code before the sheet is loaded, to see how the two
 * sources combine.
 */
#include "framework/core/locale/QvLocaleTable.h"

#include <gmock/gmock.h>

#include "framework/core/tables/QvTableSettings.h"
#include "support/framework/TestSheets.h"

namespace Qv {
namespace {

using enum SystemLanguage;

void LoadLocaleSheet() {
  // The first row names the columns. The rows with bars refer to other keys, and Ping and Pong
  // refer to each other.
  ProvideSheet("Texts", {{"Tid", "", "Korean", "English"},
                         {"Gold", "", "금화", "Gold coins"},
                         {"Seoul", "", "서울", "Seoul"},
                         {"Get", "", "|Gold|(을)를 얻다", "Get |gold| and |Lost|"},
                         {"Bars", "", "", "|Gold|||Gold|"},
                         {"Ping", "", "", "ping |Pong|"},
                         {"Pong", "", "", "pong |Ping|"},
                         {"Retry", "", "다시", "Again"}});
  QvTableSettings::Set({._userTableSettings = {"Locale/Texts"}, ._table_LocalstringKey = "Locale"});
  QvLocaleTable::Initialize();
}

TEST(QvLocaleTable, ResolvesKeys) {
  // With no sheet loaded a key comes back unchanged.
  EXPECT_EQ(QvLocaleTable::GetLocalstring("Gold"), "Gold");
  LoadLocaleSheet();
  QvLocaleTable::ChangeLanguage(English, false);
  // Case does not matter in keys or references, and an unknown reference loses its bars. Ping ends
  // its circle after one round by showing the bare key. One color tag around a whole known key is
  // kept, but around an unknown key it is dropped; several tags or other tags leave the text as it
  // was.
  const std::pair<const char*, const char*> cases[] = {
      {"GOLD", "Gold coins"},
      {"Get", "Get Gold coins and Lost"},
      {"Bars", "Gold coins||Gold|"},
      {"Ping", "ping pong Ping"},
      {"<color=red>Gold</color>", "<color=red>Gold coins</color>"},
      {"<color=red>Lost</color>", "Lost"},
      {"Buy <color=red>5</color> gems", "Buy <color=red>5</color> gems"},
      {"<color=red>1</color>/<color=blue>2</color>", "<color=red>1</color>/<color=blue>2</color>"},
      {"<color=</color>", "<color=</color>"},
      {"<b>Gold</b>", "<b>Gold</b>"},
      {"", ""},
  };
  for (const auto& [key, text] : cases) EXPECT_EQ(QvLocaleTable::GetLocalstring(key), text);
  // Asking for a language by name gives the raw text, with its reference unresolved.
  EXPECT_EQ(QvLocaleTable::GetLocalstring(Korean, "Get"), "|Gold|(을)를 얻다");
  // Thai has no column, so the key itself is returned.
  EXPECT_EQ(QvLocaleTable::GetLocalstring(Thai, "Get"), "Get");
}

TEST(QvLocaleTable, SettlesParticlesOnlyOnRequest) {
  LoadLocaleSheet();
  ASSERT_EQ(QvLocaleTable::CurrentLanguage(), Korean);
  EXPECT_EQ(QvLocaleTable::GetLocalstring("Get"), "금화(을)를 얻다");
  EXPECT_EQ(QvLocaleTable::GetLocalstring("Get", true), "금화를 얻다");
  // A final consonant keeps the bracketed part, as in 집으로, but ㄹ in 서울 and a vowel in 바다 drop it.
  // A digit drops it too.
  EXPECT_EQ(QvLocaleTable::GetLocalstring("집(으)로 서울(으)로 바다(으)로 3(이)가", true), "집으로 서울로 바다로 3가");
}

TEST(QvLocaleTable, SystemTextsComeFirstAndTheSheetJoinsThem) {
  static int changes = 0;
  // Static, so that running the test again in one process does not add a second listener.
  [[maybe_unused]] static const bool listening = [] {
    QvLocaleTable::onLanguageChanged.Add(+[] { ++changes; });
    return true;
  }();
  QvLocaleTable::AddExtraLocales(Korean, {{"Retry", "재시도"}, {"Quit", "종료"}, {"OnlyKorean", "한"}});
  QvLocaleTable::AddExtraLocales(English, {{"Retry", "Retry now"}, {"Quit", "Leave"}, {"OnlyEnglish", "one"}});
  EXPECT_EQ(QvLocaleTable::GetLocalstring("Retry"), "재시도");
  EXPECT_EQ(QvLocaleTable::GetLocalstring("OnlyEnglish"), "OnlyEnglish");

  LoadLocaleSheet();
  // The sheet wins where both have a key, while Quit, which the sheet lacks, is still found below.
  EXPECT_EQ(QvLocaleTable::GetLocalstring("Retry"), "다시");
  changes = 0;
  QvLocaleTable::ChangeLanguage(English, true);
  EXPECT_EQ(QvLocaleTable::GetLocalstring("Quit"), "Leave");
  EXPECT_EQ(QvLocaleTable::GetLocalstring("Retry"), "Again");
  EXPECT_EQ(QvLocaleTable::GetLocalstring("OnlyKorean"), "OnlyKorean");

  QvLocaleTable::ChangeLanguage(Thai, true);
  EXPECT_EQ(QvLocaleTable::CurrentLanguage(), Korean);
  // The language that is not there falls back to Korean, and that counts as the second change.
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace Qv
