#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/definitions/enums/ScriptEnums.h"
#include "tools/pack/definitions/Entry.h"

class ITrigger;

namespace Pack {

/// A value that names something outside its level, and can be checked only once all content is packed.
struct LevelReference {
  eTriggerParam::e kind;
  std::string name;
  Where where;
};

/// What the scripts of one level or trigger group can name. A region's or group's id is its place in the list.
struct ScriptScope {
  /// The variable that always holds the controlled character, and what scripts call it.
  static constexpr const char* kPlayerVariable = "DefaultActor_ControlTarget";
  static constexpr const char* kPlayerAlias = "Player";

  std::vector<std::string> regions, groups;
  std::vector<std::pair<std::string, eLevelGVarType::e>> variables{{kPlayerVariable, eLevelGVarType::ACTOR}};
  /// Words that are read as other words.
  std::map<std::string, std::string> swaps;
  /// From the name of a shorthand to the lines that it stands for.
  Entry shorthands;
};

/// Turns a region's lines, such as "SPAWN_ENPC ENPC_001_Murkling count=3", into its container's node. The parameters
/// are those that the game's own actions and conditions declare. Throws ContentError.
class ScriptCompiler {
 public:
  ScriptCompiler(const ScriptScope& scope, std::vector<LevelReference>& references)
      : _scope(scope), _references(references) {}

  /// Without `conditions` only other scripts can fire it.
  Json Container(const Entry& conditions, const Entry& actions) const;

 private:
  struct Line {
    std::vector<std::string> words;
    Where where;

    [[noreturn]] void Fail(const std::string& cause) const;
  };

  std::vector<Line> Lines(const Entry& list) const;
  void Expand(Line line, int depth, std::vector<Line>& lines) const;
  static void CheckBlocks(const std::vector<Line>& lines);

  Json Element(const Line& line, const ITrigger& element) const;
  std::string Value(const Line& line, eTriggerParam::e kind, const std::string& word) const;
  std::string Variable(const Line& line, eTriggerParam::e kind, const std::string& word) const;

  const ScriptScope& _scope;
  std::vector<LevelReference>& _references;
};

}  // namespace Pack
