/*
 * Compiles level and group sources into JSON nodes. Gather merges a file with the levels it
 * extends into one Design, ScopeOf lists the names that its scripts may use, and Regions, Prop and
 * PlacedGroup write the parts. Level and Group put these together under their own headers. Along
 * the way the compiler collects the models and scenes in _templates, each with the place that
 * named it, and passes _references to the script compiler, so both can grow with each source.
 */
#include "tools/pack/levels/LevelCompiler.h"

#include <algorithm>

#include "battle/scripting/CountedList.h"
#include "battle/scripting/LevelObject.h"
#include "battle/world/GameLevel.h"
#include "game/definitions/GameConstants.h"

using Qv::JSONUtils::AddValue;

namespace Pack {
namespace {

constexpr const char* kShorthandsFile = "Shorthands";
constexpr int kLongestAncestry = 8;
/// Levels are flat, so a box only has to reach well above and below the ground.
constexpr float kRegionHeight = 4;

/// "[x, z]" on the ground; the origin when it is left out.
Vector3 Point(const Entry& entry) {
  if (!entry) return Vector3::Zero();
  const auto [x, z] = entry.Pair();
  return {x, 0, z};
}

/// What a region's node says of its box.
Json Box(const Entry& region, Vector3 origin) {
  Json node = Json::Object();
  AddValue(node, "P", origin + Point(region["at"]));
  // Point leaves the height at 0, so it is set here: a size of [3, 5] gives a box of 3 by 4 by 5,
  // and no size gives 1 by 4 by 1.
  AddValue(node, "S", (region["size"] ? Point(region["size"]) : Vector3::One()).WithY(kRegionHeight));
  AddValue(node, "R", region["turn"].Number(0));
  AddValue(node, "IP", region["solid"].Flag());
  // The entry says "disabled" but the node stores the opposite, so a region without the key is
  // enabled.
  AddValue(node, "IE", !region["disabled"].Flag());
  AddValue(node, "IAPT", region["lure"].Flag());
  return node;
}

}  // namespace

bool LevelCompiler::IsLevel(const Source& source) { return !IsGroup(source) && source.address != kShorthandsFile; }

// An address without a source gives an empty Entry, which PlacedGroup uses to test whether a group
// exists.
Entry LevelCompiler::File(std::string_view address) const {
  const auto source = std::ranges::find(_sources, address, &Source::address);
  return source == _sources.end() ? Entry() : Entry(source->ParseJson(), source->file);
}

void LevelCompiler::Gather(const Entry& file, int depth, Design& design) const {
  file.AllowOnly({"about", "extends", "swap", "scene", "start", "facing", "end", "cameraYaw", "variables", "regions",
                  "groups", "props"});
  // The base is gathered before the file's own values, so that the file overrides what it inherits
  // under the same name.
  if (const Entry base = file["extends"]) {
    const auto source = std::ranges::find(_sources, base.Text(), &Source::Name);
    if (source == _sources.end()) base.Fail(Format("there is no level '{0}'", base.Text()));
    // The limit is what ends a circle of levels. It also refuses an honest chain in which the
    // eighth ancestor extends yet another level.
    if (depth == kLongestAncestry) base.Fail("the level extends itself");
    Gather(File(source->address), depth + 1, design);
  }

  for (const std::string& key : file.Keys()) design.settings[key] = file[key];
  for (const std::string& name : file["swap"].Keys()) design.swaps[name] = file["swap"][name];
  for (const std::string& name : file["variables"].Keys()) design.variables[name] = file["variables"][name];
  for (const std::string& name : file["groups"].Keys()) design.groups[name] = file["groups"][name];
  for (const std::string& name : file["regions"].Keys()) {
    // A private region is kept only for the file being compiled itself, at depth 0; levels that
    // extend it do not get it.
    if (depth == 0 || !file["regions"][name]["private"].Flag()) design.regions[name] = file["regions"][name];
  }
  // Props have no names, so they cannot be overridden: the base's stay and the file's are added
  // after them.
  for (const Entry& prop : file["props"].Items()) design.props.push_back(prop);
}

// Built from the merged design, so a script can name inherited regions, groups and variables as
// well as the file's own.
ScriptScope LevelCompiler::ScopeOf(const Design& design) const {
  ScriptScope scope;
  scope.shorthands = File(kShorthandsFile);
  for (const auto& [name, region] : design.regions) scope.regions.push_back(name);
  for (const auto& [name, group] : design.groups) scope.groups.push_back(name);
  for (const auto& [name, type] : design.variables)
    scope.variables.emplace_back(name, type.Member<eLevelGVarType::e>());
  for (const auto& [word, other] : design.swaps) scope.swaps[word] = other.Text();
  return scope;
}

std::string LevelCompiler::Model(const Entry& name) {
  _templates.push_back({LevelObject::kModelFolder + name.Text(), name.At()});
  return name.Text();
}

std::vector<Json> LevelCompiler::Regions(const Design& design, Vector3 origin) {
  const ScriptScope scope = ScopeOf(design);
  std::vector<Json> nodes;
  for (const auto& [name, region] : design.regions) {
    region.AllowOnly({"at", "size", "turn", "model", "solid", "disabled", "lure", "private", "when", "do"});
    Json node = Box(region, origin);
    // Ids count from 0 in the order of the design, so the last one equals the "LRID" that Level
    // and Group write.
    AddValue(node, "U", static_cast<int>(nodes.size()));
    AddValue(node, "N", name);
    if (region["model"]) AddValue(node, "MA", Model(region["model"]));
    AddValue(node, "HT", static_cast<bool>(region["do"]));
    // A region without "do" gets no script, and its "when" is not looked at.
    if (region["do"]) node.Set("TN", ScriptCompiler(scope, _references).Container(region["when"], region["do"]));
    nodes.push_back(std::move(node));
  }
  return nodes;
}

Json LevelCompiler::Prop(const Entry& prop) {
  prop.AllowOnly({"model", "at", "turn", "scale"});
  Json node = Json::Object();
  AddValue(node, "A", Model(prop["model"]));
  AddValue(node, "P", Point(prop["at"]));
  AddValue(node, "R", prop["turn"].Number(0));
  AddValue(node, "S", Vector3::One() * prop["scale"].Number(1));
  return node;
}

Json LevelCompiler::PlacedGroup(const Entry& placement, int id) const {
  placement.AllowOnly({"group", "at"});
  const std::string name = placement["group"].Text();
  // The node holds only the group's name and not its content, so a wrong name has to be caught
  // here.
  if (!File("groups/" + name)) placement["group"].Fail(Format("there is no group '{0}'", name));
  Json node = Json::Object();
  AddValue(node, "TID", name);
  AddValue(node, "PUID", id);
  AddValue(node, "BOFS", Point(placement["at"]));
  return node;
}

Json LevelCompiler::Level(const Source& source) {
  const Entry file = File(source.address);
  Design design;
  Gather(file, 0, design);
  // A setting found nowhere falls back to the file's empty member, so that the error for a missing
  // "scene" names this level's file.
  const auto setting = [&](const std::string& key) {
    return design.settings.contains(key) ? design.settings[key] : file[key];
  };

  const std::string scene = "Levels/" + setting("scene").Text();
  _templates.push_back({"Scenes/" + scene, setting("scene").At()});

  Json node = Json::Object();
  AddValue(node, "VSN", GameLevel::GAMELEVEL_VERSION);
  AddValue(node, "SN", scene);
  AddValue(node, "LN", source.Name());
  AddValue(node, "LD", file["about"].Text(""));
  AddValue(node, "SPP", Point(setting("start")));
  AddValue(node, "SPR", setting("facing").Number(0));
  // Without an "end" the level ends where it starts.
  AddValue(node, "EPP", Point(setting(setting("end") ? "end" : "start")));
  AddValue(node, "SRT", setting("cameraYaw").Number(0));
  // These are the highest ids in use and not counts: three regions give 2, and none gives -1.
  AddValue(node, "LRID", static_cast<int>(design.regions.size()) - 1);
  AddValue(node, "LPID", static_cast<int>(design.groups.size()) - 1);

  const auto variables = ScopeOf(design).variables;
  // Types and names go into two lists under the same count key. Both are written from the same
  // `variables`, so the entries match by position.
  CountedList::Write(node, "GVC", "GVT", variables, [](const auto& variable) { return Enums::Name(variable.second); });
  CountedList::Write(node, "GVC", "GVN", variables, [](const auto& variable) {
    return Json::Object({{"NM", variable.first}});
  });
  // A level's regions stay where the file puts them, while Group shifts its own by a fixed
  // position.
  CountedList::Write(node, "RGC", "RG", Regions(design, Vector3::Zero()));
  CountedList::Write(node, "OBC", "OB", design.props, [&](const Entry& prop) { return Prop(prop); });
  CountedList::Write(node, "TPC", "TP", design.groups,
                     [&, id = 0](const auto& group) mutable { return PlacedGroup(group.second, id++); });
  return node;
}

Json LevelCompiler::Group(const Source& source) {
  const Entry file = File(source.address);
  // Stricter than the check in Gather: a group can neither extend a level nor have variables,
  // props or groups of its own. Its scripts therefore know only its own regions and the
  // shorthands.
  file.AllowOnly({"about", "regions"});
  Design design;
  Gather(file, 0, design);

  Json node = Json::Object();
  AddValue(node, "PRFNM", source.Name());
  AddValue(node, "LRID", static_cast<int>(design.regions.size()) - 1);
  // The first region is the master.
  AddValue(node, "MNID", 0);
  CountedList::Write(node, "CTC", "CT", Regions(design, GameConstants::GAME_TRIGGERPREF_EDITOR_POS),
                     [](const Json& region) {
                       // Each region is wrapped in an object of its own, unlike in a level, where
                       // the nodes stand in the list directly.
                       return Json::Object({{"LRND", region}});
                     });
  return node;
}

}  // namespace Pack
