/*
 * Checks how trigger scripts are read from JSON and written back, for actions, conditions, the
 * containers that hold them, regions and props. Two tables state the parameters expected of the
 * kinds; a template walks an enum, compares a blank element of each kind with its table and sends
 * a filled one through text and back. The other tests feed in documents that are incomplete or
 * odd, or values of the wrong type, and pin down what is kept, what falls back to a default and
 * what is logged. Comparisons made on dumped text also fix the order of the keys.
 */
#include "base/Format.h"
#include "battle/scripting/LevelObject.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/TriggerAction.h"
#include "battle/scripting/TriggerCondition.h"
#include "battle/scripting/TriggerContainer.h"
#include "support/base/CapturedLog.h"
#include "support/engine/WorldTest.h"

namespace {

using ScriptFormat = WorldTest;

/// The parameters of each kind in the order that documents store them: a letter for a plain value, else the kind.
const std::map<std::string, std::string> kActionParameters{
    {"GENERIC_COMMENT", "s"},
    {"DELAY", "f b"},
    {"WAIT_FOR_CLEAR", "i b"},
    {"WAIT_FOR_ACTOR_HP", "a f"},
    {"WAIT_FOR_ACTOR_DEATH", "a"},
    {"WAIT_FOR_ACTOR_SKILL_CASTED", "a ENUM_SKILLTYPE s"},
    {"WAIT_FOR_ACTOR_SKILL_CAST_END", "a ENUM_SKILLTYPE"},
    {"WAIT_FOR_ACTOR_APPROACH_START", "a"},
    {"WAIT_FOR_GAME_CONTROLLER_MOVED", "b"},
    {"TIMESCALE", "f f"},
    {"LOGIC_IF_ISIN", "a r"},
    {"LOGIC_IF_BOOL", "GVAR_BOOL b"},
    {"LOGIC_IF_INT", "GVAR_INT i ENUM_COMPARE"},
    {"LOGIC_IF_INTVAR", "GVAR_INT GVAR_INT ENUM_COMPARE"},
    {"LOGIC_IF_RANDOM", "i"},
    {"LOGIC_IF_SUBSTAGEINDEX", "ENUM_COMPARE i"},
    {"LOGIC_IF_STOPWATCH", "i ENUM_COMPARE"},
    {"LOGIC_IF_REGISTKEY", "s b"},
    {"LOGIC_IF_DIFFICULTY", "ENUM_COMPARE ENUM_DIFFICULTY"},
    {"LOGIC_IF_ISNUCLEAR", "b"},
    {"LOGIC_IF_ENABLECOUNTER", "b"},
    {"LOGIC_LOOP", "i"},
    {"LOGIC_SET_VAR_ACTOR_LASTCREATE", "a"},
    {"LOGIC_SET_VAR_INT", "GVAR_INT i"},
    {"LOGIC_SET_VAR_INT_RANDOM", "GVAR_INT i i"},
    {"LOGIC_ADD_VAR_INT", "GVAR_INT i"},
    {"LOGIC_SET_VAR_FLOAT", "GVAR_FLOAT f"},
    {"LOGIC_SET_VAR_BOOL", "GVAR_BOOL b"},
    {"LOGIC_INV_VAR_BOOL", "GVAR_BOOL"},
    {"LOGIC_STOPACTION_VAR_INT", "GVAR_INT i ENUM_COMPARE"},
    {"LOGIC_STOPACTION_VAR_BOOL", "GVAR_BOOL b"},
    {"LOGIC_SET_REGISTKEY", "s"},
    {"ACTION_TRIGGER", "r b b"},
    {"ENABLE_TRIGGER", "r b"},
    {"SHOW_TRIGGER", "r b"},
    {"TRIGGER_REWAIT", "r"},
    {"SHOW_TRIGGERPREFAB", "TRIGGERPREFAB b"},
    {"ACTION_TRIGGERPREFAB", "TRIGGERPREFAB b b"},
    {"TRIGGER_ANIMATION", "b"},
    {"GAME_VICTORY", "b"},
    {"GAME_TARGETSLOWMOTION", "a"},
    {"GAME_SCENECHANGE", "SCENE i"},
    {"GAME_AUTOPLAY_POINT", "r"},
    {"GAME_MINIMAPCHANGE", "SPRITE"},
    {"GAME_ENABLECONTROL", "b"},
    {"GAME_UNABLEATTACK", "b"},
    {"GAME_ENABLEAI", "b"},
    {"GAME_INDICATOR_CREATE", "r b"},
    {"GAME_INDICATOR_DELETE", "b"},
    {"GAME_TALK_SET", "b SPRITE t t"},
    {"GAME_TALK_NARRATION", "t b"},
    {"GAME_STOPWATCH_START", "i"},
    {"GAME_ESSCORT_TARGETSET", "a"},
    {"GAME_INGAMEMISSION_ADD", "t"},
    {"GAME_INGAMEMISSION_SETDESC", "t GVAR_INT GVAR_INT"},
    {"SYSTEM_UI_AUTO", "b b"},
    {"SYSTEM_UI_CHARINFO", "b b"},
    {"SYSTEM_UI_SKILLLAYOUT", "b b"},
    {"SYSTEM_UI_DASHLAYOUT", "b b"},
    {"SYSTEM_UI_CONTROLPANEL", "b b"},
    {"SYSTEM_SCREEN_FADE", "f b"},
    {"SYSTEM_TUTORIAL_TEXT_SHOW", "t"},
    {"SPAWN_PC", "ACTOR_PC i b"},
    {"SPAWN_ENPC", "ACTOR_ENPC i b i ENUM_ACTORELEMENT"},
    {"SPAWN_BOSS", "ACTOR_ENPC t SOUND_SFX SOUND_SFX i"},
    {"SPAWN_BOSS_WITHOUT_EVENT", "ACTOR_ENPC i ENUM_ACTORELEMENT"},
    {"SPAWN_NPC", "ACTOR_NPC b i ENUM_ACTORELEMENT"},
    {"SPAWN_EFFECT", "a ENUM_DUMMY PARTICLEEFFECT b"},
    {"SPAWN_EFFECT_REGION", "r PARTICLEEFFECT"},
    {"ACTOR_ENABLE", "a b"},
    {"ACTOR_MOVE", "a r b"},
    {"ACTOR_TELEPORT", "a r"},
    {"ACTOR_TELEPORT_TO_TARGET", "a a"},
    {"ACTOR_LOOK_ACTOR", "a a"},
    {"ACTOR_LOOK_REGION", "a r"},
    {"ACTOR_SKILL", "a ENUM_SKILLTYPE s"},
    {"ACTOR_SKILL_CHANGE_COOLTIME", "a s f"},
    {"ACTOR_SKILL_ULTIMATE_CHARGE", "f"},
    {"ACTOR_ADDBUFF", "a GLOBALBUFF"},
    {"ACTOR_SET_ESSENTIAL", "a b"},
    {"ACTOR_SET_INVINCIBLE", "a b"},
    {"ACTOR_SET_HP", "a f"},
    {"ACTOR_ALWAYS_SHOW_HP", "a b"},
    {"ACTOR_SET_DAMAGE", "a f b"},
    {"ACTOR_KILL", "a b"},
    {"ACTOR_ANIMATION_DEATH", "a b"},
    {"OBJECT_SKILLINDICATOR_RECT", "r f"},
    {"OBJECT_SKILLINDICATOR_CIRCLE", "r f f"},
    {"OBJECT_SETCAMERATARGET", "a"},
    {"OBJECT_SETCAMERAROTATION", "f f"},
    {"OBJECT_SETCAMERAROTATION_FIX_PCFOWARD", "f b"},
    {"OBJECT_EFFECT_CAMSHAKE", "f"},
    {"OBJECT_EFFECT_CAMRADIALBLUR", "f f f f"},
    {"PLAY_BGM", "SOUND_BGM"},
    {"PLAY_SFX", "SOUND_SFX"},
    {"TUTORIAL_CONDITION", "ENUM_TUTORIAL_CONDITION"},
};

// A kind that is missing here, as in the table of actions, is expected to take no parameters, so a
// new kind that does take some fails until it is entered.
const std::map<std::string, std::string> kConditionParameters{
    {"DEFREAT_GAME", "b"},
    {"CONTINUE_GAME", "b"},
    {"RANDOM", "i"},
    {"GVAR_ACTOR", "a b"},
    {"GVAR_BOOL", "GVAR_BOOL b"},
    {"GVAR_INT", "GVAR_INT i ENUM_COMPARE"},
    {"GVAR_FLOAT", "GVAR_FLOAT f"},
    {"ACTOR_SPAWNED", "ENUM_ACTORTYPE b"},
    {"ACTOR_KILLED", "ENUM_ACTORTYPE b"},
};

// Spells an element's parameters as the tables do: a DELAY, which takes a float and a bool, gives
// "f b". A type without a letter is written as the name of its enum value, as in "GVAR_INT i
// ENUM_COMPARE".
std::string Signature(const ITrigger& element) {
  using enum eTriggerParam::e;
  const std::map<eTriggerParam::e, std::string> letters{
      {INT, "i"}, {FLOAT, "f"}, {BOOL, "b"}, {STRING, "s"}, {REGION, "r"}, {GVAR_ACTOR, "a"}, {LOCALSTRING, "t"}};
  std::vector<std::string> kinds;
  // The walk relies on GetParamType answering Max for the first index past the end, also for an
  // element without parameters.
  for (int index = 0; element.GetParamType(index) != Max; ++index) {
    const eTriggerParam::e kind = element.GetParamType(index);
    kinds.push_back(letters.contains(kind) ? letters.at(kind) : Enums::ToString(kind));
  }
  return Strings::Join(" ", kinds);
}

/// A value that is not the default, and differs from place to place.
std::string Sample(eTriggerParam::e kind, int index) {
  using enum eTriggerParam::e;
  if (kind == BOOL) return "True";
  // An eighth is exact in binary, so 1.125 can come back digit for digit, and its third decimal
  // would show if writing cut it off.
  if (kind == FLOAT) return Format("{0}.125", index);
  // These three types get whole numbers, 7 for P0 and 8 for P1. The rest get text with letters
  // beyond ASCII, which must come through the dump and the parse unchanged.
  return kind == INT || kind == REGION || kind == TRIGGERPREFAB ? std::to_string(7 + index) : Format("글자 {0}", index);
}

// Max is the closing value of the enum, the one kind for which CreateByType must give null.
template <class Element, class Kind>
void ExpectEveryKindSurvives(Kind max, const std::map<std::string, std::string>& signatures) {
  for (const Kind kind : Enums::Values<Kind>()) {
    const Ptr<Element> blank = Element::CreateByType(kind, nullptr);
    // A failed ASSERT leaves this helper alone, so the test that called it still goes on to its
    // next call.
    ASSERT_EQ(blank == nullptr, kind == max);
    if (!blank) continue;
    const std::string name = Enums::ToString(kind);
    EXPECT_EQ(Signature(*blank), signatures.contains(name) ? signatures.at(name) : "") << name;

    // Parameters are keyed by position: a DELAY is filled with P0 "0.125" and P1 "True".
    Json values = Json::Object();
    for (int index = 0; index < blank->GetParamCount(); ++index)
      values.Set(Format("P{0}", index), Sample(blank->GetParamType(index), index));
    const Json node = Json::Object({{"TP", name}, {"PM", values}});
    // The node goes through text before it is read, as a stored document would. The result is
    // compared as text too, so TP must be written ahead of PM.
    EXPECT_EQ(Element::CreateByJSON(Json::Parse(node.Dump()), nullptr)->ToJSON().Dump(), node.Dump());
  }
}

TEST_F(ScriptFormat, EveryKindSurvivesAWriteAndARead) {
  ExpectEveryKindSurvives<TriggerAction>(eTriggerAction::Max, kActionParameters);
  ExpectEveryKindSurvives<TriggerCondition>(eTriggerCondition::Max, kConditionParameters);
}

TEST_F(ScriptFormat, ReadsWhatItCanOfAnOddContainer) {
  const auto region = New<LevelRegion>();
  // The counts promise more than there is: CC says two conditions where one follows, and TC says
  // two billion actions where five follow, with TG3 left out. Reading must therefore not trust
  // them as sizes.
  region->ParseJSON(Json::Parse(R"({"HT": "True", "TN": {
    "CC": 2, "C0": {"TP": "WHENEVER"},
    "TC": 2000000000, "TG0": {"TP": "delay", "PM": {"P1": 1}}, "TG1": {"TP": "DELAY2"}, "TG2": {"TP": 200},
    "TG4": {"TP": "41"}, "TG5": {"TP": "TRIGGER_REWAIT", "PM": {}}}})"));

