/*
 * Compiles a script's conditions and actions from text lines into one JSON node. Container is the
 * way in: Lines splits the text into words, Expand replaces shorthands until ordinary commands
 * remain, and Element matches the words to the parameters that the game's own trigger classes
 * declare. Value then checks a word against its parameter's type and the scope. Names that the
 * scope cannot settle go into the shared reference list, for a check once all content is packed.
 * Faults are thrown as ContentError with the place of the line.
 */
#include "tools/pack/levels/ScriptCompiler.h"

#include <algorithm>
#include <optional>

#include "base/Text.h"
#include "battle/scripting/CountedList.h"
#include "battle/scripting/TriggerAction.h"
#include "battle/scripting/TriggerCondition.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/TutorialEnums.h"

namespace Pack {
namespace {

using enum eTriggerParam::e;

// Bounds the recursion in Expand, which is also how a shorthand that leads back to itself is
// caught. Shorthands may nest eight deep; a ninth level fails.
constexpr int kDeepestShorthand = 8;

// Null tells Value that the kind is not an enum. A new enum kind has to be listed here, or its
// words are not checked against the members and fall through to the later rules of Value.
const EnumInfo* MembersOf(eTriggerParam::e kind) {
  switch (kind) {
    case ENUM_ACTORTYPE: return &Enums::Info<eActorType::e>();
    case ENUM_ACTORELEMENT: return &Enums::Info<eActorElementType::e>();
    case ENUM_SKILLTYPE: return &Enums::Info<eSkillType::e>();
    case ENUM_COMPARE: return &Enums::Info<eValueCompare::e>();
    case ENUM_DIFFICULTY: return &Enums::Info<eDifficulty::e>();
    case ENUM_TUTORIAL_CONDITION: return &Enums::Info<eTutorialCondition::e>();
    default: return nullptr;
  }
}

/// Left out, these would silently name region 0, or nobody.
bool IsRequired(eTriggerParam::e kind) {
  return std::ranges::count(std::array{REGION, TRIGGERPREFAB, SCENE, GVAR_ACTOR, ACTOR_PC, ACTOR_NPC, ACTOR_ENPC},
                            kind);
}

/// The place of the parameter with that name, or -1.
int FindParam(const ITrigger& element, std::string_view name) {
  for (int index = 0; index < element.GetParamCount(); ++index) {
    if (element.GetParamName(index) == name) return index;
  }
  return -1;
}

std::string ParamNames(const ITrigger& element) {
  std::vector<std::string> names;
  for (int index = 0; index < element.GetParamCount(); ++index) names.emplace_back(element.GetParamName(index));
  return names.empty() ? "nothing" : Strings::Join(", ", names);
}

}  // namespace

// Names the command in the message, so a Line must hold at least one word. Lines and Expand refuse
// blank text for this reason.
void ScriptCompiler::Line::Fail(const std::string& cause) const {
  throw ContentError(where, words.front() + ": " + cause);
}

Json ScriptCompiler::Container(const Entry& conditions, const Entry& actions) const {
  Json node = Json::Object();
  // Without conditions a single NO_CONDITION line takes their place and borrows the position of
  // the actions, so a fault still has somewhere to point.
  const auto tests = conditions ? Lines(conditions) : std::vector<Line>{{{"NO_CONDITION"}, actions.At()}};
  CountedList::Write(node, "CC", "C", tests, [&](const Line& line) {
    // An unknown word becomes Max, so one test rejects it together with a line that spells out Max
    // itself.
    const auto kind = Enums::Parse<eTriggerCondition::e>(line.words.front()).value_or(eTriggerCondition::Max);
    if (kind == eTriggerCondition::Max) line.Fail("there is no such condition");
    return Element(line, *TriggerCondition::CreateByType(kind, nullptr));
  });

  const std::vector<Line> steps = Lines(actions);
  CountedList::Write(node, "TC", "TG", steps, [&](const Line& line) {
    const auto kind = Enums::Parse<eTriggerAction::e>(line.words.front()).value_or(eTriggerAction::Max);
    if (kind == eTriggerAction::Max) line.Fail("there is no such action or shorthand");
    return Element(line, *TriggerAction::CreateByType(kind, nullptr));
  });
  // This runs on the expanded lines, so a block may be opened or closed by a shorthand.
  CheckBlocks(steps);
  return node;
}

std::vector<ScriptCompiler::Line> ScriptCompiler::Lines(const Entry& list) const {
  std::vector<Line> lines;
  for (const Entry& item : list.Items()) {
    if (Strings::IsBlank(item.Text())) item.Fail("an empty line");
    Expand({Strings::Split(item.Text(), ' ', Strings::Empties::Drop), item.At()}, 0, lines);
  }
  return lines;
}

// Appends the line itself if its first word is no shorthand, and otherwise the lines of the
// shorthand's body, each expanded in turn. Inner lines keep the position of the line that used the
// shorthand, so later faults point to the use and not to the definition.
void ScriptCompiler::Expand(Line line, int depth, std::vector<Line>& lines) const {
  const Entry body = _scope.shorthands[line.words.front()];
  if (!body) return lines.push_back(std::move(line));
  if (depth == kDeepestShorthand) line.Fail("it stands for itself");

  // Slot 0 is the shorthand's own name, which no mark can refer to, so it stays false.
  std::vector<bool> isUsed(line.words.size());
  for (const Entry& item : body.Items()) {
    Line inner{Strings::Split(item.Text(), ' ', Strings::Empties::Drop), line.where};
    for (std::string& word : inner.words) {
      const size_t mark = word.find('$');
      if (mark == std::string::npos) continue;
      // What follows the mark must be a number from 1 to the count of words given. Text that is no
      // number becomes 0, and a negative number wraps to a huge size_t, so both fail the range
      // test.
      const size_t number = Strings::ParseInt(word.substr(mark + 1)).value_or(0);
      if (number == 0 || number >= line.words.size()) line.Fail("it needs a word for " + word.substr(mark));
      // Replaces everything from the mark to the end of the word: with "3" as the second word,
      // "count=$2" becomes "count=3".
      word.replace(mark, std::string::npos, line.words[number]);
      isUsed[number] = true;
    }
    if (inner.words.empty()) item.Fail("an empty line");
    Expand(std::move(inner), depth + 1, lines);
  }
  // Slot 0 accounts for one false. A shorthand that uses $1 and $2 passes with two words; a third
  // word leaves a second false and fails.
  if (std::ranges::count(isUsed, false) > 1) line.Fail("too many words");
}

// The game finds the end of a block by its kind alone, so one block inside another of its kind would go wrong quietly.
void ScriptCompiler::CheckBlocks(const std::vector<Line>& lines) {
  // The families are checked separately, so an IF may stand inside a LOOP. Any word with the
  // family's prefix other than its _END opens a block, and `open` keeps that line to report it if
  // the end never comes.
  for (const std::string family : {"LOGIC_IF", "LOGIC_LOOP"}) {
    std::optional<Line> open;
    for (const Line& line : lines) {
      if (!line.words.front().starts_with(family)) continue;
      const bool isEnd = line.words.front() == family + "_END";
      if (isEnd && !open) line.Fail("it closes nothing");
      if (!isEnd && open) line.Fail("blocks do not nest");
      open = isEnd ? std::nullopt : std::optional(line);
    }
    if (open) open->Fail(family + "_END is missing");
  }
}

Json ScriptCompiler::Element(const Line& line, const ITrigger& element) const {
  Json values = Json::Object();
  int next = 0;
  for (size_t position = 1; position < line.words.size(); ++position) {
    std::string word = line.words[position];
    const size_t equals = word.find('=');
    // Only unnamed words advance `next`. In "X a second=b c", `a` takes place 0 and `c` takes
    // place 1, whatever was named between them; if `second` is place 1, `c` is refused as given
    // twice.
    const int index = equals == std::string::npos ? next++ : FindParam(element, word.substr(0, equals));
    if (index < 0 || index >= element.GetParamCount())
      line.Fail(Format("'{0}' fits no parameter; it takes {1}", word, ParamNames(element)));
    if (values.Contains(IndexedKey("P", index))) line.Fail(Format("{0} is given twice", element.GetParamName(index)));

    if (equals != std::string::npos) word.erase(0, equals + 1);
    // Swapped once, after the name is cut off and before the check, so named and unnamed values
    // are treated alike and the replacement must itself fit the parameter.
    if (_scope.swaps.contains(word)) word = _scope.swaps.at(word);
    values.Set(IndexedKey("P", index), Value(line, element.GetParamType(index), word));
  }

  // Other parameters may be left out, and then get no key in the node.
  for (int index = 0; index < element.GetParamCount(); ++index) {
    if (IsRequired(element.GetParamType(index)) && !values.Contains(IndexedKey("P", index)))
      line.Fail(Format("{0} is missing", element.GetParamName(index)));
  }
  return Json::Object({{"TP", line.words.front()}, {"PM", std::move(values)}});
}

// Tries the enum kinds first, then the kinds that name a variable, then plain values. Words of the
// remaining kinds are accepted as they are and noted as references.
std::string ScriptCompiler::Value(const Line& line, eTriggerParam::e kind, const std::string& word) const {
  const auto require = [&](bool holds, std::string_view what) {
    if (!holds) line.Fail(Format("'{0}' is not {1}", word, what));
    return word;
  };
  // The id is the position in the list: with regions "gate" and "yard", "yard" gives "1".
  // Reordering the list therefore changes the ids.
  const auto idAmong = [&](const std::vector<std::string>& names, std::string_view what) {
    require(std::ranges::count(names, word) > 0, what);
    return std::to_string(std::ranges::find(names, word) - names.begin());
  };

  if (const EnumInfo* members = MembersOf(kind))
    return require(members->Find(word, false).has_value(), "a member such as " + members->Members().front().name);
  if (eLevelGVarType::GetGVarType(kind) != eLevelGVarType::Max) return Variable(line, kind, word);
  switch (kind) {
    case INT: return require(Strings::ParseInt(word).has_value(), "a whole number");
    case FLOAT: return require(Strings::ParseFloat(word).has_value(), "a number");
    case BOOL: return require(word == "true" || word == "false", "true or false") == "true" ? "True" : "False";
    case REGION: return idAmong(_scope.regions, "a region");
    case TRIGGERPREFAB: return idAmong(_scope.groups, "a placed group");
    default: _references.push_back({kind, word, line.where}); return word;
  }
}

// Name and type must both match, so a variable of the right name but another type is refused. The
// alias is resolved first, while the fault still quotes the word as written.
std::string ScriptCompiler::Variable(const Line& line, eTriggerParam::e kind, const std::string& word) const {
  const std::string name = word == ScriptScope::kPlayerAlias ? ScriptScope::kPlayerVariable : word;
  const eLevelGVarType::e type = eLevelGVarType::GetGVarType(kind);
  if (std::ranges::count(_scope.variables, std::pair(name, type)) == 0)
    line.Fail(Format("'{0}' is not a variable of type {1}", word, Enums::Name(type)));
  return name;
}

}  // namespace Pack
