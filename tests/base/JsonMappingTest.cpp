/*
 * Maps described records to JSON and back. ToText writes text directly while ToJson builds a
 * document first, and several tests demand that both give the same characters, including for
 * hidden fields, odd numbers and nested records. The reading tests show that input is merged into
 * an existing record, and that missing, null and empty values mean different things.
 */
#include "base/JsonMapping.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "base/NullableList.h"

namespace {

struct eSlot {
  PLAIN_ENUM(e, ACTIVE_1, DRAG, Max);
};

struct Purse {
  int gold = 0;
  int gems = 7;
  void Describe(Fields& f) { FIELDS(f, gold, gems); }
};

struct Sample {
  uint8_t level = 1;
  float ratio = 0;
  bool flag = false;
  eSlot::e slot = eSlot::ACTIVE_1;
  std::string name;
  std::string note;
  Bytes marks;
  Ptr<Purse> purse = New<Purse>();
  NullableList<int64_t> ids;
  void Describe(Fields& f) {
    FIELDS(f, level, ratio, flag, slot, name, marks, purse, ids);
    // An optional field that is empty is written as null, whereas the plain field name is written
    // as an empty string.
    OPTIONAL_FIELDS(f, note);
  }
};

TEST(JsonMapping, WritesEachKindOfValue) {
  Sample sample;
  sample.ratio = 0.1f;
  sample.marks = {1, 2, 3, 4};
  EXPECT_EQ(JsonMapping::ToText(sample), R"({"level":1,"ratio":0.1,"flag":false,"slot":"activE_1","name":"",)"
                                         R"("marks":"AQIDBA==","purse":{"gold":0,"gems":7},"ids":null,"note":null})");
  // The documents dialect writes enumerations as numbers, and DRAG is 1. In the default dialect a
  // value without a name, such as 9, falls back to its number too.
  EXPECT_EQ(JsonMapping::ToText(eSlot::DRAG, JsonMapping::kDocuments), "1");
  EXPECT_EQ(JsonMapping::ToText(static_cast<eSlot::e>(9)), "9");
}

struct Wallet : Purse {
  std::string owner = "\"글\"\n";
  // Hides the base's gold. Both are described under one key, and the later value 3 is written at
  // the position the base's field had.
  int gold = 3;
  void Describe(Fields& f) {
    Purse::Describe(f);
    // Adds the base's gold of 0 to gems of 7, giving "7"; the redeclared gold would give 10. The
    // string is a local, so it is gone once Describe returns.
    std::string total = std::to_string(Purse::gold + gems);
    f.Add("total", total);
    FIELDS(f, owner, gold);
  }
};

TEST(JsonMapping, TextMatchesTheDocument) {
  Wallet wallet;
  const std::string text = JsonMapping::ToText(wallet);
  EXPECT_EQ(text, R"({"gold":3,"gems":7,"total":"7","owner":"\"글\"\n"})")
      << "a redeclared field takes the base's place";
  EXPECT_EQ(text, JsonMapping::ToJson(wallet).Dump());
  Sample sample;
  sample.ratio = std::numeric_limits<float>::infinity();
  sample.purse = nullptr;
  EXPECT_EQ(JsonMapping::ToText(sample), JsonMapping::ToJson(sample).Dump());
}

/// A value that has a text form both ways.
struct Code {
  int value = 0;
};
// The value becomes the length of the text, so "abc" reads as 3. The comma expression makes the
// result true after the assignment, and empty text is refused.
bool ParseValue(std::string_view text, Code& code) { return !text.empty() && (code.value = int(text.size()), true); }
std::string ValueToText(const Code& code) { return "#" + std::to_string(code.value); }

/// A value that can be read from text but not written as one.
struct Opaque {};
// With no ValueToText beside it, this type is written as null.
bool ParseValue(std::string_view, Opaque&) { return true; }

struct Base {
  int first = 1;
  std::string second = "base";
  void Describe(Fields& f) { FIELDS(f, first, second); }
};

struct Middle : Base {
  int first = 2;
  void Describe(Fields& f) {
    Base::Describe(f);
    FIELDS(f, first);
    // A computed key whose name is gone before the key is looked for again.
    int extra = 5;
    f.Add(std::string("ext") + "ra", extra);
  }
};

/// Every kind of value, hidden fields over three levels, and records nested inside one that redeclares a field.
struct Everything : Middle {
  float negativeZero = -0.0f;
  float smallest = std::numeric_limits<float>::denorm_min();
  float infinite = std::numeric_limits<float>::infinity();
  double tenth = 0.1;
  double missing = std::nan("");
  int64_t lowest = std::numeric_limits<int64_t>::min();
  eSlot::e named = eSlot::ACTIVE_1;
  eSlot::e unnamed = static_cast<eSlot::e>(9);
  Bytes bytes = {0, 255, 7};
  Code code{3};
  Opaque opaque;
  std::map<std::string, int> scores{{"b", 2}, {"a\"", 1}};
  std::optional<int> none;
  std::optional<std::string> some = "x";
  std::string awkward = "tab\t \"quote\" 글";
  // These elements redeclare a field of their own while the outer record is still being written,
  // so the bookkeeping of hidden keys has to be kept apart for each nesting level. The null in the
  // middle covers an empty element.
  std::vector<Ptr<Middle>> middles{New<Middle>(), nullptr, New<Middle>()};
  std::array<int, 2> pair{-1, 1};
  NullableList<Wallet> wallets = NullableList<Wallet>(2, Wallet());
  void Describe(Fields& f) {
    Middle::Describe(f);
    FIELDS(f, negativeZero, smallest, infinite, tenth, missing, lowest, named, unnamed, bytes, code, opaque, scores,
           none, some, awkward, middles, pair, wallets);
    // These values replace the ones described by the base classes but keep their places, so the
    // text starts with first, second and extra, ahead of negativeZero.
    std::string second = "top";
    int extra = 6;
    f.Add("second", second);
    f.Add("extra", extra);
    std::string odd = "odd";
    f.Add("key \"with\" quotes", odd);
    FIELDS(f, first);
  }
};

