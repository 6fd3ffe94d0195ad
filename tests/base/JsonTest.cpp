/*
 * Parses and dumps JSON, checking that key order and number spelling survive, that lookups on
 * absent values are harmless, and that faults report their line.
 */
#include "base/Json.h"

#include <gtest/gtest.h>

namespace {

int LineOfFault(std::string_view text) {
  try {
    Json::Parse(text);
  } catch (const JsonError& error) {
    return error.line;
  }
  // Lines count from 1, so 0 means the text parsed without a fault.
  return 0;
}

TEST(Json, KeepsOrderAndDigitsThroughARoundTrip) {
  // 2.50 must keep its final zero, and the large number exceeds a signed 64-bit integer, so digits
  // cannot pass through a double.
  const std::string text = R"({"z":[1,2.50,true,null],"a":{"big":18446744073709551615},"t":"밤\n\"q\""})";
  const Json document = Json::Parse(text);
  EXPECT_EQ(document.Dump(), text);
  EXPECT_EQ(Json::Parse(document.Dump(2)), document);
  EXPECT_EQ(Json::Array({0.1f, NAN, "\xFF"}).Dump(), "[0.1,null,\"\uFFFD\"]");
}

TEST(Json, ReadsLeniently) {
  const Json document = Json::Parse(R"({"quoted": "5", "plain": 5, "half": 0.5})");
  EXPECT_EQ(document["quoted"].AsInt(), document["plain"].AsInt());
  EXPECT_EQ(document["half"].AsInt(-1), -1);
  EXPECT_TRUE(document["missing"]["deeper"][3].IsNull());
}

TEST(Json, ARepeatedKeyReplacesInSmallAndLargeObjects) {
  for (const int size : {3, 200}) {
    std::string text = "{";
    for (int i = 0; i < size; ++i) text += "\"k" + std::to_string(i) + "\":0,";
    const Json document = Json::Parse(text + R"("k1":7})");
    EXPECT_EQ(document.Count(), size);
    EXPECT_EQ(document["k1"].AsInt(), 7);
  }
}

TEST(Json, KnowsLinesAndRefusesBadDocuments) {
  const Json document = Json::Parse("// note\n{\n\"a\": 1\n,\"b\": [\n]}");
  EXPECT_EQ(document["a"].Line(), 3);
  EXPECT_EQ(document["b"].Line(), 4);
  EXPECT_EQ(LineOfFault("{\n\"a\": 1,\n}"), 3);
  EXPECT_EQ(LineOfFault("{} x"), 1);
  EXPECT_EQ(LineOfFault(""), 1);
  // Nesting this deep must end in a JsonError instead of exhausting the stack.
  EXPECT_EQ(LineOfFault(std::string(100'000, '[') + std::string(100'000, ']')), 1);
}

}  // namespace