  // The stored flag is the reverse of the getter: HT "True" makes a region that is not enabled.
  EXPECT_FALSE(region->GetIsEnabled());
  // Written back, the counts match the entries and the numbering has no gaps; five actions have
  // become four. An unknown name turns into a GENERIC_COMMENT or NO_CONDITION instead of
  // vanishing. A TRIGGER_REWAIT without a PM keeps -1, while one with an empty PM reads its absent
  // P0 as 0.
  EXPECT_EQ(region->ToJSON()["TN"], Json::Parse(R"({
    "CC": "1", "C0": {"TP": "NO_CONDITION", "PM": {}},
    "TC": "4", "TG0": {"TP": "DELAY", "PM": {"P0": "0", "P1": "True"}}, "TG1": {"TP": "GENERIC_COMMENT", "PM": {"P0": ""}},
    "TG2": {"TP": "TRIGGER_REWAIT", "PM": {"P0": "-1"}}, "TG3": {"TP": "TRIGGER_REWAIT", "PM": {"P0": "0"}}})"));
}

TEST_F(ScriptFormat, RegionsAndPropsKeepTheirPlace) {
  const Json box = Json::Parse(R"({"U": "4", "N": "Gate", "P": "1,0,2.5", "S": "4,2,1", "R": "0", "IP": "True",
                                   "IE": "True", "IAPT": "True", "HT": "False"})");
  const auto region = New<LevelRegion>();
  region->ParseJSON(box);
  EXPECT_EQ(region->ToJSON().Dump(), box.Dump());

  // A prop fills in what its document lacks, the origin for P and a scale of one for S, and the
  // number 30 is written back as text.
  LevelObject prop;
  prop.ParseJSON(Json::Parse(R"({"A": "Crate", "R": 30})"));
  EXPECT_EQ(prop.ToJSON().Dump(), R"({"A":"Crate","P":"0,0,0","R":"30","S":"1,1,1"})");
}

TEST_F(ScriptFormat, AParameterOfAnotherKindIsNeutralAndReported) {
  const CapturedLog log;
  const Ptr<TriggerAction> delay = TriggerAction::CreateByType(eTriggerAction::DELAY, nullptr);
  // The first parameter of a DELAY is a float, so this call is accepted and reports nothing; the
  // text that follows is refused and leaves 2.5 in place.
  delay->GetParam(0)->SetValue(2.5f);
  delay->GetParam(0)->SetValue("soon");
  EXPECT_EQ(delay->GetParam(0)->ToString(), "2.50");
  EXPECT_EQ(delay->GetParam(0)->GetInt(), 0);
  EXPECT_EQ(delay->GetParam(2), nullptr);
  // One error each for the refused text, for reading a float as an int, which yields 0, and for
  // asking for a third parameter of a kind that has two.
  EXPECT_EQ(log.Errors().size(), 3u);
}

}  // namespace
