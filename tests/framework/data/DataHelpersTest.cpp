/*
 * Pins the conversion rules of the helpers for JSON, strings, CSV, files and random numbers. Much
 * of it concerns input that is missing or malformed, where neighbouring helpers differ: some
 * return the default, some give zero, and some throw. Callers can depend on those differences, so
 * they should not be evened out without checking the callers. The tests stand alone without a
 * fixture, so the one that encrypts sets the keys itself.
 */
#include <gmock/gmock.h>

#include "engine/platform/SystemLanguage.h"
#include "engine/render/Texture.h"
#include "framework/core/data/CSVReader.h"
#include "framework/core/data/Extension_String.h"
#include "framework/core/data/FileUtils.h"
#include "framework/core/data/JSONUtils.h"
#include "framework/core/util/RandomUtils.h"
#include "framework/core/util/Range.h"
#include "support/base/CapturedLog.h"
#include "support/base/TemporaryFolder.h"
#include "support/framework/TestSheets.h"

namespace Qv {
namespace {

using testing::ElementsAre;

// Puts one JSON value under the key "k" and reads it back as T, which lets a test state a rule in
// a single line. The result of GetValue is dropped here; the missing key is tested separately.
template <class T>
T ReadAs(const char* json, T defaultValue = {}) {
  T value{};
  JSONUtils::GetValue(Json::Object({{"k", Json::Parse(json)}}), "k", value, defaultValue);
  return value;
}

TEST(JSONUtils, WritesEveryValueAsAString) {
  Json node;
  JSONUtils::AddValue(node, "int", 5);
  JSONUtils::AddValue(node, "flag", true);
  JSONUtils::AddValue(node, "member", SystemLanguage::Thai);
  JSONUtils::AddValue(node, "vector", Vector3{1.5f, 0, -2});
  // Channels are cut, not rounded: 0.5 * 255 is 127.5 and is written as 127.
  JSONUtils::AddValue(node, "colour", Color{1, 0.5f, 0, 1});
  JSONUtils::AddValue(node, "date", DateTime(2024, 1, 31, 23, 59, 59));
  JSONUtils::AddValue(node, "list", std::vector<int>{1, 2});
  // A vector within a small tolerance of its default counts as equal to it, so neither this value
  // nor the next is written.
  JSONUtils::AddValueDefaultNoAdd(node, "close", Vector3{1e-6f, 0, 0}, {});
  JSONUtils::AddValueDefaultNoAdd(node, "same", 3, 3);
  EXPECT_EQ(node.Dump(), R"({"int":"5","flag":"True","member":"Thai","vector":"1.5,0,-2","colour":"255,127,0,255",)"
                         R"("date":"2024-01-31 23:59:59","list":["1","2"]})");
}

TEST(JSONUtils, ReadsByTheRuleOfEachType) {
  EXPECT_EQ(ReadAs("5", 9), 5);
  EXPECT_EQ(ReadAs("\"5\"", 9), 5);
  // Text that is no whole number gives 0, not the default 9.
  EXPECT_EQ(ReadAs("\"1.5\"", 9), 0);
  // For a bool, "0" is true. False comes from the word in any case, with spaces ignored, and from
  // an empty string even when the default is true.
  EXPECT_TRUE(ReadAs<bool>("\"0\""));
  EXPECT_FALSE(ReadAs("\" FALSE \"", true));
  EXPECT_FALSE(ReadAs("\"\"", true));
  // Each part falls back by itself: x reads 1, the unreadable y keeps the default 8, and the
  // absent z keeps 9.
  EXPECT_EQ(ReadAs("\"1, x\"", Vector3{7, 8, 9}), (Vector3{1, 8, 9}));
  // A channel above 255 becomes 0 instead of being held at the maximum. A colour with fewer than
  // four parts throws.
  EXPECT_EQ(ReadAs<Color>("\"255,128,300,255\""), (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_THROW(ReadAs<Color>("\"1,2,3\""), std::out_of_range);
  EXPECT_EQ(ReadAs("\"thai\"", SystemLanguage::Unknown), SystemLanguage::Thai);
  EXPECT_EQ(ReadAs("23", SystemLanguage::Unknown), SystemLanguage::Korean);
  EXPECT_EQ(ReadAs("\"Elvish\"", SystemLanguage::Unknown), SystemLanguage::Unknown);

  int number = 0;
  EXPECT_FALSE(JSONUtils::GetValue(Json::Object(), "k", number, 9));
  EXPECT_EQ(number, 9);
  std::vector<int> list = {7};
  // With false as the last argument the values are appended after the 7. The later call leaves
  // that argument out and empties the list, although the key is missing.
  EXPECT_TRUE(JSONUtils::GetValueList(Json::Parse(R"({"k":[1,"2"]})"), "k", list, 0, false));
  EXPECT_THAT(list, ElementsAre(7, 1, 2));
  EXPECT_FALSE(JSONUtils::GetValueList(Json::Object(), "k", list));
  EXPECT_TRUE(list.empty());
}

TEST(JSONUtils, PrettyPrints) {
  EXPECT_EQ(JSONUtils::PrettyPrint(R"({"a":[1,2]})"), "\n{\n    \"a\":\n    [\n        1,\n        2\n    ]\n}");
}

TEST(Extension_String, ReadsFlagsArraysAndMembers) {
  using namespace Extension_String;
  // Parts are trimmed, and the blank one after the last separator is kept.
  EXPECT_THAT(ToArray(" a;b; ", ';'), ElementsAre("a", "b", ""));
  EXPECT_TRUE(ToBoolean("TRUE") && ToBoolean("-3"));
  EXPECT_FALSE(ToBoolean("0") || ToBoolean("yes"));
  EXPECT_THROW(ToVector3("1|2|3"), DataError);
  EXPECT_EQ(Decompress(Compress("밤")), "밤");

  const CapturedLog log;
  // An empty string stays silent even with logging requested. "thai" fails here because case
  // matters, unlike in JSONUtils, and it is logged only when the last argument is true.
  EXPECT_EQ(ToEnum("", SystemLanguage::Unknown, true), SystemLanguage::Unknown);
  EXPECT_EQ(ToEnum("thai", SystemLanguage::Unknown, false), SystemLanguage::Unknown);
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(ToEnum("thai", SystemLanguage::Unknown, true), SystemLanguage::Unknown);
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(CSVReader, KeepsQuotedSemicolonsAndSkipsRowsWithoutAKey) {
  // The quotes protect the semicolon and the backslash is dropped. The row with an empty first
  // cell and the blank line vanish, which leaves two rows. The last row is short, so it has no
  // entry for "b".
  const auto rows = CSVReader::ReadFromString("a;b\r\n1;\"x;\\y\"\n;skipped\n\n2.5");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::get<int>(rows[0].at("a").Value()), 1);
  EXPECT_EQ(rows[0].at("b").text, "x;y");
  EXPECT_EQ(std::get<float>(rows[1].at("a").Value()), 2.5f);
  EXPECT_FALSE(rows[1].contains("b"));
}

TEST(FileUtils, StoresEncryptedDocumentsAndPassesOverMissingFiles) {
  UseTestKeys();
  const TemporaryFolder folder;
  const Json document = Json::Object({{"token", "plainly visible"}});
  FileUtils::CreateFileFromJSON(folder / "saves/login.dat", document);
  EXPECT_EQ(FileUtils::LoadJSONFromFile(folder / "saves/login.dat"), document);
  // Passing false reads the file without decrypting it, so the key name must not be found there.
  EXPECT_THAT(*FileUtils::LoadTextFromFile(folder / "saves/login.dat", false),
              testing::Not(testing::HasSubstr("token")));
  EXPECT_EQ(FileUtils::GetFile(folder / "", "*.dat", FileUtils::SearchOption::AllDirectories).size(), 1u);
  EXPECT_EQ(FileUtils::GetFile(folder / "", FileUtils::SearchOption::TopDirectoryOnly).size(), 0u);

  EXPECT_FALSE(FileUtils::LoadJSONFromFile(folder / "none"));
  // Just the last extension goes, a leading dot does not start one, and a backslash also separates
  // folders.
  EXPECT_THAT(FileUtils::GetFileName({"a/b/c.tar.gz", ".profile", "dir\\name.txt"}),
              ElementsAre("c.tar", ".profile", "name"));
}

TEST(FileUtils, PicturesComeBackTheRightWayUp) {
  const TemporaryFolder folder;
  Texture texture(16, 16);
  // Rows 0 to 7 are white and the rest black, so a vertical flip would swap the two pixels read
  // below. The limits 0.9 and 0.1 leave room for the losses of JPG.
  for (int i = 0; i < 16 * 16; ++i)
    texture.SetPixel(i % 16, i / 16, i < 16 * 8 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
  for (const eImageExist format : {eImageExist::PNG, eImageExist::JPG}) {
    FileUtils::CreateFileFromTexture(folder / "shot", texture, format);
    const auto loaded = FileUtils::LoadTextureFromFile(folder / "shot");
    EXPECT_GT(loaded->GetPixel(3, 0).r, 0.9f);
    EXPECT_LT(loaded->GetPixel(3, 15).r, 0.1f);
  }
}

TEST(RandomUtils, ThePreGeneratedTableRepeatsAfterAHundred) {
  const float first = RandomUtils::GetPreGeneratedRandom(7);
  EXPECT_EQ(first, RandomGenerator(7).Value());
  // Passing the seed again does not restart the table. Call 101 comes without a seed and gets the
  // first value again, so the calls share one position.
  for (int call = 2; call <= 100; ++call) EXPECT_NE(RandomUtils::GetPreGeneratedRandom(7), first);
  EXPECT_EQ(RandomUtils::GetPreGeneratedRandom(), first);
}

TEST(RandomUtils, DirectionsAndRangesKeepTheirBounds) {
  for (int i = 0; i < 100; ++i) {
    const Vector2 unit = RandomUtils::GetVector2(false, false);
    EXPECT_TRUE(unit.x >= 0 && unit.y >= 0 && std::abs(unit.Magnitude() - 1) < 1e-5f);
    // The height of 2 stays, the forward part disappears, and the sideways part is never longer
    // than 1.
    const Vector3 sideways = RandomUtils::GetRandomVector({0, 2, 1}, 120);
    EXPECT_TRUE(sideways.y == 2 && sideways.z == 0 && std::abs(sideways.x) <= 1);
  }
  // The starting value 15 is held to the upper bound, and 10 - 20 to the lower one.
  RangeValueFloat gauge(0, 10, 15);
  EXPECT_EQ(gauge.value, 10);
  EXPECT_EQ(gauge.IncreaseValue(-20), 0);
}

}  // namespace
}  // namespace Qv
