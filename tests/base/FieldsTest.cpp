/*
 * Describes sample records field by field, then uses those descriptions to set fields from text,
 * call methods with loosely typed arguments, copy records and compare them. Hero holds gear
 * through pointers, and gear holds further gear, so copying and comparing have to follow pointers
 * to more than one depth.
 */
#include "base/Fields.h"

#include <gmock/gmock.h>

#include "base/Color.h"
#include "base/OrderedMap.h"
#include "base/Vector.h"

using testing::ElementsAre;

namespace {

// Both follows Right and is 5, Mask is 8, and Default repeats 4. A value with two names is written
// with the one declared first, so Default comes out as Right.
ENUM(Side, Left, Right = 4, Both, Mask = 1 << 3, Default = Right);

struct Gear {
  PLAIN_ENUM(e, Sword, Shield, Max);

  e kind = Sword;
  std::vector<Ptr<Gear>> parts;

  // Fields take part in lookup, copying and comparison through this list, so a new member has to
  // be added here as well.
  void Describe(Fields& f) { FIELDS(f, kind, parts); }
};

struct Hero {
  uint8_t level = 0;
  Side side = Side::Left;
  Vector3 position;
  Color tint;
  std::vector<int> scores;
  std::vector<std::string> titles;
  std::optional<float> speed;
  OrderedMap<int, Ptr<Gear>> gear;

  void Promote(int levels, Side to) {
    level += levels;
    side = to;
  }
  void Rename(const std::string& title) { titles = {title}; }

  void Describe(Fields& f) {
    FIELDS(f, level, side, position, tint, scores, titles);
    OPTIONAL_FIELDS(f, speed, gear);
    METHODS(f, Promote, Rename);
  }
};

// Returns false both for an unknown name and for text the field's type refuses. The test of the
// field comes first because an unknown name has no type to parse with.
bool Set(Hero& hero, std::string_view name, std::string_view text) {
  const Field field = FindField(hero, name);
  return field && field.type->Parse(text, field.value);
}

TEST(Enum, NamesFollowTheDeclaration) {
  EXPECT_EQ(Enums::Name(Side::Both), "Both");
  EXPECT_EQ(Enums::Name(Side::Default), "Right");
  EXPECT_EQ(Enums::ToString(static_cast<Side>(2)), "2");
  EXPECT_EQ(Enums::Parse<Side>("Mask"), static_cast<Side>(8));
  EXPECT_EQ(Enums::Parse<Side>("mask"), std::nullopt);
  EXPECT_EQ(Enums::Parse<Gear::e>("SHIELD", true), Gear::Shield);
}

TEST(Fields, AreSetFromText) {
  Hero hero;
  // Vector parts may be separated by spaces or commas. The colour's last two hex digits are its
  // alpha, 0x80 or 128. Titles are split at semicolons and trimmed, so the space inside "The Bold"
  // survives.
  EXPECT_TRUE(Set(hero, "side", "right") && Set(hero, "position", "1 2, 3") && Set(hero, "tint", "#ff000080") &&
              Set(hero, "scores", "3 1 4") && Set(hero, "titles", "The Bold ; Sir") && Set(hero, "speed", "2.5"));
  EXPECT_EQ(hero.side, Side::Right);
  EXPECT_EQ(hero.position, (Vector3{1, 2, 3}));
  EXPECT_EQ(hero.tint, Color::FromBytes(255, 0, 0, 128));
  EXPECT_THAT(hero.scores, ElementsAre(3, 1, 4));
  EXPECT_THAT(hero.titles, ElementsAre("The Bold", "Sir"));
  EXPECT_EQ(hero.speed, 2.5f);
}

TEST(Fields, RefuseMalformedText) {
  // 256 is one more than a uint8_t holds, "1 2" lacks a third component, and g is no hex digit.
  // One bad element is enough to refuse the whole list.
  const std::pair<const char*, const char*> cases[] = {{"level", "256"},    {"level", "1x"},  {"side", "Up"},
                                                       {"position", "1 2"}, {"tint", "#12g"}, {"scores", "1 b"},
                                                       {"unknown", "1"}};
  for (const auto& [name, text] : cases) {
    Hero hero;
    EXPECT_FALSE(Set(hero, name, text)) << name << "=" << text;
  }
}

TEST(Fields, MethodsConvertTheirArguments) {
  Hero hero;
  // The string "3" becomes a number and the 4 becomes Side::Right, whose value it is. In the next
  // call the number 7 becomes the text "7".
  FindMethod(hero, "Promote")(std::vector<std::any>{std::string("3"), 4});
  FindMethod(hero, "Rename")(std::vector<std::any>{7});
  EXPECT_EQ(hero.level, 3);
  EXPECT_EQ(hero.side, Side::Right);
  EXPECT_THAT(hero.titles, ElementsAre("7"));
  EXPECT_THROW(FindMethod(hero, "Promote")(std::vector<std::any>{Vector3{}}), std::invalid_argument);
  EXPECT_FALSE(FindMethod(hero, "Retire"));
}

TEST(Fields, DeepCopySharesNoRecord) {
  Hero hero;
  hero.gear[1] = New<Gear>();
  // The null entry checks that copying passes over empty pointers and leaves them empty.
  hero.gear[1]->parts = {New<Gear>(), nullptr};

  Hero copy = DeepCopy(hero);
  copy.gear[1]->parts[0]->kind = Gear::Shield;

  EXPECT_EQ(hero.gear[1]->parts[0]->kind, Gear::Sword);
  EXPECT_FALSE(copy.gear[1]->parts[1]);
}

TEST(Fields, SameValueLooksAsDeepAsTheJson) {
  Hero hero;
  hero.scores = {1, 2};
  hero.speed = 1.5f;
  hero.gear[1] = New<Gear>();
  hero.gear[1]->parts = {New<Gear>(), nullptr};
  EXPECT_TRUE(SameValue(hero, DeepCopy(hero)));

  const std::pair<const char*, std::function<void(Hero&)>> kChanges[] = {
      {"a number", [](Hero& h) { h.level = 1; }},
      {"an enumeration", [](Hero& h) { h.side = Side::Right; }},
      {"a list's length", [](Hero& h) { h.scores.push_back(3); }},
      {"an element", [](Hero& h) { h.scores[1] = 5; }},
      {"an optional that is gone", [](Hero& h) { h.speed.reset(); }},
      {"a map's key",
       [](Hero& h) {
         // Inserting into an ordered map moves its values, so take the gear out first.
         const Ptr<Gear> gear = h.gear[1];
         h.gear[2] = gear;
         h.gear.erase(1);
       }},
      {"a record deep down", [](Hero& h) { h.gear[1]->parts[0]->kind = Gear::Shield; }},
      {"a pointer that is set", [](Hero& h) { h.gear[1]->parts[1] = New<Gear>(); }},
  };
  for (const auto& [what, change] : kChanges) {
    // Each change gets a fresh copy, so a difference can come only from that one change.
    Hero changed = DeepCopy(hero);
    change(changed);
    EXPECT_FALSE(SameValue(hero, changed)) << what;
  }

  // JSON writes -0 apart from 0.
  Hero zero, negativeZero;
  // The two compare equal as floats, so a plain == on the field would miss this difference.
  zero.speed = 0.0f;
  negativeZero.speed = -0.0f;
  EXPECT_FALSE(SameValue(zero, negativeZero));
}

}  // namespace