TEST(JsonMapping, TextMatchesTheDocumentForEveryKind) {
  Everything everything;
  const JsonMapping::Dialect dialects[] = {
      JsonMapping::kPackets, JsonMapping::kDocuments, {.enums = JsonMapping::EnumStyle::Name}};
  for (const JsonMapping::Dialect& dialect : dialects) {
    // The document built by ToJson is the reference, so a kind of value added to one writer must
    // be added to the other.
    EXPECT_EQ(JsonMapping::ToText(everything, dialect), JsonMapping::ToJson(everything, dialect).Dump());
  }
  const std::string text = JsonMapping::ToText(everything);
  EXPECT_TRUE(text.starts_with(R"({"first":2,"second":"top","extra":6,"negativeZero":-0,)")) << text;
  EXPECT_NE(text.find(R"("missing":null,)"), std::string::npos);
  EXPECT_NE(text.find(R"("code":"#3","opaque":null,)"), std::string::npos);
  EXPECT_TRUE(text.ends_with(R"("key \"with\" quotes":"odd"})")) << text;
}

TEST(JsonMapping, CamelCase) {
  // Leading capitals are lowered until one is followed by something other than a capital; that one
  // stays, unless it is the first letter. In REWARD_VIDEO the D before the underscore stays, in
  // AIRank the R before the a does, and DAILY is lowered entirely.
  const std::pair<const char*, const char*> cases[] = {{"Game", "game"},   {"DailyDungeon", "dailyDungeon"},
                                                       {"DAILY", "daily"}, {"REWARD_VIDEO", "rewarD_VIDEO"},
                                                       {"ge", "ge"},       {"AIRank", "aiRank"}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(JsonMapping::CamelCase(name), expected);
}

TEST(JsonMapping, ReadsInPlaceAndIgnoresKeyCase) {
  Sample sample;
  // A second pointer to the same purse shows that reading fills the existing object: gold changes,
  // and gems, absent from the text, stays 7.
  const Ptr<Purse> held = sample.purse;
  sample.ids = {1, 2, 3};
  // By default LEVEL and level reach the same field, and the unknown key x is ignored. Bytes may
  // come as an array of numbers as well as Base64 text. The list is replaced by the new elements,
  // not extended.
  JsonMapping::FromText(R"({"LEVEL":9,"level":4,"Purse":{"gold":5},"slot":"drag","marks":[7,8],"ids":[6],"x":1})",
                        sample);
  EXPECT_EQ(sample.level, 4);
  EXPECT_EQ(held->gold, 5);
  EXPECT_EQ(held->gems, 7);
  EXPECT_EQ(sample.slot, eSlot::DRAG);
  EXPECT_EQ(sample.marks, (Bytes{7, 8}));
  EXPECT_EQ(sample.ids, std::vector<int64_t>{6});

  // In the documents dialect the case of keys counts, so LEVEL changes nothing, and a null for a
  // plain bool is accepted.
  JsonMapping::FromText(R"({"LEVEL":9,"flag":null})", sample, JsonMapping::kDocuments);
  EXPECT_EQ(sample.level, 4);
}

TEST(JsonMapping, MissingNullAndEmptyDiffer) {
  Sample sample;
  JsonMapping::FromText(R"({"ids":[]})", sample);
  EXPECT_FALSE(sample.ids.IsNull());
  // A missing key leaves the member as it was, so the list stays empty but not null; only an
  // explicit null clears it and the pointer.
  JsonMapping::FromText("{}", sample);
  EXPECT_FALSE(sample.ids.IsNull());
  EXPECT_TRUE(sample.purse);
  JsonMapping::FromText(R"({"ids":null,"purse":null})", sample);
  EXPECT_TRUE(sample.ids.IsNull());
  EXPECT_FALSE(sample.purse);
}

TEST(JsonMapping, RefusesIllTypedValues) {
  // Besides wrong types, this covers numbers that do not fit, such as 256 for a uint8_t or 1e300
  // for a float. Broken JSON, the last case, must surface as the same DataError.
  for (const char* text : {R"({"level":null})", R"({"level":256})", R"({"level":-1})", R"({"level":1.5})",
                           R"({"ratio":1e300})", R"({"flag":3})", R"({"slot":"nope"})", R"({"name":{}})",
                           R"({"marks":"!"})", R"({"purse":[]})", R"({"ids":[null]})", R"({"ids":1})", "null", "{"}) {
    Sample sample;
    EXPECT_THROW(JsonMapping::FromText(text, sample), DataError) << text;
  }
}

}  // namespace
