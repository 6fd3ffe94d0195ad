#include "framework/core/tables/QvTable.h"

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Text.h"
#include "framework/core/tables/QvTableManager.h"
#include "framework/core/tables/QvTableSettings.h"
#include "fuzz/SheetReading.h"
#include "support/base/CapturedLog.h"
#include "support/framework/TestSheets.h"

namespace Qv {
namespace {

using testing::ElementsAre;

struct eStat {
  PLAIN_ENUM(e, Attack, Defence, Speed, Max);
};

QvTable OneCell(const std::string& text) { return MakeSheet({{"Tid", "Value"}, {"Row_A", text}}); }

TEST(QvTableKeyFastHash, AgreesWithAnOrdinaryMapUnderRandomEdits) {
  // Few letters, so that keys often share a start, differ only in case, or differ only in Korean.
  const std::vector<std::string> letters = {"a", "A", "b", "_", "밤", "별", "?", "!"};
  RandomGenerator random(5);
  QvTableKeyFastHash<QvTableKeyHashInt> map;
  std::map<std::string, int> expected;
  Log::SetConsoleLevel(Log::Level::Error);
  for (int step = 0; step < 5000; ++step) {
    std::string key;
    for (int length = random.Range(0, 4); length > 0; --length) key += letters[random.Range(0, 8)];
    const std::string lower = Strings::ToLower(key);
    const bool known = expected.contains(lower);
    ASSERT_EQ(map.ContainsKey(key) ? map[key]->val : -1, known ? expected[lower] : -1) << key;

    if (step % 4 == 0) {
      ASSERT_EQ(map.Remove(key) != nullptr, expected.erase(lower) == 1);
    } else {
      const bool overwrite = step % 4 == 1;
      ASSERT_EQ(map.Add(key, New<QvTableKeyHashInt>(step), overwrite), overwrite || !known);
      if (overwrite || !known) expected[lower] = step;
    }
    ASSERT_EQ(map.Count(), std::ssize(expected));
  }
}

TEST(QvTableKeyFastHash, AnOverwriteKeepsThePlaceOfTheOldPair) {
  QvTableKeyFastHash<QvTableKeyHashInt> map;
  for (const char* key : {"ItemB", "ItemA", "itemb"}) map.Add(key, New<QvTableKeyHashInt>(map.Count()), true);
  EXPECT_THAT(map.Keys(), ElementsAre("itemb", "ItemA"));
  EXPECT_EQ(map.Values()[0]->val, 2);
}

TEST(QvTable, ReadsASheetMadeByAnotherProgram) {
  UseTestKeys();
  Clock::Set(DateTime(2030, 1, 1, 12));
  QvTable table;
  ASSERT_TRUE(table.LoadFromMemory("good", Files::Read("tests/fuzz/corpus/Sheet/good-container").value()));
  EXPECT_EQ(table.RowsCount(), 2);
  EXPECT_EQ(table.Cell(1, "ID"), "밤😀");
  EXPECT_THAT(table.Cell_FloatArray(0, "목록"), ElementsAre(1, 2.5f));
  EXPECT_EQ(table.Cell(1, 1), std::to_string(DateTime(2030, 1, 2, 4).ToUnixMilliseconds()));
  EXPECT_THROW(table.Cell(2, 0), std::out_of_range);
  EXPECT_THROW(table.Cell(0, -1), std::out_of_range);
}

TEST(QvTable, ReplaysTheFuzzCorpusAndRefusesEveryTruncation) {
  UseTestKeys();
  const auto corpus = Files::List("tests/fuzz/corpus/Sheet");
  ASSERT_FALSE(corpus.empty());
  for (const Files::Path& file : corpus) {
    const Bytes input = Files::Read(file).value();
    const int loaded = ReadAsSheetInEveryForm(input);
    if (!file.filename().string().starts_with("good-")) continue;
    EXPECT_EQ(loaded, 1) << file;
    for (size_t size = 0; size < input.size(); ++size) EXPECT_EQ(ReadAsSheetInEveryForm({input.data(), size}), 0);
  }
}

TEST(QvTable, ReportsDuplicateAndMissingColumns) {
  const CapturedLog log;
  const QvTable table = MakeSheet({{"Name", "name", ""}, {"first", "second", "third"}});
  EXPECT_EQ(table.Cell(0, "NAME"), "first");
  EXPECT_EQ(table.Cell(0, "Quiet", false), "");
  EXPECT_EQ(table.Cell_Int(0, "Level", 4), 4);
  EXPECT_THAT(log.Errors(), ElementsAre("[Table] There's already same key registed! File : [TestSheet] [name]",
                                        "[QvTable] Level is invalid column key!"));
}

TEST(QvTable, ReadsTypedCells) {
  for (const char* text : {"TRUE", "1", "2"}) EXPECT_TRUE(OneCell(text).Cell_Bool(0, 1, false)) << text;
  for (const char* text : {"False", "0", "-1"}) EXPECT_FALSE(OneCell(text).Cell_Bool(0, 1, true)) << text;
  for (const char* text : {"", "yes"}) EXPECT_TRUE(OneCell(text).Cell_Bool(0, 1, true)) << text;
  EXPECT_EQ(OneCell(" 7 ").Cell_Int(0, 1), 7);
  EXPECT_EQ(OneCell("1,5").Cell_Float(0, 1), 15);
  EXPECT_THAT(OneCell("1| 2 |3").Cell_IntArray(0, 1, '|'), ElementsAre(1, 2, 3));
  EXPECT_TRUE(OneCell("").Cell_IntArray(0, 1, '|').empty());
  EXPECT_EQ(OneCell("255,128,0").Cell_Color_RGB(0, 1), (Color{1, 128 / 255.0f, 0, 1}));
  const std::pair<const char*, Range<int>> ranges[] = {{"3~9", {3, 9}}, {"5", {5, 5}}, {"", {0, 0}}, {"1~2~3", {1, 1}}};
  for (const auto& [text, range] : ranges) EXPECT_EQ(OneCell(text).Cell_RangeInt(0, "Value", '~'), range) << text;

  EXPECT_THROW(OneCell("1||2").Cell_IntArray(0, 1, '|'), DataError);
  EXPECT_THROW(OneCell("256").Cell_Byte(0, 1), DataError);
  EXPECT_THROW(OneCell("").Cell_RangeFloat(0, "Value", '~'), DataError);
  EXPECT_THROW(OneCell("1,2").Cell_Vector3(0, 1), DataError);
  EXPECT_THAT([] { OneCell("1.5").Cell_Int(0, "Value"); },
              testing::ThrowsMessage<DataError>(testing::HasSubstr("TestSheet, row 1 (Row_A), column Value")));
}

TEST(QvTable, ReadsEnumerations) {
  const CapturedLog log;
  for (const char* text : {"", "*", "0"}) EXPECT_EQ(OneCell(text).Cell_Enum(0, "Value", eStat::Max), eStat::Max);
  EXPECT_EQ(OneCell("0").Cell_Enum(0, 1, eStat::Max), eStat::Attack);
  EXPECT_THAT(OneCell("speed, ATTACK ,Luck").Cell_Enums(0, "Value", ',', eStat::Max),
              ElementsAre(eStat::Speed, eStat::Attack, eStat::Max));
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(OneCell("Luck").Cell_Enum(0, "Value", eStat::Max), eStat::Max);
  EXPECT_TRUE(log.Contains("Key : [Luck]"));

  const QvTableCellIndexHelper<eStat> columns(MakeSheet({{"speed", "Attack"}}));
  EXPECT_THAT((std::array{columns.Swap(eStat::Attack), columns.Swap(eStat::Defence), columns.Swap(eStat::Speed)}),
              ElementsAre(1, -1, 0));
}

TEST(QvTable, RelativeDatesFollowTheClock) {
  Clock::Set(DateTime(2024, 3, 31, 23, 0, 0));  // a Sunday
  const std::pair<const char*, const char*> cases[] = {
      {"{today}", "2024-03-31 00:00:00"},
      {"{monday+1w 04:00}", "2024-04-01 04:00:00"},
      {"{month-1m|yyyy-MM-dd HH}", "2024-02-01 00"},
      {"{today-1y|s}", "1680220800"},
      {"{today+3x}", "{today+3x}"},
      {"{0}", "{0}"},
  };
  for (const auto& [cell, expected] : cases) EXPECT_EQ(OneCell(cell).Cell(0, 1), expected);
}

TEST(QvTableManager, HandsOutSheetsOnceAndAHeldSheetOutlivesItsGroup) {
  ProvideSheet("ItemA", {{"Tid"}, {"a"}});
  ProvideSheet("ItemB", {{"Tid"}, {"b"}});
  QvTableSettings::Set({._userTableSettings = {"Item/ItemA", "Lost/NoSuchSheet", "Item/ItemB"}});
  const CapturedLog log;
  const auto registry = QvTableManager::Instance();
  EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("NoSuchSheet")));
  EXPECT_EQ(registry->FindUserTable("Lost")->GetTable()->RowsCount(), 0);
  EXPECT_FALSE(registry->FindUserTable("item"));

  auto group = registry->FindUserTableAll("Item");
  ASSERT_EQ(group->Count(), 2);
  const Ptr<QvTable> held = group->GetTable(1);
  EXPECT_EQ(group->GetTable()->Cell(0, 0), "a");
  EXPECT_TRUE(log.Contains("[TableMan] Table has more than one!"));

  group = nullptr;
  EXPECT_EQ(held->Cell(0, 0), "b");
  EXPECT_FALSE(registry->FindUserTableAll("Item"));
  EXPECT_TRUE(log.Contains("[TableMan] Table has released yet!"));
}

}  // namespace
}  // namespace Qv
